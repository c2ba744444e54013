// The messages and labels of the arrows command.
#pragma once

#include "base/message.h"
#include "dims/settings/messages.h"

namespace zk::msg {
// Gives the arrows command its texts as constants fixed at compile time, so that code refers to a
// name and not to a bare number or string. A message pairs its number with one text, while a label
// pairs its number with three. Several messages are pieces of a longer line, so their colons and
// blanks are part of the layout.
inline constexpr Msg ArrowSizeIs{213, "Arrow size, as a factor of the text height: "};  // then the factor
inline constexpr Msg WithArrowSymbol{5401, "   Symbol: "};  // joined to the arrow size, before the symbol's name
inline constexpr Msg ClickArrowPoints{214, "Click the points of the arrow, from one end to the other."};
inline constexpr Msg EnterArrowFactor{215, "Enter the arrow size, as a factor of the text height: "};
inline constexpr Msg EnterArrowWeight{12731, "Enter the line weight of arrows: "};
inline constexpr Msg EnterArrowColour{12732, "Choose the colour of arrows."};
inline constexpr Msg ChooseArrowStyle{659, "Choose the shape of the arrowhead."};
inline constexpr Msg HeadAtStart{5425, "Arrowheads go at the first point of the polyline."};
inline constexpr Msg HeadAtEnd{5426, "Arrowheads go at the last point of the polyline."};
inline constexpr Msg ArrowOptionOn{5508, "The polyline option of arrows is on."};
inline constexpr Msg ArrowOptionOff{5509, "The polyline option of arrows is off."};
inline constexpr Msg ArrowsAsPolylines{5513, "Each arrow becomes one polyline that carries its head."};
inline constexpr Msg ArrowsAsLines{5514, "Each arrow is drawn as separate lines with its head."};
// With a size of 2.5 and a scale named 1:50, the joined line reads "Arrow size: 2.5   Drawing
// scale: 1:50". The three blanks that open the second piece are what keeps the size apart from it.
inline constexpr Msg ArrowScaleStart{5516, "Arrow size: "};      // joined to the size, then 5517 and the scale
inline constexpr Msg ArrowScaleEnd{5517, "   Drawing scale: "};  // after the arrow size, then the scale's name
inline constexpr Msg ClickArrowNextPoint{12733, "Click the next point of the arrow, or choose Exit to end it."};
}  // namespace zk::msg

namespace zk::lbl {
inline constexpr Label ArrowShape{271, "Style", "Arrow Style", "Choose the shape of the arrowhead"};
inline constexpr Label ArrowWeight{1372, "Weight", "Line Weight", "Set the line weight of arrows"};
inline constexpr Label ArrowColour{1373, "Colour", "Colour", "Set the colour of arrows"};
// HeadAtStart, HeadAtEnd and ArrowsAsPolylines exist in zk::msg too, so a caller has to keep the
// namespace in front of the name.
inline constexpr Label HeadAtStart{1470, "AtStart", "Head at Start", "Put the head at the first point"};
inline constexpr Label HeadAtEnd{1471, "AtEnd", "Head at End", "Put the head at the last point"};
inline constexpr Label ArrowOption{1492, "Option", "Polyline Option", "Switch the polyline option of arrows"};
inline constexpr Label ArrowsAsPolylines{1493, "Polyline", "As Polyline", "Make each arrow one polyline"};
}  // namespace zk::lbl
