// The lines of a window drawn into a wall of lines: jambs, sills on both faces, glass, and heads where the wall stays
// whole. Pure plan geometry; the command gives each line its elevations by its level.
#pragma once

#include <optional>
#include <vector>

#include "geometry/point.h"
#include "geometry/shapes.h"

namespace zk {

// The near face from point 1 to point 2, and the far face across from them.
struct OpeningFaces {
    Point near1, near2, far1, far2;
};

// A window that stands free: the picked line is the middle of a wall of the given width, and the side point lies
// beyond its near face.
OpeningFaces AssumedWall(Point point1, Point point2, Point side, double width);

struct WindowSettings {
    bool jambs = true;
    bool jambsInside = false;
    double jambWidth = 0;
    bool frameFullDepth = true;
    double frameDepth = 0;
    double nearSill = 0;  // how far the sills stand out from the faces
    double farSill = 0;
    double glassSpacing = 0;  // 0 draws one glass line
    bool wallCut = true;      // otherwise head lines run along both faces
};

// Where a line stands: from the sill to the head, in the sill below the sill, or at the head.
enum class WindowLevel { SillToHead, Sill, Head };

struct WindowLine {
    Segment line;
    WindowLevel level;

    bool operator==(const WindowLine&) const = default;
};

struct WindowPlan {
    std::vector<WindowLine> lines;
    Point marker;  // the middle of the opening on the near face
};

WindowPlan PlanWindow(OpeningFaces faces, Point side, Point point1, const WindowSettings& window);

// How high a sill is.
inline constexpr double SillHeight = 96;

}  // namespace zk
