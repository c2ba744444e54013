// The texts of the entity menu.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg IdentifySubmenu{4579, "Identify"};
inline constexpr Msg OnLayer{4397, "Layer: "};
inline constexpr Msg InColour{4398, "Colour: "};
inline constexpr Msg TextFont{4399, "Font: "};
inline constexpr Msg TextSize{4400, "Size: "};
inline constexpr Msg TextAngle{4401, "Angle: "};
inline constexpr Msg TextWeight{4402, "Weight: "};
inline constexpr Msg TextSlant{4403, "Slant: "};
inline constexpr Msg TextAspect{4404, "Aspect: "};
inline constexpr Msg IdentifiedLineType{4405, "Line type: "};
inline constexpr Msg IdentifiedSpacing{4406, "Spacing: "};
inline constexpr Msg IdentifiedWeight{4407, "Weight: "};
inline constexpr Msg IdentifiedOvershoot{4408, "Overshoot: "};
inline constexpr Msg LinkedView{3695, "Linked View"};
inline constexpr Msg LinkedAddress{3696, "Web Address"};
inline constexpr Msg LinkedFile{3697, "Linked File"};
inline constexpr Msg FixedTextIs{5520, "Keeps its angle: "};
inline constexpr Msg ClippedIs{5519, "Clipped: "};
inline constexpr Msg ScaleDependentIs{5521, "Follows the plot scale: "};
inline constexpr Msg SwitchedOn{5058, "yes"};
inline constexpr Msg SwitchedOff{5059, "no"};
inline constexpr Msg NoEntityMenuForPlots{9990, "The menu of plot frames"};

}  // namespace zk::msg
