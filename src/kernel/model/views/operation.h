// The numbers by which a database error tells what was being done to a view.
#pragma once

#include "kernel/store/db_error.h"

namespace zk {

enum class ViewOperation {
    NewLayerBlock = 801,
    ReadLayerBlock = 803,
    AddLayer = 804,
    DropLayer = 805,
    ClearLayers = 806,
    GoTo = 807,
    Read = 808,
    Write = 809,
    New = 810,
    Delete = 811,
    Insert = 812,
    NewFromCurrent = 813,
    Require = 820,
};

inline void Begin(ViewOperation operation) { SetLastOperationCode(static_cast<int>(operation)); }

}  // namespace zk
