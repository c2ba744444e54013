// Building the projections. Each builder fills a view's kind, matrices, points and window, takes its clip cube away,
// and leaves its name, links and layers alone. Make the result current with view_setcurr.
//
// A zoom index is an entry of the drawing's scale list, from 1. Any other number stands for the current zoom.
#pragma once

#include <optional>

#include "geometry/box.h"
#include "kernel/records/saved_view.h"
#include "kernel/vars/view_vars.h"

namespace zk {

void view_reset(SavedViewRec& view, ProjectionKind kind);

// What the drawing's viewport shows about a centre.
struct ViewWindow {
    Box corners;
    double scale = 1;
    int zoomIndex = 0;
};

ViewWindow view_window(Drawing& drawing, Point centre, int zoomIndex);
inline Box view_window_corners(Drawing& drawing, Point centre, int zoomIndex) {
    return view_window(drawing, centre, zoomIndex).corners;
}

// The largest listed scale that shows all between two corners, or else the smallest. Nothing for a mere line.
std::optional<ViewWindow> zoom_fit(Drawing& drawing, Point a, Point b);

// Here a zoom index outside 1 to 18 stands for 9.
void view_calcorth(SavedViewRec& view, Point centre, int zoomIndex);

// Seen from the direction `rotation` in plan, and from `tilt` above the horizon.
void view_calcpara(SavedViewRec& view, Point centre, double rotation, double tilt, int zoomIndex);

// An elevation oblique is turned by `facing` and has its depth axis at `angle`. A plan oblique is turned by `angle`.
void view_calcoblq(SavedViewRec& view, Point centre, double facing, const ObliqueVars& oblique, int zoomIndex);

struct Sight {
    Point eye;
    Point target;
    Point windowCentre;  // where the target appears
    int zoomIndex = 0;
};

// The window's width fills the field of view. Returns the point at which the line of sight meets the picture plane;
// nothing, with the view as it was, when the eye is straight above or below the target.
std::optional<Point> view_calcpers(SavedViewRec& view, const Sight& sight, double coneAngle);

// The picture plane passes through the target. A tilt of -pi/2 looks along the line of sight.
void view_calcpers_tilt(SavedViewRec& view, const Sight& sight, double tilt, double twist = 0);

}  // namespace zk
