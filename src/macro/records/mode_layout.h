// The search mode as a macro holds it: 115 bytes, and after them the 36 points of its fence when it has one.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "kernel/model/search/mode.h"

namespace zk {

inline constexpr std::size_t MacroModeSize = 115;
inline constexpr std::size_t MacroFenceSize = 36 * 12;
inline constexpr std::size_t MacroFencePoints = 36;
inline constexpr std::size_t MacroModeFenceFlagAt = 71;

using MacroModeBytes = std::array<std::byte, MacroModeSize>;
using MacroFenceBytes = std::array<std::byte, MacroFenceSize>;

// Whether the 432 bytes of fence points follow the mode.
bool MacroModeHasFence(const MacroModeBytes& macro);

// A mode of the drawing whose walk and filters the macro record gives. The references that the record carries are
// never followed: the fence comes from the bytes after it. None when the record names a scan or a fence that does
// not exist.
std::optional<TModeRec> MacroToMode(const MacroModeBytes& macro, const MacroFenceBytes* fence, Drawing& drawing);
struct MacroModeImage {
    MacroModeBytes mode{};
    std::optional<MacroFenceBytes> fence;
};
MacroModeImage ModeToMacro(const TModeRec& mode);

}  // namespace zk
