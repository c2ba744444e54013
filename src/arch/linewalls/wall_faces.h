// The lines of one segment of a wall drawn as plain lines, and how segments meet: pure plan geometry.
#pragma once

#include <array>
#include <optional>

#include "geometry/point.h"
#include "geometry/shapes.h"
#include "kernel/vars/wall_vars.h"

namespace zk {

// The places of a segment's lines. In a four-line wall `First` and `Second` are the inner faces and the outer faces
// are `OuterFirst` and `OuterSecond`; in two- and three-line walls `First` and `Second` are the faces.
enum class WallLineSlot { First, Second, OuterFirst, OuterSecond, Centre };
inline constexpr int WallLineSlots = 5;

using WallSegmentLines = std::array<std::optional<Segment>, WallLineSlots>;

// The direction of a vector in plan, of length 1; none for a vector without length in plan.
inline Point PlanUnit(Point v) {
    const double length = vec_len(AtZ(v, 0));
    return length > 0 ? AtZ(v, 0) / length : Point{};
}

inline std::optional<Segment>& At(WallSegmentLines& lines, WallLineSlot slot) { return lines[static_cast<int>(slot)]; }
inline const std::optional<Segment>& At(const WallSegmentLines& lines, WallLineSlot slot) {
    return lines[static_cast<int>(slot)];
}

// What decides where the lines of a segment lie.
struct WallFaceLayout {
    WallKind kind = WallKind::TwoLine;
    WallJustify justify = WallJustify::Centre;
    double width = 144;          // of two- and three-line walls
    double outerLeaf = 256;      // four-line walls: the layer at face 2,
    double innerLeaf = 128;      // the layer at face 1,
    double cavity = 32;          // and the middle layer
    bool left = false;           // the wall extends to the left of the drawn line (justified to a face)
    bool firstFaceLeft = false;  // face 1 is the left one
};

// The lines of the segment a-b, each from a's end to b's end, at the elevation of a and b.
WallSegmentLines WallFacePoints(Point a, Point b, const WallFaceLayout& layout);

// The slots of the two lines that bound the wall on either side.
std::array<WallLineSlot, 2> OuterSlots(WallKind kind);

// Meets two lines in plan at the crossing of their endless lines: `before` ends there and `after` starts there (z
// kept). Nothing when they are parallel.
bool JoinAtCrossing(Segment& before, Segment& after);

// Joins a corner of two faces; when either pair is parallel nothing is joined.
bool JoinWallCorner(Segment& before1, Segment& before2, Segment& after1, Segment& after2);

// Both ends of `line` lie on the endless line through `other`, within 1e-5.
bool LinesCollinear(const Segment& line, const Segment& other);

// The middle, in plan, of the two outer faces at one end of the segment.
Point WallEndCentre(const WallSegmentLines& lines, WallKind kind, bool atStart);

// Whether a chain that ends at `end` is close enough to its start to be closed.
inline constexpr double ChainStartReach = 384;
bool NearChainStart(Point p, Point q);

// The width of the wall in pixels, rounded: the reach within which a chain closes and an end finds its wall.
int WallApertureWidth(const WallVars& walls, double pixelsPerUnit);

// One end of a face moved to the crossing with `with`: the start when `atStart`. Nothing when parallel.
std::optional<Segment> ExtendedTo(const Segment& face, const Segment& with, bool atStart);

}  // namespace zk

namespace zk {

// Whether the first segment of a run asks on which side the wall lies, or which face comes first.
bool LineWallNeedsSide(const WallVars& walls);

// The layout of a run; `clickedLeft` is the answer to the side question, when there was one.
WallFaceLayout LineWallLayout(const WallVars& walls, bool clickedLeft);

}  // namespace zk
