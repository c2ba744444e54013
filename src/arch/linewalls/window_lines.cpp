/*
 * Builds the lines of a window from the four corners of its opening. PlanWindow first fits the
 * frame and jambs, which moves the corners, then orders the ends so that the near face is on the
 * left, and only then derives sills, glass and heads from the moved corners. That order matters,
 * as each later step reads what the earlier ones left in the same four points. AssumedWall
 * supplies the corners where there is no wall to measure.
 */
#include "arch/linewalls/window_lines.h"

#include <cmath>

#include "arch/linewalls/wall_faces.h"
#include "geometry/plan/distance.h"

namespace zk {
namespace {

// Compared with a cross product, so it bounds an area and not a distance.
constexpr double OnCentreLine = 1e-6;

Point Left(Point direction) { return {-direction.y, direction.x, 0}; }

// Positive when p lies to the left of a towards b, in plan.
double Cross(Point a, Point b, Point p) { return vec_cross(AtZ(b - a, 0), AtZ(p - a, 0)).z; }

}  // namespace

// A side point on the picked line gives no direction, and both faces then fall together on that
// line.
OpeningFaces AssumedWall(Point point1, Point point2, Point side, double width) {
    const Point outwards = PlanUnit(side - project(point1, point2, side));
    const Point half = outwards * (width / 2);
    return {point1 + half, point2 + half, point1 - half, point2 - half};
}

WindowPlan PlanWindow(OpeningFaces faces, Point side, Point point1, const WindowSettings& window) {
    WindowPlan plan;
    std::vector<WindowLine>& lines = plan.lines;
    // These names refer into the by-value parameter, so moving the corners leaves the caller's
    // faces alone.
    auto& [p1, p2, f1, f2] = faces;
    const double j = window.jambWidth;

    // The frame stands in the middle of the wall; the inset brings the sills back to the faces whatever its depth.
    double inset = 0;
    if (window.jambs) {
        const Point across = PlanUnit(f1 - p1);
        const double thickness = distance2(p1, f1);
        const double depth = window.frameFullDepth ? thickness : window.frameDepth;
        const Point m1 = pnt_mean(p1, f1), m2 = pnt_mean(p2, f2);
        const Point old1 = p1;
        p1 = m1 - across * (depth / 2);
        f1 = m1 + across * (depth / 2);
        p2 = m2 - across * (depth / 2);
        f2 = m2 + across * (depth / 2);
        inset = distance2(p1, old1);
        // The distance has no sign, so a frame deeper than the wall needs its excess taken off.
        // Wall 100, frame 140: the face moved out by 20, and 20 - 40 gives -20, which brings the
        // sill back in to the wall face. With a frame of 60 the inset stays 20, outwards.
        if (!window.frameFullDepth && window.frameDepth > thickness) inset -= window.frameDepth - thickness;

        const Point towards2 = PlanUnit(p2 - p1);
        std::array<Point, 4> corners{p1, f1, p2, f2};
        if (window.jambsInside) {
            p1 += towards2 * j;
            f1 += towards2 * j;
            p2 -= towards2 * j;
            f2 -= towards2 * j;
        } else {
            corners = {p1 - towards2 * j, f1 - towards2 * j, p2 + towards2 * j, f2 + towards2 * j};
        }
        using enum WindowLevel;
        // Three sides of each jamb, the first facing the glass; the side against the wall is not
        // drawn.
        lines.push_back({{p1, f1}, SillToHead});
        lines.push_back({{p2, f2}, SillToHead});
        lines.push_back({{p1, corners[0]}, SillToHead});
        lines.push_back({{f1, corners[1]}, SillToHead});
        lines.push_back({{p2, corners[2]}, SillToHead});
        lines.push_back({{f2, corners[3]}, SillToHead});
    }
    plan.marker = pnt_mean(p1, p2);

    // From here on the near face lies to the left of point 1 towards point 2.
    const Point m1 = pnt_mean(p1, f1), m2 = pnt_mean(p2, f2);
    const Point facing = std::abs(Cross(m1, m2, side)) < OnCentreLine ? point1 : side;
    // Swaps the ends and not the faces, so p stays near; the near face must come in on the side of
    // `facing`.
    if (Cross(m1, m2, facing) < 0) std::swap(p1, p2), std::swap(f1, f2);

    const Point along = PlanUnit(p2 - p1), left = Left(along);
    // Undoes the shift of inside jambs, or reaches over outside ones, so that the sills span the
    // jambs as well.
    const Point q1 = p1 - along * j, q2 = p2 + along * j, r1 = f1 - along * j, r2 = f2 + along * j;
    const Point s1 = q1 + left * (inset + window.nearSill), s2 = q2 + left * (inset + window.nearSill);
    const Point t1 = r1 - left * (inset + window.farSill), t2 = r2 - left * (inset + window.farSill);
    const Point c1 = AtZ(pnt_mean(p1, f1), 0), c2 = AtZ(pnt_mean(p2, f2), 0);
    const Point glass = left * (window.glassSpacing / 2);

    using enum WindowLevel;
    lines.push_back({{c1 + glass, c2 + glass}, SillToHead});
    // At spacing 0 this would repeat the line above.
    if (window.glassSpacing != 0) lines.push_back({{c1 - glass, c2 - glass}, SillToHead});
    lines.push_back({{s1, s2}, Sill});
    lines.push_back({{t1, t2}, Sill});
    if (window.nearSill != 0) {
        lines.push_back({{q1, s1}, Sill});
        lines.push_back({{q2, s2}, Sill});
    }
    if (window.farSill != 0) {
        lines.push_back({{r1, t1}, Sill});
        lines.push_back({{r2, t2}, Sill});
    }
    if (!window.wallCut) {
        lines.push_back({{q1, q2}, Head});
        lines.push_back({{r1, r2}, Head});
    }
    return plan;
}

}  // namespace zk
