/*
 * Cuts a segment into inked pieces, period by period, and hands them to a callback. The
 * constructor settles how many periods there are and how far apart they start; Run then patterns a
 * stretch of them around the focus and gives out the rest as solid line. Custom types are walked
 * move by move, while built-in ones are computed from fixed parts of a period.
 */
#include "display/output/dashes.h"

#include "geometry/plan/distance.h"

namespace zk {
namespace {

// As parts of a period.
constexpr double HalfDash = 1 / 1.7 / 2;
constexpr double DashBeforeDot = 0.6;
constexpr double DotAfterDash = 0.8;
constexpr double ShortestStretched = 0.75;

// Periods are counted in reals, because there can be more of them than any integer holds.
class Dasher {
public:
    Dasher(Segment segment, const line_desc& type, double spacing, FunctionRef<void(Segment)> take)
        : segment_(segment), type_(type), spacing_(spacing), take_(take) {
        if (IsCustom()) {
            FitCustomPattern();
        } else {
            // Rounded up, so the last period may be cut short: length 10 at spacing 4 gives 3, the
            // last from 8 to 10.
            count_ = std::ceil(length_ / spacing_);
            advance_ = along_ * spacing_;
        }
    }

    void Run(const DashLimit& limit, FunctionRef<bool()> keepGoing) const {
        // The smaller is taken before the cast, since count_ itself may not fit an int.
        const int periods = static_cast<int>(std::min<double>(count_, limit.most));
        if (periods <= 0) return take_(segment_);
        const double atFocus = vec_dot(AtZ(limit.focus - segment_.from, 0), along_) / period_;
        // With 100 periods, at most 10 and the focus at 50.3, this gives 45, so periods 45 to 54
        // are patterned. The clamp keeps them on the line.
        const double first = std::clamp(std::floor(atFocus - periods / 2), 0.0, count_ - periods);

        if (first > 0) take_({segment_.from, StartOf(first)});
        for (int i = 0; i < periods; ++i) {
            IsCustom() ? WalkMoves(StartOf(first + i)) : DrawBuiltIn((first + i) * spacing_);
            if (!keepGoing()) return;
        }
        // Whole custom periods can stop short of the end, which is then solid; a built-in last
        // period reaches the end by itself.
        if (IsCustom() || first + periods < count_) take_({StartOf(first + periods), segment_.to});
    }

private:
    bool IsCustom() const { return type_.slot >= FirstCustomLineType; }
    Point StartOf(double period) const { return segment_.from + advance_ * period; }
    Point At(double distance) const { return distance >= length_ ? segment_.to : segment_.from + along_ * distance; }
    void Piece(double from, double to) const { take_({At(from), At(to)}); }

    Point Displacement(const LineTypeSegment& move) const {
        // Only the part along the line stretches with the period; the sideways part keeps the
        // plain spacing.
        return along_ * (move.Along() * period_) + Point{-along_.y, along_.x} * (move.y * spacing_);
    }

    void FitCustomPattern() {
        if (!type_.endCorrection) {
            // A line shorter than one spacing gets no period here, and Run draws it solid.
            count_ = std::trunc(length_ / spacing_);
        } else if (length_ > ShortestStretched * spacing_) {
            // Length 11 at spacing 4 gives 3 periods of 3.67. Above the threshold the count is at
            // least 1, so the division holds.
            count_ = std::nearbyint(length_ / spacing_);
            period_ = length_ / count_;
        }
        for (const LineTypeSegment& move : type_.segments) advance_ += Displacement(move);
    }

    void WalkMoves(Point at) const {
        for (const LineTypeSegment& move : type_.segments) {
            const Point next = at + Displacement(move);
            if (!move.IsGap()) take_({at, next});
            at = next;
        }
    }

    // A last period that is too short for its pattern is solid.
    void DrawBuiltIn(double start) const {
        if (type_.slot == DottedLineType) return Piece(start, start);

        const bool dashed = type_.slot == DashedLineType;
        const double afterGap = start + spacing_ * (dashed ? 1 - HalfDash : DotAfterDash);
        if (afterGap >= length_) return Piece(start, length_);
        // At spacing 10 a dashed period inks 0 to 2.94 and 7.06 to 10, so neighbours join into
        // whole dashes; the other inks 0 to 6 and a dot at 8.
        Piece(start, start + spacing_ * (dashed ? HalfDash : DashBeforeDot));
        Piece(afterGap, dashed ? start + spacing_ : afterGap);
    }

    Segment segment_;
    const line_desc& type_;
    double spacing_;
    FunctionRef<void(Segment)> take_;
    // These initialisers run in order of declaration and before the constructor's body: along_
    // needs length_, and fitting the pattern needs them all.
    double length_ = distance2(segment_.from, segment_.to);
    Point along_ = AtZ(segment_.to - segment_.from, 0) / length_;
    double period_ = spacing_;
    double count_ = 0;
    Point advance_;  // from the start of one period to that of the next
};

}  // namespace

void CutIntoDashes(Segment segment, const line_desc& type, double spacing, const DashLimit& limit,
                   FunctionRef<void(Segment)> take, FunctionRef<bool()> keepGoing) {
    if (type.slot == SolidLineType) return take(segment);
    Dasher(segment, type, spacing, take).Run(limit, keepGoing);
}

}  // namespace zk
