// What a macro library sees of the program: the public header, and the program's names for its results and actions.
#pragma once

#include "macro/api/zandrik_api.h"

namespace zk {

// The results of Main that are not the number of a state.
enum class LibraryResult : int { Return = 0, Wait = 1, Again = 506, ReturnAndWait = -200 };
// The actions that Main is called with.
enum class LibraryAction : unsigned char { Enter = 0, Leave = 1, Input = 2, FrameSize = 3 };

}  // namespace zk
