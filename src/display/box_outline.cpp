/*
 * Draws the edges of a clip cube segment by segment. The pipe comes by value, so the settings
 * changed for it leave the caller's own as they were.
 */
#include "display/box_outline.h"

#include "display/output/picture_sink.h"

namespace zk {

void DrawBoxOutline(DrawPipe pipe, const ClipCube& cube, DrawMode mode) {
    pipe.view.clip.on = false;
    pipe.xformDepth = 1;  // so that a drag pipe, which has no projection, applies the matrix too
    const Matrix& matrix = pipe.view.IsPerspective() ? pipe.view.matrices.entity : pipe.view.matrices.full;
    const auto edge = [&](Point from, Point to) {
        pipe_drawseg(pipe, from, to, matrix, {.colour = HighlightColour()}, mode);
    };

    const auto [low, high] = cube.box;
    const Point corners[] = {{low.x, low.y}, {high.x, low.y}, {high.x, high.y}, {low.x, high.y}};
    // Starting from the fourth corner makes the first pass draw the closing edge. Four passes give
    // 4 edges for a rectangle, or 4 * 3 = 12 for a cube.
    Point last = corners[3];
    for (const Point corner : corners) {
        if (cube.ignoresZ) {
            edge(last, corner);
        } else {
            edge(AtZ(last, low.z), AtZ(corner, low.z));
            edge(AtZ(last, high.z), AtZ(corner, high.z));
            edge(AtZ(corner, low.z), AtZ(corner, high.z));
        }
        last = corner;
    }
}

}  // namespace zk
