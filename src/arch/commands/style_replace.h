// Giving the walls, doors or windows of one style another style, or entities of one material another material.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kernel/model/search/mode.h"
#include "kernel/records/drawing.h"

namespace zk {

enum class ReplaceKind { Walls, Doors, Windows, Materials };

struct StyleReplacement {
    ReplaceKind kind = ReplaceKind::Walls;
    std::string find;     // AnyName() finds every one
    std::string replace;  // never AnyName() once the user has confirmed it
};

// The record of StateId::SearchReplace. Without a kind the user chooses one.
struct StyleReplaceArgs {
    std::optional<ReplaceKind> kind;
};

// The entry of both lists that stands for every name.
std::string AnyName();

// That entry first, then the names of the drawing's styles of the kind, or of its materials, in order.
std::vector<std::string> ReplaceableNames(Drawing& drawing, ReplaceKind kind);

// Over what the search finds on unlocked layers. Returns how many entities were changed.
int ReplaceInSelection(const TModeRec& search, const StyleReplacement& replacement);

void RegisterStyleReplace();

}  // namespace zk
