// The shapes of the walls, doors and windows that a walk of the layers is about to build, worked out together on
// several threads before it begins, so that each build in the walk has only to add what its shape gives.
#pragma once

#include <optional>
#include <span>

#include "arch/walls/wall_shape.h"
#include "base/scoped.h"
#include "kernel/records/address.h"

namespace zk {

class Drawing;
class TZKArchOpening;
class TZKWalls;
struct OpeningShape;

// Where enough of the walls on the layers wait for a build to repay the threads, works out the shape that the build of
// each will ask for, as a walk of the present view asks, and that of each door and window there. Each is kept until
// its build takes it, until the network changes, or until DropWallShapesAhead.
void WorkOutWallShapesAhead(Drawing& drawing, std::span<const lgl_addr> layers);
void DropWallShapesAhead(Drawing& drawing);

// What ShapeOfWall would give now for the wall's edges in the network, where it was worked out ahead with the same
// parts: it is no longer kept then. None otherwise.
std::optional<WallShape> TakeWallShapeAhead(TZKWalls& wall, bool model, bool boxBarePanels);
// What ShapeInFrame would give now, where it was worked out ahead: it is no longer kept then. It may have been told
// otherwise of Makes3d than its build is. None otherwise.
std::optional<OpeningShape> TakeOpeningShapeAhead(TZKArchOpening& opening);

// While one lives, the shapes are worked out ahead for as few walls as it says, and on no other thread than the
// caller's where it says so: tests compare the builds so with those of one wall at a time.
class [[nodiscard]] WallShapesAheadFrom : Pinned {
public:
    enum class Threads : bool { Workers, CallerOnly };
    explicit WallShapesAheadFrom(int fewestWalls, Threads threads = Threads::Workers);

private:
    Override<int> fewest_;
    Override<bool> callerOnly_;
};

}  // namespace zk
