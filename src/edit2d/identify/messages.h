// The messages and labels of the identify tool, its information lines and the surface area tool.
#pragma once

#include "base/message.h"
#include "dims/measures/messages.h"  // areas and their units
#include "engine/menu/messages.h"    // the view
#include "text/hatch/messages.h"
#include "tools2d/polylines/messages.h"  // the perimeter

namespace zk::msg {

// Identify: the prompts, and what each key has made current. These end with a full stop.
inline constexpr Msg IdentifyWhat{580, "Select the entity to identify."};
inline constexpr Msg IdentifyNext{581, "Press a key to take that property, or select the next entity."};
// The texts that end in a space are opening words, with the value joined directly behind them.
// Dropping the space would run the two together.
inline constexpr Msg LayerTakenIs{906, "The current layer is "};
inline constexpr Msg ColourTakenIs{907, "The colour is "};
inline constexpr Msg LineTypeTakenIs{908, "The line type is "};
inline constexpr Msg LineSpacingIs{909, "The line spacing is "};
inline constexpr Msg WeightIs{910, "The line weight is "};
inline constexpr Msg OvershootIs{964, "The overshoot is "};
inline constexpr Msg BaseZIs{911, "The Z base is "};
inline constexpr Msg HeightZIs{912, "The Z height is "};
inline constexpr Msg ScreenLineTypeIs{5021, "The screen line type is "};
inline constexpr Msg ScreenSpacingIs{5022, "The screen line spacing is "};
inline constexpr Msg TextFontIs{1509, "The text font is "};
inline constexpr Msg TextSizeNowIs{994, "The text size is "};
inline constexpr Msg TextAngleIs{995, "The text angle is "};
inline constexpr Msg TextObjectAngleIs{5116, "The angle of text objects is "};
inline constexpr Msg TextWeightIs{996, "The text weight is "};
inline constexpr Msg TextSlantIs{997, "The text slant is "};
inline constexpr Msg TextAspectIs{998, "The width factor of text is "};
// AdoptArchStyle appends the style name to this or one of the next two, so a style named Brick
// reads "The current wall style is Brick".
inline constexpr Msg WallStyleTakenIs{-1717, "The current wall style is "};
inline constexpr Msg DoorStyleTakenIs{-1718, "The current door style is "};
inline constexpr Msg WindowStyleTakenIs{-1719, "The current window style is "};
// These three ask for a choice and end in a colon, while the three before them report a choice
// already made.
inline constexpr Msg TakeWallStyle{-1720, "Make this wall style current: "};
inline constexpr Msg TakeDoorStyle{-1721, "Make this door style current: "};
inline constexpr Msg TakeWindowStyle{-1722, "Make this window style current: "};
inline constexpr Msg ArticleIs{2219, "The current article is "};
// Starts with a comma because it continues a line: "The current article is Chair, number 12".
inline constexpr Msg ArticleNumberIs{2349, ", number "};

// Identify: the lines of a wall drawn as lines.
inline constexpr Msg WallLineStyleTaken{2311, "The style of this wall line is current."};
// A whole sentence with nothing to append, as are its neighbours above and below; the two after
// those are fragments that take a value.
inline constexpr Msg WallLinesTaken{2312, "New walls are drawn as lines, like this one."};
inline constexpr Msg WallSideTaken{2313, "The side style of new walls is set."};
inline constexpr Msg WallWidthIs{517, "Wall width: "};
// Continues the width line, as in "Wall width: 200, line weight 3".
inline constexpr Msg PartnerWeightIs{9230, ", line weight "};

// Identify: the hatch of the entity.
inline constexpr Msg HatchesNormal{1085, "New hatches fill every other island."};
inline constexpr Msg HatchesOutermost{1086, "New hatches fill the outermost area only."};
inline constexpr Msg HatchesIgnore{1087, "New hatches ignore islands."};
inline constexpr Msg HatchPatternTaken{2087, "The hatch pattern is "};
inline constexpr Msg HatchScaleTaken{2088, "The hatch scale is "};
inline constexpr Msg HatchAngleTaken{2089, "The hatch angle is "};
// Unlike the pattern, scale and angle, the origin is reported without its value, so the sentence
// is complete.
inline constexpr Msg HatchOriginTaken{2090, "The origin of this hatch is current."};
inline constexpr Msg HatchAllTaken{2091, "Every setting of this hatch is current."};
inline constexpr Msg HatchScaleValue{2084, "Hatch scale: "};
// The leading spaces set it apart from the scale in front: "Hatch scale: 2   Angle: 45".
inline constexpr Msg HatchAngleValue{2085, "   Angle: "};
inline constexpr Msg NoHatchHere{2086, "This entity carries no hatch."};

// The information lines: style values on the error line.
inline constexpr Msg WeightValue{903, "   Weight: "};
// This and the four labels below begin with three spaces, so that they can follow one another on a
// single line without a separator.
inline constexpr Msg OvershootValue{963, "   Overshoot: "};
inline constexpr Msg BaseZValue{904, "   Z base: "};
inline constexpr Msg HeightZValue{905, "   Z height: "};
// The lowest and highest pair goes with HeightKind::LowestHighest, the base and height pair above
// with HeightKind::BaseAndHeight. Mixing them would present extents as stored elevations.
inline constexpr Msg LowestZValue{1480, "   Lowest Z: "};
inline constexpr Msg HighestZValue{1481, "   Highest Z: "};

// The information lines: measures in the coordinate bar.
inline constexpr Msg ZRangeValue{5056, "Z range: "};
// Three separate scales, as HeightKind::SymbolScales calls for; the single "Scale: " below suits
// HeightKind::ReferenceScales. The second and third bring their own leading spaces, the first does
// not.
inline constexpr Msg XScaleValue{5146, "X scale: "};
inline constexpr Msg YScaleValue{5147, "  Y scale: "};
inline constexpr Msg ZScaleValue{5148, "  Z scale: "};
inline constexpr Msg ScaleValue{5149, "Scale: "};
inline constexpr Msg MaterialValue{5178, "    Material: "};
inline constexpr Msg LengthValue{763, "Length: "};
inline constexpr Msg LinkFlagValue{2544, "  Link: "};
inline constexpr Msg RadiusValue{764, "Radius: "};
inline constexpr Msg AreaValue{4641, "Area: "};
// Lower case with a trailing space, here and in the next three, so that each reads inside a line,
// directly before its radius.
inline constexpr Msg TorusRadii{4642, "ring "};
inline constexpr Msg TorusTubeRadius{4643, "tube "};
inline constexpr Msg BottomRadius{4644, "bottom "};
inline constexpr Msg TopRadius{4645, "top "};
// The same words as LengthValue and ArrowLengthValue, but under a number of its own: a new wording
// for one does not reach the others.
inline constexpr Msg OpenLengthValue{5154, "Length: "};
inline constexpr Msg OutlinePerimeterValue{4639, "outline "};
inline constexpr Msg VoidPerimeterValue{4640, "voids, perimeter "};
inline constexpr Msg SymbolArrowFile{5445, "Symbol arrow: "};
inline constexpr Msg ArrowFilled{5446, ", filled"};
// Means an arrow that is not filled. ArrowKindOpen below is something else, the shape of the
// arrow, so the two must not be exchanged.
inline constexpr Msg ArrowOpen{5447, ", not filled"};
inline constexpr Msg ArrowSizeValue{5433, "Arrow size: "};
inline constexpr Msg ArrowRatioValue{5434, "Ratio: "};
inline constexpr Msg ArrowKindValue{5435, "Kind: "};
inline constexpr Msg ArrowScaleValue{5436, "Scale: "};
inline constexpr Msg ArrowWeightValue{5437, "Weight: "};
inline constexpr Msg ArrowColourValue{5438, "Colour: "};
inline constexpr Msg ArrowKindOpen{5439, "open"};
inline constexpr Msg ArrowKindClosed{5440, "closed"};
inline constexpr Msg ArrowKindHalfCircle{5441, "half circle"};
inline constexpr Msg ArrowKindCircle{5442, "circle"};
inline constexpr Msg ArrowKindEndLine{5443, "end line"};
// An addition to an arrow's line, hence the comma in front and no space at the end.
inline constexpr Msg ArrowAtStart{5444, ", at the start"};
inline constexpr Msg ArrowLengthValue{5518, "Length: "};
inline constexpr Msg WallStyleValue{-1714, "Wall style: "};
inline constexpr Msg DoorStyleValue{-1715, "Door style: "};
inline constexpr Msg WindowStyleValue{-1716, "Window style: "};
inline constexpr Msg SymbolValue{1779, "Symbol: "};
inline constexpr Msg XRefValue{2995, "Reference: "};
inline constexpr Msg DimensionUnitsValue{4864, "Units: "};
inline constexpr Msg ImageValue{3761, "Image: "};
inline constexpr Msg AlignmentValue{5115, "Alignment: "};
// Opening bracket, words and closing bracket are three messages, with the value going before the
// last: "(in the drawing: 2.5)". The numbers do not follow that order, since the closing bracket
// has 3954 and the words 3955.
inline constexpr Msg InDrawingOpen{3953, "("};
inline constexpr Msg InDrawingValue{3955, "in the drawing: "};
inline constexpr Msg InDrawingClose{3954, ")"};
// Already contains the label of the angle, so the angle is what follows it.
inline constexpr Msg ScaledTextValues{3950, "Scale-dependent text.  Angle: "};

// The information lines: texts and wall lines on the error line.
inline constexpr Msg WallLineOf{2125, "Wall line "};
inline constexpr Msg WallNumber{2126, "of wall "};
inline constexpr Msg WallLineLeft{2127, ", left face"};
// Its number, 2131, lies outside the run of the two faces, 2127 and 2128, so a message number
// cannot be counted up from the side.
inline constexpr Msg WallLineCentre{2131, ", centre line"};
inline constexpr Msg WallLineRight{2128, ", right face"};

// The alignment of a text, as "left / bottom".
inline constexpr Msg AlignLeft{5103, "left"};
inline constexpr Msg AlignCentre{5104, "centred"};
inline constexpr Msg AlignRight{5105, "right"};
inline constexpr Msg AlignAligned{5106, "aligned"};
inline constexpr Msg AlignMiddle{5107, "middle"};
inline constexpr Msg AlignFit{5108, "fitted"};
inline constexpr Msg AlignBaseline{5109, "base line"};
inline constexpr Msg AlignBottom{5110, "bottom"};
// The vertical middle; AlignMiddle above belongs to the other half of the pair.
inline constexpr Msg AlignHalfway{5111, "halfway up"};
inline constexpr Msg AlignTop{5112, "top"};
// Its number, 5223, breaks the run from 5103 to 5114, so positions in this list do not translate
// into numbers throughout.
inline constexpr Msg AlignUnknown{5223, "unknown"};
inline constexpr Msg AlignBackwards{5113, "backwards"};
inline constexpr Msg AlignUpsideDown{5114, "upside down"};

// The surface area tool
inline constexpr Msg SelectToMeasureSurface{-986, "measure the true surface area of; only 3D polygons count"};

}  // namespace zk::msg

namespace zk::lbl {

// Identify
inline constexpr Label Identify{240, "Identify", "Identify", "Show the properties of an entity"};
inline constexpr Label TakeBaseZ{227, "Z Base", "Z Base", "Make its Z base current"};
inline constexpr Label TakeHeightZ{228, "Z Height", "Z Height", "Make its Z height current"};
// The lowest z serves as the Z base here, and the highest as the Z height below, for entities that
// show extents instead of a base and a height.
inline constexpr Label TakeLowestZ{470, "Lowest Z", "Lowest Z", "Make its lowest Z the Z base"};
// The first string is the short form, at most eight characters throughout this list, which is why
// the space is missing here; the second has room for the full name.
inline constexpr Label TakeHighestZ{471, "HighestZ", "Highest Z", "Make its highest Z the Z height"};
inline constexpr Label TakeAlignment{1423, "Align", "Alignment", "Make its alignment current"};
inline constexpr Label TakeObjectStyle{1358, "Style", "Object Style", "Make its style current"};
inline constexpr Label TakeArticle{828, "Articles", "Articles", "Make one of its articles current"};
inline constexpr Label TakeScreenLine{1396, "ScrLine", "Screen Line", "Make its screen line type current"};
inline constexpr Label TakeScreenSpacing{1397, "ScrSpace", "Screen Spacing", "Make its screen line spacing current"};
inline constexpr Label IdentifyAllLayers{1282, "AllLayrs", "All Layers", "Identify entities on every layer that is on"};
// Shares the short name "Style" with TakeObjectStyle; the longer name and the number tell them
// apart.
inline constexpr Label WallLineStyle{868, "Style", "Line Style", "Make the style of this wall line current"};
inline constexpr Label WallLineWall{869, "Wall", "Wall", "Take the settings of this wall"};
inline constexpr Label WallLineInfo{851, "WallLine", "Wall Line", "Show what this wall line is"};
inline constexpr Label TakeAll{1143, "All", "All", "Make all of these current at once"};
inline constexpr Label WallSideLines{183, "Lines", "Side Lines", "The lines of the side"};

// Identify: the hatch menu

// The surface area tool
inline constexpr Label SurfaceArea{-384, "Surface", "Surface Area", "Measure the true area of 3D polygons"};

}  // namespace zk::lbl
