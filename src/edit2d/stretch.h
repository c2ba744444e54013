// Stretching what lies in an area, as the command does it.
#pragma once

#include "kernel/derived/transforms/stretch.h"

namespace zk {

// Of the layers that the user searches, those unlocked, under the selection mask. Returns how many entities changed,
// copies included.
int StretchAll(const StretchArea& area, Point by, bool andCopy);

}  // namespace zk
