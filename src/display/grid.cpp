/*
 * Draws the dot and cross grids of the current layer and snaps points to a grid. A GridFrame
 * carries points between the grid's own coordinates, where spacing is a plain multiple, and the
 * view. A Grid gathers the settings for one kind; callers ask IsOn and IsTooDense before Draw,
 * which relies on a spacing above zero.
 */
#include "display/grid.h"

#include "base/function_ref.h"
#include "base/settings/preferences.h"
#include "base/text/lines.h"
#include "display/draw_entity.h"
#include "display/lines.h"
#include "display/messages.h"
#include "geometry/plan/distance.h"
#include "geometry/scalar.h"
#include "geometry/space/transforms.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

GridFrame FrameInView(Drawing& drawing, Point base, double angle) {
    const CurrentViewVars& view = drawing.Vars().view;
    const bool parallel = IsParallelViewKind(view.projection);
    // In a parallel view the given base is ignored and the grid hangs on the view's centre.
    return gridCalc(parallel ? xform_pnt(view.centre, CurrentMatrices(drawing).full) : base, angle);
}

// One grid of the current layer, as the current view shows it.
class Grid {
public:
    Grid(Drawing& drawing, GridKind kind)
        : kind_(kind),
          settings_(drawing.Vars().grid),
          layer_(CurrentLayerRec(drawing)),
          spacing_(kind == GridKind::Dots ? layer_.grid.firstSpacing : layer_.grid.secondSpacing),
          frame_(FrameInView(drawing, layer_.gridOrigin, layer_.grid.angle)),
          pixelSize_(CurrentView(drawing).pixelSize) {}

    bool IsOn() const { return kind_ == GridKind::Dots ? layer_.grid.firstShown : layer_.grid.secondShown; }

    bool IsTooDense() const {
        // The spacing must exceed this on both axes. With minSpacing 5 and pixels of 0.5 it must
        // be above 2.5; a spacing of zero always counts as too dense, which keeps Draw from
        // dividing by it.
        const double least = std::max(settings_.minSpacing, 1) * pixelSize_;
        return !(spacing_.x > least && spacing_.y > least);
    }

    // Asks after each row whether to go on, and answers whether it got to the end.
    bool Draw(const Box& area, DrawMode mode, FunctionRef<bool()> keepGoing) const {
        // The area is widened by an arm, so a cross whose centre lies just outside still shows the
        // part that reaches in.
        const Box span = SpanOf(area.Inflated(Arm()));
        // Whole multiples keep the points on one lattice whatever the area, so a repaired part
        // meets the rest: from 12 with spacing 10, the first index is 2, at 20.
        const Point first{std::ceil(span.min.x / spacing_.x), std::ceil(span.min.y / spacing_.y)};
        const int columns = real_to_int16(span.Size().x / spacing_.x), rows = real_to_int16(span.Size().y / spacing_.y);
        for (int row = 0; row <= rows; ++row) {
            for (int column = 0; column <= columns; ++column)
                DrawAt(xform_2d({(first.x + column) * spacing_.x, (first.y + row) * spacing_.y}, frame_.matrix), mode);
            if (!keepGoing()) return false;
        }
        return true;
    }

private:
    // crossSize is in pixels, so the arms look equally long at any zoom; a negative size counts as
    // zero.
    double Arm() const { return std::max(settings_.crossSize, 0) * pixelSize_; }

    // In the grid's own coordinates.
    Box SpanOf(const Box& area) const {
        // The box round the turned corners can be larger than the area, so some points may fall
        // outside it.
        Box span;
        for (const Point corner : {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}})
            span.Grow(xform_2d(corner, frame_.inverse));
        return span;
    }

    void DrawAt(Point p, DrawMode mode) const {
        if (kind_ == GridKind::Dots) return DrawLineSeg(settings_.dotColour, 1, mode, p, p);
        // When the dots are shown too, the cross within half a pixel of the view's zero point is
        // left out.
        if (layer_.grid.firstShown && samepnt2(p, {}, pixelSize_ / 2)) return;
        for (const int axis : {0, 1}) {
            // The rows of the frame's matrix are the turned axes, so the arms follow the grid's
            // angle.
            const Point arm = MatrixRow(frame_.matrix, axis) * Arm();
            DrawLineSeg(settings_.crossColour, 1, mode, p - arm, p + arm);
        }
    }

    GridKind kind_;
    const GridVars& settings_;
    TLayerRec layer_;
    Point spacing_;
    GridFrame frame_;
    double pixelSize_;
};

}  // namespace

GridFrame gridCalc(Point origin, double angle) {
    const Point shift = AtZ(origin, 0);
    // The inverse undoes the steps in reverse order, first the shift and then the turn. The
    // origin's elevation is dropped, so the frame works in plan.
    return {cattran(setrotate(angle, Axis::Z), shift), catrotate(settran(-shift), -angle, Axis::Z)};
}

Point gridsnapto(Point p, Point spacing, const GridFrame& frame) {
    // Under the default rounding, a point halfway goes to the even multiple: with step 10, 25
    // gives 20 and 35 gives 40.
    const auto snap = [](double value, double step) { return step == 0 ? value : std::nearbyint(value / step) * step; };
    const Point inGrid = xform_2d(p, frame.inverse);
    return xform_2d({snap(inGrid.x, spacing.x), snap(inGrid.y, spacing.y), p.z}, frame.matrix);
}

Point GridSnapPoint(Drawing& drawing, Point p, Point spacing, Point base, double angle) {
    return gridsnapto(p, spacing, FrameInView(drawing, base, angle));
}

void DrawGrid(Drawing& drawing, DrawMode mode) {
    DrawOneGrid(drawing, mode, GridKind::Dots);
    DrawOneGrid(drawing, mode, GridKind::Crosses);
    if (Prefs().showAbsoluteZero) DrawGridOrigin(drawing, mode);
}

bool DrawOneGrid(Drawing& drawing, DrawMode mode, GridKind kind) {
    const Grid grid(drawing, kind);
    if (!grid.IsOn()) return false;
    if (grid.IsTooDense()) {
        if (kind == GridKind::Dots) wrterri(msg::GridTooDense);
        // False means only that nobody interrupted: a grid that is off or too dense gives it as
        // well.
        return false;
    }
    const ScopedDrawing current(drawing);
    return !grid.Draw(CurrentView(drawing).window, mode, [] { return BreakRequested() == Break::None; });
}

void DrawGridOrigin(Drawing& drawing, DrawMode mode) {
    const ScopedDrawing current(drawing);
    const View view = CurrentView(drawing);
    const GridVars& settings = drawing.Vars().grid;
    TEntityRec circle = DbInitEntity(drawing, EntityKind::Circle);
    // The radius is twice the arm of a cross: crossSize 3 with pixels of 0.5 gives 3 units.
    circle.arc = {.centre = mat_origin(view.matrices.full), .radius = 2 * settings.crossSize * view.pixelSize};
    circle.colour = settings.crossColour;
    circle.lineType = circle.weight = circle.penStyle = 1;
    ent_draw_2d(circle, mode);
}

void RepairGrid(Drawing& drawing, const Box& area) {
    const ScopedDrawing current(drawing);
    for (const GridKind kind : {GridKind::Dots, GridKind::Crosses}) {
        const Grid grid(drawing, kind);
        // The same tests as in DrawOneGrid, but a dense grid is skipped silently and the callback
        // never stops the rows.
        if (grid.IsOn() && !grid.IsTooDense()) grid.Draw(area, DrawMode::Draw, [] { return true; });
    }
    if (Prefs().showAbsoluteZero) DrawGridOrigin(drawing, DrawMode::Draw);
}

}  // namespace zk
