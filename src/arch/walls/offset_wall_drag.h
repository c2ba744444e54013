// The preview of a wall that is offset to pass through the cursor.
#pragma once

#include "arch/walls/wall.h"
#include "engine/cursor/drag.h"

namespace zk {

inline constexpr DragMode OffsetWallMode{203};

// A copy of the source between the two points, moved at right angles to them until it passes through the cursor.
// The source must outlive the drag.
class OffsetWallDrag final : public Drag {
public:
    OffsetWallDrag(const Segment& line, const TZKWalls& source) : Drag(OffsetWallMode), line_(line), source_(source) {}
    void Draw(Point cursor) const override;

private:
    Segment line_;
    const TZKWalls& source_;
};

}  // namespace zk
