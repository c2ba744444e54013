/*
 * Moves a drawing between views by copying a view record into the drawing's variables and live
 * matrices, and captures them back into records the same way. SwitchTo and SetViewProjection write
 * the outgoing state into the stored view of its projection before the new one is applied, so that
 * the projection can be resumed later. Both go through ApplySavedView, and the functions around
 * them add reporting, remembering and redrawing. The live matrices, the previous view and the
 * angle text live in slots of the drawing.
 */
#include "kernel/model/views/current_view.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "base/settings/preferences.h"
#include "base/text/lines.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "geometry/space/matrix_analysis.h"
#include "geometry/space/transforms.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/views/messages.h"
#include "kernel/model/views/operation.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/model/views/view_layers.h"
#include "kernel/records/events.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/projection_slots.h"
#include "kernel/vars/scales.h"

namespace zk {
namespace {

constexpr std::string_view PlotScaleAttribute = "ZK-PLOTSCL";

// One inch before the eye.
constexpr double NearPlaneDistance = 32;

// Kept outside the store, so that it leaves nothing in the saved file.
struct PreviousView {
    SavedViewRec view;
    LayerChoice layers;
};

// A drawing's slot.
struct ViewMemory {
    std::optional<PreviousView> previous;
    // What ShowPrevious was last asked for. It swaps only when this changes, so a second Show in a
    // row does nothing.
    bool showingPrevious = false;
    lgl_addr lastGoneTo;
    // Written by ChangeViewMode alone, for a plan or parallel kind. LeaveDistortedView returns to
    // it, which means to the plan if nothing was written yet.
    ProjectionKind lastUndistorted = ProjectionKind::Plan;
    std::string anglesShown;  // what the error line says about the angles of the view, until it changes
};

const Matrix& TransformationOf(const SavedViewRec& view) {
    return view.clipOn ? view.clipViewMatrix : view.entityMatrix;
}

// How the view is turned: with the cube on a parallel view keeps its turn in the clip half, and a perspective keeps the
// eye's in the entity half whatever the cube says.
const Matrix& TurnOf(const SavedViewRec& view) {
    return view.kind == ProjectionKind::Perspective ? view.entityMatrix : TransformationOf(view);
}

// None for a view whose matrix flattens the drawing, as a record of zeros from a macro or a damaged file does: every
// view that the program makes can be inverted, and nothing could be framed or found in one that cannot.
std::optional<ViewMatrices> MatricesOf(const SavedViewRec& view) {
    // The record's own fullMatrix and invMatrix are not consulted: both are derived again from the
    // half in use.
    const Matrix& full = TransformationOf(view);
    const std::optional<Matrix> inverse = matinvert(full);
    if (!inverse) return std::nullopt;
    return ViewMatrices{view.entityMatrix, view.clipViewMatrix, full, *inverse};
}

// A kind that has no stored view of its own borrows the plan's.
lgl_addr GetViewKindEntry(Drawing& drawing, ProjectionKind kind) {
    return drawing.Vars().views.ofProjection[ProjectionSlot(kind).value_or(0)];
}

// A drawing's slot.
struct LiveMatrices : ViewMatrices {
    // Starts from the stored view of the current projection; if that is missing or cannot be
    // inverted, the default ViewMatrices stay. Afterwards ApplySavedView writes here through
    // CurrentMatrices.
    explicit LiveMatrices(Drawing& drawing) {
        const auto stored = ReadSavedView(drawing, GetViewKindEntry(drawing, drawing.Vars().view.projection));
        const std::optional<ViewMatrices> matrices = stored ? MatricesOf(*stored) : std::nullopt;
        if (matrices) static_cast<ViewMatrices&>(*this) = *matrices;
    }
};

// A listed scale that is gone gives way to the view's own, and no scale at all to the current one.
void ApplyWindow(TDrawingVars& vars, const SavedViewRec& view) {
    const std::optional<double> listed = ListedZoom(vars.lists.scales, view.scaleIndex);
    vars.view.scaleIndex = listed ? view.scaleIndex : 0;
    // The test for a positive scale keeps a record's zero out of the zoom, which CurrentView
    // divides by. With no listed scale, a record scale of 0.5 gives a zoom of 0.5, and 0 leaves
    // the zoom as it was.
    vars.view.zoom = listed.value_or(view.scale > 0 ? view.scale : vars.view.zoom);
    vars.view.originX = view.originX;
    vars.view.originY = view.originY;
}

// A perspective keeps its eye in centrePoint, the field that holds the centre in other kinds;
// CaptureCurrentView makes the same choice in reverse. The other kinds leave the perspective's
// variables alone.
void ApplyPoints(TDrawingVars& vars, const SavedViewRec& view) {
    if (view.kind != ProjectionKind::Perspective) {
        vars.view.centre = view.centrePoint;
        return;
    }
    vars.perspective.eye = view.centrePoint;
    vars.perspective.target = view.targetPoint;
    vars.perspective.distance = view.perspValue;
    vars.perspective.coneAngle = view.coneAngle;
}

// An attribute that is no integer, or an index whose scale is gone from the list, leaves the plot
// scale unchanged.
void ApplyPlotScale(TDrawingVars& vars, const SavedViewRec& view) {
    const auto stored = AtrFindInChain(view, PlotScaleAttribute);
    if (stored && stored->kind == AttribKind::Integer && ListedZoom(vars.lists.scales, stored->integer)) {
        vars.plot.scaleIndex = stored->integer;
    }
}

// The first store saves the projection being left, and has to come before the variables are
// overwritten. The second writes the applied view into the stored view of its own projection,
// since the record may have come from elsewhere, such as a saved view. Clearing the flag marks
// that projection as set up, so that ChangeViewMode will draw it.
void SwitchTo(const SavedViewRec& view) {
    Drawing& drawing = *view.drawing;
    StoreViewKindParams(drawing);
    ApplySavedView(view, WithPlotScale::Yes);
    StoreViewKindParams(drawing);
    SetViewKindFlag(drawing.Vars().views, view.kind, false);
}

void ReportAngles(Drawing& drawing, const Matrix& matrix) {
    const Point angles = mat_angles(matrix);
    // Each with two decimals, and never as "-0.00".
    const auto text = [](double angle) {
        // An angle of -0.001 degrees is -0.1 hundredths and rounds to -0.0, which equals 0 and so
        // prints as 0.00; 12.3456 degrees rounds to 1235 hundredths and prints as 12.35.
        const double hundredths = std::round(degrees(angle) * 100);
        return FixedText(hundredths == 0 ? 0.0 : hundredths / 100, 2);
    };
    std::string& shown = drawing.Get<ViewMemory>().anglesShown;
    shown = fmt::format("{}{}{}{}{}{}{}", GetMsg(msg::ViewTurned), text(angles.z), GetMsg(msg::ViewTiltedAboutX),
                        text(angles.x), GetMsg(msg::ViewTiltedAboutY), text(angles.y), GetMsg(msg::ViewAnglesEnd));
    WrtReport(shown);
}

// The angles of the view that is left no longer hold; whatever else the line says stays.
void ForgetAngles(Drawing& drawing) {
    std::string& shown = drawing.Get<ViewMemory>().anglesShown;
    if (!shown.empty() && GetErrLineText() == shown) wrterr("");
    shown.clear();
}

void RedrawIf(Redraw redraw, Drawing& drawing) {
    if (redraw == Redraw::Yes) Events().pictureOutdated(drawing);
}

// About z, to bring that side to the front.
double TurnFor(ProjectionKind side) {
    switch (side) {
    case ProjectionKind::Right: return -HalfPi;
    case ProjectionKind::Left: return HalfPi;
    case ProjectionKind::Back: return Pi;
    default: return 0;
    }
}

bool IsSideView(ProjectionKind kind) { return IsParallelViewKind(kind) && kind != ProjectionKind::Parallel; }

PreviousView Snapshot(Drawing& drawing) { return {view_getcurr(drawing), CurrentLayerChoice(drawing)}; }

void ShowPrevious(Drawing& drawing, bool show) {
    if (std::exchange(drawing.Get<ViewMemory>().showingPrevious, show) != show) SwapPreviousView(drawing);
}

}  // namespace

ViewMatrices& CurrentMatrices(Drawing& drawing) { return drawing.Get<LiveMatrices>(); }

// The window runs from the origin over the size of the viewport at the current zoom. At a zoom of
// 4 a pixel covers 1 / 4 = 0.25 of a drawing unit.
View CurrentView(Drawing& drawing) {
    const CurrentViewVars& now = drawing.Vars().view;
    const Viewport& viewport = drawing.Get<Viewport>();
    const Point origin{now.originX, now.originY};
    return {
        .projection = now.projection,
        .matrices = CurrentMatrices(drawing),
        .clip = {now.clipOn, now.clipIgnoresZ, {now.clipMin, now.clipMax}},
        .perspNear = NearPlaneDistance,
        .scale = now.zoom,
        .pixelSize = 1 / now.zoom,
        .viewport = viewport,
        .window = {origin, origin + viewport.SizeAt(now.zoom)},
        .plot = drawing.Get<PlotState>().transform,
    };
}

// The other half is reset, and the full and inverse matrices follow from the one written. A matrix
// that cannot be inverted leaves a default inverse in the record, and MatricesOf later yields
// nothing for it.
void SetViewMatrix(SavedViewRec& view, const Matrix& matrix) {
    const Matrix full = matrix;  // it may be one of the record's own
    view.entityMatrix = view.clipOn ? Matrix{} : full;
    view.clipViewMatrix = view.clipOn ? full : Matrix{};
    view.fullMatrix = full;
    view.invMatrix = matinvert(full).value_or(Matrix{});
}

ClipCube ClipCubeOf(const SavedViewRec& view) { return {view.clipOn, view.clipIgnoresZ, {view.clipMin, view.clipMax}}; }

void SetViewClip(SavedViewRec& view, const ClipCube& cube) {
    // Read under the old switch, because TransformationOf would look in the other half once clipOn
    // has changed. Switching the cube on thus moves the matrix from entityMatrix to
    // clipViewMatrix.
    const Matrix transformation = TransformationOf(view);
    view.clipOn = cube.on;
    view.clipIgnoresZ = cube.ignoresZ;
    view.clipMin = cube.box.min;
    view.clipMax = cube.box.max;
    // A perspective needs both halves as they are, and takes no notice of the cube.
    if (view.kind != ProjectionKind::Perspective) SetViewMatrix(view, transformation);
}

void SetClipCube(Drawing& drawing, const ClipCube& cube) {
    SavedViewRec view = view_getcurr(drawing);
    SetViewClip(view, cube);
    SwitchTo(view);
}

void CaptureCurrentView(SavedViewRec& view) {
    const TDrawingVars& vars = view.drawing->Vars();
    const CurrentViewVars& now = vars.view;
    const ViewMatrices& matrices = CurrentMatrices(*view.drawing);
    view.kind = now.projection;
    view.entityMatrix = matrices.entity;
    view.clipViewMatrix = matrices.clip;
    view.fullMatrix = matrices.full;
    view.invMatrix = matrices.inverse;
    view.clipOn = now.clipOn;
    view.clipIgnoresZ = now.clipIgnoresZ;
    view.clipMin = now.clipMin;
    view.clipMax = now.clipMax;
    view.originX = now.originX;
    view.originY = now.originY;
    view.scaleIndex = now.scaleIndex;
    view.scale = ListedZoom(vars.lists.scales, now.scaleIndex).value_or(now.zoom);
    view.centrePoint = now.projection == ProjectionKind::Perspective ? vars.perspective.eye : now.centre;
    view.targetPoint = vars.perspective.target;
    view.perspValue = vars.perspective.distance;
    view.coneAngle = vars.perspective.coneAngle;
}

SavedViewRec view_getcurr(Drawing& drawing) {
    SavedViewRec view = view_init(drawing);
    CaptureCurrentView(view);
    return view;
}

std::optional<SavedViewRec> NewViewFromCurrent(Drawing& drawing) {
    SavedViewRec view = view_getcurr(drawing);
    Begin(ViewOperation::NewFromCurrent);
    // The copy is made after storing, so it carries the address that CreateProjectionViews keeps
    // in its slots.
    return StoreNewView(view) ? std::optional(view) : std::nullopt;
}

void ApplySavedView(const SavedViewRec& view, WithPlotScale plotScale) {
    Drawing& drawing = *view.drawing;
    TDrawingVars& vars = drawing.Vars();
    ForgetAngles(drawing);
    if (const std::optional<ViewMatrices> matrices = MatricesOf(view)) CurrentMatrices(drawing) = *matrices;
    vars.view.projection = view.kind;
    vars.view.clipOn = view.clipOn;
    vars.view.clipIgnoresZ = view.clipIgnoresZ;
    vars.view.clipMin = view.clipMin;
    vars.view.clipMax = view.clipMax;
    ApplyWindow(vars, view);
    ApplyPoints(vars, view);
    drawing.Get<PlotState>().transform = {};
    if (plotScale == WithPlotScale::Yes && Prefs().savePlotScaleWithView) ApplyPlotScale(vars, view);
    // Raised last, so that listeners find the variables of the new view in place.
    Events().viewUsed(view, ViewUse::Applied);
    Events().viewChanged(drawing);
}

void view_setcurr(const SavedViewRec& view, Redraw redraw) {
    if (!ProjectionSlot(view.kind)) return;
    SwitchTo(view);
    RedrawIf(redraw, *view.drawing);
    // This has to follow SwitchTo, because applying a view clears the angles reported before.
    ReportAngles(*view.drawing, TurnOf(view));
}

void view_display(const SavedViewRec& view, RestoreLayers layers, Redraw redraw) {
    // The snapshot is taken before anything changes. The switch itself asks for no redraw, so the
    // picture is announced as outdated once, after the layers are restored.
    RememberPreviousView(*view.drawing);
    view_setcurr(view, Redraw::No);
    if (layers == RestoreLayers::Yes) ViewRestoreLayers(view);
    RedrawIf(redraw, *view.drawing);
}

bool GotoViewNumber(Drawing& drawing, int number) {
    Begin(ViewOperation::GoTo);
    const std::optional<SavedViewRec> view = SavedViewNumberExists(drawing, number);
    if (!view) {
        wrterri(msg::NoSuchView);
        return false;
    }
    view_display(*view, RestoreLayers{drawing.Vars().views.restoreLayers}, Redraw::Yes);
    WrtReport(fmt::format("{}{}{}", GetMsg(msg::ViewShownStart), TrimRight(view->name), GetMsg(msg::ViewShownEnd)));
    drawing.Get<ViewMemory>().lastGoneTo = view->addr;
    return true;
}

lgl_addr LastViewGoneTo(Drawing& drawing) { return drawing.Get<ViewMemory>().lastGoneTo; }

void SetLastViewGoneTo(Drawing& drawing, lgl_addr view) { drawing.Get<ViewMemory>().lastGoneTo = view; }

bool StorePlotScale(SavedViewRec& view) {
    const Unrecorded pause(*view.drawing);
    const bool attached = PutAttrib(view, IntegerAttrib(PlotScaleAttribute, view.drawing->Vars().plot.scaleIndex));
    // view_update comes first in the expression, so the record is written back even when the
    // attribute could not be attached.
    return view_update(view) && attached;
}

bool CreateProjectionViews(Drawing& drawing) {
    const auto create = [&](ProjectionKind kind, lgl_addr& slot) {
        // NewViewFromCurrent takes the kind from this variable, so it is overridden for the one
        // capture and restored on leaving the lambda, also when storing fails.
        const Override projection(drawing.Vars().view.projection, kind);
        const std::optional<SavedViewRec> view = NewViewFromCurrent(drawing);
        if (view) slot = view->addr;
        return view.has_value();
    };
    SavedViewVars& views = drawing.Vars().views;
    // The slot number doubles as the value of the kind. A failure ends the loop and leaves the
    // slots filled so far as they are.
    for (int slot = 0; slot < ProjectionSlotCount; ++slot) {
        if (!create(ProjectionKind{slot}, views.ofProjection[slot])) return false;
    }
    return create(ProjectionKind::Plan, views.perspectiveSetup);
}

void StoreViewKindParams(Drawing& drawing) {
    const ProjectionKind kind = drawing.Vars().view.projection;
    if (!ProjectionSlot(kind)) return;
    // Reading the record first and overwriting only the captured fields keeps its name, links and
    // layers.
    SavedViewRec view = ViewGetOrFail(drawing, GetViewKindEntry(drawing, kind));
    CaptureCurrentView(view);
    view_update(view);
}

SavedViewRec LoadViewKindRecord(Drawing& drawing, ProjectionKind kind) {
    // Without this, asking for the projection now on screen would return it as last stored, not as
    // it stands.
    StoreViewKindParams(drawing);
    return ViewGetOrFail(drawing, GetViewKindEntry(drawing, kind));
}

void CopyPlanViewScale(SavedViewRec& view) {
    const SavedViewRec plan = LoadViewKindRecord(*view.drawing, ProjectionKind::Plan);
    view.originX = plan.originX;
    view.originY = plan.originY;
    view.scale = plan.scale;
    view.scaleIndex = plan.scaleIndex;
}

void SetViewProjection(Drawing& drawing, ProjectionKind kind, Redraw redraw) {
    if (redraw == Redraw::Yes) SetViewKindFlag(drawing.Vars().views, kind, false);
    RememberPreviousView(drawing);
    SavedViewRec view = LoadViewKindRecord(drawing, kind);
    // A kind without a stored view got the plan's record, so the kind is set here. Loading has
    // also stored the projection being left, which is why ApplySavedView is enough and SwitchTo is
    // not needed.
    view.kind = kind;
    ApplySavedView(view, WithPlotScale::Yes);
    if (IsSideView(kind)) SetSideView(drawing, kind);
    RedrawIf(redraw, drawing);
}

void SetSideView(Drawing& drawing, ProjectionKind kind) {
    SavedViewRec view = LoadViewKindRecord(drawing, ProjectionKind::Parallel);
    view.kind = kind;
    // This must precede SetViewMatrix, which picks the half to write by this switch.
    view.clipOn = drawing.Vars().view.clipOn;
    const Point centre = view.centrePoint;
    // The turn about z chooses the side, and the quarter turn about x tips the plan into an
    // elevation. For the front TurnFor gives 0, so only the tilt acts. Both keep the centre of the
    // parallel view in place.
    SetViewMatrix(view, setrot_about(centre, Axis::Z, TurnFor(kind)) * setrot_about(centre, Axis::X, -HalfPi));
    view_setcurr(view, Redraw::No);
}

void ChangeViewMode(Drawing& drawing, ProjectionKind kind) {
    if (kind == ProjectionKind::Isometric) return LeaveDistortedView(drawing);
    if (kind == drawing.Vars().view.projection) return;
    if (kind == ProjectionKind::Plan || IsParallelViewKind(kind)) drawing.Get<ViewMemory>().lastUndistorted = kind;
    // Redraw::No leaves the flag that a Yes would clear, so the test below draws only a projection
    // that is set up. The flag is read afterwards because going to a side view can clear it on the
    // way.
    SetViewProjection(drawing, kind, Redraw::No);
    if (!GetViewKindFlag(drawing.Vars().views, kind)) Events().pictureOutdated(drawing);
}

void LeaveDistortedView(Drawing& drawing) {
    const ProjectionKind current = drawing.Vars().view.projection;
    if (current != ProjectionKind::Oblique && current != ProjectionKind::Perspective) return;
    SetViewProjection(drawing, drawing.Get<ViewMemory>().lastUndistorted, Redraw::Yes);
}

void RememberPreviousView(Drawing& drawing) {
    ViewMemory& memory = drawing.Get<ViewMemory>();
    memory.previous = Snapshot(drawing);
    memory.showingPrevious = false;
}

void SwapPreviousView(Drawing& drawing) {
    ViewMemory& memory = drawing.Get<ViewMemory>();
    if (!memory.previous) return;
    // The snapshot is taken before the exchange, so the view being left becomes the previous one
    // and a second swap returns to it. RememberPreviousView would overwrite the very view that is
    // wanted here.
    const PreviousView previous = std::exchange(*memory.previous, Snapshot(drawing));
    SwitchTo(previous.view);
    ApplyLayerChoice(drawing, previous.layers);
    Events().pictureOutdated(drawing);
}

void PreviousViewShow(Drawing& drawing) { ShowPrevious(drawing, true); }
void PreviousViewBack(Drawing& drawing) { ShowPrevious(drawing, false); }

}  // namespace zk
