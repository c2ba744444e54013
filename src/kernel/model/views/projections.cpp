/*
 * Fills a view record with the matrices, points and window of a plan, parallel, oblique or
 * perspective projection. Each builder resets the record before it sets anything, then places the
 * window from the viewport's size and a zoom index. Parallel and oblique views share one path, and
 * the two perspectives another. The record's drawing must be set beforehand, since the window is
 * worked out from it.
 */
#include "kernel/model/views/projections.h"

#include "geometry/plan/distance.h"
#include "geometry/space/transforms.h"
#include "kernel/model/views/view.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/scales.h"

namespace zk {
namespace {

constexpr int FallbackPlanZoom = 9;
constexpr double ThinnestWindow = 1e-6;

void PlaceWindow(SavedViewRec& view, Point centre, int zoomIndex) {
    const ViewWindow window = view_window(*view.drawing, centre, zoomIndex);
    view.originX = window.corners.min.x;
    view.originY = window.corners.min.y;
    view.scale = window.scale;
    view.scaleIndex = zoomIndex;
}

Matrix Turned(double aboutZ, double aboutX) { return catrotate(setrotate(aboutZ, Axis::Z), aboutX, Axis::X); }

void BuildAbout(SavedViewRec& view, ProjectionKind kind, Point centre, const Matrix& projection, int zoomIndex) {
    view_reset(view, kind);
    // The centre is moved to the origin, projected and moved back, so it keeps its coordinates and
    // the window can be placed around the same point.
    view.entityMatrix = cattran(settran(-centre) * projection, centre);
    view.centrePoint = centre;
    PlaceWindow(view, centre, zoomIndex);
}

// The picture plane passes through `focus`, at `distance` from the eye.
void BuildPerspective(SavedViewRec& view, const Sight& sight, Point focus, double distance, double tilt, double twist) {
    const double heading = angle(sight.eye, sight.target);
    const double elevation = arctan2(distance2(sight.eye, sight.target), sight.target.z - sight.eye.z);
    view_reset(view, ProjectionKind::Perspective);
    // For a level sight along +x, heading and elevation are 0: the turn by pi/2 brings it onto +y,
    // and a tilt of -pi/2 brings it onto -z. The eye ends at the origin and the focus at z =
    // -distance.
    view.entityMatrix =
        cattran(settran(-focus) * Turned(HalfPi - heading + twist, tilt - elevation), {0, 0, -distance});
    view.clipViewMatrix = cattran(catpers(settran({0, 0, distance}), distance), sight.windowCentre);
    view.centrePoint = sight.eye;
    view.targetPoint = sight.target;
    view.perspValue = distance;
    PlaceWindow(view, sight.windowCentre, sight.zoomIndex);
}

}  // namespace

void view_reset(SavedViewRec& view, ProjectionKind kind) {
    view.kind = kind;
    view.entityMatrix = view.clipViewMatrix = view.fullMatrix = view.invMatrix = {};
    view.clipMin = view.clipMax = view.centrePoint = view.targetPoint = {};
    view.perspValue = 0;
    view.byConeAngle = view.clipOn = false;
}

ViewWindow view_window(Drawing& drawing, Point centre, int zoomIndex) {
    const TDrawingVars& vars = drawing.Vars();
    // At 1024 by 768 pixels, aspect 1 and scale 2, the window measures 512 by 384 units, so it
    // reaches 256 and 192 from the centre.
    const double scale = ListedZoom(vars.lists.scales, zoomIndex).value_or(vars.view.zoom);
    const Point half = drawing.Get<Viewport>().SizeAt(scale) / 2;
    return {{AtZ(centre - half, 0), AtZ(centre + half, 0)}, scale, zoomIndex};
}

std::optional<ViewWindow> zoom_fit(Drawing& drawing, Point a, Point b) {
    const Point size = Box::Around({a, b}).Size();
    if (size.x < ThinnestWindow || size.y < ThinnestWindow) return std::nullopt;
    const int last = drawing.Vars().lists.scales.count;
    // This relies on a list that runs from the largest scale to the smallest. A window exactly as
    // large as the area is passed over, and the last entry is taken untested.
    for (int index = 1; index < last; ++index) {
        const ViewWindow window = view_window(drawing, pnt_mean(a, b), index);
        if (window.corners.Size().x > size.x && window.corners.Size().y > size.y) return window;
    }
    return view_window(drawing, pnt_mean(a, b), last);
}

void view_calcorth(SavedViewRec& view, Point centre, int zoomIndex) {
    view_reset(view, ProjectionKind::Plan);
    PlaceWindow(view, centre, zoomIndex >= 1 && zoomIndex <= MaxListEntries ? zoomIndex : FallbackPlanZoom);
}

void view_calcpara(SavedViewRec& view, Point centre, double rotation, double tilt, int zoomIndex) {
    // A rotation of -pi/2 with a tilt of pi/2 makes both turns 0, which is the plan. A tilt of 0
    // turns by -pi/2 about x, so that z points up the picture.
    BuildAbout(view, ProjectionKind::Parallel, centre, Turned(-rotation - HalfPi, tilt - HalfPi), zoomIndex);
}

void view_calcoblq(SavedViewRec& view, Point centre, double facing, const ObliqueVars& oblique, int zoomIndex) {
    const Matrix projection = oblique.type == ObliqueType::Elevation
                                  ? catobliq(Turned(facing, -HalfPi), oblique.angle - HalfPi, oblique.ratio)
                                  : catobliq(setrotate(oblique.angle, Axis::Z), HalfPi, oblique.ratio);
    BuildAbout(view, ProjectionKind::Oblique, centre, projection, zoomIndex);
}

std::optional<Point> view_calcpers(SavedViewRec& view, const Sight& sight, double coneAngle) {
    // Without a distance in plan, the line of sight has no heading to turn by.
    if (distance2(sight.eye, sight.target) <= Fuzz) return std::nullopt;
    const double width = view_window_corners(*view.drawing, sight.windowCentre, sight.zoomIndex).Size().x;
    // Half the width over the tangent of half the angle: a width of 100 and a cone angle of pi/2
    // give 50.
    const double distance = width / (2 * std::tan(coneAngle / 2));
    const Point focus = proj_pnt(sight.eye, sight.target, distance);
    BuildPerspective(view, sight, focus, distance, -HalfPi, 0);
    // Set last, because the reset inside BuildPerspective clears it.
    view.byConeAngle = true;
    return focus;
}

void view_calcpers_tilt(SavedViewRec& view, const Sight& sight, double tilt, double twist) {
    BuildPerspective(view, sight, sight.target, distance3(sight.eye, sight.target), tilt, twist);
}

}  // namespace zk
