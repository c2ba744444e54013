// The settings of a fill as the fill dialog edits them, and as they are read back from an entity.
#pragma once

#include "kernel/model/fills/fill.h"

namespace zk {

// A solid fill in colour 1, and images that keep their proportions.
inline TFillRec FillRecDefaults() { return {}; }

// A colour that the attribute takes from the entity sets the switch for it, and leaves the number of `fill` as it
// was. Any attribute other than a brush fill is read as an image.
TFillRec FillRecFromAttribute(const TAttribRec& attribute, TFillRec fill);

}  // namespace zk
