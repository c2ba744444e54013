// What the reference commands share with the commands above them: keeping text readable, the zero point of the
// drawing, and the "x" between factors.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg KeepTextReadableOn{5008, "Text is kept from turning upside down."};
inline constexpr Msg KeepTextReadableOff{5009, "Text may turn upside down."};
inline constexpr Msg PaperBy{1568, " x "};  // between two sizes or scales

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label KeepTextReadable{1381, "FixText", "Fix Text", "Keep text from turning upside down"};
inline constexpr Label AbsoluteZero{414, "AbsZero", "Absolute Zero", "Take the zero point of the drawing"};

}  // namespace zk::lbl
