// Switches that change how the database treats layers. Turn one on with an Override, so that it cannot stay on.
#pragma once

namespace zk {

struct DatabaseSwitches {
    bool lockOverride = false;  // every layer counts as unlocked
    bool bulk = false;          // likewise, and writing an entity leaves its layer's extents and changed flag alone
    bool workLayers = false;    // workspace layers may be written to layer files and read from them
    bool widenExtents = true;   // added and rewritten entities widen the extents of their layer
};

inline DatabaseSwitches& Switches() {
    static DatabaseSwitches switches;
    return switches;
}

// A drawing's slot. While it is on, reading mends no matrix and DbNextLayer closes no group.
struct RepairSuspension {
    bool on = false;
};

}  // namespace zk
