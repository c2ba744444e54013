// The leader that takes the text of a dimension away from its line: up to nine points, from the terminator to the text.
#pragma once

#include "kernel/records/entity.h"

namespace zk {

inline constexpr int MostLeaderPoints = 9;

// The record of StateId::DimLeader.
struct DimLeaderArgs {
    TEntityRec dimension;     // the caller's, which gets the points; it need not be stored
    bool textsAdded = false;  // the texts are entities of their own, at the end of the leader
};

// While dimensions are made of loose entities, their texts are added at the end of a leader of two points or more.
void RegisterDimLeader();

}  // namespace zk
