/*
 * Builds the rows that change what the window shows: redrawing, zooming, panning, projections and
 * saved views. Most actions are made by Call, which binds fixed arguments now and looks up the
 * current drawing later. Codes in a range share one function, which gets the place of the code
 * counted from zero and turns it into an axis, a view number or a switch. The pan rows are
 * generated separately and appended at the end.
 */
#include "base/settings/preferences.h"
#include "base/text/lines.h"
#include "commands/quick/messages.h"
#include "commands/quick/quick_tables.h"
#include "commands/settings/display/display_switches.h"
#include "display/regenerate.h"
#include "display/screen.h"
#include "edit2d/links/links.h"
#include "engine/cursor/cursor.h"
#include "engine/hooks.h"
#include "engine/keys.h"
#include "engine/machine/state_id.h"
#include "engine/navigation/pan_zoom.h"
#include "engine/status/status_line.h"
#include "kernel/journal/journal.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/xrefs/loading.h"
#include "kernel/vars/current_vars.h"
#include "kernel/vars/drawing_vars.h"
#include "text/spreadsheet/spreadsheet_object.h"
#include "view3d/perspective/walk.h"
#include "view3d/ui/object_viewer.h"
#include "view3d/views/projection_commands.h"

namespace zk {
namespace {

// Calls a function with the current drawing and these arguments.
Action<> Call(auto function, auto... arguments) {
    // The function and arguments are copied into the action, but CurrentDrawing is called anew at
    // each run. The action therefore works on whichever drawing is current then, not on the one
    // that was current when the table was built.
    return [=] { return function(CurrentDrawing(), arguments...); };
}

void Update(Drawing& drawing, int flags) { UpdateDisplay(drawing, flags); }

// Does nothing unless the screen has a template area.
void RedrawIfSplit(Drawing& drawing) {
    if (ScreenOf(drawing).TemplateArea()) UpdateDisplay(drawing, UpdatePanes | UpdateView);
}

// Without a display list this returns before touching references or spreadsheets. Otherwise both
// are brought up to date first, so that the rebuilt list contains their new content. The
// references are told not to redraw, as the update at the end does it once for everything.
void Regenerate(Drawing& drawing) {
    if (!drawing.Vars().display.displayList) return;
    // Lives until the function returns, so it covers the reference and spreadsheet changes as well
    // as the update.
    const Unrecorded pause(drawing);
    RefreshAllXRefs(drawing, {.redraw = false});
    RenewChangedSpreadsheets(drawing);
    UpdateDisplay(drawing, UpdateList | UpdatePanes);
}

// The report goes out before the reload starts, so the user sees what is happening during the
// wait. The step name is passed as the stop label.
void RefreshXRefs(Drawing& drawing, LayerList layers, Msg report, Msg stepName) {
    wrterri(report);
    RefreshAllXRefs(drawing, {.layers = layers, .stopLabel = GetMsg(stepName)});
}

// Only the sign of the product counts. A negative wheel factor reverses the wheel: -1 notch times
// -2 is 2, which zooms in.
void TurnWheel(Drawing& drawing, int notches) {
    WheelZoom(drawing, notches * Prefs().WheelZoomFactor() > 0 ? Zoom::In : Zoom::Out);
}

// Places count from zero and views from one, so the first code shows view 1.
void ShowSavedView(int place) {
    GotoViewNumber(CurrentDrawing(), place + 1);
    ShowViewName();
}

// The list must keep the order of the codes from ShowTextSwitch to ShowImagesSwitch, as the place
// is used as an unchecked index: place 2 toggles the weights. A new code in that range needs an
// entry here.
void ToggleShown(int place) {
    constexpr bool DisplayVars::*Switches[] = {&DisplayVars::text,      &DisplayVars::hatches,    &DisplayVars::weights,
                                               &DisplayVars::lineTypes, &DisplayVars::dimensions, &DisplayVars::fills,
                                               &DisplayVars::images};
    ToggleDisplaySwitch(Switches[place]);
}

// The multi-view windows carry these out, when there are any.
void MultiViewCode(int place) {
    // The hook takes the full code, so the start of the range is added back to the place. With no
    // hook set, the code has no effect.
    if (const auto& command = EngineHooks().multiViewCommand) command(CodeOf(cmd::MultiViewFirst) + place);
}

// The codes run in pairs, two senses to an axis: place 3 gives axis 1 with a true sense, and place
// 4 gives axis 2 with a false one.
void TurnView(int place) { RotateView(CurrentDrawing(), Axis{place / 2}, Sense{place % 2 == 1}); }

// The walking buttons of a perspective, in the order of their codes.
void WalkByCode(int place) { Walk(CurrentDrawing(), static_cast<WalkStep>(place)); }

// Makes twelve rows, three for each direction: the command code, the plain arrow key and the
// shifted arrow key. Only the shifted key passes true to PanByKey.
CodeTable::Rows PanCodes() {
    struct PanKeys {
        Pan direction;
        CommandCode code;
        Key plain, shifted;
    };
    constexpr PanKeys Pans[] = {{Pan::Left, cmd::PanLeft, Key::Left, Key::ShiftLeft},
                                {Pan::Right, cmd::PanRight, Key::Right, Key::ShiftRight},
                                {Pan::Up, cmd::PanUp, Key::Up, Key::ShiftUp},
                                {Pan::Down, cmd::PanDown, Key::Down, Key::ShiftDown}};
    CodeTable::Rows rows;
    for (const PanKeys& pan : Pans) {
        for (const CommandCode code : {pan.code, AsCommand(pan.plain), AsCommand(pan.shifted)}) {
            rows.emplace_back(code, Call(PanByKey, pan.direction, code == AsCommand(pan.shifted)));
        }
    }
    return rows;
}

}  // namespace

// The perspective and oblique rows also name the states that set those views up, since they depend
// on them.
CodeTable::Rows ViewCodes() {
    CodeTable::Rows rows{
        // Redrawing
        {cmd::RedrawPanes, Call(Update, UpdatePanes | UpdateMultiViews)},
        {cmd::Redraw, Call(Update, UpdateView)},
        {cmd::RedrawSplit, Call(RedrawIfSplit)},
        {cmd::ShowTextSwitch, cmd::ShowImagesSwitch, ToggleShown},
        {cmd::Regenerate, Call(Regenerate)},
        {cmd::ResetXRefs, Call(RefreshXRefs, LayerList::Reset, msg::XRefsReset, msg::ResetXRefsStep)},
        {cmd::RefreshXRefs, Call(RefreshXRefs, LayerList::Refresh, msg::XRefsRefreshed, msg::RefreshXRefsStep)},

        // The window
        {cmd::CentreOnCursor, [] { CentreOn(CurrentDrawing(), Cursor().point); }},
        {cmd::ZoomOut, Call(ZoomStep, Zoom::Out)},
        {cmd::ZoomOutByKey, Call(ZoomStep, Zoom::Out)},
        {cmd::ZoomIn, Call(ZoomStep, Zoom::In)},
        {cmd::ZoomInByKey, Call(ZoomStep, Zoom::In)},
        {cmd::WheelBackward, Call(TurnWheel, -1)},
        {cmd::WheelForward, Call(TurnWheel, +1)},
        {cmd::ZoomToScaleFirst, cmd::ZoomToScaleLast, [](int place) { ZoomToScale(CurrentDrawing(), place + 1); }},
        {cmd::ZoomExtents, Call(ZoomToExtents, Remeasure::No)},
        {cmd::ZoomExtentsRemeasured, Call(ZoomToExtents, Remeasure::Yes)},
        {cmd::PreviousView, Call(PreviousView)},

        // The projection
        {cmd::ParallelView, Call(ShowProjection, ProjectionKind::Parallel)},
        {cmd::PlanView, Call(ShowProjection, ProjectionKind::Plan)},
        CodeTable::Row(cmd::PerspectiveView, Call(ShowProjection, ProjectionKind::Perspective))
            .Needs({StateId::SetPerspective}),
        CodeTable::Row(cmd::ObliqueView, Call(ShowProjection, ProjectionKind::Oblique)).Needs({StateId::SetOblique}),
        {cmd::FrontView, Call(ShowElevation, ProjectionKind::Front)},
        {cmd::BackView, Call(ShowElevation, ProjectionKind::Back)},
        {cmd::LeftView, Call(ShowElevation, ProjectionKind::Left)},
        {cmd::RightView, Call(ShowElevation, ProjectionKind::Right)},
        {cmd::IsometricView, Call(SetIsometricView)},
        {cmd::TurnViewFirst, cmd::TurnViewLast, TurnView},
        {cmd::ClipCubeOn, Call(SwitchClipCube, true)},
        {cmd::ClipCubeOff, Call(SwitchClipCube, false)},

        // Other views
        {cmd::FirstSavedView, cmd::LastSavedView, ShowSavedView},
        {cmd::PreviousViewShow, Call(PreviousViewShow)},
        {cmd::PreviousViewBack, Call(PreviousViewBack)},
        {cmd::ShowInViewer, [] { (void)ViewDrawing(CurrentDrawing()); }},
        {cmd::LinkedView, Call(ShowLinkedView)},
        {cmd::WalkFirst, cmd::WalkLast, WalkByCode},
        {cmd::MultiViewFirst, cmd::MultiViewLast, MultiViewCode},
    };
    // The pan rows come from a loop and cannot stand in the braced list, so they are moved in
    // behind it.
    std::ranges::move(PanCodes(), std::back_inserter(rows));
    return rows;
}

}  // namespace zk
