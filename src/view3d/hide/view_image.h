// The view image: the current view flattened into plain 2D lines on a layer of their own, which the user then puts on
// the current layer or a new one, writes to a layer file or copies to the clipboard.
#pragma once

#include <string>

#include "geometry/point.h"
#include "kernel/records/address.h"
#include "kernel/records/drawing.h"

namespace zk {

// The record of StateId::SaveImage.
struct SaveImageArgs {
    bool makeImage = true;  // the lines are made from the view on demand; otherwise `layer` holds them already
    lgl_addr layer;
    bool kept = false;  // the answer: the drawing keeps the lines, on the current layer or on a layer of their own
};

// Draws every entity that the view shows as lines, in the view's coordinates at z 0, onto the layer, moved by the
// offset if there is one. False when the user interrupted it or the drawing is full; what was made stays.
struct ViewLines {
    bool complete = true;
    int entities = 0;  // that were drawn
    int lines = 0;     // that were made
};
ViewLines ConvertViewToLines(Drawing& drawing, lgl_addr layer, const std::optional<Point>& offset);

// The name that the user knows the layer by, without the blanks around it and cut to a length; empty for a layer that
// cannot be read.
std::string LayerDisplayName(lgl_addr layer, std::size_t maxLength);

// A new layer like the current one, unlocked and not named yet.
std::optional<lgl_addr> NewImageLayer(Drawing& drawing);

// Shows the lines of the layer in place of the view: they lie in its plane, as the view image makes them. The next
// regeneration shows the drawing again.
void ShowImageInView(Drawing& drawing, lgl_addr layer);

void RegisterViewImage();

}  // namespace zk
