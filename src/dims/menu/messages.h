// Texts of the dimension menu.
#pragma once

#include "base/message.h"

namespace zk::msg {
inline constexpr Msg ChooseDimensionKind{691, "Choose the kind of dimension."};
}  // namespace zk::msg

namespace zk::lbl {  // number, short caption, long caption, hint
inline constexpr Label Dimension{6, "Dimens", "Dimensions", "Add dimensions"};
}  // namespace zk::lbl
