// The entity record as a macro holds it: 578 bytes, a header common to all kinds and the part of its kind.
#pragma once

#include <array>
#include <cstddef>

#include "kernel/records/entity.h"

namespace zk {

inline constexpr std::size_t MacroEntitySize = 578;
using MacroEntityBytes = std::array<std::byte, MacroEntitySize>;

// Where the packed address of the stored entity lies, and the kind.
inline constexpr std::size_t MacroEntityAddressAt = 22;
inline constexpr std::size_t MacroEntityKindAt = 0;

enum class MacroExchange {
    Whole,        // header and kind part
    HeaderOnly,   // the kind has no part in the macro layout
    CountRefused  // the kind part counts more points than its array holds; only the header was taken
};

// Lays the macro record's fields over the program record, which holds the stored entity or a fresh one of its kind.
MacroExchange MacroToEntity(const MacroEntityBytes& macro, TEntityRec& ent);
// The whole macro record, zero-filled where the layout has nothing.
MacroEntityBytes EntityToMacro(const TEntityRec& ent, MacroExchange* exchanged = nullptr);

EntityKind MacroEntityKind(const MacroEntityBytes& macro);
lgl_addr MacroEntityAddress(const MacroEntityBytes& macro);

}  // namespace zk
