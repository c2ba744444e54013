// Putting a raster image into the frame of an entity.
#pragma once

#include "display/fills/image_cache.h"
#include "display/output/device_mapping.h"

namespace zk {

// A rectangle in the coordinates of a view.
struct ImageFrame {
    // The smallest round the points whose bottom runs in this direction.
    static ImageFrame Around(std::span<const Point> points, double direction);

    Point origin;  // its lower left corner
    Point across;
    Point up;
};

// Grown from its origin to the proportions of the image.
[[nodiscard]] ImageFrame FitFrame(const Image& image, ImageFrame frame);

// Sends only the part that the window shows, and no finer than the device needs it.
void DrawImageInFrame(Canvas& canvas, const DeviceMapping& mapping, ScaledImages& images, const ImageFrame& frame);

}  // namespace zk
