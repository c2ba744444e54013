/*
 * Draws the cursor as two crossing arms, with axis letters and a north arrow added in plan views.
 * DrawScreenCursor first lets a text cursor take over or a drag hide the arms, and otherwise hands
 * on to DrawCrossHairs, which asks neither. Sizes become view units on the way, by the pixel size
 * or the window's width.
 */
#include "engine/cursor/cross_hairs.h"

#include "engine/cursor/cursor.h"
#include "engine/cursor/figures.h"
#include "engine/cursor/rubber_band.h"
#include "geometry/angles.h"
#include "kernel/model/views/view.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// Pixels.
constexpr double FullScreenArm = 10000;
constexpr double ArrowBeyondArm = 8;
constexpr double ArrowHeadLength = 12;
constexpr double ArrowHeadHalfWidth = 4;

// Parts of the window's width.
constexpr double LetterDistance = 0.021;
constexpr double LetterHalfWidth = 0.0025;

struct LetterStroke {
    Point from, to;
};

// Strokes are in half widths around the letter's centre, so a letter is 2 wide and 4 high.
constexpr LetterStroke LetterX[] = {{{1, 2}, {-1, -2}}, {{1, -2}, {-1, 2}}};
constexpr LetterStroke LetterY[] = {{{}, {1, 2}}, {{}, {-1, 2}}, {{}, {0, -2}}};

// A box shows where the cursor is by its corner.
bool HidesCrossHairs(const RubberBand& band, const CursorVars& cursor) {
    switch (band.Mode()) {
    case DragMode::PlotDetail:
    case DragMode::ModelBox:
    case DragMode::GridBox:
    case DragMode::GridSelectionBox:
    case DragMode::SelectionBox: return true;
    case DragMode::PlaceSymbol: return band.box || cursor.hideOnSymbolDrag;
    default: return band.box;
    }
}

void DrawCursorAxisLetters(Point at, double gridAngle, double windowWidth) {
    // The letters' places turn with the grid, but the letters themselves stay within an eighth of
    // a turn of upright: at a grid angle of 100 degrees they lean by 10.
    const double upright = std::remainder(gridAngle, HalfPi);
    const auto draw = [&](std::span<const LetterStroke> letter, Point place) {
        // In a window 1000 wide, the X is centred 21 along the first arm and 8.4 to its side, and
        // is 5 wide.
        const Point centre = at + Turned(place, gridAngle) * (LetterDistance * windowWidth);
        const auto placed = [&](Point p) { return centre + Turned(p, upright) * (LetterHalfWidth * windowWidth); };
        for (const auto& [from, to] : letter) dragRubLine(placed(from), placed(to));
    };
    draw(LetterX, {1, 1 / 2.5});
    draw(LetterY, {-1 / 3.0, 1});
}

void DrawNorthArrow(Point at, double gridAngle, double baseAngle, double arm, double pixel) {
    const double direction = gridAngle + baseAngle;
    // With no turn at all the arrow would point along the screen's x, and is left out.
    if (direction == 0) return;
    const Point tip = pnt_polar(at, direction, arm + ArrowBeyondArm * pixel);
    for (const double side : {-ArrowHeadHalfWidth, ArrowHeadHalfWidth}) {
        // Each stroke of the head runs from the tip 12 pixels back and 4 to one side.
        dragRubLine(tip, tip + Turned({-ArrowHeadLength, side}, direction) * pixel);
    }
    // A base angle of whole quarter turns puts the arrow in line with an arm, which then serves as
    // its shaft. Only the head is drawn.
    const bool alongAnArm = std::abs(std::remainder(baseAngle, HalfPi)) < Fuzz;
    if (!alongAnArm) dragRubLine(at, tip);
}

}  // namespace

void DrawScreenCursor(Drawing& drawing, Point at) {
    const RubberBand& band = Rubber(drawing);
    const TDrawingVars& vars = drawing.Vars();
    if (band.textCursor) return band.textCursor->Draw(at);
    if (HidesCrossHairs(band, vars.cursor)) return;
    DrawCrossHairs(drawing, at);
}

void DrawCrossHairs(Drawing& drawing, Point at) {
    const TDrawingVars& vars = drawing.Vars();
    const View view = CurrentView(drawing);
    const double gridAngle = CursorAngle(drawing);
    // Multiplying by the pixel size keeps the arms equally long on the screen at every zoom.
    const double arm = (vars.cursor.fullScreen ? FullScreenArm : vars.cursor.size) * view.pixelSize;
    for (const double direction : {gridAngle, gridAngle + HalfPi}) {
        dragRubLine(pnt_polar(at, direction, arm), pnt_polar(at, direction, -arm));
    }

    if (!view.IsPlan()) return;
    if (vars.cursor.axisLetters) DrawCursorAxisLetters(at, gridAngle, view.window.max.x - view.window.min.x);
    if (vars.cursor.northArrow) DrawNorthArrow(at, gridAngle, vars.units.angle.baseAngle, arm, view.pixelSize);
}

}  // namespace zk
