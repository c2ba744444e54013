// A software depth buffer: flat triangles into an RGB picture, nearest first, without antialiasing. It needs no
// display driver, so it shades the same everywhere, tests and the offscreen desktop included.
#pragma once

#include <span>
#include <vector>

#include "geometry/point.h"
#include "platform/canvas/image.h"

namespace zk {

class WorkerPool;

// The one light shines from the eye: a face seen square on gets all of its colour, one seen edge-on a quarter.
// `cosine` is that of the angle between the face's normal and the line of sight; its sign does not matter.
Rgb Headlit(Rgb colour, double cosine);

// A triangle as FillTriangle takes it.
struct FlatTriangle {
    Point a, b, c;
    Rgb colour;
};

class ZBuffer {
public:
    // At least one pixel each way.
    ZBuffer(int width, int height, Rgb background);

    int Width() const { return picture_.Width(); }
    int Height() const { return picture_.Height(); }

    // Corners in pixels, x to the right and y up from the lower left corner; z grows towards the eye and is
    // interpolated across the screen, so it must be what is linear there (the reciprocal of the distance in a
    // perspective). A pixel is covered when its centre lies inside or on the left or bottom edge.
    void FillTriangle(Point a, Point b, Point c, Rgb colour);
    // Each in turn as FillTriangle fills it, in so many bands of rows at once on the pool's threads and the caller's.
    // Every band fills each triangle in the order given, within its own rows alone, so that each pixel sees the same
    // writes in the same order: the picture, the depths and the count are those of one thread whatever the timing.
    void FillTriangles(std::span<const FlatTriangle> triangles, WorkerPool& pool, int bands);

    // Stretched over the whole buffer, where nothing has been drawn yet.
    void Underlay(const Image& backdrop);
    // A line from a to b, in pixels as for triangles, over the faces that it lies on: it is drawn where it lies no
    // farther than `slack` behind what the buffer shows.
    void DrawEdge(Point a, Point b, Rgb colour, double slack);

    const Image& Picture() const { return picture_; }
    Rgb ColourAt(int x, int y) const { return ToRgb(picture_.At(x, Height() - 1 - y)); }
    // Of the nearest face there; nothing drawn is infinitely far.
    double DepthAt(int x, int y) const { return depth_[Index(x, y)]; }
    long Covered() const { return covered_; }  // pixels written, counting each time

private:
    std::size_t Index(int x, int y) const { return std::size_t(Height() - 1 - y) * Width() + x; }
    // The pixels of the triangle from row `lowest` to row `highest`, y up as for corners; how many were written.
    long FillRows(Point a, Point b, Point c, Pixel pixel, int lowest, int highest);

    Image picture_;
    std::vector<double> depth_;
    long covered_ = 0;
};

}  // namespace zk
