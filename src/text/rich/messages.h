// The messages of the text editor.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg TextEditorHint{4811, "Ctrl+Enter or the middle mouse button confirms the text; Esc cancels it."};
// The button texts carry two parts in one string, a short label before the bar and a longer hint
// after it, so the bar must stay when the wording changes.
inline constexpr Msg BoldButton{4681, "B|Make the chosen letters bold"};
inline constexpr Msg ItalicButton{4682, "I|Make the chosen letters italic"};
inline constexpr Msg UnderlineButton{4683, "U|Underline the chosen letters"};
inline constexpr Msg OverlineButton{4684, "O|Draw a line over the chosen letters"};
inline constexpr Msg ColourButton{4685, "Colour|Choose the colour of the chosen letters"};
// These three name the places that RunAlignment offers, in its order of bottom, middle and top; in
// the text they are \A0;, \A1; and \A2;.
inline constexpr Msg RunAtBottom{4686, "Bottom"};
inline constexpr Msg RunAtCentre{4687, "Centre"};
inline constexpr Msg RunAtTop{4688, "Top"};
inline constexpr Msg AlignmentHint{4691, "Where letters smaller than their line stand in it"};
inline constexpr Msg HeightHint{4692, "The height of the chosen letters, as a distance"};
inline constexpr Msg FontHint{4693, "The font of the chosen letters"};
inline constexpr Msg SpellCheckButton{4733, "Spelling|Check the spelling of the text"};
// Each is followed by the least or the greatest height.
inline constexpr Msg HeightTooSmall{4713, "That height is too small. The smallest that this text allows is "};
// The closing blank belongs to the sentence, since the number follows it directly.
inline constexpr Msg HeightTooLarge{4714, "That height is too large. The largest that this text allows is "};

}  // namespace zk::msg
