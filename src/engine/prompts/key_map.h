// What a typed character means while a point is asked for. See docs/keys.md.
#pragma once

#include "engine/keys.h"

namespace zk {

bool StartsCoordinates(Key key);

// The quick command of a character, or Key::Snap. A key that has none stands for itself.
Key CommandOf(Key key);

}  // namespace zk
