// The shapes of the walls, doors and windows that a walk of the layers is about to build, worked out together on
// several threads while it goes on, in its order, so that each build in the walk has only to add what its shape gives.
#pragma once

#include <optional>
#include <span>

#include "arch/walls/wall_shape.h"
#include "base/scoped.h"
#include "kernel/records/address.h"
#include "kernel/records/style.h"

namespace zk {

class Drawing;
class TZKArch;
class TZKArchOpening;
class TZKWalls;
struct OpeningShape;
struct WallSurroundings;

// Where enough of the walls on the layers wait for a build to repay the threads, begins to work out the shape that the
// build of each will ask for, as a walk of the layers in their order with the present view asks, and that of each door
// and window there, on threads that go on once it returns. Each is kept until its build takes it, until the network
// changes, or until DropWallShapesAhead, which ends the threads.
//
// The threads read the objects that they work out, those that their edges meet, the edge network, the styles of the
// walls and openings and the drawing's settings, and never the store. Until FinishShapesAhead returns, nothing may
// write into any of them: no build but one that only adds a shape worked out ahead (FinishShapesAheadBeforeBuildOf,
// and the takes below where they give none), no change to an object or to the network, no new style. Each is worked
// out against the drawing as it was when the threads began, as though all were worked out before the walk.
void WorkOutWallShapesAhead(Drawing& drawing, std::span<const lgl_addr> layers);
void DropWallShapesAhead(Drawing& drawing);
// Works out on the caller's thread what the threads have not begun, waits for what they have, and ends them: what
// they worked out is kept for the builds to take. Nothing where none are working.
void FinishShapesAhead();
// Unless the build of the object only takes a shape that is being worked out ahead.
void FinishShapesAheadBeforeBuildOf(const TZKArch& object);

// The wall's edges where the network keeps them, as EdgesInPlaceOf would give them now, where its shape is worked out
// ahead: none otherwise.
const TArchEdgeList* WallEdgesAhead(TZKWalls& wall);
// What ShapeOfWall would give now for the wall's edges in the network, where it was worked out ahead with the same
// parts: it is no longer kept then. None otherwise, and the threads are finished, so that the build may work it out.
std::optional<WallShape> TakeWallShapeAhead(TZKWalls& wall, bool model, bool boxBarePanels);
// What SurroundingsOf would give now for the wall's edges in the network, where it was worked out ahead with the wall's
// shape: it is no longer kept then. None otherwise. Whatever changes what it reads changes the network's version too,
// and what was worked out in another version is not kept.
std::optional<WallSurroundings> TakeWallSurroundingsAhead(TZKWalls& wall);
// The style of the wall's entity, as TZKEntityObj::GetStyle would give it, for a build on a thread beside the walk,
// which may not read the store: the walk's thread read it before the threads began. None for any other build.
std::optional<TEntityStyleRec> EntityStyleAhead(const TZKWalls& wall);
// What ShapeInFrame would give now, where it was worked out ahead: it is no longer kept then. It may have been told
// otherwise of Makes3d than its build is. None otherwise, and the threads are finished.
std::optional<OpeningShape> TakeOpeningShapeAhead(TZKArchOpening& opening);

// Where a thread is to build the wall with its shape, apart from the walk (only a build for the plan that nothing
// measures, and adds nothing that the private drawing stores): waits for that build, and true where it was made, once,
// for the walk to take as its own. False otherwise, and where the build went wrong, with what it left dropped, for the
// walk to build the wall itself, which then meets what went wrong.
bool TakeWallBuiltApart(TZKWalls& wall);
// The same for a door or window that a thread is to build for the plan with its shape: one that nothing measures, in a
// style that names no symbol, whose pieces its layer keeps beside it and whose frame's corners its points keep already
// (TZKArchOpening::AddsApart). One that the thread left, with its shape, is built by the walk, which takes the shape.
bool TakeOpeningBuiltApart(TZKArchOpening& opening);

// While one lives, the shapes are worked out ahead for as few walls as it says, and on no other thread than the
// caller's where it says so, or on at most so many of the pool's beside it: tests compare the builds so with those of
// one wall at a time.
class [[nodiscard]] WallShapesAheadFrom : Pinned {
public:
    enum class Threads : bool { Workers, CallerOnly };
    explicit WallShapesAheadFrom(int fewestWalls, Threads threads = Threads::Workers);
    WallShapesAheadFrom(int fewestWalls, int mostWorkers);

private:
    Override<int> fewest_;
    Override<bool> callerOnly_;
    Override<int> mostWorkers_;
};

}  // namespace zk
