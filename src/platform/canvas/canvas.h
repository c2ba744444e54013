// A surface to draw on, in whole device units with y up. Any coordinate is safe: what falls outside is not drawn.
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "base/scoped.h"
#include "platform/canvas/image.h"

namespace zk {

// For lines, a pixel; for areas, that pixel's lower left corner.
struct DevicePoint {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const DevicePoint&) const = default;
};

// A line one unit wide with both of its ends, as a canvas is given many at once.
struct ThinLine {
    DevicePoint from;
    DevicePoint to;
};

// Holds its left and bottom edges, but not its right and top.
struct DeviceRect {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    constexpr bool Contains(DevicePoint p) const { return p.x >= left && p.x < right && p.y >= bottom && p.y < top; }
    constexpr bool IsEmpty() const { return left >= right || bottom >= top; }
    constexpr bool operator==(const DeviceRect&) const = default;

    [[nodiscard]] constexpr DeviceRect Within(DeviceRect other) const {
        return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                std::min(top, other.top)};
    }
};

// A closed outline; its last point joins its first. Of several, the area is what an odd number of them surround.
using DeviceContour = std::vector<DevicePoint>;

enum class RasterOp { Copy, Xor };

enum class LineCap { Round, Square, Flat };

struct Pen {
    Rgb colour;
    int width = 1;
    RasterOp op = RasterOp::Copy;
    LineCap cap = LineCap::Round;
    std::vector<int> dashes;  // dash, gap, dash, gap... in device units; a dash of 0 is a dot. None for a solid line
    double dashStart = 0;     // how far into the dashes the first point lies, in device units
};

// The values up to DiagonalCross are stored in drawings. The forward diagonal falls to the right.
enum class BrushPattern {
    Solid,
    Horizontal,
    Vertical,
    ForwardDiagonal,
    BackwardDiagonal,
    Cross,
    DiagonalCross,
    Checker
};

struct Brush {
    Rgb colour;
    BrushPattern pattern = BrushPattern::Solid;
    std::optional<Rgb> background;  // between the pattern's lines; without one, what lies beneath shows
    RasterOp op = RasterOp::Copy;
};

// Where three corners of an image land, so it can be scaled, turned and mirrored.
struct ImagePlacement {
    DevicePoint lowerLeft;
    DevicePoint lowerRight;
    DevicePoint upperLeft;
};

class Canvas : Pinned {
public:
    virtual ~Canvas() = default;

    virtual DeviceRect Bounds() const = 0;

    // With a pen one unit wide the last point is left out, so lines that follow on never ink a pixel twice.
    virtual void DrawPolyline(std::span<const DevicePoint> points, const Pen& pen) = 0;
    virtual void DrawPixel(DevicePoint at, Rgb colour, RasterOp op) = 0;
    virtual void FillDisc(DevicePoint centre, int radius, const Brush& brush) = 0;
    virtual void FillPolygons(std::span<const DeviceContour> contours, const Brush& brush) = 0;
    virtual void FillRect(DeviceRect rect, const Brush& brush) = 0;
    virtual void DrawImage(const Image& image, const ImagePlacement& placement) = 0;

    // Confines all drawing to an area, in place of any earlier one.
    virtual void SetClip(std::span<const DeviceContour> contours) = 0;
    virtual void ClearClip() = 0;

    // A cheaper limit, which holds beside the clip and moves no pixel. Returns the one that it replaces.
    virtual DeviceRect Confine(DeviceRect rect) = 0;

    void DrawLine(DevicePoint from, DevicePoint to, const Pen& pen) {
        const DevicePoint ends[] = {from, to};
        DrawPolyline(ends, pen);
    }

    // A solid line one unit wide, with both of its ends; one without length is a dot. The screen's many short lines
    // come this way, so a canvas may draw it in one go.
    virtual void DrawThinLine(DevicePoint from, DevicePoint to, Rgb colour, RasterOp op) {
        if (from != to) DrawLine(from, to, {.colour = colour, .op = op});
        DrawPixel(to, colour, op);
    }
    // Many of them, as one after another.
    virtual void DrawThinLines(std::span<const ThinLine> lines, Rgb colour, RasterOp op) {
        for (const auto& [from, to] : lines) DrawThinLine(from, to, colour, op);
    }
};

// Confines a canvas for a scope.
class [[nodiscard]] Confinement : Pinned {
public:
    Confinement(Canvas& canvas, DeviceRect rect) : canvas_(canvas), before_(canvas.Confine(rect)) {}
    ~Confinement() { canvas_.Confine(before_); }

private:
    Canvas& canvas_;
    DeviceRect before_;
};

}  // namespace zk
