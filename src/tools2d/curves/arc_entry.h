// Where every arc and circle tool ends: its figure goes into the drawing.
#pragma once

#include <optional>

#include "arch/lines/curved_walls.h"
#include "base/message.h"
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

// Whether the arc is the middle of a wall or one of its faces, and the question that asks for the wall's side.
struct ArcWallSide {
    WallArcIs drawn;
    Msg prompt;
    // Either side draws the same wall, so the question is not put: the wall is added as though the side were clicked
    // inside the arc, on the left of its way round (`Inside`).
    bool moot = false;
    static Point Inside(const TEntityRec& arc) { return arc.arc.centre; }
};
ArcWallSide ArcWallSideQuestion();

// A wall along the arc on the side of the point: of lines, or an object, as the drawing draws walls.
bool AddArcWall(const TEntityRec& arc, const ArcWallSide& question, Point side);

}  // namespace zk
