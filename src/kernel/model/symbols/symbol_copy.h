// Copying symbols from one drawing to another, where they are matched by name. A symbol that is replaced keeps its
// address, so its references show the new content. The journal keeps the definition that a copy replaces, and the
// symbols that such a copy adds, so that an undo puts back what the drawing held; the copies themselves are not
// journalled, nor is a copy that only adds.
//
// A copy that would leave symbols containing each other is refused before anything has changed. One that runs out of
// room stops there.
#pragma once

#include <optional>
#include <string_view>

#include "kernel/model/search/mode.h"
#include "kernel/records/symbol.h"

namespace zk {

// Which of the symbols that a symbol uses, at any depth, are copied with it.
enum class Nested { None, Missing, All };

// What becomes of the attributes of a symbol that is replaced.
enum class OldAttributes : bool { Keep, Clear };

[[nodiscard]] std::optional<TSymbolRec> CopySymbolToDrawing(const TSymbolRec& source, Drawing& target,
                                                            Nested nested = Nested::Missing,
                                                            OldAttributes old = OldAttributes::Clear);

// Every symbol of the source that the target lacks, but the one at `besides`, whose entities are copied instead of it;
// afterwards these alone are marked as used there. The answer is how many they were, or nothing after a failure.
[[nodiscard]] std::optional<int> CopyMissingSymbols(Drawing& source, Drawing& target, lgl_addr besides = {});

enum class Redefine : bool { No, Yes };

// The symbols that are marked as used, or that the mode's entities use.
[[nodiscard]] bool CopyUsedSymbols(Drawing& source, Drawing& target, Redefine redefine);
[[nodiscard]] bool CopySymbolsOfMode(const TModeRec& mode, Drawing& target, Redefine redefine);

// Likewise for those that the target lacks, leaving all marks alone.
[[nodiscard]] bool CopyMissingSymbolsOfMode(const TModeRec& mode, Drawing& target);

// Appends the entities and attributes of one record to another, and takes over its extents. The caller writes it back.
[[nodiscard]] bool CopySymbolContents(const TSymbolRec& source, TSymbolRec& target);

// Puts the entities and attributes of a symbol, of any drawing, in the place of those of another, which keeps its
// address and its name; a copy is made whole beside it first, so that a full drawing keeps it as it was. The caller
// writes it back.
[[nodiscard]] bool ReplaceSymbolContents(TSymbolRec& symbol, const TSymbolRec& source);

// Empties the symbol of that name, if there is one, for the caller to fill: the journal keeps what it held.
std::optional<TSymbolRec> ClearSymbolForRedefinition(Drawing& drawing, std::string_view name, OldAttributes old);

// Binds by name those references inside symbols that have no symbol yet.
void RelinkSymbolReferences(Drawing& drawing);

}  // namespace zk
