// Where every arc and circle tool ends: its figure goes into the drawing.
#pragma once

#include <optional>

#include "engine/polyline/arc_options.h"
#include "kernel/records/entity.h"

namespace zk {

// The record of StateId::ArcEntry. The angles of an arc need not be normalised; if they meet, it becomes a circle.
struct ArcEntryArgs {
    TEntityRec entity;
    ArcOptions options;
};

// Stores an arc or a circle, or the polyline that stands for it, and returns that for the caller to draw.
std::optional<TEntityRec> AddArcEntity(TEntityRec arc, const TEntityStyleRec& style, lgl_addr layer,
                                       const ArcOptions& options);

}  // namespace zk
