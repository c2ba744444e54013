// The dialog in which the user says what to replace, and by what.
#pragma once

#include "arch/commands/style_replace.h"

namespace zk {

enum class KindFixed : bool { No, Yes };

// True when it was confirmed, or else when the replacement it was given was complete already.
bool RunStyleReplaceDialog(Drawing& drawing, StyleReplacement& replacement, KindFixed fixed);

}  // namespace zk
