/*
 * Receives what the drawing pipe makes of a selection and turns it into metafile records.
 * DrawSelection hands this object to the pipe, whose strokes and areas come back through
 * DrawSegment and AddArea; measuring_ decides whether they widen the box from lower_ to upper_ or
 * go to writer_. RenderSelectionSet fixes the order: the box must be complete before scale, margin
 * and size are worked out, and those must be set before the second pass maps points.
 */
#include "symbols/clipboard/metafile_clip.h"

#include <algorithm>
#include <cmath>

#include "display/dispatch/draw_ent.h"
#include "display/output/picture_sink.h"
#include "geometry/box.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/search/search.h"

namespace zk {
namespace {

constexpr double MarginShare = 0.025;
constexpr Rgb PaperWhite{255, 255, 255};
constexpr Rgb InkBlack{0, 0, 0};

int Rounded(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

// Switching on forgets the old box; switching off keeps the one just measured, because MapPoint
// needs it in the drawing pass.
void MetafileClip::SetMeasureMode(bool on) {
    measuring_ = on;
    if (!on) return;
    lower_ = {-1, -1, -1};
    upper_ = {1, 1, 1};
    extentsSet_ = false;
}

void MetafileClip::ResetScale() {
    scale_ = 1;
    drawn_ = false;
}

void MetafileClip::ExtendBox(Point p) {
    if (!extentsSet_) {
        // The first point replaces the placeholder box from -1 to 1. Merged with it, a selection
        // from x 500 to 600 would measure from -1.
        lower_ = upper_ = p;
        extentsSet_ = true;
        return;
    }
    lower_ = {std::min(lower_.x, p.x), std::min(lower_.y, p.y), std::min(lower_.z, p.z)};
    upper_ = {std::max(upper_.x, p.x), std::max(upper_.y, p.y), std::max(upper_.z, p.z)};
}

MetafilePoint MetafileClip::MapPoint(Point p) {
    if (measuring_) {
        ExtendBox(p);
        return {};
    }
    drawn_ = true;
    // Metafile y is 0 at the top edge and negative below it. With y from 0 to 100, scale 1 and
    // margin 3, the top maps to -3 and the bottom to -103.
    return {Rounded((p.x - lower_.x) * scale_ + margin_), -Rounded((upper_.y - p.y) * scale_ + margin_)};
}

Rgb MetafileClip::MapColour(int colour, bool keepWhite) const {
    if (!settings_.copyInColour) return keepWhite ? PaperWhite : InkBlack;
    const Rgb rgb = ThePalette().ColorNumToRGB(colour);
    return rgb == PaperWhite && !keepWhite ? InkBlack : rgb;
}

void MetafileClip::DrawSegment(Point from, Point to, int weight, int colour) {
    if (measuring_) {
        ExtendBox(from);
        ExtendBox(to);
        return;
    }
    if (!writer_) return;
    const MetafilePoint a = MapPoint(from);
    const MetafilePoint b = MapPoint(to);
    const Rgb rgb = ClipPenColour(colour);
    // A short segment can round to a single point, where a line would have no length.
    if (a == b) return writer_->Pixel(a, rgb);
    // A weight of 1 with a factor of 0.3 rounds to 0, so the width is held at 1 or more.
    writer_->Line(a, b, rgb, std::max(1, Rounded(weight * settings_.penWidthFactor)));
}

void MetafileClip::AddArea(FilledArea area, DrawMode) {
    if (area.paintImage) return;
    if (measuring_) {
        for (const auto& contour : area.region.Contours()) {
            for (const Point p : contour) ExtendBox(p);
        }
        return;
    }
    if (!writer_) return;
    std::vector<std::vector<MetafilePoint>> outlines;
    for (const auto& contour : area.region.Contours()) {
        // Fewer than three points enclose nothing, and since they skip MapPoint they do not set
        // drawn_ either.
        if (contour.size() < 3) continue;
        std::vector<MetafilePoint>& outline = outlines.emplace_back();
        for (const Point p : contour) outline.push_back(MapPoint(p));
    }
    if (!outlines.empty()) writer_->Fill(outlines, ClipFillColour(area.fillColour));
}

void MetafileClip::DrawSelection(const TModeRec& selection) {
    Drawing& drawing = *selection.drawing;
    DrawPipe pipe = pipe_initclipboard(drawing, *this);
    // A wide line is several thin strokes side by side, or one stroke of a wide pen.
    pipe.weightAsStrokes = settings_.multiStroke;
    pipe.widthFromWeight = !settings_.multiStroke;
    // Whatever lies outside the window is copied as well.
    pipe.view.window = {{-Box::Far, -Box::Far, -Box::Far}, {Box::Far, Box::Far, Box::Far}};
    // A pattern finer than the metafile can show is copied solid, as on a screen of its units: a line that reaches far
    // would otherwise be a million dashes on a few of them.
    if (!measuring_) pipe.view.pixelSize = std::max(pipe.view.pixelSize, 1 / scale_);
    for (const TEntityRec& ent : Entities(selection)) draw_ent({pipe, DrawMode::Draw, Matrix{}, StyledSink()}, ent);
}

std::optional<ClipPicture> MetafileClip::RenderSelectionSet(const TModeRec& selection,
                                                            const ClipboardSettings& settings) {
    settings_ = settings;
    ResetScale();
    SetMeasureMode(true);
    DrawSelection(selection);
    SetMeasureMode(false);
    if (!extentsSet_) return std::nullopt;

    // In reals until scaled, since a selection can reach beyond what an int holds.
    const double w = std::round(std::abs(upper_.x - lower_.x)) + 1;
    // The added 1 counts both edge units, so a single point measures 1 by 1 and not 0 by 0.
    const double h = std::round(std::abs(upper_.y - lower_.y)) + 1;
    const double margin = std::max(std::round(h * MarginShare), std::round(w * MarginShare));
    const double longest = 2 * margin + std::max(w, h);
    // A selection 100001 wide and 1 high has a margin of 2500, so longest is 105001 and the scale
    // about 0.3048; the width becomes 30476 + 2 * 762 = 32000.
    if (longest > MostUnits) scale_ = MostUnits / longest;
    margin_ = Rounded(margin * scale_);
    width_ = Rounded(w * scale_) + 2 * margin_;
    height_ = Rounded(h * scale_) + 2 * margin_;
    writer_.emplace(width_, height_);
    secondPass_ = true;
    DrawSelection(selection);
    secondPass_ = false;
    return FinishToClipboard();
}

std::optional<ClipPicture> MetafileClip::FinishToClipboard() {
    std::optional<ClipPicture> picture;
    if (drawn_) {
        // Braces evaluate from left to right, so Finish runs before Marks, and both before the
        // writer is dropped below.
        picture = ClipPicture{width_, height_, writer_->Finish(), writer_->Marks(), settings_.copyBitmap};
    }
    writer_.reset();
    return picture;
}

}  // namespace zk
