/*
 * Turns pan keys, zoom steps, wheel steps and boxes into a new origin, zoom and scale index for
 * the current view. Each change of the window ends in Show, which stores the values, announces the
 * change, redraws and corrects the mouse position; whatever works from a centre gets there through
 * ShowAbout. RememberWindow has to run before Show, because it records the window still in force.
 * A scale index of 0 stands for a zoom that is not taken from the list.
 */
#include "engine/navigation/pan_zoom.h"

#include <algorithm>

#include "base/settings/preferences.h"
#include "base/text/lines.h"
#include "display/regenerate.h"
#include "engine/cursor/cursor.h"
#include "engine/hooks.h"
#include "engine/navigation/messages.h"
#include "kernel/model/extents/drawing_extents.h"
#include "kernel/model/views/view.h"
#include "kernel/model/views/zoom.h"
#include "kernel/records/events.h"
#include "kernel/vars/scales.h"

namespace zk {
namespace {

constexpr double WheelFactor = 1.25;
constexpr double SmallestZoom = 1e-9;

bool InWalkingPerspective(Drawing& drawing) {
    const TDrawingVars& vars = drawing.Vars();
    return vars.view.projection == ProjectionKind::Perspective && !vars.perspective.keysPan;
}

// In a perspective, the keys that pan and zoom move the eye, unless the user has switched that off.
bool WalksInstead(Drawing& drawing, WalkStep step) {
    if (!InWalkingPerspective(drawing)) return false;
    if (const auto& walk = EngineHooks().walkPerspective) {
        walk(drawing, step);
    } else {
        NotAvailable("Walking through a perspective");
    }
    // Also true when there is no hook: the key counts as used, so the caller does not go on to pan
    // or zoom the perspective.
    return true;
}

WalkStep WalkOf(Pan direction, bool shifted) {
    switch (direction) {
    case Pan::Left: return shifted ? WalkStep::Left : WalkStep::TurnLeft;
    case Pan::Right: return shifted ? WalkStep::Right : WalkStep::TurnRight;
    case Pan::Up: return shifted ? WalkStep::LookUp : WalkStep::Forward;
    case Pan::Down: return shifted ? WalkStep::LookDown : WalkStep::Back;
    }
    return WalkStep::Forward;  // a direction that no key gives
}

double LargestZoom() { return Prefs().maxZoom / ScreenUnitSize(); }

// The mouse has not moved, so it is over another point of the view now.
void RefeedMouseMove(Drawing& drawing, const View& before) {
    CursorState& cursor = Cursor(drawing);
    if (!cursor.mouse) return;
    // The old view turns the mouse's point back into its place on the screen, and the new view
    // gives the point now at that place.
    const Point mouse = CurrentView(drawing).scr_to_drw(before.drw_to_scr(*cursor.mouse));
    if (cursor.shown) MoveCursor(drawing, mouse);
    cursor.mouse = mouse;
}

void Show(Drawing& drawing, Point origin, double zoom, int scaleIndex) {
    // Copied before the variables change, since RefeedMouseMove needs the old mapping after the
    // redraw.
    const View before = CurrentView(drawing);
    CurrentViewVars& view = drawing.Vars().view;
    view.originX = origin.x;
    view.originY = origin.y;
    view.zoom = zoom;
    view.scaleIndex = scaleIndex;
    Events().viewChanged(drawing);
    ClearAndRegen(drawing);
    RefeedMouseMove(drawing, before);
}

void ShowAbout(Drawing& drawing, Point centre, double zoom, int scaleIndex) {
    // The origin is the lower left corner: for a window of 40 by 30 units at this zoom, the centre
    // (100, 50) gives the origin (80, 35).
    Show(drawing, centre - drawing.Get<Viewport>().SizeAt(zoom) / 2, zoom, scaleIndex);
}

void RememberWindow(Drawing& drawing) { PushViewHistory(drawing, CurrentViewWindow(drawing)); }

UnitSystem UnitsOf(const Drawing& drawing) { return drawing.Vars().units.distance.unitSystem; }

// The nearest entry that suits the units and is larger, or smaller, than a zoom; 0 when there is none.
int ScaleIndexBeyond(const ScaleList& scales, double zoom, Zoom direction, UnitSystem units) {
    const auto beyond = [direction](double a, double b) { return direction == Zoom::In ? a > b : a < b; };
    int nearest = 0;
    for (int index = 1; index <= scales.count; ++index) {
        const auto listed = ListedZoom(scales, index);
        // The comparison is strict, so an entry equal to the zoom is passed over and a step does
        // not end where it began.
        if (!listed || !beyond(*listed, zoom) || !ScaleSuitsUnits(scales, index, units)) continue;
        // Keeps the closest candidate: from zoom 3 in a list of 8, 4, 2, 1, zooming in takes 8 and
        // then replaces it by 4, while zooming out takes 2 and keeps it against 1.
        if (nearest == 0 || !beyond(*listed, *ListedZoom(scales, nearest))) nearest = index;
    }
    return nearest;
}

// Layers keep their extents in the drawing's coordinates.
Box SeenIn(const View& view, const Box& box) {
    Box seen;
    // All eight corners are needed, because in a turned view any of them can become an extreme.
    for (const double x : {box.min.x, box.max.x}) {
        for (const double y : {box.min.y, box.max.y}) {
            for (const double z : {box.min.z, box.max.z}) seen.Grow(xform_pnt({x, y, z}, view.matrices.full));
        }
    }
    return seen;
}

}  // namespace

void PanByKey(Drawing& drawing, Pan direction, bool shifted) {
    if (WalksInstead(drawing, WalkOf(direction, shifted))) return;
    // In the order of the enumerators of Pan, whose values are the index.
    constexpr Point Directions[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    const Point way = Directions[static_cast<int>(direction)];
    const Box window = CurrentView(drawing).window;
    // The step is a share of the window: with a pan step of 0.5, a window 40 units wide moves by
    // 20.
    const Point step = window.Size() * drawing.Vars().view.panStep;
    CentreOn(drawing, window.Centre() + Point{way.x * step.x, way.y * step.y});
}

void CentreOn(Drawing& drawing, Point centre) {
    // A perspective has no window to centre: it is framed from its eye.
    if (InWalkingPerspective(drawing)) return NotAvailable("Centring a perspective");
    if (Prefs().RememberPanScroll) RememberWindow(drawing);
    ShowAbout(drawing, centre, drawing.Vars().view.zoom, drawing.Vars().view.scaleIndex);
}

// The list runs from the largest scale to the smallest.
void ZoomStep(Drawing& drawing, Zoom direction) {
    // Page Up zooms out, and raises the eye.
    if (WalksInstead(drawing, direction == Zoom::Out ? WalkStep::Up : WalkStep::Down)) return;
    const ScaleList& scales = drawing.Vars().lists.scales;
    const CurrentViewVars& view = drawing.Vars().view;
    const bool listed = view.scaleIndex != 0;
    const bool in = direction == Zoom::In;
    int index = listed ? view.scaleIndex : ScaleIndexBeyond(scales, view.zoom, direction, UnitsOf(drawing));
    if (listed) {
        // Entries that do not suit the units are skipped: zooming in from 5 goes to 3 if 4 does
        // not suit. Running off either end stops the loop, since ListedZoom then gives nothing.
        do {
            index += in ? -1 : 1;
        } while (ListedZoom(scales, index) && !ScaleSuitsUnits(scales, index, UnitsOf(drawing)));
    }
    if (ListedZoom(scales, index)) return ZoomToScale(drawing, index);
    wrterri(!in ? msg::AtSmallestScale : listed ? msg::AtLargestScale : msg::BeyondLargestScale);
}

void ZoomToScale(Drawing& drawing, int index) {
    const auto zoom = ListedZoom(drawing.Vars().lists.scales, index);
    // Choosing the scale in force adds nothing to the history. After a wheel zoom the index is 0,
    // so that any listed scale can be chosen again.
    if (!zoom || index == drawing.Vars().view.scaleIndex) return;
    RememberWindow(drawing);
    ShowAbout(drawing, CurrentView(drawing).window.Centre(), *zoom, index);
}

void WheelZoom(Drawing& drawing, Zoom direction) {
    if (WalksInstead(drawing, direction == Zoom::In ? WalkStep::Forward : WalkStep::Back)) return;
    const View view = CurrentView(drawing);
    double zoom = direction == Zoom::In ? view.scale * WheelFactor : view.scale / WheelFactor;
    if (direction == Zoom::Out && zoom <= SmallestZoom) zoom = view.scale;
    if (direction == Zoom::In && zoom > LargestZoom()) {
        zoom = LargestZoom();
        wrterri(msg::AtZoomLimit);
    }
    const Point pivot = Cursor(drawing).mouse.value_or(view.window.Centre());
    // Keeps the pivot at its place on the screen. With the pivot at 30, the window's edge at 10
    // and a zoom from 4 to 5, the new edge is 30 - 20 * 0.8 = 14, and the distance stays 80 pixels
    // (20 * 4 and 16 * 5).
    Show(drawing, pivot - (pivot - view.window.min) * (view.scale / zoom), zoom, 0);
}

void ZoomToBox(Drawing& drawing, const Box& box) {
    RememberWindow(drawing);
    const CurrentViewVars& view = drawing.Vars().view;
    const Point window = drawing.Get<Viewport>().SizeAt(1);
    // The tighter direction decides: a box of 200 by 50 in a window of 1000 by 500 needs 0.2 and
    // 0.1 units per pixel, so 0.2 is taken and the fit is a zoom of 5.
    const double unitsPerPixel = std::max(box.Size().x / window.x, box.Size().y / window.y);
    // A box without size gives no zoom to fit, and dividing by it would fail; the view is only
    // centred on it.
    if (unitsPerPixel < Fuzz) return ShowAbout(drawing, box.Centre(), view.zoom, view.scaleIndex);

    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    const double fit = std::clamp(1 / unitsPerPixel, SmallestZoom, std::max(LargestZoom(), SmallestZoom));
    const ScaleList& scales = drawing.Vars().lists.scales;
    const int index = ScaleIndexBeyond(scales, fit, Zoom::Out, UnitsOf(drawing));
    ShowAbout(drawing, box.Centre(), ListedZoom(scales, index).value_or(fit), index);
}

void ZoomToExtents(Drawing& drawing, Remeasure remeasure) {
    if (remeasure == Remeasure::Yes) minmax_fixall(drawing);
    ZoomToBox(drawing, SeenIn(CurrentView(drawing), extents_dwg(drawing)));
}

// The window that is left is not put into the history, so repeated calls go further back instead
// of switching between two views.
void PreviousView(Drawing& drawing) {
    const auto window = PopViewHistory(drawing);
    if (!window) return wrterri(msg::NoPreviousView);
    Show(drawing, {window->originX, window->originY}, window->zoom, window->scaleIndex);
}

void SetScaleRelative(Drawing& drawing, int offset) {
    const TDrawingVars& vars = drawing.Vars();
    // An offset of 3 from entry 9 of 10 stops at 10. With an empty list the upper bound is still
    // 1, so the bounds stay in order.
    SetPlotScaleIndex(drawing, std::clamp(vars.plot.scaleIndex + offset, 1, std::max(vars.lists.scales.count, 1)));
}

}  // namespace zk
