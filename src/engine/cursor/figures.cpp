/*
 * Supplies the strokes for the rubber band, the drags and the cursor, taking colour and pixel size
 * from the current drawing. Arrows and solid outlines are made of dragRubLine; dashed outlines go
 * through a drawing pipe that handles line types.
 */
#include "engine/cursor/figures.h"

#include "display/lines.h"
#include "display/output/picture_sink.h"
#include "engine/cursor/drag.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

constexpr double HeadLength = 15;  // pixels, as are the next two
constexpr double HeadHalfWidth = 5;
constexpr double DashPeriod = 16;
constexpr int DashedLineType = 4;

void DrawDashedLine(Point from, Point to) {
    Drawing& drawing = CurrentDrawing();
    DrawPipe pipe = pipe_initdrag(drawing, static_cast<int>(DragMode::SelectionBox));
    pipe.lineTypesOn = true;
    const PenStyle pen{.colour = drawing.Vars().style.colour,
                       .lineType = DashedLineType,
                       .spacing = DashPeriod * CurrentView(drawing).pixelSize};
    pipe_drawstyled(pipe, from, to, Matrix{}, pen, DrawMode::Drag, drawing);
}

}  // namespace

void dragRubLine(Point from, Point to) {
    DrawLineSeg(CurrentDrawing().Vars().style.colour, 1, DrawMode::Drag, from, to);
}

void DrawArrowLine(Point from, Point to) {
    // An arrow without length has no direction for its head.
    if (samepnt2(from, to, Fuzz)) return;
    const double pixel = CurrentView(CurrentDrawing()).pixelSize;
    dragRubLine(from, to);
    for (const double side : {-HeadHalfWidth, HeadHalfWidth}) {
        // Turned towards the start, the strokes begin 15 pixels behind the tip and 5 to either
        // side, and meet there.
        dragRubLine(to + Turned({HeadLength, side}, angle(to, from)) * pixel, to);
    }
}

Quad BoxBetween(Point from, Point to, double angle) {
    // The size is signed, so the diagonal may run any way. From (0,0) to (4,3) at angle 0, the
    // corners are (0,0), (4,0), (4,3) and (0,3).
    const Point size = Turned(to - from, -angle);
    return {from, from + Turned({size.x, 0}, angle), to, from + Turned({0, size.y}, angle)};
}

void DrawOutline(std::span<const Point> corners, Dashed dashed) {
    const auto line = dashed == Dashed::Yes ? DrawDashedLine : dragRubLine;
    // The modulo closes the figure: with four corners, the last line runs from corner 3 to corner
    // 0.
    for (std::size_t i = 0; i < corners.size(); ++i) line(corners[i], corners[(i + 1) % corners.size()]);
}

}  // namespace zk
