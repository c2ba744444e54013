// What the text features ask of the layers above them.
#pragma once

#include <functional>

#include "geometry/box.h"
#include "kernel/records/entity.h"
#include "kernel/records/style.h"

namespace zk {

class Drawing;

struct AttributeDefined {
    bool confirmed = false;  // false when the user cancelled
    bool stored = false;     // the text is on the current layer with its tag, prompt, value and link
    bool more = false;       // the user asked for another definition after this one
};

struct TextHooks {
    // The view shows the box whole, or has its centre at the point. Both redraw.
    std::function<void(Drawing&, const Box&)> zoomToBox;
    std::function<void(Drawing&, Point)> centreOn;
    // Asks for the definition of a new attribute text, laid out where it goes, and stores it on the current layer in
    // the style. Its flags come in as offered and go out as chosen.
    std::function<AttributeDefined(TEntityRec&, const TEntityStyleRec&)> defineAttribute;
};
TextHooks& GetTextHooks();

}  // namespace zk
