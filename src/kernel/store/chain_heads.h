// Where the chains begin that make up a drawing. The header page keeps them.
#pragma once

#include <array>
#include <cstdint>

#include "kernel/records/address.h"

namespace zk {

inline constexpr int SelectionSetCount = 16;
inline constexpr int SetSlotsPerBlock = 7;

#pragma pack(push, 1)
struct SymbolTableHead {
    ChainEnds symbols;
    ChainEnds layers;  // the layers inside symbols have a chain of their own
    std::int32_t count = 0;
};

struct SelectionSetHead {
    lgl_addr first;  // a chain of blocks that hold the members' addresses
    std::int32_t count = 0;
    lgl_addr last;
    std::int32_t filled = SetSlotsPerBlock;  // the slots of the last block that have been given out
};
#pragma pack(pop)

static_assert(sizeof(SymbolTableHead) == 36 && sizeof(SelectionSetHead) == 24);

struct ChainHeads {
    ChainEnds layers;
    ChainEnds systemAttributes;
    ChainEnds lineTypes;
    ChainEnds hatches;
    ChainEnds materials;
    SymbolTableHead symbolTable;
    std::array<SelectionSetHead, SelectionSetCount> sets{};

    // Blobs
    lgl_addr varTexts;
    lgl_addr objectDefaults;
    lgl_addr penStyles;
};

}  // namespace zk
