// The built-ins that draw on the screen without storing entities (lines, polygons and the texts of the screen's
// cells), convert between the drawing and the window's pixels, work with the grid, and read or set the drawing-wide
// settings that macros need: the reference and rubber-band points, the paths, the text font, colour names and pens,
// the input style, the extents and the rectangles of the drawing area.
#pragma once

#include <span>

#include "geometry/point.h"
#include "kernel/model/pipe/draw_mode.h"
#include "macro/builtins/builtin_op.h"

namespace zk {

// Every operation of the family, for the op table.
std::span<const BuiltinOp> MacroScreenOps();

// The segments from point start to point end, counted from 1, and the one that closes them when asked; nothing when
// start is below 1 or end beyond the points. In plan: only x and y count.
void drawlines(int start, int end, bool closed, std::span<const Point> points, int colour, DrawMode mode);

// A rectangle of the window as macros know it: y counts down from the top.
struct WindowRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const WindowRect&) const = default;
};

// The drawing area of the current drawing's window: from (0, its height) to (its width, 0).
WindowRect ScreenSize();

// The paper of the print setup, and the part of it that the printer reaches, in drawing units and the same layout.
WindowRect PaperRect();
WindowRect PrintableRect();
WindowRect SymbolPaperRect();  // the drawing's sheet, for which frames and title blocks are drawn

}  // namespace zk
