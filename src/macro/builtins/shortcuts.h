// Small routines that macros and the program's interface share: messages of the second message file by number on the
// error or message line, a count, a switch with its message, a rubber line or a point marker drawn at once, and the
// clamp of a division count.
#pragma once

#include <cstdint>
#include <string_view>

#include "geometry/point.h"

namespace zk {

// Line n of the second message file, which is message -n.
void wrterr_msgno(int n);
void wrtmsg_msgno(int n);
// The count, with message -149 straight after it.
void wrterr_count(int n);
// Message -n (none for 0), with the text straight after it.
void wrterr_msgstr(int n, std::string_view text);
// After a store operation that failed: message -41.
void wrterr_addfail();
// Flips the lowest bit of the switch; writes message a when the switch is then on, b when it is off.
void toggle_msg(std::uint8_t& flag, int a, int b);

// In plan coordinates of the view, on the screen, in the current style with the pen as its colour.
void drawline_pipe(Point from, Point to, int pen);
// A marker at the point; with `plan`, in plan coordinates of the view, otherwise through the current view.
void drawmark_pipe(Point at, int pen, bool plan);

// What the 3D tools that make polygons or slabs make: (flag & 127) + 1, 1 polygons and 2 slabs.
void set_blockmode(std::uint8_t flag);

// Clamps a count of divisions to the drawing's least and 36; a least above 36 wins.
void clamp_nverts(int& count);

}  // namespace zk
