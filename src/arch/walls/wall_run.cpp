/*
 * Turns a row of points into separate wall entities, with one live wall as the workspace. Begin
 * gives it two points and fixes the side and justification for the run, and Continue adds one
 * point more. Both end in Commit, which stores the segment and drops its first point, so that
 * between calls the live wall holds just the start of the next segment.
 */
#include "arch/walls/wall_run.h"

#include "display/draw_entity.h"
#include "kernel/model/entities/entities.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {

TWallPointDataObject CurrentWallToggles(Drawing& drawing) {
    const TObjectDefaultsRec& toggles = drawing.Vars().objects;
    return {toggles.joinWalls, toggles.capWalls, toggles.joinMode};
}

WallSide SideOfWall(Point from, Point to, Point side, WallJustification justification) {
    // From (0,0) to (10,0) with the side point at (5,3), the product is 30, so left is true, and
    // flip is false for LastLine but true otherwise. A point on the line counts as right.
    const bool left = vec_cross(to - from, side - to).z > 0;
    return {left, left != (justification == WallJustification::LastLine)};
}

WallRun::WallRun(Drawing& drawing)
    : drawing_(drawing), live_(std::make_unique<TZKWalls>(ObjectOrigin{drawing, EntityKind::Wall})) {}

WallJustification WallRun::StyleJustification() {
    live_->SetStyleName(drawing_.Vars().walls.style);
    return static_cast<WallJustification>(live_->WallStyle().GetWallSide());
}

bool WallRun::SideIsMoot() {
    // StyleJustification has to run first: it gives the live wall the current style, which
    // Symmetric is then asked of.
    return StyleJustification() == WallJustification::Centre && live_->WallStyle().Symmetric();
}

bool WallRun::Begin(Point from, const TWallPointDataObject& atFrom, Point to, const TWallPointDataObject& atTo,
                    const WallSide& side) {
    side_ = side;
    justification_ = StyleJustification();
    live_->Points().Clear();
    if (atFrom.join) from = SnapWallPoint(drawing_, from, to);
    // Snaps towards the start as already snapped, so the order of these two matters.
    if (atTo.join) to = SnapWallPoint(drawing_, to, from);
    live_->AddVertex(from, atFrom);
    live_->AddVertex(to, atTo);
    return Commit();
}

bool WallRun::Continue(Point to, const TWallPointDataObject& atTo) {
    const TZDRKPointList& points = live_->Points();
    if (points.Count() == 0 || samepnt2(to, LastPoint(), Fuzz)) return false;
    live_->AddVertex(to, atTo, atTo.join ? SnapVertex::Yes : SnapVertex::No);
    // Snapping may have moved the new point onto the last one; taking it out leaves the run as it
    // was.
    if (samepnt2(points.GetPoint(0), points.GetPoint(1), Fuzz)) {
        live_->Points().Delete(1);
        return false;
    }
    return Commit();
}

const TEntityRec& WallRun::Record() {
    Refresh();
    record_ = DbInitEntity(drawing_, EntityKind::Wall, *live_);
    return record_;
}

void WallRun::Refresh() {
    const TDrawingVars& vars = drawing_.Vars();
    live_->ResetMatrix();
    live_->SetStyleName(vars.walls.style);
    live_->Points().SetPointListZ(vars.z.base);
    live_->Record() = {side_.left, side_.flip, justification_, vars.z.height - vars.z.base};
}

// The live wall gives each segment its own entity, and then keeps only the end, from which the next one starts.
bool WallRun::Commit() {
    Refresh();
    TEntityRec ent = DbInitEntity(drawing_, EntityKind::Wall, *live_);
    const bool added = AddEntityToLayer(drawing_, ent, drawing_.Vars().style, drawing_.Vars().layers.current);
    if (added) ent_draw_dl(ent, DrawMode::Draw);
    // Done even when adding failed, so the run goes on from the segment's end either way.
    live_->Points().Delete(0);
    return added;
}

}  // namespace zk
