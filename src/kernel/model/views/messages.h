// What is said about saved views.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg NoSuchView{23, "There is no saved view with that number."};

// Before and behind a view's name.
inline constexpr Msg ViewShownStart{-691, "Showing the view \""};
inline constexpr Msg ViewShownEnd{-692, "\"."};

// Around the angles of a view: its turn in plan, then its tilts about x and about y, in degrees. Short enough for
// the error line of a small window.
inline constexpr Msg ViewTurned{9540, "Turned "};
inline constexpr Msg ViewTiltedAboutX{9541, " degrees in plan, tilted "};
inline constexpr Msg ViewTiltedAboutY{9542, " about x and "};
inline constexpr Msg ViewAnglesEnd{9543, " about y."};

inline constexpr Msg ViewNameTooLong{5251, "That name is too long. A view's name has at most 80 characters."};
inline constexpr Msg ViewNameEmpty{5252, "Give the view a name."};
inline constexpr Msg ViewNameBadChar{5253, "A view's name cannot hold any of \" * , / : ; < = > ? [ \\ ] |"};

}  // namespace zk::msg
