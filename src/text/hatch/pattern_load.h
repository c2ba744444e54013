// The loading of the pattern that a command hatches with, which tells the user why it failed.
#pragma once

#include <string_view>

#include "kernel/records/drawing.h"

namespace zk {

// True when the drawing holds the whole pattern. Otherwise the error line says why: that it is nowhere to be found, or
// that the drawing has no room for it.
bool LoadPatternToHatch(Drawing& drawing, std::string_view name);

}  // namespace zk
