// The texts of the display menu.
#pragma once

#include "base/message.h"

namespace zk::msg {

// These texts are constexpr because the table of switches in display_switches.cpp is constexpr too
// and holds them by name. The pairs that follow are its nowOn and nowOff texts, and each describes
// the state after the flip.
inline constexpr Msg ChooseDisplaySetting{1024, "Choose what to show or hide."};
inline constexpr Msg TextShown{1342, "Text is shown."};
inline constexpr Msg TextHidden{1343, "Text is hidden."};
inline constexpr Msg DimensionsShown{1344, "Dimensions are shown."};
inline constexpr Msg DimensionsHidden{1345, "Dimensions are hidden."};
inline constexpr Msg HatchesShown{1346, "Hatching is shown."};
inline constexpr Msg HatchesHidden{1347, "Hatching is hidden."};
// Switching weights off hides no line, so the second text tells how the lines look instead. The
// same goes for line types and overshoot below.
inline constexpr Msg WeightsShown{668, "Line weights are shown."};
inline constexpr Msg WeightsHidden{669, "All lines are shown thin."};
inline constexpr Msg LineTypesShown{208, "Line types are shown."};
inline constexpr Msg LineTypesHidden{209, "All lines are shown solid."};
inline constexpr Msg OvershootShown{960, "Lines overshoot their ends."};
inline constexpr Msg OvershootHidden{961, "Lines stop at their ends."};
inline constexpr Msg InsertionPointsShown{1428, "The insertion points of symbols are shown."};
inline constexpr Msg InsertionPointsHidden{1429, "The insertion points of symbols are hidden."};
// The two texts are not exact opposites: on shows just the attributes that are visible in
// themselves, while off hides all of them.
inline constexpr Msg AttributesShown{1569, "Visible attributes are shown."};
inline constexpr Msg AttributesHidden{1570, "All attributes are hidden."};
inline constexpr Msg CentreMarksShown{1472, "The centres of curves are marked."};
inline constexpr Msg CentreMarksHidden{1473, "The centres of curves are not marked."};
// The row of this switch needs DisplayVars::dimensions, so the menu offers it only while
// dimensions are shown.
inline constexpr Msg DimensionPointsShown{1631, "The points that define dimensions are marked."};
inline constexpr Msg DimensionPointsHidden{1632, "The points that define dimensions are not marked."};
// This switch depends on hatches being shown, not on the general overshoot switch. Its off text
// says never, whatever that other switch is set to.
inline constexpr Msg HatchOvershootOn{4629, "Hatch lines overshoot like other lines."};
inline constexpr Msg HatchOvershootOff{4630, "Hatch lines never overshoot."};
// Fills and images have separate settings but share the test MayShowFill, so either switch redraws
// the same set of entities.
inline constexpr Msg FillsShown{3473, "Fills are shown."};
inline constexpr Msg FillsHidden{3474, "Fills are hidden."};
inline constexpr Msg ImagesShown{3475, "Images are shown."};
inline constexpr Msg ImagesHidden{3476, "Images are hidden."};

// "Smaller" refers to the height that the next prompt asks for, so the two texts belong together.
inline constexpr Msg AboutSmallText{761, "Smaller text is drawn as a box."};
// The limits 0 and 10 are part of the text, so whoever changes the accepted range has to change
// them here too.
inline constexpr Msg SmallTextPrompt{762, "Height of the smallest text, from 0 to 10 pixels:"};
// By this text, 20 is not a fixed colour for the boxes: with it, the box of a red text is red.
inline constexpr Msg AboutBoxColour{759, "Colour number 20 gives each box the colour of its text."};
inline constexpr Msg BoxColourPrompt{760, "Choose the colour of the boxes that stand for small text."};
inline constexpr Msg AboutSmallSymbols{1257, "Smaller symbols are drawn as a box."};
inline constexpr Msg SmallSymbolPrompt{1258, "Size of the smallest symbol, in pixels:"};
inline constexpr Msg DivisionFactorPrompt{1055, "Smoothness of curves, where 1 is normal:"};
// Zero is refused as well as negative numbers, so this text must not be softened to "not
// negative".
inline constexpr Msg DivisionFactorNotPositive{1056, "The smoothness must be greater than zero."};
inline constexpr Msg ChooseDisplayListOption{1052, "Choose an option of the display list."};

// The three answers below have namesakes in zk::lbl, where they are menu labels. Write msg:: or
// lbl:: in front, since a using directive for both namespaces would make the bare names ambiguous.
inline constexpr Msg ChooseLayerOrder{1772, "Choose when the current layer is drawn."};
inline constexpr Msg CurrentLayerFirst{1773, "The current layer is drawn first."};
inline constexpr Msg CurrentLayerLast{1774, "The current layer is drawn last."};
inline constexpr Msg CurrentLayerInPlace{1775, "The current layer is drawn in its place among the others."};

}  // namespace zk::msg

namespace zk::lbl {

// A label holds a short name, a title and an explanation. No short name here is longer than eight
// characters, which is why words are cut, as in "ShowHtch" and "ShowDims".
inline constexpr Label ShowText{20, "ShowText", "Show Text", "Show or hide all text"};
inline constexpr Label ShowDimensions{441, "ShowDims", "Show Dimensions", "Show or hide all dimensions"};
inline constexpr Label ShowHatches{577, "ShowHtch", "Show Hatching", "Show or hide all hatching"};
inline constexpr Label ShowWeights{280, "ShowWgt", "Show Weights", "Show lines with their weights"};
inline constexpr Label ShowLineTypes{81, "LineType", "Show Line Types", "Show lines with their line types"};
inline constexpr Label ShowInsertionPoints{564, "ShowIns", "Insertion Points", "Mark the insertion points of symbols"};
inline constexpr Label ShowAttributes{640, "ShowAttr", "Show Attributes", "Show or hide the visible attributes"};
// The explanation names three kinds of curve, but the test behind the switch, HasCentre, lets
// polylines pass as well.
inline constexpr Label ShowCentreMarks{512, "Centres", "Centre Marks",
                                       "Mark the centres of arcs, circles and ellipses"};
inline constexpr Label ShowDimensionPoints{660, "DimPnts", "Dimension Points",
                                           "Mark the points that define dimensions"};
inline constexpr Label HatchOvershoot{1234, "HtchOver", "Hatch Overshoot", "Let hatch lines overshoot too"};
inline constexpr Label ShowFills{1093, "ShowFill", "Show Fills", "Show or hide all fills"};
inline constexpr Label ShowImages{1094, "ShowImgs", "Show Images", "Show or hide all images"};

inline constexpr Label SmallText{322, "SmallTxt", "Small Text", "Set the size below which text is drawn as a box"};
inline constexpr Label BoxColour{321, "BoxColr", "Box Colour", "Choose the colour of the boxes of small text"};
inline constexpr Label SmallSymbols{595, "SmallSym", "Small Symbols", "Set the size below which a symbol is a box"};
inline constexpr Label DivisionFactor{566, "Smooth", "Smoothness", "Set how smoothly curves are drawn"};
inline constexpr Label DisplayList{565, "DispList", "Display List",
                                   "Set up the memory from which the screen is redrawn"};
// Unlike its neighbours, this entry is worded as a question about the display list, not as a
// setting.
inline constexpr Label DisplayListSize{684, "Size", "Size", "Tell how much the display list holds"};
inline constexpr Label DoublePrecision{1402, "Precise", "Precise", "Use more memory, and stay exact at high zoom"};

inline constexpr Label LayerOrder{676, "LyrOrder", "Layer Order", "Choose when the current layer is drawn"};
// What is drawn first ends up under whatever is drawn later, so "First" means at the bottom and
// "Last" means on top.
inline constexpr Label CurrentLayerFirst{677, "First", "First", "Draw the current layer under the others"};
inline constexpr Label CurrentLayerLast{678, "Last", "Last", "Draw the current layer over the others"};
inline constexpr Label CurrentLayerInPlace{679, "InOrder", "In Order", "Draw all layers in their order"};

}  // namespace zk::lbl
