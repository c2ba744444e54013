#pragma once

#include "base/message.h"

namespace zk::msg {
inline constexpr Msg TypeAlias{3167, "Type an alias, or ? for a list of them:"};
inline constexpr Msg AliasCallsItself{9640, "Nothing was played, because this alias ends up calling itself: "};
inline constexpr Msg NoCommandNumber{9641, "Nothing was played, because this is not the number of a command: "};

// The dialogs
inline constexpr Msg AliasList{5503, "Aliases"};
inline constexpr Msg AliasManager{3168, "Alias Manager"};
inline constexpr Msg AliasName{3169, "A&lias:"};
inline constexpr Msg AliasComment{3170, "Co&mment:"};
inline constexpr Msg AliasKeys{3171, "&Keys:"};
inline constexpr Msg AliasNeedsName{3172, "Give the alias a name, without square brackets."};
inline constexpr Msg AliasNeedsKeys{3173, "Type the keys that the alias is to play."};
inline constexpr Msg ReplaceAlias{3174, "There is an alias of that name already. Replace it?"};
inline constexpr Msg ReallyDeleteAlias{3175, "Delete the alias "};
inline constexpr Msg AddAlias{3176, "&Add"};
inline constexpr Msg DeleteAlias{3177, "&Delete"};
inline constexpr Msg CloseAliases{4494, "OK"};
}  // namespace zk::msg

namespace zk::lbl {
inline constexpr Label Aliases{1019, "Alias", "Alias", "Play a sequence of keys by its name"};
}  // namespace zk::lbl
