/*
 * Turns view coordinates into pixels and inks them on a canvas. Segments are clipped to the safe
 * area and gathered in run_, which goes out as one polyline for as long as each segment starts on
 * the pixel where the last ended. The pen is worked out anew only when the choice of mode, colour,
 * width or pattern differs, and dashes_ carries the dashes from stroke to stroke until then or
 * until a restart. Areas bypass the run and the pen.
 */
#include "display/output/painter.h"

#include <array>

#include "display/output/mark_shapes.h"
#include "geometry/plan/clip.h"
#include "kernel/model/colors/palette.h"
#include "platform/canvas/thin_line.h"

namespace zk {
namespace {

// So that no cut end of even the widest line shows.
constexpr double SafeMarginPixels = MaxPenWidth;

}  // namespace

Rgb ColourForMode(DrawMode mode, int colour, Rgb background) {
    if (mode == DrawMode::Erase) return background;
    // Numbers below FirstDirectColor are cut to a byte, which keeps them within 0 to 255.
    const Rgb shown = ZDRKRGBtoRGB(colour >= FirstDirectColor ? colour : static_cast<std::uint8_t>(colour));
    // White on white paper, as in a preview, would not show: it is drawn black, as a plot draws it.
    constexpr Rgb White{255, 255, 255};
    return shown == White && background == White ? Rgb{} : shown;
}

Painter::Painter(Canvas& canvas, const DeviceMapping& mapping, PaintStyle style) : canvas_(canvas) {
    Reset(mapping, style);
}

Painter::Painter(const Painter& other, Canvas& canvas, std::mutex* imagesInTurn)
    : canvas_(canvas),
      imagesInTurn_(imagesInTurn),
      mapping_(other.mapping_),
      style_(other.style_),
      safeArea_(other.safeArea_),
      pen_(other.pen_),
      thinAndSolid_(other.thinAndSolid_),
      choice_(other.choice_),
      run_(other.run_),
      dashes_(other.dashes_),
      dashesDone_(other.dashesDone_) {}

void Painter::Reset(const DeviceMapping& mapping, PaintStyle style) {
    mapping_ = mapping;
    style_ = style;
    // The margin goes from pixels to view units, so it depends on the mapping: at 2 pixels a unit,
    // 4096 pixels are 2048 units.
    safeArea_ = PlanBox::Of(mapping.window).Inflated(SafeMarginPixels * mapping.PixelSize());
    pen_.op = style.op;
    // The pen's colour depends on the style's background and operation, so the next UsePen must
    // rebuild it even for the same choice.
    choice_.reset();
    dashes_.Restart();
}

void Painter::ChangePen(const PenChoice& choice) {
    const auto [mode, colour, width, pattern] = choice;
    pen_.colour = ColourForMode(mode, colour, style_.background);
    // Xor with the background undoes this one: b ^ (c ^ b) = c, so the colour itself appears
    // there.
    if (style_.op == RasterOp::Xor) pen_.colour = pen_.colour ^ style_.background;
    pen_.width = std::clamp(width, 1, MaxPenWidth);
    pen_.cap = pattern ? pattern->cap : LineCap::Round;
    pen_.dashes = pattern ? pattern->dashes : std::vector<int>{};
    thinAndSolid_ = pen_.width == 1 && pen_.dashes.empty();
    choice_ = choice;
    dashes_.Restart();
}

void Painter::DrawSegment(Segment segment) {
    ContinueClipped(segment);
    FinishRun();
}

// A mark that lies within the safe area, as nearly every one does, needs no clipping: each of its sides goes straight
// to the pen, as a line there does, and with a thin solid pen all of them go to the canvas in one call.
void Painter::DrawMark(MarkStyle style, Point at) {
    const MarkStyle shown = style_.marksAsDots ? MarkStyle::Dot : style;
    const double pixel = mapping_.PixelSize();
    if (!safeArea_.Contains(PlanBox::At(at).Inflated(MaxMarkRadius * pixel))) {
        return BuildMarkShape(shown, at, pixel, [this](Segment side) { DrawSegment(side); });
    }
    if (!thinAndSolid_) {
        return BuildMarkShape(shown, at, pixel, [this](Segment side) { DrawSafeSegment(side.from, side.to); });
    }
    // Four sides are enough: the squares and diamonds have four, and the star is two crosses of
    // two lines each.
    std::array<ThinLine, MostMarkSides> sides;
    std::size_t count = 0;
    BuildMarkShape(shown, at, pixel, [&](Segment side) {
        sides[count++] = {mapping_.PixelAt(side.from), mapping_.PixelAt(side.to)};
    });
    canvas_.DrawThinLines(std::span(sides).first(count), pen_.colour, pen_.op);
}

void Painter::ContinueClipped(Segment segment) {
    const std::optional<Segment> inside = clip(segment, safeArea_.ToBox());
    if (!inside) return;
    // After a cut at the edge, or a stretch wholly outside, the new start is another pixel.
    // Without putting out the run first, a false line would join the two.
    if (!run_.empty() && run_.back() != mapping_.PixelAt(inside->from)) FinishRun();
    Continue(inside->from);
    Continue(inside->to);
}

void Painter::FinishRun() {
    // Continue drops repeated pixels, so a line shorter than a pixel arrives here as a single
    // point.
    if (run_.size() == 1) {
        DrawDot(run_.front());
    } else if (!run_.empty()) {
        DrawStroke(run_);
        // In a closed run the last pixel is also the first, and inking it again could cancel it
        // under Xor.
        if (pen_.width == 1 && run_.back() != run_.front() && EndIsInked()) DrawDot(run_.back());
    }
    run_.clear();
}

void Painter::DrawWideOrDashedLine(DevicePoint from, DevicePoint to) {
    if (from != to) {
        const DevicePoint ends[] = {from, to};
        DrawStroke(ends);
    }
    if (from == to || (pen_.width == 1 && EndIsInked())) DrawDot(to);
}

// A dashed stroke that ends in a gap leaves its end point blank, or each chord of a curve would end in a dot.
bool Painter::EndIsInked() const { return pen_.dashes.empty() || DashPattern(pen_.dashes).Inks(dashesDone_, 1); }

void Painter::DrawStroke(std::span<const DevicePoint> points) {
    if (!pen_.dashes.empty()) {
        // The start must be known before the end can be worked out. EndIsInked reads dashesDone_,
        // so it must be asked after the stroke it concerns.
        pen_.dashStart = dashes_.StartAt(points.front());
        dashesDone_ = dashes_.Ended(points, pen_.dashStart);
    }
    canvas_.DrawPolyline(points, pen_);
}

void Painter::DrawDot(DevicePoint at) {
    if (pen_.width == 1) return canvas_.DrawPixel(at, pen_.colour, pen_.op);
    // Half the width, rounded up: 4 gives 2 and 5 gives 3.
    canvas_.FillDisc(at, (pen_.width + 1) / 2, {.colour = pen_.colour, .op = pen_.op});
}

// The region is taken by value because the clipping changes it.
std::vector<DeviceContour> Painter::ContoursOf(Tgpc_polygon region) const {
    region.ClipToBox(safeArea_.ToBox());
    std::vector<DeviceContour> contours;
    for (const Tgpc_polygon::Contour& contour : region.Contours()) {
        // Fill reads the front of each contour, so an empty one must not get through.
        if (contour.empty()) continue;
        DeviceContour& pixels = contours.emplace_back();
        for (const Point p : contour) pixels.push_back(mapping_.PixelAt(p));
    }
    return contours;
}

void Painter::Fill(const FilledArea& area, DrawMode mode, Images images) {
    const bool erasing = mode == DrawMode::Erase;
    if (!erasing && mode != DrawMode::Draw) return;
    std::vector<DeviceContour> contours = ContoursOf(area.region);
    if (contours.empty()) return;

    if (erasing) {
        if (area.brush || area.paintImage) canvas_.FillPolygons(contours, {.colour = style_.background});
    } else if (area.paintImage && images == Images::Shown) {
        canvas_.SetClip(contours);
        // Runs on leaving the block, even when paintImage throws, so the clip does not linger for
        // later drawing. The lock, declared after it, is released first.
        const Finally unclip([this] { canvas_.ClearClip(); });
        std::unique_lock<std::mutex> inTurn;
        if (imagesInTurn_) inTurn = std::unique_lock(*imagesInTurn_);
        area.paintImage(canvas_, mapping_);
    } else if (area.brush) {
        canvas_.FillPolygons(contours, *area.brush);
    }

    if (!area.outline) return;
    for (DeviceContour& contour : contours) {
        // The first point is repeated to close the outline, and only after the filling is done.
        contour.push_back(contour.front());
        canvas_.DrawPolyline(contour, {.colour = erasing ? style_.background : *area.outline});
    }
}

}  // namespace zk
