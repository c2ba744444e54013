// Erasing what a search finds. The entities of the last erase can wait on a hidden layer, to be brought back.
#pragma once

#include "kernel/model/search/mode.h"

namespace zk {

struct EraseOptions {
    bool fromScreen = true;
    bool report = true;  // on the error line
    // The first of each run from one layer gets an attribute named msg::ErasedFromLayer, with that layer's address.
    bool keepForRecall = true;
};

// Leaves locked layers alone, and returns how many went. What an earlier erase kept is gone in any case.
int EraseModeEntities(const TModeRec& mode, EraseOptions options = {});

}  // namespace zk
