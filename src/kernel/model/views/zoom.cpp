/*
 * Sets the zoom of the current view so that its centre stays put, and keeps a bounded stack of
 * earlier windows for each drawing. Changing the zoom raises an event but pushes nothing onto the
 * stack; that is left to the callers.
 */
#include "kernel/model/views/zoom.h"

#include <deque>

#include "base/settings/preferences.h"
#include "kernel/model/views/view.h"
#include "kernel/records/drawing.h"
#include "kernel/records/events.h"
#include "kernel/vars/scales.h"

namespace zk {
namespace {

struct ViewHistory {
    static constexpr std::size_t Capacity = 25;

    std::deque<ViewPlace> windows;  // the newest last
};

}  // namespace

ViewPlace CurrentViewWindow(Drawing& drawing) {
    const CurrentViewVars& view = drawing.Vars().view;
    return {view.scaleIndex, view.zoom, view.originX, view.originY};
}

void ZoomToListedScale(Drawing& drawing, int index) {
    CurrentViewVars& view = drawing.Vars().view;
    const double zoom = ListedZoom(drawing.Vars().lists.scales, index).value_or(view.zoom);
    const Viewport& viewport = drawing.Get<Viewport>();
    // Must be worked out before `view.zoom` changes. Half the difference in visible size keeps the
    // centre: if the width goes from 100 to 60, the origin moves by 20, and 0 + 50 equals 20 + 30.
    const Point shift = (viewport.SizeAt(view.zoom) - viewport.SizeAt(zoom)) / 2;
    view.originX += shift.x;
    view.originY += shift.y;
    view.zoom = zoom;
    view.scaleIndex = index;
    Events().viewChanged(drawing);
}

void FollowScaleList(Drawing& drawing) {
    const ScaleList& scales = drawing.Vars().lists.scales;
    CurrentViewVars& view = drawing.Vars().view;
    if (view.scaleIndex == 0) return;

    // Kept aside because the next call overwrites the zoom.
    const double oldZoom = view.zoom;
    ZoomToListedScale(drawing, ClosestScaleIndex(scales, oldZoom, drawing.Vars().units.distance.unitSystem));
    if (view.zoom != oldZoom) Events().pictureOutdated(drawing);
}

void PushViewHistory(Drawing& drawing, const ViewPlace& window) {
    if (window.scaleIndex == 0 && !Prefs().RememberFreeZoom) return;
    auto& windows = drawing.Get<ViewHistory>().windows;
    // At 25 windows the oldest drops off the front before the new one goes on.
    if (windows.size() == ViewHistory::Capacity) windows.pop_front();
    windows.push_back(window);
}

std::optional<ViewPlace> PopViewHistory(Drawing& drawing) {
    auto& windows = drawing.Get<ViewHistory>().windows;
    if (windows.empty()) return std::nullopt;
    const ViewPlace newest = windows.back();
    windows.pop_back();
    return newest;
}

}  // namespace zk
