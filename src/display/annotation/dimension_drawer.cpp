/*
 * Breaks a dimension into generated parts and draws them, the shapes under one product of the
 * entity's matrix and the context's. DrawDimension first settles where the parts go: nowhere, into
 * a drawing as entities, or to the output. On the way to the output each part passes DrawPart,
 * which tries the short way of the screen's list for a line and otherwise uses the text drawer or
 * DrawShape. When there is a visible picture, that general way is bracketed as an entity of its
 * own.
 */
#include "display/annotation/dimension_drawer.h"

#include "display/annotation/painting.h"
#include "display/annotation/text_drawer.h"
#include "display/output/picture_output.h"
#include "display/output/picture_sink.h"
#include "display/output/screen_output.h"
#include "kernel/model/dimensions/dimension_parts.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// A polygon gives its own corners. Every other kind is read as a circle from its arc's centre and
// radius, as 24 points 15 degrees apart. The last one lies at 345 degrees, so the first is not
// repeated.
std::vector<Point> OutlineOf(const TEntityRec& terminator) {
    constexpr int ChordsPerDot = 24;
    if (terminator.kind == EntityKind::Polygon) {
        const std::span<const Point> corners = terminator.polygon.Vertices();
        return {corners.begin(), corners.end()};
    }
    std::vector<Point> dot;
    for (int i = 0; i < ChordsPerDot; ++i) {
        dot.push_back(pnt_polar(terminator.arc.centre, TwoPi * i / ChordsPerDot, terminator.arc.radius));
    }
    return dot;
}

// Under the dimension's matrix and the context's, which all its shapes share.
void DrawShape(const DrawContext& context, const GeneratedPart& part, const Matrix& matrix) {
    const TEntityRec& ent = part.ent;
    Stylus out(context.Under(matrix), pipe_penstyle(context.pipe, ent), *ent.drawing);
    if (ent.kind == EntityKind::Line) return out.Line(ent.line.from, ent.line.to);

    // Only lines keep the overshoot of their pen; the edges of an outline would stick out past its
    // corners with it.
    out.pen.overshoot = 0;
    const std::vector<Point> outline = OutlineOf(ent);
    PaintContours(out, {&outline, 1}, part.filled ? std::optional(int{out.pen.colour}) : std::nullopt);
}

// The screen's output where a line part that it keeps can go to its list as one stroke or none, as DrawPart would
// send it there, without the pipe's way out: a plan's dimensions are mostly lines.
ScreenOutput* ListingScreen(const DrawContext& context) {
    const DrawPipe& pipe = context.pipe;
    const bool applies = context.mode == DrawMode::Draw && &context.sink == &StyledSink() && !pipe.plotOutput &&
                         !pipe.clipboardOutput && !pipe.inReference && pipe.dragMode == 0;
    // The cast gives null for any other type of output too, so the caller has one pointer to test.
    return applies ? dynamic_cast<ScreenOutput*>(pipe.output) : nullptr;
}

// False when the line is left to DrawPart.
bool ListLine(const DrawContext& context, ScreenOutput& screen, const TEntityRec& line, const Matrix& shapeMatrix) {
    DrawPipe& pipe = context.pipe;
    if (!screen.KeepsEntity()) return false;
    const PenStyle pen = pipe_penstyle(pipe, line);
    const StyledStroke styled = pipe_styledstroke(pipe, line.line.from, line.line.to, shapeMatrix, pen, DrawMode::Draw);
    // Several strokes do not fit the single stroke that is handed over, so such a line goes back
    // to DrawPart. A line that yields no stroke is still handed over, with a null one.
    if (styled.outcome == StyledStroke::Outcome::More) return false;
    return screen.ListDimensionLine(pipe, line,
                                    styled.outcome == StyledStroke::Outcome::One ? &styled.stroke : nullptr);
}

// To a picture each part is an entity within the dimension.
void DrawPart(const DrawContext& context, const GeneratedPart& part, const Matrix& shapeMatrix, ScreenOutput* screen) {
    // Tested before either way out, so that a filtered part reaches neither the list nor the
    // picture.
    if (!context.pipe.PassesColour(part.ent.colour)) return;
    if (screen && part.role != DimensionRole::Text && part.ent.kind == EntityKind::Line &&
        ListLine(context, *screen, part.ent, shapeMatrix))
        return;
    const auto draw = [&] {
        // A text takes the context as it came, because DrawTextEntity itself multiplies the part's
        // own matrix by the context's.
        if (part.role == DimensionRole::Text) return DrawTextEntity(context, part.ent);
        DrawShape(context, part, shapeMatrix);
    };
    PictureOutput* picture = VisiblePicture(context.pipe);
    if (!picture) return draw();
    OutputEntity(*picture, context.pipe, part.ent, context.mode, Listing::Unlisted, draw);
}

// Both points are marked at the height of disbase, and each is left out when the flag of its side
// is set.
void MarkMeasuredPoints(const DrawContext& context, const TEntityRec& ent) {
    const Matrix matrix = ent.matrix * context.matrix;
    const Stylus out(context.Under(matrix), pipe_penstyle(context.pipe, ent), *ent.drawing);
    if (!ent.dim.dimse1) out.Mark(AtZ(ent.dim.pt1, ent.dim.disbase));
    if (!ent.dim.dimse2) out.Mark(AtZ(ent.dim.pt2, ent.dim.disbase));
}

}  // namespace

void DrawDimension(const DrawContext& context, const TEntityRec& ent) {
    DrawPipe& pipe = context.pipe;
    const Override transformed(pipe.xformDepth, pipe.xformDepth + 1);
    // Comes before the tests below, so the points are marked even when geometry is off or the
    // target is Nowhere.
    if (pipe.showDimensionPoints) MarkMeasuredPoints(context, ent);
    if (!pipe.drawGeometry) return;

    using enum GeneratedTarget;
    zk::Drawing& viewer = ViewerOf(ent);
    const GeneratedTarget target = viewer.Vars().dims.target;
    // The dimensionsOn switch holds back the Display target only; parts that become entities are
    // added whatever it says.
    if (target == Nowhere || (target == Display && !pipe.dimensionsOn)) return;
    if (target == Drawing || target == DrawingWithoutTexts) {
        // The parts go to the viewing drawing, which for a dimension inside a reference is not the
        // dimension's own.
        AddDimensionParts(viewer, ent, target == Drawing ? WithTexts::Yes : WithTexts::No);
        return;
    }
    const Matrix shapeMatrix = ent.matrix * context.matrix;
    ScreenOutput* const screen = ListingScreen(context);
    ForEachDimensionPart(viewer, ent, context.matrix, ScaleFor(pipe),
                         [&](const GeneratedPart& part) { DrawPart(context, part, shapeMatrix, screen); });
}

}  // namespace zk
