// The files of the four lists of presets, and why a list refuses an entry.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg ScaleListFile{526, "ZdrkWin.scl", Msg::Data};
inline constexpr Msg AngleListFile{804, "ZdrkWin.ang", Msg::Data};
inline constexpr Msg DistanceListFile{805, "ZdrkWin.dis", Msg::Data};
inline constexpr Msg NumberListFile{865, "ZdrkWin.dec", Msg::Data};

inline constexpr Msg ScaleListFull{832, "The list already holds 18 scales. Delete one first."};
inline constexpr Msg AngleListFull{817, "The list already holds 18 angles. Delete one first."};
inline constexpr Msg ValueListFull{822, "The list already holds 18 values. Delete one first."};
inline constexpr Msg ScaleNotPositive{1627, "A scale must be greater than zero. The list was not changed."};

}  // namespace zk::msg
