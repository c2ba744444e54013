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

// What pipe_styledstroke makes of each segment of one pen under one matrix, with what they share looked at once. There
// is none for a pipe that may clip a segment, nor for a plot or a copy for the clipboard.
class StyledStrokes {
public:
    // The matrix must outlive the result, and the pipe stay as it is while it is used.
    static std::optional<StyledStrokes> Of(DrawPipe& pipe, const Matrix& xform, const PenStyle& pen, DrawMode mode);

    StyledStroke StrokeOf(const Point& from, const Point& to) const;

private:
    StyledStrokes(const DrawPipe& pipe, const Matrix* entity, const Matrix* sheet, const PenStyle& pen)
        : pipe_(&pipe), entity_(entity), sheet_(sheet), pen_(pen) {}

    const DrawPipe* pipe_;
    const Matrix* entity_;  // null where the plain plan needs none
    const Matrix* sheet_;   // the same
    PenStyle pen_;
    StyledStroke::Outcome outcome_ = StyledStroke::Outcome::None;  // of every segment
    Stroke stroke_;                                                // of One, but for its ends
};

// The one stroke that pipe_drawstyled makes of each line of a plot whose pen draws it solid, with what the lines share
// looked at once. There is none for a pipe that may do more with a line: clip it, overshoot its ends, turn it in
// perspective, or put out nothing.
class PlotLineStrokes {
public:
    // The pipe and the matrix must outlive the result.
    static std::optional<PlotLineStrokes> Of(const DrawPipe& pipe, const Matrix& xform);

    // Whether the pen draws a line of this line type solid, as one stroke.
    bool IsSolid(int lineType) const;
    // The stroke of a solid line of this colour and weight; none where the colour filter leaves it out.
    std::optional<Stroke> StrokeOf(const LinePart& line, int colour, int weight) const;

private:
    PlotLineStrokes(const DrawPipe& pipe, const Matrix* entity) : pipe_(&pipe), entity_(entity) {}

    const DrawPipe* pipe_;
    const Matrix* entity_;  // null where the plain plan needs none
};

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
