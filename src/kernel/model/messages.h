// What several parts of the kernel tell the user.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg LayerLocked{2468, "That layer is locked. Nothing was changed."};
inline constexpr Msg AddFailed{-41, "There is no room to add that to the drawing."};

inline constexpr Msg ErasedOne{98, "Erased: "};  // before the name of its kind
inline constexpr Msg Erased{302, " erased."};    // behind a count or a name
inline constexpr Msg ErasedFromLayer{166, "*ERASEDFROM", Msg::Data};

// After the name of a file.
inline constexpr Msg ExistsAlready{4565, " exists already."};
inline constexpr Msg OverwriteIt{4512, "Do you want to replace it?"};

}  // namespace zk::msg
