// Carries a pen's dashes on from one stroke to the next that starts where it ended.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "platform/canvas/canvas.h"

namespace zk {

// The chords of a curve, or the lines of a face that follow one another, are dashed as one line: begun afresh, each
// short one would start with a dash and the whole would look solid. This keeps where the last few dashed strokes of
// one pen ended, and how far into their dashes: a few, for the faces of a wall are drawn in turn, a chord of each.
class DashCarry {
public:
    // Each entity, and each pen, is dashed afresh.
    void Restart() { count_ = 0; }

    // How far into the dashes, in device units, a stroke that starts at `from` begins.
    double StartAt(DevicePoint from) const {
        const std::size_t kept = std::min(count_, Kept);
        for (std::size_t back = 1; back <= kept; ++back) {
            const End& end = ends_[(count_ - back) % Kept];
            if (end.at == from) return end.done;
        }
        return 0;
    }

    // A stroke that began `start` into the dashes has ended; returns how far into them its end lies.
    double Ended(std::span<const DevicePoint> points, double start) {
        const double done = start + Length(points);
        ends_[count_++ % Kept] = {points.back(), done};
        return done;
    }

    // The latest stroke goes on to `to`.
    void Extended(DevicePoint to) {
        if (count_ == 0) return;
        End& latest = ends_[(count_ - 1) % Kept];
        const DevicePoint along[] = {latest.at, to};
        latest = {to, latest.done + Length(along)};
    }

private:
    struct End {
        DevicePoint at;
        double done = 0;
    };
    static double Length(std::span<const DevicePoint> points) {
        double length = 0;
        for (std::size_t i = 1; i < points.size(); ++i)
            length += std::hypot(double(points[i].x) - points[i - 1].x, double(points[i].y) - points[i - 1].y);
        return length;
    }

    static constexpr std::size_t Kept = 8;
    std::array<End, Kept> ends_{};
    std::size_t count_ = 0;  // of the ends, the latest at (count - 1) % kept
};

}  // namespace zk
