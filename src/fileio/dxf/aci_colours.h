// The 255 index colours of DXF files, and the index nearest to any colour.
#pragma once

#include "base/rgb.h"

namespace zk {

inline constexpr int AciCount = 255;  // indices 1..255; 0 means "by block", 256 "by layer"

// The colour of index 1..255; other indices give white.
Rgb AciColour(int index);

// The index 1..255 whose colour is nearest by squared distance in RGB; of equal ones the lowest.
int NearestAci(Rgb colour);

}  // namespace zk
