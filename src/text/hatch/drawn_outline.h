// The outline that the user draws for a hatch or a fill, made a closed polyline of the drawing.
#pragma once

#include <optional>

#include "engine/polyline/vertex_list.h"
#include "kernel/records/entity.h"

namespace zk {

// On the current layer, in the current style, between the current base and top heights. Not yet drawn; nothing when
// the layer or the store refuses it.
std::optional<TEntityRec> AddDrawnOutline(const VertexList& vertices);

}  // namespace zk
