#include "geometry/plan/clip.h"

#include <bit>

#include "geometry/plan/distance.h"
#include "geometry/space/vectors.h"

namespace zk {
namespace {

// The faces of a box that a point lies outside of, one bit each: low x, high x, low y, high y, low z, high z.
unsigned Outcode(Point p, const Box& box, ClipIn mode) {
    const auto outside = [](double value, double low, double high) {
        return value < low ? 1u : value > high ? 2u : 0u;
    };
    const unsigned plan = outside(p.x, box.min.x, box.max.x) | outside(p.y, box.min.y, box.max.y) << 2;
    return mode == ClipIn::Plan ? plan : plan | outside(p.z, box.min.z, box.max.z) << 4;
}

// Where the segment meets the first face named in the outcode.
Point MeetFace(const Segment& segment, const Box& box, unsigned outcode) {
    static constexpr double Point::*Coordinates[] = {&Point::x, &Point::y, &Point::z};
    const int face = std::countr_zero(outcode);
    const auto across = Coordinates[face / 2];
    const double level = (face % 2 == 0 ? box.min : box.max).*across;

    const Point run = segment.to - segment.from;
    Point meeting = segment.from + run * (level - segment.from.*across) / run.*across;
    meeting.*across = level;
    return meeting;
}

}  // namespace

std::optional<Segment> clip(Segment segment, const Box& box, ClipIn mode) {
    if (box.min.x > box.max.x || box.min.y > box.max.y) return std::nullopt;

    // Six cuts are enough, except that rounding can pass an end that grazes a corner from face to face for ever.
    constexpr int MostPasses = 16;
    for (int pass = 0; pass < MostPasses; ++pass) {
        const unsigned fromCode = Outcode(segment.from, box, mode);
        const unsigned toCode = Outcode(segment.to, box, mode);
        if ((fromCode | toCode) == 0) return segment;
        if ((fromCode & toCode) != 0) break;

        const Point meeting = MeetFace(segment, box, fromCode != 0 ? fromCode : toCode);
        Point& end = fromCode != 0 ? segment.from : segment.to;
        end = mode == ClipIn::Plan ? AtZ(meeting, end.z) : meeting;
    }
    return std::nullopt;
}

std::optional<Segment> clip_infline(Point a, Point b, const Box& window) {
    const auto direction = unitvec(AtZ(b - a, 0));
    if (!direction) return std::nullopt;
    const Point middle = pnt_mean(a, b);
    const Point reach = *direction * (distance2(middle, window.Centre()) + distance2(window.min, window.max));
    return clip({middle + reach, middle - reach}, window);
}

PlaneClip clip_zplane(WeightedPoint from, WeightedPoint to, double distance) {
    using enum PlaneClip::Outcome;
    const bool fromBehind = from.point.z > -distance;
    const bool toBehind = to.point.z > -distance;
    if (fromBehind == toBehind) return {fromBehind ? Hidden : Whole, from, to};

    const double t = -(from.point.z + distance) / (to.point.z - from.point.z);
    const WeightedPoint meeting{AtZ(Lerp(from.point, to.point, t), -distance), std::lerp(from.weight, to.weight, t)};
    return fromBehind ? PlaneClip{FromMoved, meeting, to} : PlaneClip{ToMoved, from, meeting};
}

}  // namespace zk
