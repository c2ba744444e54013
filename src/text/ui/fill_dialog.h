// The dialog that edits how closed entities are filled: with a colour, a brush pattern over a colour, or an image.
#pragma once

#include "kernel/model/fills/fill.h"

namespace zk {

// True when the user confirmed; the settings are then the edited ones. Otherwise they are left as they were.
bool ShowFillDialog(TFillRec& fill);

}  // namespace zk
