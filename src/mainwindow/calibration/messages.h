// The texts of the screen calibration.
#pragma once

#include "base/message.h"
#include "drawwindow/ui/messages.h"
#include "widgets/messages.h"  // the buttons

namespace zk::msg {

// Then CalibrationHowTo2, as one paragraph.
inline constexpr Msg CalibrationHowTo{4454, "Measure the two lines below with a ruler held against the screen, "};
// After CalibrationHowTo.
inline constexpr Msg CalibrationHowTo2{4455, "and type their lengths. Drawings can then be shown at their true size."};
inline constexpr Msg CalibrationUnits{4456, "Measured in"};
inline constexpr Msg CalibrationInches{4457, "&Inches"};
inline constexpr Msg CalibrationMillimetres{4458, "&Millimetres"};
inline constexpr Msg CalibrationHeight{4459, "&Vertical line:"};
inline constexpr Msg CalibrationWidth{4460, "&Horizontal line:"};

}  // namespace zk::msg
