// The part of the drawing that the view shows, and the history of those that it has shown.
#pragma once

#include <optional>

namespace zk {

class Drawing;

struct ViewPlace {
    int scaleIndex = 0;  // 0 is a free zoom
    double zoom = 0;
    double originX = 0;
    double originY = 0;
};

ViewPlace CurrentViewWindow(Drawing& drawing);

// About the centre of the view; the caller redraws. An index that is not listed leaves the zoom as it is.
void ZoomToListedScale(Drawing& drawing, int index);

// After the list of scales has changed: a view that was at a listed scale goes to the nearest that is listed now,
// about the same centre, and the picture is outdated when that is another zoom.
void FollowScaleList(Drawing& drawing);

// The last 25 are kept; those at a free zoom only if the preference says so.
void PushViewHistory(Drawing& drawing, const ViewPlace& window);
std::optional<ViewPlace> PopViewHistory(Drawing& drawing);

}  // namespace zk
