// The numbers of a drawing's selection sets, and a place within one.
#pragma once

#include "kernel/records/address.h"

namespace zk {

// The user's named sets come first: SelectionSet{0} to SelectionSet{7}. The others belong to commands.
enum class SelectionSet {
    Highlight = 10,
    VoidHost = 12,
    Unused = 13,  // the entities that a command has marked with ent_setunused
    Exploded = 14,
    Picked = 14,  // the one entity that a pop-up menu or a link is about
    Scratch = 15,
};

// Where a walk over the members of a set stands.
struct SetIterator {
    lgl_addr block;
    int slot = 0;
};

}  // namespace zk
