// A stored view of a drawing, drawn into a picture of its own while the drawing's window goes on showing its current
// view. The multi-view windows are made of these.
#pragma once

#include "kernel/model/pipe/draw_mode.h"
#include "kernel/records/entity.h"
#include "kernel/records/saved_view.h"
#include "platform/canvas/image_canvas.h"

namespace zk {

// How the picture frames the view: as an area of this many pixels would show it, at the view's scale times the
// factor, squeezed into the picture. The picture should have the area's proportions.
struct ViewFraming {
    int width = 1024;
    int height = 768;
    double scaleFactor = 1;
};

// The whole view, with its layers switched as it lists them, over the screen's background. Nothing is journalled, and
// the drawing's view, layers, plot scale and screen are as before afterwards.
void DrawViewPicture(const SavedViewRec& view, const ViewFraming& framing, ImageCanvas& picture);

// The same, shaded.
void ShadeViewPicture(const SavedViewRec& view, const ViewFraming& framing, ImageCanvas& picture);

// One entity, over what DrawViewPicture drew with the same view and framing.
void DrawEntityInViewPicture(const SavedViewRec& view, const ViewFraming& framing, ImageCanvas& picture,
                             const TEntityRec& ent, DrawMode mode);

// The whole view at its scale times `scaleFactor`, with its layers switched as it lists them, over the picture's
// background. Nothing is journalled, and the drawing's view, layers, plot scale and screen are as before afterwards.
void DrawViewPicture(const SavedViewRec& view, double scaleFactor, ImageCanvas& picture);

// One entity, over what DrawViewPicture drew with the same view and factor.
void DrawEntityInViewPicture(const SavedViewRec& view, double scaleFactor, ImageCanvas& picture, const TEntityRec& ent,
                             DrawMode mode);

}  // namespace zk
