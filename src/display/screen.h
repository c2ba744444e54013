// What a drawing's window shows, as pixels in memory. The window only presents the frame.
#pragma once

#include <memory>
#include <optional>

#include "base/signal.h"
#include "kernel/records/drawing.h"
#include "platform/canvas/image_canvas.h"

namespace zk {

class ScreenOutput;
struct DeviceMapping;

// Of every drawing. Setting it adjusts the palette; the caller redraws.
Rgb ScreenBackground();
void SetScreenBackground(Rgb colour);

// Of every drawing's viewport from its next resize: the pixels up for each pixel across, over the same real length.
double& ScreenAspect();

// A drawing's slot. From the moment that it exists, it is where the drawing's pipes lead.
//
// It has three images. Drawing and erasing change the picture. Strokes in any other mode are temporary marks, which lie
// over the picture until they are drawn again or the view is regenerated. The frame is the two together, with the
// feedback on top (see feedback.h).
class Screen : Pinned {
public:
    explicit Screen(Drawing& drawing);
    ~Screen();

    // In pixels. It keeps the viewport up to date and blanks the images; the caller regenerates.
    void Resize(int width, int height);
    DeviceRect Bounds() const { return picture_.Bounds(); }

    // The template pane takes what lies to the right of the split, and the view keeps the rest.
    void SetSplit(std::optional<int> x);
    DeviceRect ViewArea() const;
    std::optional<DeviceRect> TemplateArea() const;

    // Takes over the drawing's current window and scale.
    void RecalcViewWindow();
    const DeviceMapping& Mapping() const;

    // Blanks the view's part of the picture, and removes all marks.
    void ClearViewArea();
    void ClearMarks();

    // Whole once a regenerate or a repair has returned.
    const ImageCanvas& Picture() const { return picture_; }
    const Image& Frame();

    // For painting on them. Each ends the feedback, and asks for a repaint.
    Canvas& EditPicture();
    Canvas& EditMarks();
    // The same for what the output has listed and will paint before the picture is next painted on, shown or resized.
    void PictureWillChange();
    // The frame without any feedback, to paint the new one on.
    Canvas& StartFeedback();

    ScreenOutput& Output() const { return *output_; }

    Signal<> repaintNeeded;  // in due course; not announced again until the frame has been asked for
    Signal<> regenerated;

    bool panning = false;        // the user is dragging the view: speed comes before detail
    bool skipNextRegen = false;  // the next regeneration walks no layers

private:
    void ComposeFrame();
    void RequestRepaint();
    // What the output has left to paint goes on the picture before anything else reads it or paints there.
    void PaintWhatWaits();

    Drawing& drawing_;
    ImageCanvas picture_;
    ImageCanvas marks_;  // the bits that they invert in the picture, of its size once drawn
    ImageCanvas frame_;  // the picture with the marks and the feedback, of the picture's size once composed
    std::unique_ptr<ScreenOutput> output_;
    std::optional<int> split_;
    bool hasMarks_ = false;
    bool frameIsCurrent_ = false;
    bool repaintRequested_ = false;
};

inline Screen& ScreenOf(Drawing& drawing = CurrentDrawing()) { return drawing.Get<Screen>(); }

}  // namespace zk
