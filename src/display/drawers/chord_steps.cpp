#include "display/drawers/chord_steps.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "display/list/display_list.h"
#include "geometry/point.h"

namespace zk {
namespace {

constexpr double ChordLengthFactor = 1.515;
constexpr double ChordLengthPower = 0.6442;

// What a chord on paper may stray from its curve, in the printer's dots. Each end is also rounded to a dot, and both
// together stay within a tenth of a point at 600 dpi, so that no chord shows.
constexpr double MostPlotChordStray = 0.25;

// The step that keeps a chord of a circle of that radius within the stray; none for a circle smaller than it.
std::optional<double> StepWithin(double radius, double stray) {
    if (!(radius > stray)) return std::nullopt;
    return 2 * std::acos(1 - stray / radius);
}

double Usable(double fineness) { return fineness > Fuzz ? fineness : 1; }

// Where the screen's stray alone decides the step. With x = MostChordStray / (DisplayListReach r) and
// t = acos(1 - x), the stray's step 2t changes with the radius r as d ln t / d ln r = -tan(t/2) / t, which is at most
// -1/2 since tan u >= u; the chord length's step, ChordLengthFactor r^(ChordLengthPower - 1), changes as
// ChordLengthPower - 1 = -0.3558. So the stray's step only falls further behind as r grows, and at one pixel it is
// already the finer: 2 acos(3/4) = 1.4455 against 1.515. Both are divided by the same fineness, which keeps that
// order to the bit while both quotients are normal numbers with a margin of rounding far below the 4.6% between
// them: so for radii and finenesses up to a bound that keeps them so.
constexpr double LeastStrayRadius = 1;
constexpr double MostStrayRadius = 1e12;
constexpr double MostStrayFineness = 1e12;
static_assert(MostChordStray / DisplayListReach == 0.25 && ChordLengthFactor == 1.515 && ChordLengthPower == 0.6442,
              "the proof above holds for these alone");

bool StrayDecides(const DrawPipe& pipe, double radiusInPixels, double fineness) {
    return !pipe.plotOutput && radiusInPixels >= LeastStrayRadius && radiusInPixels <= MostStrayRadius &&
           fineness <= MostStrayFineness;
}

}  // namespace

double ChordLength(double radiusInPixels, double fineness) {
    return ChordLengthFactor * std::pow(radiusInPixels, ChordLengthPower) / Usable(fineness);
}

double RoundStep(const DrawPipe& pipe, double radiusInPixels, double chordPixels, double fineness) {
    const double step = chordPixels / radiusInPixels;
    if (pipe.plotOutput) return std::min(step, StepWithin(radiusInPixels, MostPlotChordStray).value_or(step));
    const auto within = StepWithin(radiusInPixels * DisplayListReach, MostChordStray);
    return within ? std::min(step, *within / Usable(fineness)) : step;
}

double ChordStep(const DrawPipe& pipe, double radiusInPixels, double fineness) {
    if (StrayDecides(pipe, radiusInPixels, fineness)) {
        return *StepWithin(radiusInPixels * DisplayListReach, MostChordStray) / Usable(fineness);
    }
    return RoundStep(pipe, radiusInPixels, ChordLength(radiusInPixels, fineness), fineness);
}

}  // namespace zk
