// The messages and labels of the wall tools.
#pragma once

#include "base/message.h"

namespace zk::msg {

// The number of walls goes between this piece and the next, and the spaces at their inner ends
// belong to the text: with 3 they read "The wall is now 3 walls, one to each segment."
inline constexpr Msg WallSplitInto{-1779, "The wall is now "};
inline constexpr Msg WallSplitPieces{-1780, " walls, one to each segment."};
inline constexpr Msg ChooseWallTool{4925, "Choose a wall tool."};
inline constexpr Msg ClickWallForVertex{4926, "Click the wall segment that is to get a new point."};
inline constexpr Msg ClickNewVertex{
    4927, "Click where the new point goes. It joins the segment to the walls that it touches."};
inline constexpr Msg ClickPolylineForWalls{4932, "Click the polyline that is to become walls."};
// A tail, not a sentence, so it has no capital and no full stop. The count's tail below brings its
// own leading space: "3 entities flipped".
inline constexpr Msg SelectToFlip{4717, "flip"};      // ends "Select the entity to ..."
inline constexpr Msg CountFlipped{9872, " flipped"};  // after "3 entities"

// Where the wall lies on its points.
inline constexpr Msg ControlFirstLine{-1511, "First line"};
// The texts do not stand in the order of the lines across a wall. Four lines run first, second,
// third, last, with the centre between the second and the third.
inline constexpr Msg ControlCentre{-1512, "Centre"};
inline constexpr Msg ControlLastLine{-1513, "Last line"};
inline constexpr Msg ControlSecondLine{-1514, "Second line"};
inline constexpr Msg ControlThirdLine{-1515, "Third line"};

// The rows of a wall in its properties dialog.
inline constexpr Msg WallJustificationRow{-1519, "Lies on its points by"};
inline constexpr Msg WallStyleRow{-1578, "Wall style"};
inline constexpr Msg WallVertexRow{-1579, "Point"};
inline constexpr Msg WallVertexNumber{-1566, "Point "};  // before its number, from 1
inline constexpr Msg WallJoinsRow{-1580, "Joins the walls it meets"};
inline constexpr Msg WallCappedRow{-1581, "Closed by an end line"};
inline constexpr Msg WallPointNo{-1567, "No"};
inline constexpr Msg WallPointYes{-1568, "Yes"};
// The three texts that follow name the forms of a corner. Mitred and butt are also the joins that
// lbl::MitreJoin and lbl::ButtJoin offer for a new point, so keep the words alike.
inline constexpr Msg WallCornerRow{-1603, "Corner"};
inline constexpr Msg WallCornerMitred{-1604, "Mitred"};
inline constexpr Msg WallCornerButt{-1605, "Butt joint"};
inline constexpr Msg WallCornerOpen{-1606, "Not joined"};
inline constexpr Msg WallFlipRow{-1729, "Body on the other side"};
inline constexpr Msg TurnOverButton{-1754, "Flip"};

}  // namespace zk::msg

namespace zk::lbl {

// A label holds a number, a short text, a title and a line of help. The short texts in this header
// stay within eight characters, some by dropping letters, as "FromPlin" and "DoorSwng" do. Keep
// new ones within that length.
inline constexpr Label WallTools{1333, "WallTool", "Wall Tools",
                                 "Insert points into walls, make walls of polylines, flip walls"};
inline constexpr Label InsertWallVertex{1326, "InsPoint", "Insert Point", "Insert a point into a wall segment"};
inline constexpr Label WallsFromPolyline{1329, "FromPlin", "From Polyline", "Turn a polyline into walls"};
inline constexpr Label FlipWalls{1360, "Flip", "Flip Walls", "Turn walls over, so that their lines change sides"};
inline constexpr Label ButtJoin{1335, "Butt", "Butt Join",
                                "Join the walls at the new point square, one butting the other"};
inline constexpr Label MitreJoin{1336, "Mitre", "Mitre Join", "Join the walls at the new point with a mitre"};

}  // namespace zk::lbl

namespace zk::msg {

inline constexpr Msg ChooseWallSetting{579, "Choose a wall setting or tool, or go on drawing."};
inline constexpr Msg CurrentWallStyleIs{1189, "Wall style: "};  // then the style's name
inline constexpr Msg WallsByOuterFace{1340, "Walls are drawn by their outer face."};
inline constexpr Msg WallsByInnerFace{1341, "Walls are drawn by their inner face."};
inline constexpr Msg WallsByCavity{2427, "Walls are drawn by the middle of their cavity."};
// The number of lines decides what else can be set: three lines add a centre line, four make two
// leaves with a cavity and so have inner faces.
inline constexpr Msg DrawingTwoLineWalls{2407, "Drawing two-line walls."};
inline constexpr Msg DrawingThreeLineWalls{2428, "Drawing three-line walls, with a centre line."};
inline constexpr Msg DrawingFourLineWalls{2406, "Drawing four-line walls, with a cavity."};
inline constexpr Msg StatusWidth{2443, "Wall width: "};      // then the width of the wall
// The pieces for the inner leaf and the cavity open with three spaces, which keep the values apart
// on one line: "Outer leaf: 4   Inner leaf: 4   Cavity: 2".
inline constexpr Msg StatusOuterLeaf{2450, "Outer leaf: "};  // then its width, and the inner leaf and cavity after it
inline constexpr Msg StatusInnerLeaf{2476, "   Inner leaf: "};  // after the outer leaf, then its width
inline constexpr Msg StatusCavity{2477, "   Cavity: "};         // after the inner leaf, then its width
// This start and the next end without a colon, because StatusColour brings it. Put together:
// "Centre line: colour Red, weight 2, line type Dashed".
inline constexpr Msg StatusCentreLine{2449, "Centre line"};     // followed by its style
inline constexpr Msg StatusInnerFaces{2478, "Inner faces"};
inline constexpr Msg StatusColour{2446, ": colour "};       // after the face, then the colour's name
inline constexpr Msg StatusWeight{2447, ", weight "};       // after the colour, then the weight
inline constexpr Msg StatusLineType{2448, ", line type "};  // after the weight, then the line type's name
// Takes two more pieces before the colour: StatusOnFace and the name of the face. A colon here
// would break the sentence in the middle.
inline constexpr Msg StatusSideStyle{2444, "Side style"};   // "Side style on the Outer Face: colour ..."
inline constexpr Msg StatusOnFace{2445, " on the "};        // between StatusSideStyle and the face's name
// Prompts that begin with "Enter" in their name end in a colon, ready for a value; those that
// begin with "Choose" are whole sentences. Side face, inner faces and centre line each have one
// "Choose" prompt for the whole and then colour, weight and line type, the same order as in the
// status pieces.
inline constexpr Msg EnterWallWidth{521, "Width of the walls:"};
inline constexpr Msg EnterOuterLeaf{2474, "Width of the outer leaf:"};
inline constexpr Msg EnterInnerLeaf{2475, "Width of the inner leaf:"};
inline constexpr Msg EnterCavity{2404, "Width of the cavity:"};
inline constexpr Msg ChooseSideStyle{1290, "Choose the face and the style in which it is drawn."};
inline constexpr Msg EnterSideColour{1286, "Colour of the side face:"};
inline constexpr Msg EnterSideWeight{1287, "Line weight of the side face:"};
inline constexpr Msg ChooseSideLineType{2405, "Choose the line type of the side face."};
inline constexpr Msg ChooseInnerFaces{2429, "Choose how the inner faces of four-line walls are drawn."};
inline constexpr Msg EnterInnerColour{2434, "Colour of the inner faces:"};
inline constexpr Msg EnterInnerWeight{2433, "Line weight of the inner faces:"};
inline constexpr Msg ChooseInnerLineType{2435, "Choose the line type of the inner faces."};
inline constexpr Msg ChooseCentreLine{2436, "Choose how the centre line of three-line walls is drawn."};
inline constexpr Msg EnterCentreColour{2430, "Colour of the centre line:"};
inline constexpr Msg EnterCentreWeight{2431, "Line weight of the centre line:"};
inline constexpr Msg ChooseCentreLineType{2432, "Choose the line type of the centre line."};
// These pairs tell the state after a switch was turned, not the one before it. Each text is a full
// sentence, so either can be shown alone.
inline constexpr Msg WallObjectsOn{-1528, "Walls, doors and windows are drawn as objects."};
inline constexpr Msg WallObjectsOff{-1529, "Walls, doors and windows are drawn as lines."};
inline constexpr Msg VertexJoinOn{-1524, "New wall points join the walls that they meet."};
inline constexpr Msg VertexJoinOff{-1525, "New wall points do not join other walls."};
inline constexpr Msg VertexCapOn{-1526, "New wall points close the wall's end."};
inline constexpr Msg VertexCapOff{-1527, "New wall points leave the wall's end open."};
// Here the text for hidden numbers comes first, while the pairs above begin with the state that is
// on. Go by the name, not by the position.
inline constexpr Msg VertexNumbersHidden{5027, "Walls are drawn without the numbers of their points."};
inline constexpr Msg VertexNumbersShown{5028, "Walls are drawn with the numbers of their points."};
// "On" means the plain marks, so it is the Off text that tells of marks showing the joins, which
// is what lbl::JoinMarks offers. Swapping the two would report the opposite of what is drawn.
inline constexpr Msg PlainVertexMarksOn{5536, "The points of walls are drawn as plain marks, without numbers."};
inline constexpr Msg PlainVertexMarksOff{5537, "The points of walls are drawn with marks that show how they join."};

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label Walls{238, "Walls", "Walls", "Draw walls, not single lines"};
inline constexpr Label TwoLineWalls{917, "2 Line", "Two-Line Walls", "Draw walls as two lines"};
inline constexpr Label ThreeLineWalls{918, "3 Line", "Three-Line Walls", "Draw walls as two lines and a centre line"};
inline constexpr Label FourLineWalls{919, "4 Line", "Four-Line Walls", "Draw walls as two leaves with a cavity"};
inline constexpr Label WallSettings{942, "Settings", "Wall Settings", "Change the settings of walls in a form"};
inline constexpr Label WallWidth{65, "Width", "Wall Width", "Set the width of new walls"};
inline constexpr Label OuterLeaf{920, "Outer", "Outer Leaf", "Set the width of the outer leaf"};
inline constexpr Label InnerLeaf{921, "Inner", "Inner Leaf", "Set the width of the inner leaf"};
inline constexpr Label CentreLine{925, "CentLine", "Centre Line", "Set how the centre line is drawn"};
// Covers more than its title says: the help names the cavity as well as the look of the inner
// faces. The width of the cavity also has a label of its own, Cavity.
inline constexpr Label InnerFaces{922, "InFaces", "Inner Faces", "Set the cavity and how the inner faces are drawn"};
inline constexpr Label SideStyle{602, "SideStyl", "Side Style", "Draw one face of new walls in a style of its own"};
inline constexpr Label WallObjects{1319, "Objects", "Wall Objects", "Draw walls, doors and windows as objects"};
// Shares its short text "Outside" with OuterFace below, as ByInnerFace shares "Inside" with
// InnerFace and ByCavity shares "Cavity" with Cavity. The short text alone therefore does not tell
// them apart; these labels choose the line by which walls are drawn, the others a face to style or
// a width to set.
inline constexpr Label ByOuterFace{1139, "Outside", "By Outer Face", "Draw walls by their outer face"};
inline constexpr Label ByInnerFace{1138, "Inside", "By Inner Face", "Draw walls by their inner face"};
inline constexpr Label ByCentre{923, "Centre", "By Centre", "Draw walls by their centre"};
inline constexpr Label ByCavity{924, "Cavity", "By Cavity", "Draw walls by the middle of their cavity"};
// This label and the next two speak of walls drawn as lines. CutOut, further down, is the one for
// an opening whose help does not limit it to lines.
inline constexpr Label DoorSwings{66, "DoorSwng", "Door Swings", "Put door swings into walls of lines"};
inline constexpr Label LineWindows{211, "Windows", "Windows", "Put windows into walls of lines"};
inline constexpr Label CutWall{212, "CutWall", "Cut Wall", "Cut an opening into walls of lines"};
inline constexpr Label OuterFace{604, "Outside", "Outer Face", "Give the side style to the outer face"};
inline constexpr Label InnerFace{603, "Inside", "Inner Face", "Give the side style to the inner face"};
inline constexpr Label Cavity{1133, "Cavity", "Cavity Width", "Set the width of the cavity"};
inline constexpr Label WallObjectsTitle{1315, "Walls", "Walls", "Draw walls, doors and windows as objects"};
// Title and help repeat those of WallTools, and only the number and the short text differ. A
// change to the wording belongs in both.
inline constexpr Label WallToolsKey{1318, "Tools", "Wall Tools",
                                    "Insert points into walls, make walls of polylines, flip walls"};
// Has the short text and title of ReplaceTitle, but its help speaks of walls, where that one
// speaks of entities.
inline constexpr Label ReplaceStyle{1392, "Replace", "Replace Styles", "Give walls another style or material"};
inline constexpr Label VertexNumbers{1400, "Numbers", "Point Numbers", "Show the numbers of the points of walls"};
inline constexpr Label JoinMarks{1496, "JoinMark", "Join Marks", "Show how the points of walls join"};
inline constexpr Label CutOut{1352, "CutOut", "Cut-Out", "Cut an opening into walls"};

}  // namespace zk::lbl

namespace zk::msg {

inline constexpr Msg AnyName{-1622, "(any)"};
inline constexpr Msg StyleReplaceTitle{-1623, "Replace Styles and Materials"};
// The three captions read on from one another down the form: the kind, the name to find and the
// name to put in its place.
inline constexpr Msg ReplaceWhat{3447, "Replace the style of:"};
inline constexpr Msg ReplaceFind{3448, "Where it is:"};
inline constexpr Msg ReplaceBy{3449, "Make it:"};
inline constexpr Msg ReplaceWalls{-1617, "Walls"};
inline constexpr Msg ReplaceDoors{-1618, "Doors"};
inline constexpr Msg ReplaceWindows{-1619, "Windows"};
// The brackets matter to the user: the other kinds concern walls, doors or windows, while a
// material is replaced on entities of any kind.
inline constexpr Msg ReplaceMaterials{-1626, "Materials (of any entity)"};
// The start of the report that the replace dialog writes. The old name, ReplacedBy and the new
// name follow without anything added between them, so the spaces stand in the texts: "Wall style
// Brick becomes Block".
inline constexpr Msg ReplacingWallStyle{-1613, "Wall style "};
inline constexpr Msg ReplacingDoorStyle{-1614, "Door style "};
inline constexpr Msg ReplacingWindowStyle{-1615, "Window style "};
inline constexpr Msg ReplacingMaterial{-1627, "Material "};
inline constexpr Msg ReplacedBy{-1616, " becomes "};
// Names a key by its short text, the "Settings" of lbl::ReplaceSettings. If that text changes,
// this sentence must follow.
inline constexpr Msg NothingToReplace{-1620, "Nothing was changed: say first what to replace, with the Settings key."};
// Follows the number, hence the leading space. One entity has its own text because both noun and
// verb change: "1 entity was changed.", "5 entities were changed."
inline constexpr Msg OneReplaced{-1628, " entity was changed."};
inline constexpr Msg SomeReplaced{-1621, " entities were changed."};
inline constexpr Msg SelectToReplaceStyle{9873, "give a new style or material"};  // ends "Select the entity to ..."

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label ReplaceTitle{1346, "Replace", "Replace Styles", "Give entities another style or material"};
inline constexpr Label ReplaceSettings{1344, "Settings", "What to Replace", "Say what is to be replaced, and by what"};
inline constexpr Label ReplaceEverywhere{1345, "All", "Replace All", "Replace in everything on the searched layers"};

}  // namespace zk::lbl

namespace zk::msg {

inline constexpr Msg FenceFirstCorner{206, "Click a corner of a fence across the gap between wall lines."};
// The same words as FenceEraseSecondCorner under another number. The first corners differ, since
// one fence goes across a gap and the other around what is to be taken out.
inline constexpr Msg FenceSecondCorner{207, "Click the opposite corner of the fence."};
inline constexpr Msg FenceEraseFirstCorner{167, "Click a corner of a fence around what is to go from the wall."};
inline constexpr Msg FenceEraseSecondCorner{168, "Click the opposite corner of the fence."};
inline constexpr Msg LineInsideFence{988, "A line lies wholly inside the fence. Make the fence smaller."};
// With the text below it, this gives the accepted range: four to eight lines, both included. The
// limits are written out in words, so a change of the limits needs new texts.
inline constexpr Msg TooFewFencedLines{1642, "Fewer than four lines reach into the fence. Nothing was changed."};
inline constexpr Msg TooManyFencedLines{1643, "More than eight lines reach into the fence. Nothing was changed."};
inline constexpr Msg NotAWallLine{2479, "A line that reaches into the fence is not a wall line. Nothing was changed."};
inline constexpr Msg NoCollinearLines{173, "No two lines that end inside the fence are in line. Nothing was changed."};
// Unlike the refusals above, it does not say that nothing was changed: it speaks of one pair left
// apart, and other pairs may have been joined.
inline constexpr Msg PairOnLockedLayer{2500,
                                       "Two lines in line were left apart, because one of them is on a locked layer."};

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label FenceTrimTitle{506, "Trim", "Fence Trim", "Join wall lines across a gap"};
inline constexpr Label FenceEraseTitle{505, "Close", "Close Wall",
                                       "Take out what lies in the fence, and close the wall"};

}  // namespace zk::lbl

namespace zk::msg {

// The gap is given by two clicks on one segment. Of the texts that follow, those that end by
// asking for a click let the user try again; those that end in "Nothing was cut." report that the
// wall is as it was.
inline constexpr Msg CutOutFirstSide{507, "Click one side of the gap on a wall."};
inline constexpr Msg CutOutSecondSide{508, "Click the other side of the gap, on the same segment of the wall."};
inline constexpr Msg NoWallToCut{9874, "There is no wall there. Click on a wall."};
inline constexpr Msg CutOutSamePoint{4668, "Both sides of the gap are at one point. Click the other side elsewhere."};
inline constexpr Msg CutOutOtherSegment{4669,
                                        "Both sides of the gap must be on one segment of the wall. Nothing was cut."};
inline constexpr Msg CutOutOffTheWall{4670, "That point is not on the wall. Click on the wall."};
inline constexpr Msg CutOutWallUnreadable{4671, "The wall could not be read. Nothing was cut."};

}  // namespace zk::msg

// Joins of walls
namespace zk::msg {

inline constexpr Msg NoCrossingWall{4732,
                                    "There is no wall there to join to. Click the wall that the other one meets."};
// Together with the next text this asks for exactly two wall ends in the fence: one is too few,
// three are too many.
inline constexpr Msg OneWallEndInFence{-1781, "Only one wall end lies inside the fence. Put the fence over both ends."};
inline constexpr Msg TooManyWallEndsInFence{-1782,
                                            "More than two wall ends lie inside the fence. Make the fence smaller."};
// Concerns two ends of the same wall, where the number of segments between them counts, not the
// distance.
inline constexpr Msg WallEndsTooClose{
    4730, "The two ends of that wall are too few segments apart to be joined. Nothing was changed."};
inline constexpr Msg CornerWallLocked{4731, "One of the walls is on a locked layer. Nothing was changed."};

}  // namespace zk::msg
