// The inside of a closed entity: a colour, a pattern or a raster image.
#pragma once

#include <optional>

#include "display/dispatch/drawer.h"
#include "kernel/records/attribute.h"

namespace zk {

// The fill or image of an entity that can hold one.
std::optional<TAttribRec> FindImageAttrib(const TEntityRec& ent);
inline bool EntHasImage(const TEntityRec& ent) { return FindImageAttrib(ent).has_value(); }

// Both tell whether the entity's outline must be drawn too. The first takes the entity's own fill, if it has one.
bool DrawEntityFill(const DrawContext& context, const TEntityRec& ent);
bool DrawEntityFillWith(const DrawContext& context, const TEntityRec& ent, const TAttribRec& attribute);

}  // namespace zk
