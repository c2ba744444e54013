// The names and file extensions of wall, door and window styles, and what purging them reports.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg DefaultWallStyle{4734, "Default wall", Msg::Data};
inline constexpr Msg DefaultDoorStyle{4735, "Default door", Msg::Data};
inline constexpr Msg DefaultWindowStyle{4736, "Default window", Msg::Data};
inline constexpr Msg UnnamedStyle{4799, "Unnamed", Msg::Data};

inline constexpr Msg WallStyleExtension{-1548, ".zkwall", Msg::Data};
inline constexpr Msg DoorStyleExtension{-1538, ".zkdoor", Msg::Data};
inline constexpr Msg WindowStyleExtension{-1541, ".zkwindow", Msg::Data};

inline constexpr Msg WallStylesPurged{5209, " unused wall styles were removed."};      // after their count
inline constexpr Msg DoorStylesPurged{5210, " unused door styles were removed."};      // after their count
inline constexpr Msg WindowStylesPurged{5211, " unused window styles were removed."};  // after their count

}  // namespace zk::msg
