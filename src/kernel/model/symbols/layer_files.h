// Layer files: one layer with its entities, and the symbols, line types, patterns, materials and styles that they use.
#pragma once

#include "kernel/model/symbols/file_header.h"

namespace zk {

// Every layer file appends it to the layer's attributes, to say that the tables of its header are in use.
inline constexpr std::string_view LayerFileTablesAttrib = "ZK_INIT_RP6";

// The name gets the extension of layer files. A workspace layer is refused, unless Switches().workLayers is on.
WriteOutcome WriteLayerFile(Drawing& drawing, lgl_addr layer, FilePath name);

}  // namespace zk
