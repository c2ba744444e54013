#include "kernel/model/dimensions/dimension_layout.h"

#include <numbers>

#include "geometry/space/matrix_analysis.h"
#include "geometry/space/transforms.h"
#include "kernel/model/dimensions/text_placement.h"
#include "kernel/model/texts/readable.h"

namespace zk {
namespace {

// What belongs to one of the two measured points.
struct End {
    Point measured;
    Point foot;
    double inwards;  // along the dimension line
    Point heading;   // the unit vector of `inwards`, found once for all that the end places
    double gap;      // before the extension line
    bool hasLine;    // its half of the dimension line, and its terminator
    bool hasExtension;

    // On the dimension line, where pnt_polar would place it.
    Point Along(double distance) const { return foot + Point{distance * heading.x, distance * heading.y}; }
};

End MakeEnd(Point measured, Point foot, double inwards, double gap, bool hasLine, bool hasExtension) {
    return {measured, foot, inwards, sincos(1, inwards), gap, hasLine, hasExtension};
}

class Draughtsman {
public:
    Draughtsman(const DimensionFrame& frame, DimensionLayout& layout)
        : frame_(frame),
          dim_(frame.dim),
          layout_(layout),
          ends_{MakeEnd(frame.AtBase(dim_.pt1), frame.line.from, frame.lineAngle, dim_.dmexo2, !dim_.dmnoline1,
                        !dim_.dimse1),
                MakeEnd(frame.AtBase(dim_.pt2), frame.line.to, frame.lineAngle + Pi, dim_.dmexo1, !dim_.dmnoline2,
                        !dim_.dimse2)},
          outwards_(sincos(1, frame.extensionAngle)) {}

    void DrawDimensionLine(double textGap) {
        const bool filled = frame_.HasFilled(Terminator::Arrow) || frame_.HasFilled(Terminator::Dot);
        const double inset = filled ? frame_.TerminatorLength() : 0;

        const bool whole = textGap == 0 && ends_[0].hasLine && ends_[1].hasLine;
        if (whole) layout_.lines.push_back({ends_[0].Along(inset), ends_[1].Along(inset)});

        const double reach = (frame_.length - textGap) / 2;
        for (const End& end : ends_) {
            if (!end.hasLine) continue;
            if (!whole && reach > inset) layout_.lines.push_back({end.Along(inset), end.Along(reach)});
            if (dim_.dmovr != 0) layout_.lines.push_back({end.foot, end.Along(-dim_.dmovr)});
        }
    }

    void DrawEnds() {
        const Point tickHalf = dim_.dimtic == Terminator::Tick
                                   ? sincos(frame_.TerminatorRadius() * std::numbers::sqrt2, frame_.lineAngle + Pi / 4)
                                   : Point{};
        // Room for a tick at each end at once, rather than room for one and then again for two.
        if (dim_.dimtic == Terminator::Tick) layout_.ticks.reserve(ends_.size());
        for (const End& end : ends_) {
            if (end.hasLine && frame_.HasTerminators()) DrawTerminator(end, tickHalf);
            if (end.hasExtension) DrawExtension(end);
        }
    }

    void DrawDimLeader(const std::optional<Segment>& shoulder) {
        const std::span<const Point> points = dim_.LeaderPoints();
        const Point tip = frame_.AtBase(points[0]);
        const double direction = angle(points[0], points[1]);
        DrawArrow(tip, direction);

        Point from = pnt_polar(tip, direction, frame_.HasFilled(Terminator::Arrow) ? frame_.ArrowLength() : 0);
        for (const Point next : points.subspan(1)) {
            layout_.lines.push_back({from, frame_.AtBase(next)});
            from = frame_.AtBase(next);
        }
        if (shoulder) layout_.lines.push_back(*shoulder);
    }

private:
    // A tick is the same at both ends, from one half of it to the other.
    void DrawTerminator(const End& end, Point tickHalf) {
        switch (dim_.dimtic) {
        case Terminator::Arrow: DrawArrow(end.foot, end.inwards); break;
        case Terminator::Dot: layout_.dots.push_back({end.foot, frame_.TerminatorRadius()}); break;
        case Terminator::Tick: layout_.ticks.push_back({end.foot - tickHalf, end.foot + tickHalf}); break;
        }
    }

    void DrawArrow(Point tip, double towardsBase) {
        const Point base = pnt_polar(tip, towardsBase, frame_.ArrowLength());
        const Point side = sincos(frame_.TerminatorRadius(), towardsBase + HalfPi);
        if (dim_.filledarrow) {
            layout_.filledArrows.push_back({tip, base - side, base + side});
        } else {
            layout_.openArrows.insert(layout_.openArrows.end(), {{tip, base - side}, {tip, base + side}});
        }
    }

    // To the DIN standard it is only a mark across the end of the dimension line. It leaves a filled dot free.
    void DrawExtension(const End& end) {
        const Point from = dim_.dinstd ? end.foot - outwards_ * dim_.dmexe : end.measured + outwards_ * end.gap;
        const Point to = end.foot + outwards_ * dim_.dmexe;
        if (!end.hasLine || !frame_.HasFilled(Terminator::Dot)) {
            layout_.lines.push_back({from, to});
            return;
        }
        for (const Point tip : {from, to}) {
            const double reach = vec_dot(tip - end.foot, outwards_);
            const double radius = frame_.TerminatorRadius();
            if (std::abs(reach) > radius)
                layout_.lines.push_back({end.foot + outwards_ * std::copysign(radius, reach), tip});
        }
    }

    const DimensionFrame& frame_;
    const DimensionPart& dim_;
    DimensionLayout& layout_;
    const std::array<End, 2> ends_;
    const Point outwards_;  // the unit vector of the extension lines
};

// A layout as a fresh one is, but for the room of its rows, which it takes from `used`.
DimensionLayout EmptiedKeepingRoom(DimensionLayout& used) {
    const auto emptied = [](auto& row) {
        row.clear();
        return std::move(row);
    };
    return {.lines = emptied(used.lines),
            .ticks = emptied(used.ticks),
            .openArrows = emptied(used.openArrows),
            .filledArrows = emptied(used.filledArrows),
            .dots = emptied(used.dots),
            .labels = emptied(used.labels)};
}

}  // namespace

DimensionLayout LayOutDimension(const DimensionPart& dim, const DimensionUnits& units, const Matrix& readableUnder) {
    DimensionLayout layout;
    LayOutDimension(dim, units, readableUnder, layout);
    return layout;
}

void LayOutDimension(const DimensionPart& dim, const DimensionUnits& units, const Matrix& readableUnder,
                     DimensionLayout& layout) {
    const DimensionFrame frame(dim);
    layout = EmptiedKeepingRoom(layout);
    ValueText text{.labels = std::move(layout.labels)};
    LetterDimensionValue(dim, frame.length, units, text);
    const LabelPlace place = PlaceDimText(frame, text);

    layout.labels = std::move(text.labels);
    layout.fontSlot = text.fontSlot;
    layout.textAngle = place.angle;
    layout.line = frame.line;
    layout.lineAngle = frame.lineAngle;
    layout.distance = frame.length;

    const Matrix fromTextFrame = cattran(setrotate(place.angle, Axis::Z), place.start);
    for (DimensionLabel& label : layout.labels) label.start = xform_pnt(label.start, fromTextFrame);
    if (!mat_istrans(readableUnder)) {
        const Point centre = xform_pnt({text.width / 2, frame.TextHeight() / 2}, fromTextFrame);
        layout.labelFlip = ReadableFlip(place.aboveLine ? frame.Middle() : centre, place.angle, readableUnder);
    }

    // The dimension line, perhaps in two, and at each end an extension line with its overshoot, or a leader.
    constexpr std::size_t UsualLines = 8;
    layout.lines.reserve(UsualLines);
    Draughtsman draughtsman(frame, layout);
    draughtsman.DrawDimensionLine(place.lineGap);
    draughtsman.DrawEnds();
    if (frame.HasLeader()) draughtsman.DrawDimLeader(place.shoulder);
}

}  // namespace zk
