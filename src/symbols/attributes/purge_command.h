// The record of StateId::PurgeSymbols.
#pragma once

namespace zk {

struct PurgeSymbolsArgs {
    bool report = true;  // ask first, and say how many were deleted
};

}  // namespace zk
