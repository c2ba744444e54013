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
#include "engine/status/status_line.h"
#include "kernel/journal/journal.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/xrefs/loading.h"
#include "kernel/vars/drawing_vars.h"
#include "view3d/navigation/pan_zoom.h"
#include "view3d/views/projection_commands.h"

namespace zk {
namespace {

// Calls a function with the current drawing and these arguments.
Action<> Call(auto function, auto... arguments) {
    return [=] { return function(CurrentDrawing(), arguments...); };
}

void Update(Drawing& drawing, int flags) { UpdateDisplay(drawing, flags); }

void RedrawIfSplit(Drawing& drawing) {
    if (ScreenOf(drawing).TemplateArea()) UpdateDisplay(drawing, UpdatePanes | UpdateView);
}

void Regenerate(Drawing& drawing) {
    if (!drawing.Vars().display.displayList) return;
    const Unrecorded pause(drawing);
    RefreshAllXRefs(drawing, {.stopLabel = "Refresh XRefs with DL Regen", .redraw = false});
    UpdateDisplay(drawing, UpdateList | UpdatePanes);
}

void RefreshXRefs(Drawing& drawing, LayerList layers, Msg report, Msg stepName) {
    wrterri(report);
    RefreshAllXRefs(drawing, {.layers = layers, .stopLabel = GetMsg(stepName)});
}

void TurnWheel(Drawing& drawing, int notches) {
    WheelZoom(drawing, notches * Prefs().WheelZoomFactor() > 0 ? Zoom::In : Zoom::Out);
}

void ShowSavedView(int place) {
    GotoViewNumber(CurrentDrawing(), place + 1);
    ShowViewName();
}

void ToggleShown(int place) {
    constexpr bool DisplayVars::*Switches[] = {&DisplayVars::text,      &DisplayVars::hatches,    &DisplayVars::weights,
                                               &DisplayVars::lineTypes, &DisplayVars::dimensions, &DisplayVars::fills,
                                               &DisplayVars::images};
    ToggleDisplaySwitch(Switches[place]);
}

// The multi-view windows carry these out, when there are any.
void MultiViewCode(int place) {
    if (const auto& command = EngineHooks().multiViewCommand) command(6001 + place);
}

void TurnView(int place) { RotateView(CurrentDrawing(), Axis{place / 2}, Sense{place % 2 == 1}); }

CodeTable::Rows PanCodes() {
    struct PanKeys {
        Pan direction;
        int code;
        Key plain, shifted;
    };
    constexpr PanKeys Pans[] = {{Pan::Left, 209, Key::Left, Key::ShiftLeft},
                                {Pan::Right, 210, Key::Right, Key::ShiftRight},
                                {Pan::Up, 211, Key::Up, Key::ShiftUp},
                                {Pan::Down, 212, Key::Down, Key::ShiftDown}};
    CodeTable::Rows rows;
    for (const PanKeys& pan : Pans) {
        for (const int code : {pan.code, CodeOf(pan.plain), CodeOf(pan.shifted)}) {
            rows.emplace_back(code, Call(PanByKey, pan.direction));
        }
    }
    return rows;
}

}  // namespace

CodeTable::Rows ViewCodes() {
    CodeTable::Rows rows{
        // Redrawing
        {23, Call(Update, UpdatePanes | UpdateMultiViews)},
        {CodeOf(Key::Escape), Call(Update, UpdateView)},
        {194, Call(RedrawIfSplit)},
        {2100, 2106, ToggleShown},
        {517, Call(Regenerate)},
        {248, Call(RefreshXRefs, LayerList::Reset, msg::XRefsReset, msg::ResetXRefsStep)},
        {249, Call(RefreshXRefs, LayerList::Refresh, msg::XRefsRefreshed, msg::RefreshXRefsStep)},

        // The window
        {CodeOf(Key::Home), [] { CentreOn(CurrentDrawing(), Cursor().point); }},
        {218, Call(ZoomStep, Zoom::Out)},
        {CodeOf(Key::PageUp), Call(ZoomStep, Zoom::Out)},
        {219, Call(ZoomStep, Zoom::In)},
        {CodeOf(Key::PageDown), Call(ZoomStep, Zoom::In)},
        {CodeOf(Key::WheelBackward), Call(TurnWheel, +1)},
        {CodeOf(Key::WheelForward), Call(TurnWheel, -1)},
        {2020, 2037, [](int place) { ZoomToScale(CurrentDrawing(), place + 1); }},
        {31, Call(ZoomToExtents, Remeasure::No)},
        {6500, Call(ZoomToExtents, Remeasure::Yes)},
        {514, Call(PreviousView)},

        // The projection
        {CodeOf(Key::ParallelView), Call(ShowProjection, ProjectionKind::Parallel)},
        {385, Call(ShowProjection, ProjectionKind::Plan)},
        {386, Call(ShowProjection, ProjectionKind::Perspective)},
        {391, Call(ShowProjection, ProjectionKind::Oblique)},
        {387, Call(ShowElevation, ProjectionKind::Front)},
        {388, Call(ShowElevation, ProjectionKind::Back)},
        {389, Call(ShowElevation, ProjectionKind::Left)},
        {390, Call(ShowElevation, ProjectionKind::Right)},
        {392, Call(SetIsometricView)},
        {2001, 2006, TurnView},
        {213, Call(SwitchClipCube, true)},
        {214, Call(SwitchClipCube, false)},

        // Other views
        {556, 565, ShowSavedView},
        {6504, Call(PreviousViewShow)},
        {6505, Call(PreviousViewBack)},
        {243, Unavailable("The 3D viewer")},
        {406, Call(ShowLinkedView)},
        {2007, 2016, Unavailable<int>("Walking through a perspective")},
        {6001, 6040, MultiViewCode},
    };
    std::ranges::move(PanCodes(), std::back_inserter(rows));
    return rows;
}

}  // namespace zk
