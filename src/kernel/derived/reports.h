// Values in words, as the drawing at hand would show them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/records/drawing.h"

namespace zk {

// "Radius: 2'-6"." on the error line.
void WrtErrDistance(std::string_view text, double distance, Drawing& drawing = CurrentDrawing());

// The palette's name for a colour, without the blanks that pad it to a label.
std::string GetColorNameStr(std::int32_t colour);

}  // namespace zk
