/*
 * Paints what lies over the drawing: construction lines, the reference marker, the rubber band or
 * drag, the pointer hint and last the cross hairs. PaintFeedback starts from the cursor's and
 * rubber band's present state each time. The Show functions only fill the PointerHint slot, which
 * the next painting reads. The desktop's arrow pointer, where chosen, turns off the cross hairs,
 * new hints and pick markers.
 */
#include "engine/cursor/feedback.h"

#include "base/settings/preferences.h"
#include "base/settings/program_ini.h"
#include "display/feedback.h"
#include "display/lines.h"
#include "display/output/mark_shapes.h"
#include "engine/command_flags.h"
#include "engine/cursor/construction_lines.h"
#include "engine/cursor/cross_hairs.h"
#include "engine/cursor/cursor.h"
#include "engine/cursor/figures.h"
#include "engine/cursor/rubber_band.h"
#include "engine/status/input_field.h"
#include "kernel/model/views/view.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

constexpr std::size_t MaxDescription = 81;
constexpr int DescriptionHideDelay = 10000;
constexpr double PickMarkerRadius = 2;  // pixels

void DrawMarker(const View& view, MarkStyle style, Point at) {
    // The shape is built from the pixel size and handed over stroke by stroke, each drawn as a
    // rubber line.
    BuildMarkShape(style, at, view.pixelSize, [](Segment segment) { dragRubLine(segment.from, segment.to); });
}

void DrawReferenceMarker(Drawing& drawing, const View& view) {
    const TDrawingVars& vars = drawing.Vars();
    const CursorState& cursor = Cursor(drawing);
    if (vars.plot.layoutMode) return;

    // Markers are drawn in view coordinates, so a last point given in the drawing's coordinates is
    // transformed first.
    const Point at = cursor.input3d ? xform_pnt(cursor.lastPoint, view.matrices.full) : cursor.lastPoint;
    const bool absolute =
        vars.input.style == InputStyle::AbsolutePolar || vars.input.style == InputStyle::AbsoluteCartesian;
    // A snapped point gets the cross or nothing: with its preference off, it does not fall back to
    // the diamond.
    if (cursor.lastPointSnapped) {
        if (Prefs().showObjectSnapPoint) DrawMarker(view, MarkStyle::LargeCross, at);
    } else if (Prefs().showCurrentReferencePoint && !absolute) {
        DrawMarker(view, MarkStyle::LargeDiamond, at);
    }
}

void DrawDragFeedback(Drawing& drawing, Point cursor) {
    const RubberBand& band = Rubber(drawing);
    if (band.line)
        DrawLineSeg(band.colour.value_or(drawing.Vars().style.colour), 1, DrawMode::Drag, band.anchor, cursor);
    // A drag replaces the plain box but not the line. A box without width or height is not drawn.
    if (band.drag) {
        band.drag->Draw(cursor);
    } else if (band.box && cursor.x != band.anchor.x && cursor.y != band.anchor.y) {
        DrawOutline(BoxBetween(band.anchor, cursor));
    }
}

void DrawPointerHint(const PointerHint& hint, const View& view) {
    const MarkStyle style = Prefs().dynamicSnapType == 0 ? MarkStyle::Star : MarkStyle::LargeSquare;
    if (hint.snapPoint) DrawMarker(view, style, xform_pnt(*hint.snapPoint, view.matrices.full));
    // Unlike the snap point, the corners are not transformed, so they must come in view
    // coordinates.
    if (hint.outline) DrawOutline(*hint.outline, Dashed::Yes);
}

}  // namespace

void PaintFeedback(Drawing& drawing) {
    // The stroke helpers draw into the current drawing, so it is set before anything is painted.
    const ScopedDrawing current(drawing);
    const Feedback feedback(drawing);
    const View view = CurrentView(drawing);
    const CursorState& cursor = Cursor(drawing);

    DrawConstructionLines(drawing);
    DrawReferenceMarker(drawing, view);
    // Construction lines and the reference marker stay visible when the mouse has left; the rest
    // needs a cursor.
    if (!cursor.shown) return;
    DrawDragFeedback(drawing, cursor.point);
    DrawPointerHint(drawing.Get<PointerHint>(), view);
    // The cross hairs stand at the grid point, while the drag above uses the fully snapped one.
    // Under angle snap the two can differ.
    if (!UsesArrowPointer()) DrawScreenCursor(drawing, cursor.raw);
}

bool UsesArrowPointer() { return Read_Ini_Bool("General", "ShowWinArrowCursor", false); }

void ShowSnapMarker(Drawing& drawing, Point point, std::string hint) {
    if (UsesArrowPointer() || !Flags(drawing).pointPrompt || Rubber(drawing).Mode() == DragMode::PlotDetail) return;
    // Replaces the whole hint, so an outline shown before disappears. Marker and text then have a
    // preference each.
    PointerHint& shown = drawing.Get<PointerHint>() = {.hideDelay = Prefs().dynamicSnapHideDelay};
    if (Prefs().dynamicSnap) shown.snapPoint = point;
    if (Prefs().dynamicSnapHint) shown.text = std::move(hint);
}

void ShowDetailHighlight(Drawing& drawing, const std::array<Point, 4>& corners, std::string description) {
    if (UsesArrowPointer() || !Prefs().detailHighlight || ShownInputField().visible) return;
    // The description is cut to 81 characters, and its delay is 10 seconds.
    drawing.Get<PointerHint>() = {
        .outline = corners, .text = description.substr(0, MaxDescription), .hideDelay = DescriptionHideDelay};
}

void DrawPickMarker(Drawing& drawing, Point at) {
    if (UsesArrowPointer()) return;
    const ScopedDrawing current(drawing);
    const double radius = PickMarkerRadius * CurrentView(drawing).pixelSize;
    // Two diagonal strokes, each from 2 pixels on one side of the point to 2 on the other, along
    // both axes.
    for (const Point arm : {Point{radius, radius}, Point{radius, -radius}}) dragRubLine(at - arm, at + arm);
}

}  // namespace zk
