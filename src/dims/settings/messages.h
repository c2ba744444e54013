// The messages and labels of the dimension settings menus, which the change command shares.
#pragma once

#include "base/message.h"
#include "dims/parts/messages.h"

namespace zk::msg {
// Message numbers and label numbers are counted apart. 706 is both TextAlongInside here and the
// label StartAutomatic below, and 700 is this message as well as a label of the style library, so
// a number means something only together with its type.
inline constexpr Msg ChooseDimSetting{700, "Choose a setting to change."};

// Each joined to the summary before it, on one line with its value after it
inline constexpr Msg WithTextGap{1320, "   Gap to the line: "};
// Opens a summary line, so it has no leading spaces; the ones after it start with three, which
// part them from the value before. With 2 and 3 the line reads "Extension line offset: 2
// Extension: 3".
inline constexpr Msg ExtensionOffsetIs{855, "Extension line offset: "};
inline constexpr Msg WithExtension{856, "   Extension: "};
inline constexpr Msg WithIncrement{857, "   Line spacing: "};
inline constexpr Msg WithOvershoot{1000, "   Overshoot: "};
inline constexpr Msg WithCentreMark{858, "   Centre mark: "};
// Opens the line on terminators. Of the two that can follow, the ratio concerns arrows and the
// weight concerns ticks.
inline constexpr Msg TerminatorSizeIs{12720, "Terminator size: "};
inline constexpr Msg WithArrowRatio{12721, "   Length to width: "};
inline constexpr Msg WithTickWeight{12722, "   Weight: "};
inline constexpr Msg SmallestAutoDistanceIs{1040, "Shortest distance dimensioned: "};
inline constexpr Msg WithAutoTolerance{1041, "   Distance from the fence: "};
// Worded as ExtensionOffsetIs is, but with the three leading spaces, so that it can follow another
// value where that one can only open a line.
inline constexpr Msg WithFirstExtension{12723, "   Extension line offset: "};

// These prompts end in a colon and a space because the typed answer stands right behind them; keep
// that space when rewording one.
inline constexpr Msg EnterDimTextSize{717, "Enter the height of dimension text: "};
inline constexpr Msg EnterDimTextWeight{12755, "Enter the line weight of dimension text: "};
inline constexpr Msg EnterDimTextGap{1319, "Enter the gap between the text and the dimension line: "};
inline constexpr Msg EnterExtensionOffset{719, "Enter the gap between a measured point and its extension line: "};
inline constexpr Msg EnterExtension{720, "Enter how far extension lines run past the dimension line: "};
inline constexpr Msg EnterIncrement{721, "Enter the spacing between stacked dimension lines: "};
// The overshoot lengthens the dimension line itself, not the extension lines. Between extension
// lines at 0 and 50, an overshoot of 2 draws it from -2 to 52.
inline constexpr Msg EnterOvershoot{999, "Enter how far the dimension line runs past the extension lines: "};
// The sign of the answer chooses the form of the mark, so neither zero nor a negative number may
// be refused as a bad size.
inline constexpr Msg EnterCentreMark{718,
                                     "Enter the size of the centre mark (0 for none, negative for centre lines): "};
inline constexpr Msg EnterPlusTolerance{1782, "Enter the plus tolerance: "};
inline constexpr Msg EnterMinusTolerance{1783, "Enter the minus tolerance: "};
// Both limits are typed as distances from the measured value, the lower one without a minus sign.
// For a measured 100, an upper 0.2 and a lower 0.1 give 100.2 and 99.9.
inline constexpr Msg EnterUpperLimit{1789, "Enter what the upper limit adds to the measured value: "};
inline constexpr Msg EnterLowerLimit{1790, "Enter what the lower limit takes from the measured value: "};
// The size is a factor and not a length: with text 2.5 high, 0.8 gives an arrow of 2. A change of
// text height therefore changes the terminators too, and a style file stores this number without
// any scaling.
inline constexpr Msg EnterArrowSize{715, "Enter the arrow size, as a factor of the text height: "};
inline constexpr Msg EnterTickSize{716, "Enter the tick size, as a factor of the text height: "};
inline constexpr Msg EnterDotSize{859, "Enter the dot size, as a factor of the text height: "};
// A ratio of 3 makes an arrowhead three times as long as it is wide, so one of length 3 is 1 wide.
inline constexpr Msg EnterArrowRatio{656, "Enter the length of arrowheads as a factor of their width: "};
inline constexpr Msg EnterTerminatorWeight{1243, "Enter the line weight of ticks: "};
inline constexpr Msg EnterSmallestAutoDistance{1035, "Enter the shortest distance that a run dimensions: "};
inline constexpr Msg EnterAutoTolerance{1037,
                                        "Enter how far from the fence a point may lie and still be dimensioned: "};
inline constexpr Msg EnterRoundingIncrement{2554, "Enter the increment to which dimensions are rounded: "};
// A colour is picked instead of typed behind the prompt, so this text and the next are whole
// sentences with no trailing space.
inline constexpr Msg EnterDimTextColour{12729, "Choose the colour of dimension text."};
inline constexpr Msg EnterTerminatorColour{12730, "Choose the colour of terminators."};
inline constexpr Msg ChooseRounding{2550, "Choose how dimensions round what they measure."};

// From here on, most messages come in pairs that tell the new state of a switch, one for each
// state. Each is a full sentence that must be true by itself, since the other of its pair is not
// shown with it.
inline constexpr Msg TextHorizontalInside{705, "Dimension text between the extension lines is horizontal."};
inline constexpr Msg TextAlongInside{706, "Dimension text between the extension lines runs along the dimension line."};
inline constexpr Msg TextHorizontalOutside{707, "Dimension text outside the extension lines is horizontal."};
inline constexpr Msg TextAlongOutside{708, "Dimension text outside the extension lines runs along the dimension line."};
inline constexpr Msg TextAboveLine{709, "Dimension text stands above the dimension line."};
inline constexpr Msg TextInLine{710, "Dimension text stands in a gap of the dimension line."};
inline constexpr Msg TextPlacedAutomatically{1159, "Dimension text that fits is placed without asking."};
inline constexpr Msg TextPlacedByHand{1160, "You place every dimension text yourself."};
// The stored switch has the opposite sense: suppressFirst and suppressSecond are true when the
// line is left out, so "Off" here goes with a true value there.
inline constexpr Msg FirstExtensionOff{701, "The first extension line is left out."};
inline constexpr Msg FirstExtensionOn{702, "The first extension line is drawn."};
inline constexpr Msg SecondExtensionOff{703, "The second extension line is left out."};
inline constexpr Msg SecondExtensionOn{704, "The second extension line is drawn."};
// With a line spacing of 10, fixed lines stand at 10, 20, 30 and so on, wherever the click falls
// between them.
inline constexpr Msg FixedSpacingOn{1050, "Dimension lines keep to multiples of the line spacing."};
inline constexpr Msg FixedSpacingOff{1051, "Dimension lines go where you click."};
inline constexpr Msg TolerancesOn{1784, "Dimensions show their tolerances."};
inline constexpr Msg TolerancesOff{1785, "Dimensions show no tolerances."};
inline constexpr Msg LimitsOn{1787, "Dimensions show their upper and lower limits."};
inline constexpr Msg LimitsOff{1788, "Dimensions show no limits."};
// With an increment of 0.5, a measured 12.3 becomes 12.5 rounded up, 12.5 rounded to the nearest
// and 12.0 rounded down. The labels of the three methods bear the same names in zk::lbl, so code
// that uses both namespaces has to qualify them.
inline constexpr Msg RoundUp{2551, "Dimensions round up."};
inline constexpr Msg RoundNearest{2552, "Dimensions round to the nearest increment."};
inline constexpr Msg RoundDown{2553, "Dimensions round down."};
// One message for each kind of terminator. A new kind needs its own here, a size prompt, a label,
// and a higher bound in LastOf() of the style files, which otherwise refuse it when read.
inline constexpr Msg ArrowTerminators{785, "Dimensions end in arrows."};
inline constexpr Msg TickTerminators{784, "Dimensions end in ticks."};
inline constexpr Msg DotTerminators{860, "Dimensions end in dots."};
inline constexpr Msg ArrowsFilled{4051, "Arrowheads are filled."};
inline constexpr Msg ArrowsOpen{4052, "Arrowheads are not filled."};
// For points at 0, 3 and 7, the baseline run shows 3 and 7, while the chain shows 3 and 4.
inline constexpr Msg BaselineRuns{1048, "Automatic dimensions all start from the first point."};
inline constexpr Msg ChainRuns{1049, "Automatic dimensions follow each other in a chain."};
// Taking only ends and markers, and passing markers by, are two switches of their own (markersOnly
// and ignoreMarkers), not two states of one, which is why each has a pair of messages.
inline constexpr Msg EndsAndMarkersOn{1042, "Automatic dimensions take only the ends of the run and the markers."};
inline constexpr Msg EndsAndMarkersOff{1043, "Automatic dimensions take every point that they find."};
inline constexpr Msg NoMarkersOn{1044, "Automatic dimensions pass markers by."};
inline constexpr Msg NoMarkersOff{1045, "Automatic dimensions take markers too."};
inline constexpr Msg AutoAllLayersOn{1046, "Automatic dimensions look on every layer."};
inline constexpr Msg AutoAllLayersOff{1047, "Automatic dimensions look on the current layer only."};
// An opening 1 wide with its middle at 3 gives two points, 2.5 and 3.5, when both jambs are taken,
// and the single point 3 otherwise.
inline constexpr Msg OpeningEdgesOn{5278, "Automatic dimensions take both jambs of doors and windows."};
inline constexpr Msg OpeningEdgesOff{5279, "Automatic dimensions take the middle of doors and windows."};
inline constexpr Msg StartAutomaticOn{1892, "Linear dimensions begin with an automatic run."};
inline constexpr Msg StartAutomaticOff{1893, "Linear dimensions begin with the first point."};
}  // namespace zk::msg

namespace zk::lbl {
// A label holds its number, a short word, a longer name and a line of help. The short words in
// this list have at most eight characters, hence cut ones such as "Toleranc" and "AutoFrst"; keep
// new ones within that.
inline constexpr Label DimTextSize{306, "Size", "Text Size", "Set the height of dimension text"};
inline constexpr Label DimTextWeight{12724, "Weight", "Text Weight", "Set the line weight of dimension text"};
inline constexpr Label DimHorizontalInside{299, "HorzIn", "Horizontal In", "Keep text between the lines horizontal"};
inline constexpr Label DimHorizontalOutside{300, "HorzOut", "Horizontal Out", "Keep text outside the lines horizontal"};
inline constexpr Label DimTextAbove{301, "Above", "Text Above", "Put the text above the dimension line"};
inline constexpr Label DimTextGap{1424, "Gap", "Text Gap", "Set the gap between text and line"};
inline constexpr Label PlaceTextItself{12756, "AutoText", "Place Text", "Place text that fits without asking"};
inline constexpr Label DimTextColour{12725, "Colour", "Text Colour", "Set the colour of dimension text"};

inline constexpr Label FirstExtension{297, "Ext1", "Extension 1", "Draw or leave out the first extension line"};
inline constexpr Label SecondExtension{298, "Ext2", "Extension 2", "Draw or leave out the second extension line"};
inline constexpr Label ExtensionOffset{12726, "Offset", "Offset", "Set the gap at the measured points"};
inline constexpr Label Extension{309, "Extend", "Extension", "Set how far extension lines run past"};
inline constexpr Label DimLineSpacing{310, "Spacing", "Line Spacing", "Set the spacing of stacked dimension lines"};
inline constexpr Label Overshoot{431, "Overrun", "Overshoot", "Set how far the dimension line runs past"};
inline constexpr Label DimCentreMark{307, "Centre", "Centre Mark", "Set the size of centre marks"};
inline constexpr Label FixedSpacing{458, "Fixed", "Fixed Spacing", "Keep dimension lines to the line spacing"};
inline constexpr Label DinStandard{403, "DIN", "DIN Standard", "Draw dimensions to the DIN standard"};
inline constexpr Label Rounding{944, "Rounding", "Rounding", "Set how measured values are rounded"};
// Limits and tolerances are separate switches, showLimits and show, so turning one on does not by
// itself say anything about the other.
inline constexpr Label Limits{303, "Limits", "Limits", "Show upper and lower limits"};
inline constexpr Label Tolerances{302, "Toleranc", "Tolerances", "Show plus and minus tolerances"};
inline constexpr Label PlusTolerance{311, "Plus", "Plus Tolerance", "Set the plus tolerance"};
inline constexpr Label MinusTolerance{312, "Minus", "Minus Tolerance", "Set the minus tolerance"};
inline constexpr Label UpperLimit{673, "Upper", "Upper Limit", "Set what the upper limit adds"};
inline constexpr Label LowerLimit{674, "Lower", "Lower Limit", "Set what the lower limit takes away"};
inline constexpr Label RoundValues{945, "Round", "Round Values", "Round measured values to an increment"};
inline constexpr Label RoundUp{946, "Up", "Round Up", "Round measured values up"};
inline constexpr Label RoundNearest{947, "Nearest", "Round Nearest", "Round measured values to the nearest step"};
inline constexpr Label RoundDown{948, "Down", "Round Down", "Round measured values down"};
// The drawing keeps two increments, one for metric and one for imperial units, and the style files
// use the one that suits the units in force.
inline constexpr Label RoundingIncrement{949, "Step", "Increment", "Set the increment of rounding"};

inline constexpr Label ArrowEnds{1221, "Arrow", "Arrows", "End dimension lines in arrows"};
inline constexpr Label TickEnds{330, "Tick", "Ticks", "End dimension lines in ticks"};
inline constexpr Label DotEnds{372, "Dot", "Dots", "End dimension lines in dots"};
// Its short word is the same as that of DimTextSize, as "Weight" and "Colour" also occur for both
// text and terminators. Only the number and the constant tell them apart, so do not look a label
// up by its word.
inline constexpr Label TerminatorSize{87, "Size", "Size", "Set the size as a factor of the text height"};
inline constexpr Label ArrowRatio{272, "Ratio", "Arrow Ratio", "Set the length of arrowheads to their width"};
inline constexpr Label TickWeight{12727, "Weight", "Tick Weight", "Set the line weight of ticks"};
// One switch covers arrowheads and dots alike, though the messages that report it speak of
// arrowheads.
inline constexpr Label FilledArrows{1126, "Filled", "Filled", "Fill arrowheads and dots"};
inline constexpr Label TerminatorColour{12728, "Colour", "Colour", "Set the colour of terminators"};

inline constexpr Label EndsAndMarkers{455, "Markers", "Ends and Markers", "Take only the ends and the markers"};
inline constexpr Label NoMarkers{457, "NoMarker", "No Markers", "Pass markers by"};
inline constexpr Label OpeningEdges{1461, "Jambs", "Both Jambs", "Take both jambs of doors and windows"};
inline constexpr Label SmallestAutoDistance{453, "Shortest", "Shortest", "Set the shortest distance dimensioned"};
inline constexpr Label AutoTolerance{454, "Near", "Near Fence", "Set how far from the fence points may lie"};
inline constexpr Label AutoAllLayers{473, "AllLayer", "All Layers", "Look for points on every layer"};
inline constexpr Label StartAutomatic{706, "AutoFrst", "Start Automatic", "Begin linear dimensions with a run"};
}  // namespace zk::lbl
