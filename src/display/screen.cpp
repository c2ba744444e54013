/*
 * Keeps a drawing's picture, its temporary marks and the frame that joins the two, and composes
 * that frame only when it is needed. A change marks the frame stale and announces one repaint;
 * Frame then lets the output finish its waiting paint, composes if there are marks, and allows the
 * next change to be announced. Resizing and splitting also aim the output afresh at the view area.
 */
#include "display/screen.h"

#include "display/output/screen_output.h"
#include "kernel/model/colors/palette.h"

namespace zk {
namespace {

constexpr Rgb NoMarks{0, 0, 0};

}  // namespace

Rgb ScreenBackground() { return ThePalette().Background().value_or(Rgb{}); }
void SetScreenBackground(Rgb colour) { ThePalette().AdjustPaletteToBackground(colour); }

double& ScreenAspect() {
    static double aspect = 1;
    return aspect;
}

// The output is handed the images, which are declared before it and so are built first. Resize
// already uses the output, hence its place in the body.
Screen::Screen(Drawing& drawing)
    : drawing_(drawing),
      picture_(1, 1, {}),
      marks_(1, 1, {}),
      frame_(1, 1, {}),
      output_(std::make_unique<ScreenOutput>(drawing, *this, picture_, marks_)) {
    const Viewport& viewport = drawing.Get<Viewport>();
    Resize(viewport.width, viewport.height);
    drawing.Get<DefaultOutput>().target = output_.get();
}

// The members outlive this body, so the drawing loses its target before the output is destroyed.
Screen::~Screen() { drawing_.Get<DefaultOutput>().target = nullptr; }

void Screen::Resize(int width, int height) {
    PaintWhatWaits();
    picture_.Reset(width, height, ScreenBackground());
    // The marks take the new size when they are next drawn, and the frame when it is next composed: a window that is
    // laid out again and again fills only its picture.
    hasMarks_ = frameIsCurrent_ = false;

    Viewport& viewport = drawing_.Get<Viewport>();
    viewport.width = Bounds().right;
    viewport.height = Bounds().top;
    viewport.aspect = ScreenAspect();
    // Comes after the viewport is set, because the view window is worked out from it.
    SetSplit(split_);
    EditPicture();
}

void Screen::SetSplit(std::optional<int> x) {
    PaintWhatWaits();
    split_ = x;
    picture_.Confine(ViewArea());
    marks_.Confine(ViewArea());
    RecalcViewWindow();
}

DeviceRect Screen::ViewArea() const {
    DeviceRect area = Bounds();
    // With 800 pixels across, a split at 0 leaves the view 1 pixel; one at 900 leaves it all 800,
    // and the template area empty.
    if (split_) area.right = std::clamp(*split_, 1, area.right);
    return area;
}

std::optional<DeviceRect> Screen::TemplateArea() const {
    if (!split_) return std::nullopt;
    return DeviceRect{ViewArea().right, 0, Bounds().right, Bounds().top};
}

void Screen::RecalcViewWindow() {
    const View view = CurrentView(drawing_);
    const DeviceRect area = ViewArea();
    // The corner follows the split while the scale stays, so a narrower area shows less of the
    // drawing, not a smaller image of it.
    const Box window{view.window.min, view.scr_to_drw({double(area.right), double(area.top)})};
    const Point origin = view.drw_to_scr({});
    output_->Aim({window, area, view.scale, view.scale * view.viewport.aspect, origin.x, origin.y});
}

const DeviceMapping& Screen::Mapping() const { return output_->Mapping(); }

void Screen::ClearViewArea() {
    // EditPicture lets waiting strokes land first, so that they are blanked too instead of
    // appearing later. Damage and owed pixels are taken just to drop them.
    EditPicture().FillRect(ViewArea(), {.colour = ScreenBackground()});
    output_->TakeDamage();
    output_->TakeOwedPixels();
    ClearMarks();
}

void Screen::ClearMarks() {
    if (!hasMarks_) return;
    std::ranges::fill(marks_.Pixels(), ToPixel(NoMarks));
    hasMarks_ = frameIsCurrent_ = false;
    RequestRepaint();
}

const Image& Screen::Frame() {
    PaintWhatWaits();
    // Cleared after the waiting paint, so that a request made during it is met by this same frame.
    repaintRequested_ = false;
    if (!frameIsCurrent_ && hasMarks_) ComposeFrame();
    return frameIsCurrent_ ? frame_.Picture() : picture_.Picture();
}

Canvas& Screen::EditPicture() {
    PaintWhatWaits();
    PictureWillChange();
    return picture_;
}

void Screen::PictureWillChange() {
    frameIsCurrent_ = false;
    RequestRepaint();
}

Canvas& Screen::EditMarks() {
    if (const DeviceRect size = Bounds(); marks_.Bounds() != size) {
        marks_.Reset(size.right, size.top, NoMarks);
        marks_.Confine(ViewArea());
    }
    hasMarks_ = true;
    frameIsCurrent_ = false;
    RequestRepaint();
    return marks_;
}

Canvas& Screen::StartFeedback() {
    // Composed even when the frame is current, since it may still hold the last feedback.
    ComposeFrame();
    RequestRepaint();
    return frame_;
}

void Screen::ComposeFrame() {
    PaintWhatWaits();
    // Every pixel of it is written below.
    if (const DeviceRect size = Bounds(); frame_.Bounds() != size)
        frame_.Reset(size.right, size.top, ScreenBackground());
    if (hasMarks_) {
        // A mark inverts bits: 0xF0 under a mark of 0xFF shows as 0x0F. Opaque bits set in both
        // would cancel, so they are put back.
        std::ranges::transform(picture_.Pixels(), marks_.Pixels(), frame_.Pixels().begin(),
                               [](Pixel pixel, Pixel mark) { return (pixel ^ mark) | OpaqueBits; });
    } else {
        std::ranges::copy(picture_.Pixels(), frame_.Pixels().begin());
    }
    frameIsCurrent_ = true;
}

void Screen::PaintWhatWaits() { output_->PaintWaiting(); }

void Screen::RequestRepaint() {
    // The flag is set before the signal goes out, so a listener that fetches the frame at once
    // leaves it cleared for the next change.
    if (!std::exchange(repaintRequested_, true)) repaintNeeded();
}

}  // namespace zk
