/*
 * Draws the temporary figures of the drags in the current drawing. FigureDrag reduces its figures
 * to line segments or to an arc entity in one colour, a circle being an arc over a full turn.
 * DrawPreview serves whole entities, and gives a text that adapts to its matrix a second object
 * for the time of drawing. DrawAxisTripod stands apart, with rubber lines sized by the window.
 */
#include "engine/drags/preview.h"

#include <vector>

#include "display/dispatch/draw_ent.h"
#include "display/lines.h"
#include "display/output/picture_sink.h"
#include "engine/cursor/figures.h"
#include "geometry/angles.h"
#include "geometry/space/vectors.h"
#include "kernel/model/objects/class_registry.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// As fractions of the window's width.
constexpr double AxisLength = 0.07;
constexpr double LetterDistance = AxisLength * 1.3;
// The letters reach 2 units up and down from their centre, so they are 4 units high: in a window
// 100 wide that is 2, beside an axis of 7 with its letter centred at 9.1, if the view does not
// foreshorten it.
constexpr double LetterUnit = 0.005;

struct LetteredAxis {
    Point direction;
    std::vector<Segment> letter;  // about its centre
};

const LetteredAxis Axes[] = {
    {UnitX, {{{-1, -2}, {1, 2}}, {{-1, 2}, {1, -2}}}},
    {UnitY, {{{0, 0}, {1, 2}}, {{0, 0}, {-1, 2}}, {{0, 0}, {0, -2}}}},
    {UnitZ, {{{-1, 2}, {1, 2}}, {{1, 2}, {-1, -2}}, {{-1, -2}, {1, -2}}}},
};

// Such a text lays itself out for the matrix that it is drawn under.
bool AdaptsToMatrix(const TEntityRec& ent) {
    return IsTextObjectKind(ent.kind) && EntHasObject(ent) && (ent.keepReadable || ent.fixedText);
}

}  // namespace

int FigureDrag::Colour() const { return options_.colour.value_or(CurrentDrawing().Vars().style.colour); }

void FigureDrag::DrawLine(Point from, Point to) const { DrawLineSeg(Colour(), 1, DrawMode::Drag, from, to); }

void FigureDrag::DrawGuide(Point from, Point to) const {
    if (options_.showLine) DrawLine(from, to);
}

void FigureDrag::DrawDragArc(const Arc& arc) const {
    TEntityRec ent = InitEntity(EntityKind::Arc);
    ent.colour = Colour();
    ent.arc = {arc.circle.centre, arc.circle.radius, arc.sweep.start, arc.sweep.end};
    DrawPipe pipe = DragPipe(Mode());
    draw_ent({pipe, DrawMode::Drag, Matrix{}, UnstyledSink()}, ent);
}

void FigureDrag::DrawCircle(const Circle& circle) const { DrawDragArc({circle, {0, TwoPi}}); }

void FigureDrag::DrawPolygon(std::span<const Point> vertices, bool closed, const Matrix& matrix) const {
    const auto edge = [&](Point from, Point to) {
        // The z is dropped only after the transformation, since a tilting matrix can give one even
        // to a flat outline.
        DrawLine(AtZ(xform_pnt(from, matrix), 0), AtZ(xform_pnt(to, matrix), 0));
    };
    // Starting at 1 lets an empty list pass without an edge. The closing edge needs its own test,
    // because back() and front() require an element.
    for (std::size_t i = 1; i < vertices.size(); ++i) edge(vertices[i - 1], vertices[i]);
    if (closed && !vertices.empty()) edge(vertices.back(), vertices.front());
}

DrawPipe DragPipe(DragMode mode) { return pipe_initdrag(CurrentDrawing(), static_cast<int>(mode)); }

void DrawPreview(DrawPipe& pipe, const TEntityRec& ent, const Matrix& matrix) {
    // The depth returns to its old value at either exit.
    const Override transformed(pipe.xformDepth, pipe.xformDepth + 1);
    const DrawContext context{pipe, DrawMode::Draw, matrix, UnstyledSink()};
    if (!AdaptsToMatrix(ent)) return draw_ent(context, ent);

    // Laying the text out for this matrix would change its object, so a twin does it. The twin has
    // to live until draw_ent returns, as the copied record refers to it.
    const auto twin = NewObject(*ent.drawing, ent.kind);
    twin->Assign(*ObjectOf(ent));
    TEntityRec copy = ent;
    copy.object.instance = *twin;
    draw_ent(context, copy);
}

void DrawAxisTripod(Point origin) {
    const View view = CurrentView(CurrentDrawing());
    const double width = view.window.Size().x;
    for (const LetteredAxis& axis : Axes) {
        // Dropping z after the transformation foreshortens the axis as the view does. One that
        // points straight at the viewer shrinks to nothing, and its letter falls on the origin.
        const Point along = AtZ(TransformVector(axis.direction, view.matrices.full), 0) * width;
        dragRubLine(origin, origin + along * AxisLength);
        if (!CurrentDrawing().Vars().cursor.axisLetters) continue;

        // Only the letter's distance follows the axis; its strokes keep their size and stay
        // upright.
        const auto place = [&](Point p) { return origin + along * LetterDistance + p * (width * LetterUnit); };
        for (const auto& [from, to] : axis.letter) dragRubLine(place(from), place(to));
    }
}

}  // namespace zk
