// The texts of the property rows that every kind shares.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg ItemYes{4786, "Yes"};
inline constexpr Msg ItemNo{4785, "No"};
inline constexpr Msg EditButton{4796, "Edit..."};
inline constexpr Msg ArrowSymbolTitle{5380, "Symbol for the Arrowheads"};
inline constexpr Msg NoSavedView{9200, "< None >"};
inline constexpr Msg DropDownLengthsDiffer{9201, "Drop Down items differ in length. Check source code."};

}  // namespace zk::msg

namespace zk::lbl {

// The arrow styles of a polyline, from 0.
inline constexpr Label ArrowOpen{268, "Open", "Open", "Draw open arrowheads of two strokes"};
inline constexpr Label ArrowClosed{1132, "Closed", "Closed", "Draw closed, filled arrowheads"};
inline constexpr Label ArrowHalfRound{270, "Half", "Half Circle", "Draw half circles at the ends"};
inline constexpr Label ArrowRound{956, "Circle", "Circle", "Draw circles at the ends"};
inline constexpr Label ArrowTick{957, "Tick", "End Stroke", "Draw a short stroke across each end"};
inline constexpr Label ArrowSymbol{1469, "Symbol", "Symbol", "Put a symbol of your choice at each end"};

}  // namespace zk::lbl
