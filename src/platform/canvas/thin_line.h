// Which pixels a line one pixel wide inks.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <span>

#include "platform/canvas/canvas.h"

namespace zk {

// A line seen along one axis, with the window's extent on it: `low` is inside, `high` is not.
struct LineAxis {
    std::int64_t start, change, low, high;

    bool MissesWindow() const {
        return std::max(start, start + change) < low || std::min(start, start + change) >= high;
    }
};

// Calls visit(along, across, steps from the start) for each step inside the window. The walk begins at the window's
// edge, with the very rounding error that walking there would have left: clipping never moves a pixel.
template <class Visit>
void StepAlong(LineAxis major, LineAxis minor, Visit visit) {
    const std::int64_t steps = std::abs(major.change), direction = major.change > 0 ? 1 : -1;
    const std::int64_t toWindow = direction > 0 ? major.low - major.start : major.start - (major.high - 1);
    const std::int64_t first = std::max<std::int64_t>(toWindow, 0);
    const std::int64_t end = std::min(steps, toWindow + major.high - major.low);
    if (first >= end) return;

    // In units of 1 / whole, half a pixel up so that rounding down gives the nearest.
    const std::int64_t whole = 2 * steps, rise = 2 * minor.change;
    const __int128 risen = static_cast<__int128>(first) * rise + steps;
    auto across = static_cast<std::int64_t>(minor.start + risen / whole);
    auto error = static_cast<std::int64_t>(risen % whole);
    for (std::int64_t step = first; step < end; ++step, error += rise) {
        if (error >= whole) {
            error -= whole;
            ++across;
        } else if (error < 0) {
            error += whole;
            --across;
        }
        if (across < minor.low || across >= minor.high) continue;
        visit(static_cast<int>(major.start + step * direction), static_cast<int>(across), step);
    }
}

// Calls visit(pixel, steps from the start) for the line's pixels inside the window, without its last.
template <class Visit>
void ForEachLinePixel(DevicePoint from, DevicePoint to, DeviceRect window, Visit visit) {
    const LineAxis x{from.x, std::int64_t{to.x} - from.x, window.left, window.right};
    const LineAxis y{from.y, std::int64_t{to.y} - from.y, window.bottom, window.top};
    if (x.MissesWindow() || y.MissesWindow()) return;
    if (std::abs(x.change) >= std::abs(y.change)) {
        StepAlong(x, y, [&](int along, int across, std::int64_t step) { visit(DevicePoint{along, across}, step); });
    } else {
        StepAlong(y, x, [&](int along, int across, std::int64_t step) { visit(DevicePoint{across, along}, step); });
    }
}

// Inks the same pixels of a line that lies wholly within an image, and returns its last pixel, which it leaves as it
// was. `up` leads from a pixel to the one above it. Most lines of a plan run along an axis: a row is filled in one
// move, and a column stepped without an error term. Any other loop has no branch that depends on the slope, which no
// processor could predict.
inline Pixel* InkWholeLine(Pixel* at, std::ptrdiff_t up, int dx, int dy, Pixel colour) {
    if (dy == 0) {
        std::fill_n(dx < 0 ? at + dx + 1 : at, std::abs(dx), colour);
        return at + dx;
    }
    if (dx == 0) {
        const std::ptrdiff_t along = dy < 0 ? -up : up;
        for (int step = 0; step < std::abs(dy); ++step, at += along) *at = colour;
        return at;
    }
    const bool flat = std::abs(dx) >= std::abs(dy);
    const int major = flat ? dx : dy, minor = flat ? dy : dx;
    const std::ptrdiff_t along = (flat ? 1 : up) * (major < 0 ? -1 : 1);
    const std::ptrdiff_t across = (flat ? up : 1) * (minor < 0 ? -1 : 1);
    const std::ptrdiff_t steps = std::abs(major), rise = 2 * std::abs(minor), fall = 2 * steps;
    std::ptrdiff_t error = -steps - (minor < 0);  // a half rounds upward, whichever way the line runs
    // All of one width, so that no step widens a number.
    for (std::ptrdiff_t step = steps; step > 0; --step) {
        *at = colour;
        error += rise;
        const std::ptrdiff_t turns = ~error >> std::numeric_limits<std::ptrdiff_t>::digits;  // all ones once error >= 0
        at += along + (across & turns);
        error -= fall & turns;
    }
    return at;
}

// The pixels of every line that runs at most `Reach` pixels each way, both ends inked, as InkWholeLine and the last
// pixel ink them, kept as offsets from the first pixel in an image of one width. Each line's row is filled up with its
// last pixel, which only inks that pixel again: a short line, as most of a plan's are on the screen, is then a fixed
// number of stores, with no set-up and no branch that depends on its slope. Copying pixels only, never for xor.
class ShortLines {
public:
    static constexpr int Reach = 7;

    // `up` leads from a pixel to the one above it.
    explicit ShortLines(std::ptrdiff_t up);

    // Whether the offsets in an image with rows of this many pixels fit the table's 32 bits.
    static bool Fits(std::ptrdiff_t width) { return width <= std::numeric_limits<std::int32_t>::max() / (Reach + 1); }
    // Whether the table holds the line that runs by dx and dy pixels.
    static bool Holds(int dx, int dy) {
        return static_cast<unsigned>(dx + Reach) <= 2 * Reach && static_cast<unsigned>(dy + Reach) <= 2 * Reach;
    }

    // The line must be held, and lie wholly within the image.
    void Ink(Pixel* first, int dx, int dy, Pixel colour) const {
        const Offsets& offsets = offsets_[Entry(dx, dy)];
        static_assert(std::tuple_size_v<Offsets> == 8, "the loop below is unrolled in full");
#pragma GCC unroll 8
        for (const std::int32_t offset : offsets) first[offset] = colour;
    }

    // The place of that line in a table of them.
    static std::size_t Entry(int dx, int dy) {
        return static_cast<std::size_t>((dy + Reach) * (2 * Reach + 1) + dx + Reach);
    }

private:
    // A line of at most Reach steps inks Reach + 1 pixels.
    using Offsets = std::array<std::int32_t, Reach + 1>;

    std::array<Offsets, (2 * Reach + 1) * (2 * Reach + 1)> offsets_;
};

// A pen's dashes and gaps, repeated along a line.
class DashPattern {
public:
    explicit DashPattern(std::span<const int> dashes)
        : dashes_(dashes), period_(std::accumulate(dashes.begin(), dashes.end(), 0.0)) {}

    bool IsSolid() const { return period_ <= 0; }

    // Whether a dash touches the pixel that covers `length` of the line from `distance` on.
    bool Inks(double distance, double length) const {
        double place = std::fmod(distance, period_);
        for (std::size_t i = 0; i < dashes_.size() && place >= 0; ++i) {
            const bool isDash = i % 2 == 0;
            if (isDash && place < std::max<double>(dashes_[i], length)) return true;
            place -= dashes_[i];
        }
        return false;
    }

private:
    std::span<const int> dashes_;
    double period_;
};

}  // namespace zk
