// What is said about saved views.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg NoSuchView{23, "There is no saved view with that number."};

// Before and behind a view's name.
inline constexpr Msg ViewShownStart{-691, "Showing the view \""};
inline constexpr Msg ViewShownEnd{-692, "\"."};

inline constexpr Msg ViewNameTooLong{5251, "That name is too long. A view's name has at most 80 characters."};
inline constexpr Msg ViewNameEmpty{5252, "Give the view a name."};
inline constexpr Msg ViewNameBadChar{5253, "A view's name cannot hold any of \" * , / : ; < = > ? [ \\ ] |"};

}  // namespace zk::msg
