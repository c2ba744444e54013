/*
 * Turns a brush pattern into parallel pen lines, and an area's painting into one image, so that a
 * plot can store both as marks. PatternLines lays one family of lines per normal over the box
 * around the contours. It does not cut them to the contours, so the caller has to clip.
 */
#include "plot/record/area_marks.h"

#include <climits>
#include <ranges>

namespace zk {
namespace {

constexpr int PatternLinesPerInch = 12;
constexpr int PatternPensPerInch = 200;

// A family of parallel lines is known by its normal.
std::vector<DevicePoint> NormalsOf(BrushPattern pattern) {
    // AddFamily relies on x being 0 or 1, and on y being 1 where x is 0.
    switch (pattern) {
    case BrushPattern::Horizontal: return {{0, 1}};
    case BrushPattern::Vertical: return {{1, 0}};
    case BrushPattern::ForwardDiagonal: return {{1, 1}};
    case BrushPattern::BackwardDiagonal: return {{1, -1}};
    case BrushPattern::Cross: return {{0, 1}, {1, 0}};
    case BrushPattern::DiagonalCross: return {{1, 1}, {1, -1}};
    case BrushPattern::Solid:
    case BrushPattern::Checker: return {};
    }
    return {};
}

DeviceRect BoundsOf(std::span<const DeviceContour> contours) {
    // Starts inverted, so that the first point sets all four sides. The contours must hold a
    // point, or AddFamily would calculate with these extremes.
    DeviceRect box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const DevicePoint p : contours | std::views::join) {
        box = {std::min(box.left, p.x), std::min(box.bottom, p.y), std::max(box.right, p.x), std::max(box.top, p.y)};
    }
    return box;
}

// The lines on which normal.x * x + normal.y * y is a multiple of the step.
void AddFamily(PlotLines& lines, DevicePoint normal, DeviceRect box, int step) {
    const auto [low, high] = std::minmax({normal.y * box.bottom, normal.y * box.top});
    const int first = normal.x * box.left + low;
    // The remainder rounds toward zero: with step 50, 105 starts at 100, just outside the box, and
    // -105 at -100, the first multiple inside. Neither skips a line.
    for (int at = first - first % step; at <= normal.x * box.right + high; at += step) {
        // Solves the line for x, which needs normal.x to be 1. For normal (1, 1) and at 50, a box
        // from y 0 to 40 gives (50, 0) to (10, 40); ends may pass the box's sides.
        const auto reaching = [&](int y) { return DevicePoint{at - normal.y * y, y}; };
        lines.starts.push_back(lines.points.size());
        lines.points.push_back(normal.x == 0 ? DevicePoint{box.left, at} : reaching(box.bottom));
        lines.points.push_back(normal.x == 0 ? DevicePoint{box.right, at} : reaching(box.top));
    }
}

// Keeps the image that is drawn on it, and nothing else.
struct ImageCatcher final : Canvas {
    // A later image replaces an earlier one.
    void DrawImage(const Image& image, const ImagePlacement& placement) override { caught = {image, placement}; }

    DeviceRect Bounds() const override { return {}; }
    DeviceRect Confine(DeviceRect) override { return {}; }
    void DrawPolyline(std::span<const DevicePoint>, const Pen&) override {}
    void DrawPixel(DevicePoint, Rgb, RasterOp) override {}
    void FillDisc(DevicePoint, int, const Brush&) override {}
    void FillPolygons(std::span<const DeviceContour>, const Brush&) override {}
    void FillRect(DeviceRect, const Brush&) override {}
    void SetClip(std::span<const DeviceContour>) override {}
    void ClearClip() override {}

    std::optional<PlotImage> caught;
};

}  // namespace

PlotLines PatternLines(BrushPattern pattern, Rgb colour, std::span<const DeviceContour> contours, int dpi) {
    PlotLines lines{{colour, std::max(dpi / PatternPensPerInch, 1)}};
    for (const DevicePoint normal : NormalsOf(pattern)) {
        // At 600 dpi the step is 50 dots. It must not reach 0, by which AddFamily would divide.
        AddFamily(lines, normal, BoundsOf(contours), std::max(dpi / PatternLinesPerInch, 1));
    }
    return lines;
}

std::optional<PlotImage> ImageOf(const FilledArea& area, const DeviceMapping& mapping) {
    ImageCatcher catcher;
    // Needs paintImage to be set, which AddFill tests first. If it draws no image, the result is
    // empty.
    area.paintImage(catcher, mapping);
    return std::move(catcher.caught);
}

}  // namespace zk
