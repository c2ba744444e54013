/*
 * Turns a polyline with an arrowhead into unstored lines, arcs, circles, polygons and symbol
 * references. ArrowParts finds the segment at the head, and TipOf takes from it the tip and the
 * direction back along the line. The builder must add the head before the segments, because the
 * head sets length_, by which the segment at the tip is then shortened.
 */
#include "display/drawers/arrow_shape.h"

#include <algorithm>
#include <cmath>

#include "geometry/angles.h"
#include "geometry/space/transforms.h"
#include "geometry/space/vectors.h"
#include "kernel/model/outlines/polyline_outline.h"
#include "kernel/model/polylines/segments.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/storage/new_entity.h"

namespace zk {
namespace {

struct Tip {
    Point at;
    double direction = 0;  // in which the line leaves it

    Point Back(double distance) const { return pnt_polar(at, direction, distance); }
};

// The chord's direction is turned by half the sweep to give the tangent, with opposite signs at
// the two ends. For a sweep of Pi over a chord from (0,0) to (10,0), the direction is -Pi/2 at the
// start and Pi + Pi/2 at the end, so both point down into the arc.
Tip TipOf(const TPolyvertRec& segment, bool atStart, double z) {
    const double bend = IsArcSegment(segment) ? SweepAngle(segment) / 2 : 0;  // of the tangents against the chord
    if (atStart) return {AtZ(segment.point, z), angle(segment.point, segment.nextPoint) - bend};
    return {AtZ(segment.nextPoint, z), angle(segment.nextPoint, segment.point) + bend};
}

class ArrowBuilder {
public:
    ArrowBuilder(const TEntityRec& polyline, const Arrowhead& head, Tip tip)
        : polyline_(polyline), head_(head), tip_(tip), width_(head.size * head.textSize) {}

    void AddHead(const std::optional<TSymbolRec>& symbol) {
        switch (head_.style) {
        case ArrowStyle::Open: return AddOpen();
        case ArrowStyle::Closed: return AddClosed();
        // The half lies clockwise of the line's direction: for direction 0 it runs from Pi to
        // TwoPi, below the line. The width serves as the radius here, as it does for the full
        // circle.
        case ArrowStyle::HalfCircle: return AddRound(EntityKind::Arc, fixangs({tip_.direction + Pi, tip_.direction}));
        case ArrowStyle::Circle: return AddRound(EntityKind::Circle, {0, TwoPi});
        case ArrowStyle::EndSegment: length_ = width_; return AddHeadLine(tip_.at, tip_.Back(length_));
        case ArrowStyle::Symbol:
            if (symbol) AddSymbol(*symbol);
        }
    }

    void AddSegment(const TPolyvertRec& vertex, bool atHead) {
        TEntityRec segment = SegmentEntity(polyline_, vertex);
        CopyEntityStyle(polyline_, segment);
        if (segment.kind == EntityKind::Line) {
            segment.line.to.z = segment.line.from.z;
            if (atHead) (head_.atStart ? segment.line.from : segment.line.to) = tip_.Back(length_);
        } else {
            segment.arc.heightZ = segment.arc.baseZ;
            // Arcs run counter-clockwise, so a segment with a positive bulge begins at its arc's
            // start angle and one with a negative bulge at its end angle. A head at the start of a
            // negative bulge therefore trims the arc's end, and a head at the end of one trims the
            // arc's start.
            if (atHead) TrimArcToArrow(segment.arc, (vertex.bulge > 0) == static_cast<bool>(head_.atStart));
        }
        parts_.push_back({segment});
    }

    std::vector<ArrowPart> TakeParts() { return std::move(parts_); }

private:
    TEntityRec& AddHeadPart(EntityKind kind, bool filled = false) {
        TEntityStyleRec style = GetEntityStyle(polyline_);
        style.colour = head_.colour;
        style.weight = head_.weight;
        style.tag = ArrowheadTag;
        // The returned reference points into parts_ and holds only until the next part is added,
        // so callers fill it in at once.
        TEntityRec& ent = parts_.emplace_back(ArrowPart{DbInitEntity(*polyline_.drawing, kind), filled}).ent;
        SetEntityStyle(style, ent);
        return ent;
    }

    void AddHeadLine(Point from, Point to) { AddHeadPart(EntityKind::Line).line = {from, to}; }

    // The ratio is that of length to half the width: a ratio of 4 and a width of 2.5 give a head 5
    // long.
    double WingLength() const { return head_.ratio * width_ / 2; }

    Segment Base() const {
        const Point middle = tip_.Back(WingLength());
        const Point across = vec_perp(sincos(width_ / 2, tip_.direction));
        return {middle + across, middle - across};
    }

    void AddOpen() {
        AddHeadLine(tip_.at, Base().from);
        AddHeadLine(tip_.at, Base().to);
    }

    void AddClosed() {
        length_ = WingLength();
        const auto [left, right] = Base();
        if (!head_.filled) {
            AddOpen();
            return AddHeadLine(left, right);
        }
        PolygonPart& triangle = AddHeadPart(EntityKind::Polygon, true).polygon;
        triangle = {.count = 3, .reference = tip_.at, .vertices = {tip_.at, left, right}, .voids = {}};
    }

    void AddRound(EntityKind kind, Sweep sweep) {
        length_ = width_;
        const bool filled = head_.filled && kind == EntityKind::Circle;
        AddHeadPart(kind, filled).arc = {tip_.at, width_, sweep.start, sweep.end, tip_.at.z, tip_.at.z};
    }

    // The symbol points along its x axis, with its tip at its origin.
    void AddSymbol(const TSymbolRec& symbol) {
        // The body lies at negative x, behind the tip. With minPnt.x at -3 and a scale of 2 the
        // line gives up 6; a symbol wholly in front of its origin takes nothing from it.
        length_ = std::max(0.0, -symbol.minPnt.x) * head_.scale;
        TEntityRec& reference = AddHeadPart(EntityKind::SymbolRef);
        reference.drawing = symbol.drawing;
        reference.symbolRef.name = symbol.name;
        reference.symbolRef.symbol = symbol.addr;
        reference.spacing = 1;
        // The factors apply from left to right, so the tip stays at the origin until the final
        // move. The half turn is needed because tip_.direction points into the line, while the
        // head points out of it.
        reference.matrix = setrotate(tip_.direction + Pi, Axis::Z) * setscale(setpoint(head_.scale)) * settran(tip_.at);
    }

    // An arc meets the base of a closed head, and any other at its length from the tip. One that never leaves the head
    // stays whole.
    void TrimArcToArrow(ArcPart& arc, bool atArcStart) const {
        // A closed head's length is measured along the tangent, the others' along a chord. For
        // radius 10 and length 5 that covers asin(0.5), or 30 degrees, against 2 asin(0.25), about
        // 29.
        const double covered = head_.style == ArrowStyle::Closed ? std::asin(length_ / arc.radius)
                                                                 : 2 * std::asin(length_ / (2 * arc.radius));
        Sweep sweep = fixangs({arc.startAngle, arc.endAngle});
        // Written as a negation so that a NaN also returns here, which asin gives when the head is
        // too long for the radius.
        if (!(covered < sweep.end - sweep.start)) return;
        sweep = fixangs(atArcStart ? Sweep{sweep.start + covered, sweep.end} : Sweep{sweep.start, sweep.end - covered});
        arc.startAngle = sweep.start;
        arc.endAngle = sweep.end;
    }

    const TEntityRec& polyline_;
    const Arrowhead& head_;
    Tip tip_;
    double width_;
    double length_ = 0;  // of the line that the head replaces
    std::vector<ArrowPart> parts_;
};

}  // namespace

std::vector<ArrowPart> ArrowParts(const TEntityRec& polyline, const Arrowhead& head, const ArrowOptions& options) {
    std::vector<TPolyvertRec> segments;
    for (const TPolyvertRec& vertex : Vertices(polyline)) {
        if (!vertex.last) segments.push_back(vertex);
    }
    if (segments.empty()) return {};

    const TPolyvertRec& atHead = head.atStart ? segments.front() : segments.back();
    ArrowBuilder builder(polyline, head, TipOf(atHead, head.atStart, polyline.polyline.baseZ));
    builder.AddHead(options.symbol);
    for (const TPolyvertRec& segment : segments) {
        // The addresses are compared, so a segment with equal contents is not taken for the one at
        // the head. If that one is hidden and left out, the head is still there.
        if (!segment.hidden || options.hiddenSegments) builder.AddSegment(segment, &segment == &atHead);
    }
    return builder.TakeParts();
}

}  // namespace zk
