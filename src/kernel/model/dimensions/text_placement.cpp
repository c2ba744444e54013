#include "kernel/model/dimensions/text_placement.h"

#include <algorithm>

#include "base/settings/preferences.h"
#include "kernel/model/dimensions/dimension_points.h"
#include "kernel/model/texts/readable.h"

namespace zk {
namespace {

bool Parallel(double a, double b, double tolerance) { return std::abs(std::sin(a - b)) <= std::sin(tolerance); }

// A point, moved in the frame of a text at this angle.
Point Offset(Point from, double angle, double forward, double up) {
    return from + sincos(forward, angle) + sincos(up, angle + HalfPi);
}

class Placer {
public:
    Placer(const DimensionFrame& frame, const ValueText& text)
        : frame_(frame),
          dim_(frame.dim),
          text_(text),
          height_(frame.TextHeight()),
          angle_(dim_.dimtih ? 0 : ReadableAngle(frame.lineAngle)) {}

    LabelPlace Place() const {
        if (frame_.HasLeader()) return AtLeaderEnd();
        if (dim_.dmtxtfix) return {frame_.AtBase(dim_.txtpt), dim_.dmtang};
        if (dim_.dimtad && CrossesLine()) return {BesideLine(), angle_};
        const double covered = LineCovered();
        if (!Fits(covered)) return PlaceLinearDimensionText();
        if (!dim_.dimtad) return {.start = Centred(), .angle = angle_, .lineGap = covered + text_.spaceWidth};
        return {.start = pnt_polar(Centred(), angle_ + HalfPi, Lift()), .angle = angle_, .aboveLine = true};
    }

private:
    bool CrossesLine() const { return !Parallel(frame_.lineAngle, angle_, radians(4)); }

    // The length of the dimension line within a box of the text's width and three times its height. The line is cut
    // half a blank wider at each end, so that it does not touch the text.
    double LineCovered() const {
        const double turn = frame_.lineAngle - angle_;
        const double along = std::max(std::abs(std::cos(turn)), Fuzz);
        const double across = std::max(std::abs(std::sin(turn)), Fuzz);
        return std::min(text_.width / along, 3 * height_ * std::abs(std::cos(dim_.dmslnt)) / across);
    }

    // `covered` is the LineCovered() of the text.
    bool Fits(double covered) const {
        if (Prefs().doNotRotateDimensionText && dim_.dmexe < dim_.txtoff) return true;
        return covered + frame_.TerminatorLength() < frame_.length;
    }

    Point Centred() const {
        return frame_.Middle() - sincos(text_.width / 2, angle_) - sincos(height_ / 2, angle_ + HalfPi - dim_.dmslnt);
    }

    // From there until the text clears the line.
    double Lift() const { return dim_.txtoff + (text_.twoTolerances ? height_ : height_ / 2); }

    // A horizontal text, level with the middle of a sloping line, on the side away from the measured points.
    Point BesideLine() const {
        const double clearance = 2 * dim_.txtoff + height_ / 2 / std::abs(std::tan(frame_.lineAngle));
        const bool leftwards = std::cos(frame_.extensionAngle) < 0;
        return frame_.Middle() + Point{leftwards ? -clearance - text_.width : clearance, -height_ / 2};
    }

    LabelPlace PlaceLinearDimensionText() const {
        if (dim_.dinstd || text_.neverTurned) return PastExtensions(1.25 * dim_.dmexe - dim_.txtoff);
        if (Prefs().doNotRotateDimensionText) return PastExtensions(dim_.dmexe);
        return AlongExtensions();
    }

    LabelPlace PastExtensions(double further) const {
        const double outwards = Prefs().dinStdNoBump && dim_.dinstd ? angle_ + HalfPi : frame_.extensionAngle;
        const Point clear = CrossesLine() ? BesideLine() : pnt_polar(Centred(), outwards, Lift());
        return {clear + sincos(text_.spaceWidth / 2, angle_) + sincos(further, outwards), angle_};
    }

    // Turned to run between the extension lines, on the side away from the measured points.
    LabelPlace AlongExtensions() const {
        const double angle = ReadableAngle(frame_.extensionAngle);
        const bool readsOutwards = std::cos(angle - frame_.extensionAngle) > 0;
        const double forward = readsOutwards ? dim_.txtoff : -dim_.txtoff - text_.width;
        return {Offset(frame_.Middle(), angle, forward, -height_ / 2), angle};
    }

    LabelPlace AtLeaderEnd() const {
        const auto lastTwo = dim_.LeaderPoints().last<2>();
        const Point last = frame_.AtBase(lastTwo[1]);
        const Point arrival = lastTwo[1] - lastTwo[0];
        const bool rightwards = arrival.x > 0 || (arrival.x == 0 && arrival.y > 0);

        LabelPlace place{.angle = dim_.dimtoh ? 0 : ReadableAngle(DimensionLineAngle(dim_))};
        if (!dim_.dimtoh || !Parallel(vec_angle(arrival), 0, radians(15))) {
            place.shoulder = {last, pnt_polar(last, place.angle, (rightwards ? 1 : -1) * frame_.ArrowLength())};
        }
        const Point end = place.shoulder ? place.shoulder->to : last;
        place.start = Offset(end, place.angle, rightwards ? text_.spaceWidth : -text_.width, -height_ / 2);
        return place;
    }

    const DimensionFrame& frame_;
    const DimensionPart& dim_;
    const ValueText& text_;
    const double height_;
    const double angle_;  // of a text at the line
};

}  // namespace

LabelPlace PlaceDimText(const DimensionFrame& frame, const ValueText& text) { return Placer(frame, text).Place(); }

}  // namespace zk
