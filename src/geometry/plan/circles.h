// Where circles, arcs and ellipses meet lines and each other, in plan.
//
// pixelSize is the size of a pixel in drawing units. Figures that miss each other by less (but by no more than one
// unit) touch, so what looks like a tangent on the screen is one.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "geometry/shapes.h"

namespace zk {

// None, one or two points.
class Crossings {
public:
    using value_type = Point;

    void Add(Point p) { points_.at(count_++) = p; }

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    Point operator[](std::size_t i) const { return points_[i]; }
    const Point* begin() const { return points_.data(); }
    const Point* end() const { return points_.data() + count_; }

private:
    std::array<Point, 2> points_;
    std::size_t count_ = 0;
};

// Whether a line goes on beyond its two points.
enum class Reach { Endless, Segment };

struct EllipticArc {
    Point centre;
    double semiAxisX = 0;
    double semiAxisY = 0;
    Sweep sweep;  // angles on the circle that the ellipse is squeezed from
    double rotation = 0;
};

// The point farther along the line comes first. A tangent point has the centre's z; other points have z = 0.
Crossings intr_lincrc(const Circle& circle, const Segment& line, Reach reach, double pixelSize);
Crossings intr_linarc(const Arc& arc, const Segment& line, Reach reach, double pixelSize);
Crossings intr_linell(const EllipticArc& ellipse, const Segment& line, Reach reach, double pixelSize);

// The point to the left, looking from the first centre to the second, comes first. The points have z = 0.
Crossings intr_crccrc(const Circle& first, const Circle& second, double pixelSize);
Crossings intr_crcarc(const Circle& circle, const Arc& arc, double pixelSize);
Crossings intr_arcarc(const Arc& first, const Arc& second, double pixelSize);

// Those of the points that lie in the sweep about the centre, or within 0.001 radian of its ends.
[[nodiscard]] Crossings intr_arcfilter(const Crossings& points, Point centre, Sweep sweep);

// The circle through three points, at z = 0, unless they lie on one line in plan.
std::optional<Circle> circ3pt(Point p1, Point p2, Point p3);

}  // namespace zk
