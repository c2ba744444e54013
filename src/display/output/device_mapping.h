// From the coordinates of a view to those of a device.
#pragma once

#include <algorithm>
#include <cmath>

#include "geometry/box.h"
#include "platform/canvas/canvas.h"

namespace zk {

struct DeviceMapping {
    Box window;  // what the area shows
    DeviceRect area;
    double scaleX = 1;
    double scaleY = 1;
    double offsetX = 0;
    double offsetY = 0;

    // The window's corners land on the area's.
    static constexpr DeviceMapping Between(const Box& window, DeviceRect area) {
        const double scaleX = (area.right - area.left) / (window.max.x - window.min.x);
        const double scaleY = (area.top - area.bottom) / (window.max.y - window.min.y);
        return {window, area, scaleX, scaleY, area.left - window.min.x * scaleX, area.bottom - window.min.y * scaleY};
    }

    constexpr double PixelSize() const { return 1 / scaleX; }
    constexpr Point WorldToDevice(Point p) const { return {p.x * scaleX + offsetX, p.y * scaleY + offsetY}; }
    constexpr Point DeviceToWorld(Point p) const { return {(p.x - offsetX) / scaleX, (p.y - offsetY) / scaleY}; }

    // The nearest pixel, halves to even. What lies very far away is clamped.
    constexpr DevicePoint PixelAt(Point p) const {
        const Point exact = WorldToDevice(p);
        return {Round(exact.x), Round(exact.y)};
    }

    // The same for a point that lies near the area, as those of a painter's safe area do, without the clamping.
    constexpr DevicePoint PixelNear(Point p) const {
        const Point exact = WorldToDevice(p);
        return {RoundNear(exact.x), RoundNear(exact.y)};
    }

    // Whether PixelNear gives what PixelAt does for every point of the box: its corners land well within the clamping,
    // and the mapping keeps the order of coordinates.
    bool ReachesUnclamped(const Box& box) const {
        const Point low = WorldToDevice(box.min);
        const Point high = WorldToDevice(box.max);
        return std::max({std::abs(low.x), std::abs(low.y), std::abs(high.x), std::abs(high.y)}) <= FarthestRounded / 2;
    }

private:
    static constexpr double NoFractionFits = 0x1.8p52;
    static constexpr double FarthestRounded = 1e9;

    static constexpr int RoundNear(double value) { return static_cast<int>(value + NoFractionFits - NoFractionFits); }

    // Inline, because every vertex on the screen comes through here.
    static constexpr int Round(double value) {
        return RoundNear(std::min(FarthestRounded, std::max(-FarthestRounded, value)));
    }
};

}  // namespace zk
