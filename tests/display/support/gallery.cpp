/*
 * Builds a list of named sample entities laid out around (400, 400), each paired with a point on
 * its outline. The helpers start from InitEntity and let a callback fill the record; shapes
 * described about their own origin are then moved into place by their matrix, while the others
 * take drawing coordinates directly. Exhibit::Add stores one of them together with its attributes.
 */
#include "display/support/gallery.h"

#include "geometry/space/transforms.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/support/figures.h"

namespace zk::test {
namespace {

using enum EntityKind;

constexpr Point Centre{400, 400};

TEntityRec Figure(EntityKind kind, const auto& fill) {
    TEntityRec ent = InitEntity(kind);
    fill(ent);
    return ent;
}

TEntityRec Centred(TEntityRec ent) {
    ent.matrix = settran(Centre);
    return ent;
}

// The matrix is set after the callback has run, so a matrix set by the callback would be lost.
TEntityRec Solid(EntityKind kind, const auto& fill) { return Centred(Figure(kind, fill)); }

// Half way along the Bezier, y is 300/4 + 500/2 + 300/4 = 400, so the curve passes through Centre.
TEntityRec Parabola(EntityKind kind) {
    return Figure(kind, [](TEntityRec& e) {
        e.curve = {.order = 3, .count = 3, .points = {{{300, 300}, {400, 500}, {500, 300}}}};
    });
}

void FillText(TEntityRec& ent) {
    ent.text.position = Centre;
    ent.text.size = 12;
    ent.text.content.string = "L";
}

void FillDimension(TEntityRec& ent) {
    ent.dim.pt1 = {300, 300};
    ent.dim.pt2 = {500, 300};
    ent.dim.pt3 = Centre;
}

// The points form a 4 by 4 grid from 310 to 490 in x and y: i / 4 picks the column and i % 4 the
// place in it. The heights run through 0, 40 and 80, so the surface is not flat.
void FillMesh(TEntityRec& ent) {
    for (int i = 0; i < 16; ++i) ent.mesh.points[i] = {310 + 60.0 * (i / 4), 310 + 60.0 * (i % 4), 40.0 * (i % 3)};
}

}  // namespace

TEntityRec PolygonFigure(std::initializer_list<Point> vertices, EntityKind kind) {
    TEntityRec ent = InitEntity(kind);
    ent.polygon.count = static_cast<int>(vertices.size());
    std::ranges::copy(vertices, ent.polygon.vertices.begin());
    // A slab's reference lies 30 above its first vertex, which gives it thickness; a polygon's is
    // the first vertex itself. The vertex is read from the record, so the copy must come first.
    ent.polygon.reference = ent.polygon.vertices[0] + Point{0, 0, kind == Slab ? 30.0 : 0};
    return ent;
}

TEntityRec WithArrowhead(TEntityRec polyline, const Arrowhead& head, std::string_view symbol) {
    TAttribRec attribute = TextAttrib(ArrowAttribName, symbol);
    attribute.placed = true;
    SetArrowhead(attribute, head);
    AddAtrToChain(polyline, attribute);
    return polyline;
}

// The stored record is given the attribute chain and written a second time, so what is returned
// has both its address in the drawing and its attributes.
TEntityRec Exhibit::Add() const {
    TEntityRec stored = Added(ent);
    stored.attributes = ent.attributes;
    ent_update(stored);
    return stored;
}

std::vector<Exhibit> Gallery() {
    using E = TEntityRec&;
    const Point east{500, 400};
    // This is also the lowest point of the polyline's first piece, as a bulge of 1 makes a half
    // circle from (300, 400) to (500, 400).
    const Point south{400, 300};
    const Arrowhead head{ArrowStyle::Closed, 20, 1, 2, 1, 3, true};
    // The line is 50 long. Its reference scales by 2 before moving, so it ends at 400 + 2 * 50 =
    // 500, which is east.
    const TSymbolRec stroke = SymbolWith("stroke", {LineFigure({0, 0}, {50, 0})});
    return {
        {"line", LineFigure({300, 300}, {500, 300, 40}), south},
        {"circle", ArcFigure({Centre, 100}, {0, TwoPi}, 40), east},
        {"arc", ArcFigure({Centre, 100}, {3 * HalfPi, HalfPi}), south},
        {"Bezier", Parabola(Bezier), Centre},
        {"B-spline", Parabola(BSpline), Centre},
        {"marker", Figure(Marker, [](E e) { e.marker.position = Centre; }), Centre},
        {"ellipse",
         Figure(Ellipse,
                [](E e) {
                    // The quarter turn lays the radius of 100 along x, so the outline reaches 400
                    // - 100 = 300.
                    e.ellipse = {Centre, {50, 100}, 0, TwoPi, HalfPi};
                }),
         {300, 400}},
        {"3D line",
         Figure(Line3d,
                [](E e) {
                    e.line = {{300, 300}, {500, 500, 80}};
                }),
         Centre},
        {"symbol", ReferenceTo(stroke, setscale({2, 2, 2}) * settran(Centre)), east},
        {"text", Figure(Text, FillText), Centre},
        {"dimension", Figure(Dimension, FillDimension), {350, 400}},
        {"3D arc", Solid(Arc3d, [](E e) { e.arc3d.radius = 100; }), east},
        {"polygon", PolygonFigure({{300, 300}, {500, 300}, {400, 500}}), south},
        {"slab", PolygonFigure({{300, 300}, {500, 300}, {400, 500}}, Slab), south},
        {"cylinder",
         Solid(Cylinder,
               [](E e) {
                   e.cylinder = {36, 100, 50};
               }),
         east},
        {"cone",
         Solid(Cone,
               [](E e) {
                   e.cone = {36, 100, {0, 0, 90}};
               }),
         {450, 400}},
        {"truncated cone",
         Solid(TruncatedCone,
               [](E e) {
                   e.truncatedCone = {36, {0, 0, 90}, 100, 60};
               }),
         {480, 400}},
        {"contour",
         Solid(Contour,
               [](E e) {
                   // The middle point, moved by Centre, lands on (400, 300), which is south.
                   e.contour = {{{{-100, 0}, {0, -100}, {100, 0}}}, {}, {}, 3};
               }),
         south},
        {"torus",
         Solid(Torus,
               [](E e) {
                   e.torus = {24, 8, 100, 20};
               }),
         east},
        {"dome",
         Solid(Dome,
               [](E e) {
                   e.dome = {24, 12, 100};
               }),
         east},
        {"mesh", Figure(MeshSurface, FillMesh), Centre},
        {"block",
         Figure(Block,
                [](E e) {
                    e.block = {{{{300, 300}, {500, 300}, {300, 500}, {300, 300, 60}}}};
                }),
         east},
        {"polyline", ChainFigure({{{300, 400}, 1}, {east}, {{500, 500}}}), south},
        {"arrow", WithArrowhead(ChainFigure({{{300, 300}}, {{500, 300}}}), head), {470, 305}},
        {"revolved", Centred(ChainFigure({{{100, 0}, 0.2}, {{60, 80}}}, RevSurface)), east},
    };
}

}  // namespace zk::test
