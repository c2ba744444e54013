// What the text features ask of the layers above them.
#pragma once

#include <functional>

#include "geometry/box.h"

namespace zk {

class Drawing;

struct TextHooks {
    // The view shows the box whole, or has its centre at the point. Both redraw.
    std::function<void(Drawing&, const Box&)> zoomToBox;
    std::function<void(Drawing&, Point)> centreOn;
};
TextHooks& GetTextHooks();

}  // namespace zk
