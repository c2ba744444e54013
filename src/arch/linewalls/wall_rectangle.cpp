/*
 * Draws a rectangle of walls as nested rectangles, one for each line of the wall.
 * WallRectangleRings turns the wall settings into insets with roles, InsetRectangle moves the
 * corners by each inset, and AddRectangleLineWalls picks the style by role and adds the result.
 * Insets are positive inwards throughout, which holds only while the corners run anticlockwise.
 */
#include "arch/linewalls/wall_rectangle.h"

#include "arch/lines/rectangle.h"
#include "arch/linewalls/line_wall_chain.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// The direction turned a quarter to the left, which is inwards only for anticlockwise corners. A
// side without length gives a zero normal and so moves nothing.
Point InwardNormal(Point from, Point to) {
    const Point d = AtZ(to - from, 0);
    const double length = vec_len(d);
    return length > 0 ? Point{-d.y / length, d.x / length, 0} : Point{};
}

}  // namespace

Corners InsetRectangle(const Corners& corners, double distance) {
    Corners moved;
    for (std::size_t at = 0; at < 4; ++at) {
        const Point before = corners[(at + 3) % 4], here = corners[at], after = corners[(at + 1) % 4];
        // Adding both unit normals moves the two sides by the full distance only because they meet
        // at a right angle. For corner (0,0) between (0,10) and (10,0) the normals are (1,0) and
        // (0,1), so a distance of 2 gives (2,2).
        moved[at] = here + (InwardNormal(before, here) + InwardNormal(here, after)) * distance;
    }
    return moved;
}

bool RectangleWallsCentred(const WallVars& walls) {
    return walls.justify == WallJustify::Centre || walls.justify == WallJustify::CavityCentre;
}

bool RectangleWallsNeedSide(const WallVars& walls) {
    return walls.kind == WallKind::FourLine || walls.side.on || !RectangleWallsCentred(walls);
}

bool SideStyleOnOuterFace(const WallVars& walls, bool clickedOutside) {
    const bool byte = walls.side.outside;
    if (RectangleWallsCentred(walls)) return clickedOutside ? !byte : byte;
    // When the test holds, the style stays on the face that coincides with the drawn rectangle:
    // that is the outer face for a click inside and the inner face for a click outside, hence the
    // flip below.
    const bool test =
        (walls.justify == WallJustify::Outside && byte) || (walls.justify == WallJustify::Inside && !byte);
    return clickedOutside ? !test : test;
}

std::vector<WallRing> WallRectangleRings(const WallVars& walls, bool outside) {
    using enum WallRingRole;
    const bool four = walls.kind == WallKind::FourLine;
    const double a = walls.outerLeaf, b = walls.innerLeaf, m = walls.cavity;
    const double w = four ? a + b + m : walls.width;
    std::vector<WallRing> rings;

    double inner = 0, outer = 0;
    if (RectangleWallsCentred(walls)) {
        double d = w / 2;
        // With a = 256, b = 128 and m = 32, outside gives d = 272 and faces at 272 and -144; the
        // inner lines then fall at -16 and 16, either side of the drawn rectangle.
        if (four && walls.justify == WallJustify::CavityCentre) d = outside ? a + m / 2 : b + m / 2;
        inner = d;
        outer = d - w;
    } else {
        // Drawn from one face, the wall touches the rectangle with its inner face when it lies
        // outside, and with its outer face when it lies inside.
        inner = outside ? 0 : w;
        outer = outside ? -w : 0;
    }
    rings.push_back({inner, InnerFace});
    rings.push_back({outer, OuterFace});
    if (walls.kind == WallKind::ThreeLine) rings.push_back({(inner + outer) / 2, Centre});
    if (!four) return rings;

    if (RectangleWallsCentred(walls)) {
        if (outside) {
            rings.push_back({outer + b, InnerLine});
            rings.push_back({outer + b + m, InnerLine});
        } else {
            rings.push_back({inner - b, InnerLine});
            rings.push_back({inner - b - m, InnerLine});
        }
    } else {
        // Justified Outside, layer b always ends up away from the drawn rectangle; justified
        // Inside, it lies against it. Since insets are counted from the outer face, the layer
        // found there changes with the side.
        const bool byFace1 =
            (outside && walls.justify == WallJustify::Outside) || (!outside && walls.justify == WallJustify::Inside);
        const double first = byFace1 ? b : a;
        rings.push_back({outer + first, InnerLine});
        rings.push_back({outer + first + m, InnerLine});
    }
    return rings;
}

bool AddRectangleLineWalls(const Corners& corners, bool outside, bool sideOnOuter) {
    const TDrawingVars& vars = CurrentDrawing().Vars();
    const WallVars& walls = vars.walls;
    for (const WallRing& ring : WallRectangleRings(walls, outside)) {
        // A fresh copy for each ring, so that the colours and spacing taken for one line do not
        // carry over to the next.
        TEntityStyleRec style = vars.style;
        style.tag = WallLineTag(walls.kind);
        style.penStyle = 1;
        const auto take = [&style](int colour, int weight, int lineType) {
            style.colour = colour;
            style.weight = weight;
            style.lineType = lineType;
        };
        switch (ring.role) {
        case WallRingRole::InnerFace:
        case WallRingRole::OuterFace:
            // Only one of the two faces matches; the other keeps the current drawing style.
            if (walls.side.on && sideOnOuter == (ring.role == WallRingRole::OuterFace)) {
                take(walls.side.colour, walls.side.weight, walls.side.lineType);
            }
            break;
        case WallRingRole::Centre:
            take(walls.centreLine.colour, walls.centreLine.weight, walls.centreLine.lineType);
            style.spacing = walls.centreLine.spacing;
            break;
        case WallRingRole::InnerLine:
            take(walls.innerLines.colour, walls.innerLines.weight, walls.innerLines.lineType);
            style.spacing = walls.innerLines.spacing;
            break;
        }
        // Rings added before a refused one are not taken back here.
        if (!AddRectangleLines(InsetRectangle(corners, ring.inset), style)) return false;
    }
    return true;
}

}  // namespace zk
