// What the drawing store tells the user.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg DatabaseError{1175, "The drawing's data is faulty, so the command was stopped. Fault"};
inline constexpr Msg InOperation{1579, "in step"};  // after DatabaseError and its number, then the step
inline constexpr Msg DrawingFull{4584, "There is no room left in this drawing or on its disk. Nothing was added."};

inline constexpr Msg FileTooLarge{3188, "This file is too large to open."};
inline constexpr Msg FileMayBeDamaged{3189, "It may be damaged, or not a drawing at all."};
inline constexpr Msg LargestDrawingIs{5528, "A drawing holds at most "};  // then the size and Megabytes
inline constexpr Msg Megabytes{5529, " MB."};                             // after the size

}  // namespace zk::msg
