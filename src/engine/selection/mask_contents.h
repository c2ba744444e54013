// What a selection mask can hold, and how that is put into words.
#pragma once

#include <span>
#include <string>

#include "base/message.h"
#include "kernel/model/search/filter.h"

namespace zk {

inline constexpr int LastMaskColour = TEntityFilterRec::StandardColours - 1;  // they count from 1
inline constexpr int NoExtraColour = -1;

struct MaskKind {
    EntityKind kind;
    Label label;
};

// The kinds that the user can choose, all of them and by the pages of the menu.
std::span<const MaskKind> MaskKinds();
inline constexpr std::size_t MaskKindPageCount = 3;
std::span<const MaskKind> MaskKindPage(std::size_t page);

// Switches off the tests that would let nothing through. The mask is active while a test is left.
void NormalizeFilter(TEntityFilterRec& mask);

// For hints: a heading, and a line for each item.
std::string ListKinds(const TEntityFilterRec& mask);
std::string ListColours(const TEntityFilterRec& mask);
std::string ListLineType(const TEntityFilterRec& mask);
std::string ListWeight(const TEntityFilterRec& mask);

// On the error line.
void ShowMaskSummary(const TEntityFilterRec& mask);

}  // namespace zk
