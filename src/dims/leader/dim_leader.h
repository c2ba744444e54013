// The leader that takes the text of a dimension away from its line: up to nine points, from the terminator to the text.
#pragma once

#include "dims/parts/dim_texts.h"
#include "kernel/records/entity.h"

namespace zk {

inline constexpr int MostLeaderPoints = 9;

// The record of StateId::DimLeader: the caller's dimension, which need not be stored, and what its text says. The
// leader's points go into the dimension.
struct DimLeaderArgs {
    TEntityRec dimension;
    DimTextChoice text;
    bool lettered = false;  // the text was written as loose text entities at the leader's end
};

// Where dimensions are made of loose entities, the state letters the text at the end of the leader itself, once it
// has two points, as the dimension would draw it there; the caller stores the lines and terminators only.
void RegisterDimLeader();

}  // namespace zk
