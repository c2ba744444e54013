// The sink that makes pictures: it projects and clips what a drawer hands it, styles it, and emits strokes.
#pragma once

#include "kernel/model/pipe/pipe.h"

namespace zk {

// With overshoot, weight and line type. The line type is a number in the table of `drawing`.
void pipe_drawstyled(DrawPipe& pipe, Point from, Point to, const Matrix& xform, const PenStyle& pen, DrawMode mode,
                     Drawing& drawing);

// What pipe_drawstyled makes of a segment: no stroke, one stroke that it hands to pipe_emit as it stands, or more,
// which only it draws (pieces side by side, dashes, or a clip to a polygon).
struct StyledStroke {
    enum class Outcome { None, One, More };
    Outcome outcome = Outcome::None;
    Stroke stroke;  // of One
};
StyledStroke pipe_styledstroke(DrawPipe& pipe, Point from, Point to, const Matrix& xform, const PenStyle& pen,
                               DrawMode mode);

// One thin stroke in the pen's colour.
void pipe_drawseg(DrawPipe& pipe, Point from, Point to, const Matrix& xform, const PenStyle& pen, DrawMode mode);

void pipe_drawmark(DrawPipe& pipe, Point at, MarkStyle style, const Matrix& xform, const PenStyle& pen, DrawMode mode);
// Where pipe_drawmark puts the mark of a point; nothing where it puts none.
std::optional<Point> pipe_markpoint(const DrawPipe& pipe, Point at, const Matrix& xform, const PenStyle& pen);

// The most periods of a pattern that one line shows, around the middle of the window; beyond them it is solid.
int MostDashPeriods(const DrawPipe& pipe);

// Segments go to pipe_drawstyled or to pipe_drawseg, and marks to pipe_drawmark.
PipeSink& StyledSink();
PipeSink& UnstyledSink();

// The width on a plot of a line of some weight, in device units.
int PlotPenWidth(const DrawPipe& pipe, int weight);

// False when both ends lie beyond the same side of the window.
bool SegInWindow(Point from, Point to, const Box& window);

}  // namespace zk
