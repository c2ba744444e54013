// The mask that chooses which layers the layer menu lists. It has one character for each of the first eight of a name,
// and "?" stands for any.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zk {

inline constexpr std::string_view AnyLayerName = "????????";

bool FitsLayerMask(std::string_view name, std::string_view mask);

// Nothing unless there is a "*" or a "?" among the first eight characters.
std::optional<std::string> LayerMaskFrom(std::string_view typed);

// The names that agree wherever the mask has no "?" are a group. Gives the mask of the neighbouring one.
enum class Towards : bool { Previous, Next };
std::optional<std::string> NextMaskGroup(std::span<const std::string> names, std::string_view mask, Towards towards);

// Says on the error line which layers of the current drawing are listed.
void ShowLayerMask();

}  // namespace zk
