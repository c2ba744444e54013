/*
 * Wraps message, drawing and setting calls that several callers need in one line. The message
 * routines share one lookup, which turns number n into message -n and 0 into no text, and then
 * write to the error or message line. The two drawing routines each open a pipe on the current
 * drawing, set its projection and draw one item. The last two read or change the current drawing's
 * variables.
 */
#include "macro/builtins/shortcuts.h"

#include <string>

#include "base/message.h"
#include "base/text/lines.h"
#include "display/output/picture_sink.h"
#include "kernel/model/views/view.h"
#include "kernel/records/drawing.h"
#include "kernel/records/solid_parts.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

constexpr int CountMessage = 149;
constexpr int AddFailedMessage = 41;
constexpr std::size_t ShortText = 255;

std::string SecondFileText(int n) { return n == 0 ? std::string() : GetMsg(Msg{-n, {}}); }

// Works on a copy, so the drawing's current style keeps its own colour.
PenStyle PenOf(Drawing& drawing, int pen) {
    PenStyle style = drawing.Vars().style;
    style.colour = pen;
    return style;
}

}  // namespace

void wrterr_msgno(int n) { wrterr(SecondFileText(n).substr(0, ShortText)); }
void wrtmsg_msgno(int n) { wrtmsg(SecondFileText(n).substr(0, ShortText)); }
void wrterr_count(int n) { wrterr(std::to_string(n) + SecondFileText(CountMessage)); }

void wrterr_msgstr(int n, std::string_view text) {
    wrterr((SecondFileText(n) + std::string(text)).substr(0, ShortText));
}

void wrterr_addfail() { wrterr_msgno(AddFailedMessage); }

void toggle_msg(std::uint8_t& flag, int a, int b) {
    // Flipped before the test, so the message tells the new state: 0 becomes 1 and writes a, 1
    // becomes 0 and writes b.
    flag ^= 1;
    wrterr_msgno(flag != 0 ? a : b);
}

void drawline_pipe(Point from, Point to, int pen) {
    Drawing& drawing = CurrentDrawing();
    DrawPipe pipe = pipe_draw(drawing);
    pipe.view.projection = ProjectionKind::Plan;
    pipe_drawseg(pipe, from, to, Matrix{}, PenOf(drawing, pen), DrawMode::Draw);
}

void drawmark_pipe(Point at, int pen, bool plan) {
    Drawing& drawing = CurrentDrawing();
    DrawPipe pipe = pipe_draw(drawing);
    Matrix matrix;
    if (plan) {
        pipe.view.projection = ProjectionKind::Plan;
    } else {
        // Outside plan the marker needs the view's own entity matrix; in plan the matrix stays as
        // constructed.
        matrix = pipe.view.matrices.entity;
    }
    pipe_drawmark(pipe, at, MarkStyle::Square, matrix, PenOf(drawing, pen), DrawMode::Draw);
}

void set_blockmode(std::uint8_t flag) {
    constexpr std::uint8_t FlagBits = 127;
    // The mask drops the top bit before 1 is added: 0 and 128 both give 1, and 129 gives 2.
    CurrentDrawing().Vars().slabs.family = PolyMode{(flag & FlagBits) + 1};
}

void clamp_nverts(int& count) {
    const int least = CurrentDrawing().Vars().model.minDivisions;
    if (count < least) {
        count = least;
    } else if (count > MaxPolygonVertices) {
        count = MaxPolygonVertices;
    }
}

}  // namespace zk
