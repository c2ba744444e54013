// The pieces that doors and windows are made of, and the emitter that places them. Neither knows of a drawing.
#pragma once

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "geometry/box.h"
#include "geometry/matrix.h"
#include "geometry/shapes.h"
#include "kernel/records/style.h"

namespace zk {

namespace piece {

struct Marker {
    Point at;
    bool visible = false;  // an invisible one can still be snapped to
};
struct PlanLine : Segment {};
struct PlanArc : Arc {};
struct Line3d : Segment {};
struct Block {
    std::array<Point, 4> corners;  // one, then the far ends of the three edges that leave it
};
struct Polygon {
    std::vector<Point> vertices;
};
struct Slab {
    std::vector<Point> vertices;
    Point thickness;
    std::vector<Point> hole;  // may be empty
};
struct Cylinder {
    double radius = 0;
    double length = 0;  // along its own z axis
    Matrix matrix;
};
struct Symbol {
    std::string name;
    Matrix matrix;
};

}  // namespace piece

struct Piece {
    using Shape = std::variant<piece::Marker, piece::PlanLine, piece::PlanArc, piece::Line3d, piece::Block,
                               piece::Polygon, piece::Slab, piece::Cylinder, piece::Symbol>;

    // One of the shapes, in the look given.
    template <class Kind>
    Piece(Kind kind, const TEntityStyleRec& look) : shape(std::in_place_type<Kind>, std::move(kind)), look(look) {}

    Shape shape;
    TEntityStyleRec look;  // its `objectPart` says whether the plan or the model shows the piece
};

using Pieces = std::vector<Piece>;

// Grows the box by the points of a piece of the model as the walk of the entity that it makes meets them: the ends of
// a line, the corners of a block and its far face, the vertices of a polygon, and those of a slab, of its hole and of
// their copies along the slab's reference. False for a piece that its points alone do not bound (a cylinder's rings,
// a symbol's contents), and for a piece of the plan.
bool GrowByPoints(Box& box, const Piece::Shape& shape);

// What a build that leaves out the model may work out of it in its place: the box of the pieces that GrowByPoints
// bounds, and the cylinders, whose box only the walk of the entity that each makes tells, to be measured so. It is not
// bounded once a piece comes that is neither, such as a symbol.
struct ModelBox {
    Box box;
    Pieces walked;
    bool bounded = true;
};
// About as many as a door or window makes for the plan, which a generator makes room for at once.
inline constexpr std::size_t TypicalPieceCount = 32;

// A stretch of one axis.
struct Interval {
    double from = 0;
    double to = 0;

    static constexpr Interval Starting(double at, double length) { return {at, at + length}; }
    static constexpr Interval Around(double middle, double length) { return Starting(middle - length / 2, length); }

    constexpr double Length() const { return to - from; }
    constexpr double Middle() const { return (from + to) / 2; }
    // A negative amount widens it.
    constexpr Interval Inset(double by) const { return {from + by, to - by}; }
    constexpr Interval Shifted(double by) const { return {from + by, to + by}; }
};

// Equal parts with a gap between neighbours; at least one.
std::vector<Interval> Divide(Interval whole, int count, double gap);

// In an opening's own coordinates: x along the wall, y from its inside face to its outside face, z up.
struct Cuboid {
    Interval x;
    Interval y;
    Interval z;

    constexpr Point Corner() const { return {x.from, y.from, z.from}; }
    // Smaller all round in the plane of the opening.
    constexpr Cuboid Inset(double by) const { return {x.Inset(by), y, z.Inset(by)}; }
};

// Swaps hinge and strike side.
Matrix MirrorAcrossOpening(Interval x);
// Swaps inside and outside.
Matrix MirrorAcrossWall(Interval y);

// Takes shapes in an opening's own coordinates, and appends them to a list in those of the drawing.
class Emitter {
public:
    // Plan pieces lie at `planZ`, whatever their own height. Without the model, those of the model are left out, or,
    // where a box is given, worked out and taken into it in their place.
    Emitter(Pieces& pieces, const Matrix& placement, double planZ, bool model = true, ModelBox* boxed = nullptr)
        : pieces_(&pieces), matrix_(placement), planZ_(planZ), model_(model), boxed_(model ? nullptr : boxed) {}

    [[nodiscard]] Emitter In(const TEntityStyleRec& look) const;
    // The motion comes before all that this emitter applies.
    [[nodiscard]] Emitter Moved(const Matrix& motion) const;
    // Mirrored as MirrorAcrossOpening or MirrorAcrossWall would have it, where the condition holds; the mirror is made
    // only then.
    [[nodiscard]] Emitter MirroredAcrossOpeningIf(bool condition, Interval x) const {
        return condition ? Moved(MirrorAcrossOpening(x)) : *this;
    }
    [[nodiscard]] Emitter MirroredAcrossWallIf(bool condition, Interval y) const {
        return condition ? Moved(MirrorAcrossWall(y)) : *this;
    }
    // Whether the pieces of the model are emitted, or boxed while the box can still be bounded: a builder spares itself
    // placing what would be left out.
    bool Models() const { return model_ || (boxed_ && boxed_->bounded); }

    void EmitMarker(Point at, bool visible) const;

    // The plan

    void EmitLine(Point from, Point to) const;
    // From one point anticlockwise about the centre; clockwise for a negative angle.
    void EmitArc(Point centre, Point from, double angle) const;
    void EmitOutline(std::span<const Point> corners) const;
    void EmitOutline(Interval x, Interval y) const;
    void EmitPlanSymbol(std::string_view name) const;

    // The model

    void Emit3DLine(Point from, Point to) const;
    void EmitBox(const Cuboid& box) const;
    void EmitSlab(std::span<const Point> outline, Point thickness) const;
    // These three stand in the plane of the opening, at the start of the cuboid's y.
    void EmitPolygon(const Cuboid& box) const;
    void EmitBoxSlab(const Cuboid& box) const;
    void EmitFrameSlab(const Cuboid& box, double frameWidth) const;
    void EmitCylinder(double radius, double length) const;
    void EmitSymbol(std::string_view name) const;

private:
    // Appends the shape with the emitter's look, shown in the part given.
    template <class Shape>
    void Emit(Shape shape, Representation part) const;
    // Takes a piece of the model into the box, in its place.
    template <class Shape>
    void Boxed(Shape shape, const TEntityStyleRec& look) const;
    // The same for a slab of points not yet placed, whose reference is.
    void BoxSlab(std::span<const Point> outline, Point thickness, std::span<const Point> hole) const;
    Point InPlan(Point p) const { return AtZ(xform_pnt(p, matrix_), planZ_); }
    // Of points already in the plan.
    void EmitPlanLine(Point from, Point to) const;
    std::vector<Point> Placed(std::span<const Point> points) const;

    Pieces* pieces_;
    Matrix matrix_;
    double planZ_;
    bool model_;
    ModelBox* boxed_;  // where the model is boxed rather than emitted
    TEntityStyleRec look_;
};

}  // namespace zk
