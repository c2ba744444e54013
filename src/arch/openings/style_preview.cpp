/*
 * Draws samples of door, window and wall styles in an isometric view, as coloured lines or as
 * faces. A door or window style is given a sample frame, from which its generator makes pieces;
 * Edges or Faces then visits each piece that is not for the plan alone, turns its points into the
 * view and appends to one list. A wall needs no generator: its faces are rectangles of a set
 * length and height, each at its own depth. Both kinds of picture use the same view, so the lines
 * of a style fall on the edges of its faces.
 */
#include "arch/openings/style_preview.h"

#include "arch/openings/generators/door_generator.h"
#include "arch/openings/generators/window_generator.h"
#include "geometry/angles.h"
#include "geometry/space/transforms.h"

namespace zk {
namespace {

// Tipped back so that the three axes look equally long.
constexpr double IsometricTilt = -0.955316618;
// Keep this a multiple of four: Edges draws the long lines of a cylinder every quarter of it, and
// below four that step would be zero and its loop would not end.
constexpr int CircleChords = 16;
// A style without a fixed width is shown as wide as a common door.
constexpr double SampleWidth = 36 * 32;
constexpr double SampleWallLength = 6 * 384;
constexpr double SampleWallHeight = 8 * 384;

// Turned by an eighth of a circle about z, so that the x and y axes run to either side alike, and
// then tipped about x.
Matrix Isometric() { return catrotate(setrotate(Pi / 4, Axis::Z), IsometricTilt, Axis::X); }

// The base of a block, and the vector that raises it to the top.
struct BlockBase {
    // In order around the base, so that neighbours in the list share an edge.
    std::vector<Point> corners;
    Point up;
};

// A block gives one corner and its three neighbours; the fourth corner of the base is worked out.
// From 0,0,0 with neighbours 4,0,0 and 0,2,0 and 0,0,3 come the base 0,0 4,0 4,2 0,2 and the rise
// 0,0,3.
BlockBase BaseOf(const piece::Block& block) {
    const auto& [c, a, b, h] = block.corners;
    const Point u = a - c, v = b - c;
    return {{c, c + u, c + u + v, c + v}, h - c};
}

// The chords of a cylinder's two ends, corner for corner.
struct CylinderEnds {
    std::vector<Point> bottom, top;
};

// The points are found in the cylinder's own axes, at z 0 and at its length, and only then placed
// by its matrix. With 16 chords, number 4 stands at a quarter turn, on the y axis.
CylinderEnds EndsOf(const piece::Cylinder& cylinder) {
    CylinderEnds ends;
    for (int i = 0; i < CircleChords; ++i) {
        const double angle = 2 * Pi * i / CircleChords;
        const Point at{cylinder.radius * std::cos(angle), cylinder.radius * std::sin(angle), 0};
        ends.bottom.push_back(xform_pnt(at, cylinder.matrix));
        ends.top.push_back(xform_pnt(at + Point{0, 0, cylinder.length}, cylinder.matrix));
    }
    return ends;
}

// The edges of each piece, one overload for each shape that has any. The last overload takes
// whatever is left, so a new shape compiles without one of its own but is not drawn.
class Edges {
public:
    Edges(const Matrix& view, int colour) : view_(view), colour_(colour) {}

    void Add(Point a, Point b) { lines_->push_back({{xform_pnt(a, view_), xform_pnt(b, view_)}, colour_}); }
    // The remainder joins the last point to the first. The shift moves the whole loop, which is
    // how a top is drawn from its base; an empty loop adds nothing.
    void Loop(const std::vector<Point>& points, Point shift = {}) {
        for (std::size_t i = 0; i < points.size(); ++i) Add(points[i] + shift, points[(i + 1) % points.size()] + shift);
    }

    void operator()(const piece::Line3d& line) { Add(line.from, line.to); }
    // Twelve edges: four below, four above and four upright.
    void operator()(const piece::Block& block) {
        const auto [bottom, up] = BaseOf(block);
        Loop(bottom);
        Loop(bottom, up);
        for (const Point& corner : bottom) Add(corner, corner + up);
    }
    void operator()(const piece::Polygon& polygon) { Loop(polygon.vertices); }
    // The thickness is a vector, so a slab may lie any way in space. A hole shows as its two
    // outlines, with no lines between them.
    void operator()(const piece::Slab& slab) {
        Loop(slab.vertices);
        Loop(slab.vertices, slab.thickness);
        for (const Point& corner : slab.vertices) Add(corner, corner + slab.thickness);
        if (!slab.hole.empty()) {
            Loop(slab.hole);
            Loop(slab.hole, slab.thickness);
        }
    }
    void operator()(const piece::Cylinder& cylinder) {
        const auto [bottom, top] = EndsOf(cylinder);
        Loop(bottom);
        Loop(top);
        // Four long lines, at chords 0, 4, 8 and 12, are enough to join the two circles.
        for (int i = 0; i < CircleChords; i += CircleChords / 4) Add(bottom[i], top[i]);
    }
    // Plan pieces, markers and symbols are not part of the model.
    void operator()(const auto&) {}

    // Not owned, and null until Lines sets it, which must happen before the first piece is
    // visited.
    std::vector<PreviewLine>* lines_ = nullptr;

private:
    Matrix view_;
    int colour_;
};

std::vector<PreviewLine> Lines(const Pieces& pieces) {
    std::vector<PreviewLine> lines;
    for (const Piece& piece : pieces) {
        if (piece.look.objectPart == Representation::OnlyPlan) continue;
        // Made anew for each piece, since the colour is fixed when it is made; the list of lines
        // is the same throughout.
        Edges edges(Isometric(), piece.look.colour);
        edges.lines_ = &lines;
        std::visit(edges, piece.shape);
    }
    return lines;
}

// The faces of each piece that has a body.
class Faces {
public:
    Faces(const Matrix& view, int colour, std::vector<PreviewFace>& faces)
        : view_(view), colour_(colour), faces_(faces) {}

    // The corners and holes are taken by value because they are turned into the view in place.
    // Callers can go on using their own points, which stay in the model's axes.
    void Add(std::vector<Point> corners, std::vector<std::vector<Point>> holes = {}) {
        for (Point& p : corners) p = xform_pnt(p, view_);
        for (auto& hole : holes) {
            for (Point& p : hole) p = xform_pnt(p, view_);
        }
        faces_.push_back({std::move(corners), std::move(holes), colour_});
    }
    // The sides of a loop raised by a vector.
    void Sides(const std::vector<Point>& loop, Point by) {
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const Point a = loop[i], b = loop[(i + 1) % loop.size()];
            Add({a, b, b + by, a + by});
        }
    }

    // Six faces. The base is copied into the first because the sides are still to be raised from
    // it, while the top is finished with and can be moved.
    void operator()(const piece::Block& block) {
        const auto [bottom, up] = BaseOf(block);
        std::vector<Point> top = bottom;
        for (Point& p : top) p = p + up;
        Add(bottom);
        Add(std::move(top));
        Sides(bottom, up);
    }
    void operator()(const piece::Polygon& polygon) { Add(polygon.vertices); }
    void operator()(const piece::Slab& slab) {
        std::vector<std::vector<Point>> holes;
        if (!slab.hole.empty()) holes.push_back(slab.hole);
        // This face gets its own copy of the holes, so they can be shifted below to serve the
        // opposite face.
        Add(slab.vertices, holes);
        std::vector<Point> top = slab.vertices;
        for (Point& p : top) p = p + slab.thickness;
        for (auto& hole : holes) {
            for (Point& p : hole) p = p + slab.thickness;
        }
        Add(top, holes);
        Sides(slab.vertices, slab.thickness);
        // The inner walls of the hole, without which one would look between the two faces of the
        // slab.
        if (!slab.hole.empty()) Sides(slab.hole, slab.thickness);
    }
    void operator()(const piece::Cylinder& cylinder) {
        const auto [bottom, top] = EndsOf(cylinder);
        Add(bottom);
        Add(top);
        // One face for each chord, which with the two ends makes 18; the remainder joins chord 15
        // back to chord 0.
        for (int i = 0; i < CircleChords; ++i) {
            const int j = (i + 1) % CircleChords;
            Add({bottom[i], bottom[j], top[j], top[i]});
        }
    }
    // Lines, plan pieces, markers and symbols have no faces.
    void operator()(const auto&) {}

private:
    Matrix view_;
    int colour_;
    std::vector<PreviewFace>& faces_;
};

std::vector<PreviewFace> FacesOf(const Pieces& pieces) {
    std::vector<PreviewFace> faces;
    for (const Piece& piece : pieces) {
        if (piece.look.objectPart == Representation::OnlyPlan) continue;
        Faces add(Isometric(), piece.look.colour, faces);
        std::visit(add, piece.shape);
    }
    return faces;
}

// The size runs along the wall, through it and upwards. A style without a fixed width comes out
// 1152 wide.
OpeningFrame SampleFrame(const OpeningStyleRec& style, double wallDepth) {
    return {.size = {style.hasFixedWidth ? style.fixedWidth : SampleWidth, wallDepth, style.height},
            .open2d = style.open2d,
            .open3d = style.open3d};
}

}  // namespace

std::vector<PreviewLine> DoorPreview(const TDoorStyleRec& style, double wallDepth) {
    return Lines(GenerateDoor(style, SampleFrame(style, wallDepth)));
}

std::vector<PreviewLine> WindowPreview(const TWindowStyleRec& style, double wallDepth) {
    return Lines(GenerateWindow(style, SampleFrame(style, wallDepth)));
}

std::vector<PreviewFace> DoorPreviewFaces(const TDoorStyleRec& style, double wallDepth) {
    return FacesOf(GenerateDoor(style, SampleFrame(style, wallDepth)));
}

std::vector<PreviewFace> WindowPreviewFaces(const TWindowStyleRec& style, double wallDepth) {
    return FacesOf(GenerateWindow(style, SampleFrame(style, wallDepth)));
}

}  // namespace zk

namespace zk {

// The faces should come in order of depth, since the first and the last are taken for the outsides
// of the wall.
std::vector<PreviewLine> WallPreview(const std::vector<SampleFace>& faces) {
    std::vector<PreviewLine> lines;
    const Matrix view = Isometric();
    const auto add = [&](Point a, Point b, int colour) {
        lines.push_back({{xform_pnt(a, view), xform_pnt(b, view)}, colour});
    };
    for (const SampleFace& face : faces) {
        const Point corners[] = {{0, face.depth, 0},
                                 {SampleWallLength, face.depth, 0},
                                 {SampleWallLength, face.depth, SampleWallHeight},
                                 {0, face.depth, SampleWallHeight}};
        for (int i = 0; i < 4; ++i) add(corners[i], corners[(i + 1) % 4], face.colour);
    }
    // A single face has nothing to be joined to. An empty list also ends here, before front and
    // back are called on it.
    if (faces.size() < 2) return lines;
    // The ends and the top, from the first face to the last.
    const double first = faces.front().depth, last = faces.back().depth;
    // Two ends by two heights give the four edges that run through the wall, in the colour of the
    // first face.
    for (const double x : {0.0, SampleWallLength}) {
        for (const double z : {0.0, SampleWallHeight}) add({x, first, z}, {x, last, z}, faces.front().colour);
    }
    return lines;
}

// Takes the faces in the same order as WallPreview. Two faces give five in all: themselves, the
// top and both ends; the underside is left out.
std::vector<PreviewFace> WallPreviewFaces(const std::vector<SampleFace>& faces) {
    std::vector<PreviewFace> shaded;
    const Matrix view = Isometric();
    const auto add = [&](std::vector<Point> corners, int colour) {
        for (Point& p : corners) p = xform_pnt(p, view);
        shaded.push_back({std::move(corners), {}, colour});
    };
    for (const SampleFace& face : faces) {
        add({{0, face.depth, 0},
             {SampleWallLength, face.depth, 0},
             {SampleWallLength, face.depth, SampleWallHeight},
             {0, face.depth, SampleWallHeight}},
            face.colour);
    }
    // Also keeps an empty list from reaching front and back.
    if (faces.size() < 2) return shaded;
    const double first = faces.front().depth, last = faces.back().depth;
    const int colour = faces.front().colour;
    add({{0, first, SampleWallHeight},
         {SampleWallLength, first, SampleWallHeight},
         {SampleWallLength, last, SampleWallHeight},
         {0, last, SampleWallHeight}},
        colour);
    for (const double x : {0.0, SampleWallLength}) {
        add({{x, first, 0}, {x, last, 0}, {x, last, SampleWallHeight}, {x, first, SampleWallHeight}}, colour);
    }
    return shaded;
}

}  // namespace zk
