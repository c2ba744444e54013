// A sample door or window of a style, as the style editors show it: in isometric, without a drawing of its own.
#pragma once

#include <vector>

#include "arch/openings/styles/door_style_rec.h"
#include "arch/openings/styles/window_style_rec.h"
#include "geometry/shapes.h"

namespace zk {

// A line of the sample, in the coordinates of the view, and the colour it is drawn in.
struct PreviewLine {
    Segment line;
    int colour = 1;
};

// In a wall of this depth, with its model standing open as the style says.
std::vector<PreviewLine> DoorPreview(const TDoorStyleRec& style, double wallDepth);
std::vector<PreviewLine> WindowPreview(const TWindowStyleRec& style, double wallDepth);

// A straight stretch of wall, each of its lines a face at its distance from the first.
struct SampleFace {
    double depth = 0;
    int colour = 1;
};
std::vector<PreviewLine> WallPreview(const std::vector<SampleFace>& faces);

// The same samples as flat faces, for shading: each a loop of corners in the coordinates of the view, where z grows
// towards the eye, with the holes that it has.
struct PreviewFace {
    std::vector<Point> corners;
    std::vector<std::vector<Point>> holes;
    int colour = 1;
};
std::vector<PreviewFace> DoorPreviewFaces(const TDoorStyleRec& style, double wallDepth);
std::vector<PreviewFace> WindowPreviewFaces(const TWindowStyleRec& style, double wallDepth);
std::vector<PreviewFace> WallPreviewFaces(const std::vector<SampleFace>& faces);

}  // namespace zk
