// The sizes of a door or window style that follow from others while the style is edited.
#pragma once

#include <string>
#include <string_view>

#include "arch/styles/arch_style.h"
#include "arch/styles/door_style.h"
#include "base/units/formats.h"

namespace zk {

class Drawing;

// The parts of a door or window, which all of its kinds have; none for a wall.
OpeningStyleRec* OpeningOf(ArchStyle& style);

// A leaf or sash that is a symbol sets the size of the opening, which the frame around it widens and heightens. The
// row of the key has just changed. True when the height changed.
bool FitOpeningToSymbol(ArchStyle& style, std::string_view key, Drawing& drawing);

// The height and width that the frame of a door leaves free, as "6'-8" x 2'-10"".
std::string FreeOpening(const TDoorStyleRec& door, const DistanceFormat& format);

}  // namespace zk
