/*
 * Shows the drawing in another projection, from a side, isometrically or turned by a step, and
 * switches the clip cube. Changes of projection go through ChangeViewMode, after a first-time
 * setup if the kind's slot flag is still set. The isometric and the turned view instead put a new
 * matrix into a copy of the current view and display that as a parallel view.
 */
#include "view3d/views/projection_commands.h"

#include "base/text/lines.h"
#include "engine/machine/state_id.h"
#include "kernel/model/extents/drawing_extents.h"
#include "kernel/model/views/current_view.h"
#include "kernel/records/events.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/projection_slots.h"
#include "view3d/messages.h"

namespace zk {
namespace {

// From the plan, to where the three axes are foreshortened alike.
constexpr double IsometricTilt = -0.955316618;

// The flag means the opposite: it is set while the kind still waits to be arranged.
bool IsSetUp(Drawing& drawing, ProjectionKind kind) { return !GetViewKindFlag(drawing.Vars().views, kind); }

// At the present scale and with the present clip cube.
SavedViewRec ParallelView(Drawing& drawing, const Matrix& matrix) {
    SavedViewRec view = view_getcurr(drawing);
    view.kind = ProjectionKind::Parallel;
    SetViewMatrix(view, matrix);
    return view;
}

void CentreWindow(SavedViewRec& view, Point centre) {
    // The origin is the window's lower left corner, and depends on view.scale, which must be
    // settled before. A window of 40 by 30 centred on (100, 50) starts at (80, 35).
    const Point origin = centre - view.drawing->Get<Viewport>().SizeAt(view.scale) / 2;
    view.centrePoint = centre;
    view.originX = origin.x;
    view.originY = origin.y;
}

// Until the user has arranged one, the parallel view shows the middle of the drawing at the plan's scale.
void SetUpParallelView(Drawing& drawing) {
    // Works on the stored record of the parallel view, not on the view on the screen; view_update
    // writes it back.
    SavedViewRec view = LoadViewKindRecord(drawing, ProjectionKind::Parallel);
    CopyPlanViewScale(view);
    CentreWindow(view, extents_dwg(drawing).Centre());
    view_update(view);
    SetViewKindFlag(drawing.Vars().views, ProjectionKind::Parallel, false);
}

}  // namespace

std::optional<Next> ShowProjection(Drawing& drawing, ProjectionKind kind) {
    if (!IsSetUp(drawing, kind)) {
        // These two need input from the user, so the caller gets the command to start and the view
        // is not changed here.
        if (kind == ProjectionKind::Perspective) return Next::Start(StateId::SetPerspective);
        if (kind == ProjectionKind::Oblique) return Next::Start(StateId::SetOblique);
        if (kind == ProjectionKind::Parallel) SetUpParallelView(drawing);
    }
    ChangeViewMode(drawing, kind);
    return std::nullopt;
}

void ShowElevation(Drawing& drawing, ProjectionKind side) {
    if (!IsSetUp(drawing, ProjectionKind::Parallel)) SetUpParallelView(drawing);
    ChangeViewMode(drawing, side);
    // ChangeViewMode was given the side; the projection is then put down as Parallel before the
    // listeners are told.
    drawing.Vars().view.projection = ProjectionKind::Parallel;
    Events().viewChanged(drawing);
}

void SetIsometricView(Drawing& drawing) {
    const Point centre = extents_dwg(drawing).Centre();
    const Matrix turned = setrot_about(centre, Axis::Z, Pi / 4);
    // After the eighth of a turn about Z, this tilt leaves each axis at about 0.816 of its length.
    SavedViewRec view = ParallelView(drawing, catrot_about(turned, centre, Axis::X, IsometricTilt));
    CentreWindow(view, centre);
    view_display(view, RestoreLayers::No, Redraw::Yes);
}

void RotateView(Drawing& drawing, Axis axis, Sense sense) {
    const View now = CurrentView(drawing);
    if (!now.IsPlan() && !IsParallelViewKind(now.projection)) return wrterri(msg::CannotTurnView);
    const double step = drawing.Vars().objects.rotationStep;
    // The pivot gets the depth of the view's centre, so the model turns about a point in its midst
    // and not about one at depth 0.
    const double depth = xform_pnt(drawing.Vars().view.centre, now.matrices.full).z;
    // Added after the present matrix, so the axis is one of the screen and not of the model.
    const Matrix turned =
        catrot_about(now.matrices.full, AtZ(now.window.Centre(), depth), axis, sense == Sense::Positive ? step : -step);
    view_display(ParallelView(drawing, turned), RestoreLayers::No, Redraw::Yes);
}

void SwitchClipCube(Drawing& drawing, bool on) {
    const View now = CurrentView(drawing);
    // Leaving early also spares the redraw when nothing would change.
    if (now.IsPerspective() || now.clip.on == on) return;
    if (on && !box_normalize(now.clip.box.min, now.clip.box.max)) return wrterri(msg::NoClipCube);
    SetClipCube(drawing, {on, now.clip.ignoresZ, now.clip.box});
    Events().pictureOutdated(drawing);
}

}  // namespace zk
