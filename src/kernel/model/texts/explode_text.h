// Turning the glyphs of a TrueType text into a polyline.
#pragma once

#include <optional>

#include "kernel/model/pipe/redraw.h"
#include "kernel/records/entity.h"
#include "kernel/records/set_number.h"

namespace zk {

struct TextExplosion {
    bool deleteText = true;
    Redraw redraw = Redraw::No;
    std::optional<SelectionSet> joinSet;  // for the polyline
};

// The first contour becomes a polyline on the text's layer, and every other a void of it. Nothing, with the drawing as
// it was, for any other entity, for a text without outlines, on a locked layer and in a full store.
std::optional<TEntityRec> ExplodeTTFText(TEntityRec& text, const TextExplosion& how = {});

}  // namespace zk
