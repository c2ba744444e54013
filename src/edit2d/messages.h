// The messages and labels of the 2D editing commands.
#pragma once

#include "base/message.h"
#include "engine/selection/messages.h"  // gathering several selections
#include "layers/shared_messages.h"
#include "symbols/scale_messages.h"
#include "text/hatch/messages.h"

namespace zk::msg {

// These end the sentence "Select the entity to ...".
inline constexpr Msg SelectToErase{323, "erase"};
// A verb in small letters without a full stop, since it goes on with a sentence that has begun.
inline constexpr Msg SelectToMove{363, "move"};
// Read behind the opening words, this becomes "Select the entity to move as well, or press Begin".
// The comma belongs to the whole sentence, so the text makes no sense alone.
inline constexpr Msg SelectMoreToMove{1594, "move as well, or press Begin"};
inline constexpr Msg SelectToCopy{359, "copy"};
inline constexpr Msg SelectToDragCopy{3152, "copy by dragging"};
inline constexpr Msg SelectMoreToDragCopy{3153, "copy as well, or press Begin"};
inline constexpr Msg SelectToRotate{329, "rotate"};
inline constexpr Msg SelectToMirror{326, "mirror"};
inline constexpr Msg SelectToEnlarge{334, "enlarge"};
// LinkLinesState asks with this text while one group is being gathered, and with the next one
// while separate groups are switched on.
inline constexpr Msg SelectToLink{338, "link into one group"};
inline constexpr Msg SelectToLinkEach{1453, "make a group of its own"};
inline constexpr Msg SelectForRectArray{349, "repeat in rows and columns"};
inline constexpr Msg SelectForCircArray{348, "repeat around the centre"};

inline constexpr Msg FirstPoint{511, "Click the first point."};
inline constexpr Msg SecondPoint{512, "Click the second point."};

// Move and copy
inline constexpr Msg MoveFrom{361, "Click the first point of the distance to move."};
// The two points stand for a distance and not for places: from (2, 3) to (5, 7) is 3 along x and 4
// along y, wherever the selection lies.
inline constexpr Msg MoveTo{362, "Click the second point of the distance to move."};
inline constexpr Msg CopyFrom{357, "Click the first point of the distance to copy."};
inline constexpr Msg CopyTo{358, "Click the second point of the distance to copy."};
inline constexpr Msg EnterMoveZ{1262, "Enter the distance to move up: "};
// The answer is a total that includes the selection. An answer of 4 means the selection and three
// copies, so code that reads it has to take one off to get the number of copies.
inline constexpr Msg EnterCopyCount{549, "Enter how many there are to be, counting what you select: "};
inline constexpr Msg MoveDistanceIs{1478, "Distance to move: "};
inline constexpr Msg CopyDistanceIs{1477, "Distance to copy: "};
// Follows a distance on the same line. The blanks in front set it apart from the numbers before
// it, and the blank at the end from the height behind it.
inline constexpr Msg WithRise{5079, "   Z: "};
// On and Off texts describe the state that now holds, not what the key will do next. ToggleWithMsg
// takes the On text before the Off text, as LinkLinesState shows; exchanged, they would tell the
// user the opposite.
inline constexpr Msg MoveCopiesOn{1461, "Copies are moved, and what you select stays in place."};
inline constexpr Msg MoveCopiesOff{1462, "What you select is moved, without copying."};
inline constexpr Msg CopyKeepsGroupsOn{4853, "Copies are grouped as their sources are."};
// Sources from two groups on one layer give one group of copies here, but two with the setting on.
// Sources on two layers give two groups, one on each.
inline constexpr Msg CopyKeepsGroupsOff{4854, "The copies on each layer form one group."};

// To another layer
inline constexpr Msg LayerToMoveTo{353, "move to"};
inline constexpr Msg LayerToCopyTo{352, "copy to"};
inline constexpr Msg CannotMoveToLocked{4694, "That layer is locked, so nothing can be moved to it."};
inline constexpr Msg CannotCopyToLocked{4477, "That layer is locked, so nothing can be copied to it."};
// The same word as SelectToMove under a number of its own, so a change to one leaves the other as
// it was. The same holds for the copy text below and SelectToCopy.
inline constexpr Msg SelectToMoveToLayer{356, "move"};
inline constexpr Msg SelectToCopyToLayer{355, "copy"};
// Goes between other words and the layer's name, so it needs the blank at both ends.
inline constexpr Msg ToLayerNamed{4857, " to layer "};
inline constexpr Msg MoveToLayerFrom{350, "Click the first point of the distance to move."};
inline constexpr Msg MoveToLayerTo{351, "Click the second point of the distance to move."};
// This group has no text for the first point of such a distance; ArrayFrom has the words that
// match.
inline constexpr Msg CopyToLayerTo{345, "Click the second point of the distance between copies."};

// Dragging
inline constexpr Msg DragFrom{1595, "Click the point to drag from."};
inline constexpr Msg DragOneTo{1605, "Select where to place the entity."};
// One entity and several have a sentence each, rather than an ending added to a shared text. The
// texts for turning a selection into place are paired in the same way.
inline constexpr Msg DragManyTo{1606, "Select where to place the entities."};

// Drawing order
inline constexpr Msg SelectToDrawFirst{4206, "Click the entity to put behind all others on its layer."};
// What is drawn later covers what was drawn earlier. First in the order therefore means behind the
// others, and last means in front of them.
inline constexpr Msg SelectToDrawLast{4207, "Click the entity to put in front of all others on its layer."};
// Asks for the entity that moves; the next text asks for the one that stays. With the order A, B,
// C, putting A in front of B gives B, A, C.
inline constexpr Msg SelectToDrawAfter{4148, "Click the entity to put in front of another."};
inline constexpr Msg SelectWhatItFollows{4149, "Click the entity that it is to lie in front of."};
inline constexpr Msg SelectToDrawBefore{4204, "Click the entity to put behind another."};
inline constexpr Msg SelectWhatItPrecedes{4205, "Click the entity that it is to lie behind."};
inline constexpr Msg SelectFirstToSwap{4278, "Click the first of two entities to swap in the drawing order."};
// The two change places and those between them stay: swapping A and C in A, B, C gives C, B, A.
inline constexpr Msg SelectSecondToSwap{4279, "Click the entity to swap it with."};
// The order is kept layer by layer, so two entities on different layers have no order to change
// between them.
inline constexpr Msg ReorderNeedsOneLayer{4150, "That entity is on another layer. Select one on the same layer."};
inline constexpr Msg RegenAfterReorderOn{4351, "The view is redrawn after each change of order."};
inline constexpr Msg RegenAfterReorderOff{4352, "The view is not redrawn after a change of order."};

// Rotate
inline constexpr Msg RotateCentre{327, "Click the centre of rotation."};
// Introduces an angle that is shown, while the next text asks for one. Both end in a blank because
// a value comes directly behind.
inline constexpr Msg RotateAngleIs{328, "Angle of rotation: "};
inline constexpr Msg EnterRotateAngle{330, "Enter the angle of rotation: "};
inline constexpr Msg RotateFrom{1659, "Click a point to turn the selection by."};
inline constexpr Msg RotateManyTo{1836, "Turn the entities into place, and select a point."};
inline constexpr Msg RotateOneTo{1837, "Turn the entity into place, and select a point."};
inline constexpr Msg RotateCopiesOn{1465, "Copies are rotated, and what you select stays in place."};
inline constexpr Msg RotateCopiesOff{1466, "What you select is rotated, without copying."};
inline constexpr Msg DynamicRotateOn{1657, "You turn each selection with the cursor."};
inline constexpr Msg DynamicRotateOff{1658, "Each selection is rotated by the angle that you entered."};

// Mirror
inline constexpr Msg MirrorFirst{324, "Click the first point of the mirror line."};
inline constexpr Msg MirrorSecond{325, "Click the second point of the mirror line."};
// Two equal points give the line no direction. The text asks for another second point, so the
// first one has to be kept when it is shown.
inline constexpr Msg MirrorPointsSame{1334, "The mirror line needs two different points. Click another second point."};
inline constexpr Msg MirrorReadableOn{838, "Mirrored text is laid out anew, so that it still reads forwards."};
inline constexpr Msg MirrorReadableOff{839, "Mirrored text is shown in mirror writing."};
inline constexpr Msg MirrorCopiesOn{1459, "Copies are mirrored, and what you select stays in place."};
inline constexpr Msg MirrorCopiesOff{1460, "What you select is mirrored, without copying."};

// Stretch
inline constexpr Msg StretchVectorStart{339, "Click the first point of the distance to stretch."};
inline constexpr Msg StretchVectorEnd{340, "Click the second point of the distance to stretch."};
inline constexpr Msg StretchVectorIs{1470, "Distance to stretch: "};
// These follow "Select " and come before " to stretch."
inline constexpr Msg StretchAtPoint{685, "the area around a point"};
inline constexpr Msg StretchFromCorner{686, "the first corner of the area"};
// Unlike the two texts above, this one brings its own "Select" and must not be put behind another.
// With ToStretch it reads "Select the second corner of the area to stretch".
inline constexpr Msg StretchToCorner{687, "Select the second corner of the area"};
// The blank in front parts it from the area named before it, and the full stop ends the sentence,
// so nothing is to be added.
inline constexpr Msg ToStretch{341, " to stretch"};
inline constexpr Msg StretchPolygonWord{-94, "area to stretch"};  // ends "Click the 3rd point of the "
inline constexpr Msg StretchCopiesOn{5501, "Copies are stretched, and what you select stays in place."};
inline constexpr Msg StretchCopiesOff{5502, "What you select is stretched, without copying."};

// Enlarge
inline constexpr Msg EnlargeBase{331, "Click the base point of the enlargement."};
// Opens the line for all the factors, not just the one along x. With the two texts below, a line
// can read "Factors: 2 by 2 by 1   Line type spacing: 2".
inline constexpr Msg EnlargeXFactorIs{332, "Factors: "};
inline constexpr Msg EnlargeNextFactor{333, " by "};  // between the factors along x, y and z
inline constexpr Msg EnlargeSpacingFactorIs{1778, "   Line type spacing: "};
inline constexpr Msg EnlargeCopiesOn{1463, "Copies are enlarged, and what you select stays in place."};
inline constexpr Msg EnlargeCopiesOff{1464, "What you select is enlarged, without copying."};
inline constexpr Msg EnterEnlargeBaseZ{1261, "Enter the height of the base point: "};
inline constexpr Msg ChooseEnlargeFactor{1792, "Choose a factor to type, or a way to take the factors from sizes."};
// One answer sets the factors along the axes and the one for line type spacing, which
// EnlargeSpacingFactorIs shows apart from them.
inline constexpr Msg EnterCommonFactor{1791, "Enter one factor for every direction and for line types: "};
// A size is asked for here, not a factor. The factor is the new size divided by the old one: a
// width of 4 that is to become 10 gives 2.5, so an old size of 0 gives none.
inline constexpr Msg EnterNewWidth{3456, "Enter the new width: "};
inline constexpr Msg EnterNewHeight{3457, "Enter the new height: "};
inline constexpr Msg EnterNewLength{3481, "Enter the new length: "};
inline constexpr Msg EnlargeLengthFrom{5276, "Click the first point of the new length."};
inline constexpr Msg EnlargeLengthTo{5277, "Click the second point of the new length."};

// Partial erase
inline constexpr Msg PartialErasePick{318, "Click the entity to erase a piece of."};
// Names the kinds that can be cut. The help text of lbl::PartialErase has a shorter list, so look
// at both when the kinds change.
inline constexpr Msg CannotCutKind{319,
                                   "Only a piece of a line, an arc, a circle, an ellipse or a wall can be erased."};
inline constexpr Msg PartialEraseFirst{320, "Click the first point of the piece to erase."};
inline constexpr Msg PartialEraseSecond{321, "Click the second point of the piece to erase."};
// Two points on a closed curve bound two pieces, and a third has to tell which one goes. On a
// circle cut at 0 and 90 degrees, the choice is between a quarter and three quarters.
inline constexpr Msg PartialEraseSide{674, "Click a point on the part of the curve to erase."};
inline constexpr Msg PartialEraseEllipseSide{1494, "Click a point on the part of the ellipse to erase."};

// Link
inline constexpr Msg LinkMoveFailed{1357, "An entity could not be moved onto the current layer, so it was not linked."};
// Shown after LinkLinesState has linked what was waiting, so it speaks of the selections that
// follow.
inline constexpr Msg LinkSeparateOn{1451, "Each entity that you link becomes a group of its own."};
inline constexpr Msg LinkSeparateOff{1452, "The entities that you link form one group."};

// Arrays
inline constexpr Msg ArrayFrom{344, "Click the first point of the distance between copies."};
inline constexpr Msg ArrayDirection{531, "Click a point in the direction of the array's x axis."};
// One pair of points gives both spacings, measured along the turned axes. If the array's x axis
// points straight up, a second point 4 above the first puts 4 between columns and 0 between rows.
inline constexpr Msg ArrayTurnedTo{532, "Click the second point of the distance between copies, along both axes."};
inline constexpr Msg EnterColumnCount{342, "Enter the number of columns, side by side along x: "};
inline constexpr Msg EnterRowCount{343, "Enter the number of rows, one above another along y: "};
inline constexpr Msg EnterRowRise{966, "Enter the rise from one row to the next: "};
inline constexpr Msg EnterColumnRise{967, "Enter the rise from one column to the next: "};
inline constexpr Msg ArrayProgressOn{1826, "The row and column are shown while the array is made."};
inline constexpr Msg ArrayProgressOff{1827, "The array is made without showing its progress."};
inline constexpr Msg ProgressRow{946, "Row "};
// Starts with the comma because the row's number stands before it, as in "Row 2, column 3".
inline constexpr Msg ProgressColumn{947, ", column "};
inline constexpr Msg ArrayCentre{795, "Click the centre of the array."};
inline constexpr Msg ArrayReference{799, "Click the point of the entity that is to follow the circle."};
inline constexpr Msg EnterAngleStep{796, "Enter the angle between copies: "};
// Here 0 is a real answer and not a cancelled one. With 30 degrees between copies, a full circle
// has room for 12.
inline constexpr Msg EnterItemCount{802, "Enter how many there are to be, or 0 to fill the circle: "};
// The rise adds up from copy to copy: with 0.2, the third copy after the first lies 0.6 above it.
inline constexpr Msg EnterItemRise{803, "Enter the rise from one copy to the next: "};
inline constexpr Msg TurnItemsOn{800, "The copies turn with the circle."};
inline constexpr Msg TurnItemsOff{801, "The copies keep their direction."};
inline constexpr Msg MakingArray{1270, "Making the array. Press End to stop."};
inline constexpr Msg CountAdded{1600, " added"};  // behind "3 entities"
// For a spacing of 0 along y with some distance along x. Three columns and four rows at 5 by 0
// would put four entities in each place, so the rows are left out.
inline constexpr Msg RowsStacked{
    8001,
    "The rows would lie on top of each other, as the spacing gives them no distance. Only the columns were made."};
inline constexpr Msg ColumnsStacked{
    8002,
    "The columns would lie on top of each other, as the spacing gives them no distance. Only the rows were made."};
// For a spacing of 0 along both axes, where neither of the two cases above leaves anything to
// make.
inline constexpr Msg AllStacked{
    8003, "The copies would lie on top of the selection, as the spacing gives them no distance. Nothing was added."};

}  // namespace zk::msg

namespace zk::lbl {

// A label has a number, a short text, a longer one and a line of help. The short texts in this
// file have at most eight characters, which is why some are cut down, such as "LinkEnts".
inline constexpr Label Move{22, "Move", "Move", "Move entities"};
inline constexpr Label Copy{24, "Copy", "Copy", "Copy entities, once or in arrays"};
inline constexpr Label Rotate{26, "Rotate", "Rotate", "Turn entities about a point"};
inline constexpr Label Mirror{28, "Mirror", "Mirror", "Reflect entities in a line"};
inline constexpr Label Stretch{29, "Stretch", "Stretch", "Move the points that lie within an area"};
inline constexpr Label LinkLines{12, "LinkEnts", "Link Entities", "Join entities into groups, or take them out"};
// Serves LinkLinesState twice: as the name of the switch, and as the menu's title while the switch
// is on.
inline constexpr Label LinkSeparately{570, "Separate", "Separate Groups", "Make each linked entity a group of its own"};
inline constexpr Label Erase{32, "Erase", "Erase", "Erase entities from the drawing"};
inline constexpr Label PartialErase{156, "Partial", "Partial", "Cut a piece out of a line, an arc or a wall"};

// Move and copy
inline constexpr Label LastDistance{623, "PrevDist", "Last Distance", "Use the last distance again"};
// Halves the distance along each axis: 6 by 2 becomes 3 by 1. It needs a distance from before, as
// do the labels on either side of it.
inline constexpr Label HalfDistance{1428, "HalfDist", "Half Distance", "Use half of the last distance"};
inline constexpr Label DoubleDistance{1429, "DblDist", "Double Distance", "Use twice the last distance"};
inline constexpr Label NewMoveDistance{173, "NewDist", "New Distance", "Give another distance to move"};
// Turns the sign of the distance, so 3 by 4 becomes -3 by -4. The copy command has a label with
// the same short text but its own help.
inline constexpr Label InvertMove{174, "Invert", "Invert", "Move in the opposite direction"};
inline constexpr Label MoveToLayer{176, "ToLayer", "To Layer", "Move entities to another layer"};
inline constexpr Label MoveZ{597, "Move Z", "Move Z", "Move up or down as well"};
inline constexpr Label NewCopyDistance{170, "NewDist", "New Distance", "Give another distance to copy"};
inline constexpr Label InvertCopy{171, "Invert", "Invert", "Copy in the opposite direction"};
inline constexpr Label CopyToLayer{168, "ToLayer", "To Layer", "Copy entities to another layer"};
inline constexpr Label NewLayerDistance{167, "NewDist", "New Distance", "Give another distance"};
inline constexpr Label NewTargetLayer{221, "NewLayer", "Other Layer", "Choose another layer to send entities to"};
// The distances add up: with 2 along x, the copies lie 2, 4 and 6 from the selection.
inline constexpr Label MultipleCopy{510, "Array", "Array", "Make a row of copies, each one distance further on"};
// The help names no command, while moving, rotating, mirroring, stretching and enlarging have On
// and Off messages of their own about copies.
inline constexpr Label AndCopy{581, "AndCopy", "And Copy", "Work on copies, and leave what is selected in place"};
inline constexpr Label CopyKeepsGroups{1280, "KeepGrps", "Keep Groups", "Group the copies as their sources are"};

// Mirror
inline constexpr Label LastMirrorLine{1013, "LastLine", "Last Line", "Mirror in the line that was used last"};
inline constexpr Label MirrorKeepsTextReadable{360, "Readable", "Readable Text", "Keep mirrored text reading forwards"};

// Stretch
inline constexpr Label StretchByPoint{285, "Point", "By Point", "Stretch what lies at a point"};
inline constexpr Label StretchByWindow{286, "Window", "By Window", "Stretch what lies in a rectangle"};
inline constexpr Label StretchByPolygon{287, "Polygon", "By Polygon", "Stretch what lies in a polygon"};
inline constexpr Label NewStretchVector{165, "NewDist", "New Distance", "Give another distance"};

// Enlarge
inline constexpr Label EnlargeFactors{162, "Factors", "Factors", "Change the factors of the enlargement"};
inline constexpr Label NewEnlargeBase{163, "NewBase", "New Base Point", "Give another base point"};
inline constexpr Label Enlarge3d{596, "3D", "3D", "Enlarge along z as well, from a base height"};
inline constexpr Label EnlargeByLength{1054, "Length", "By Length", "Take the factors from a length and a new one"};
// Two sizes give two factors: a width from 4 to 8 and a height from 5 to 15 make 2 along x and 3
// along y. The two labels below take one of them alone.
inline constexpr Label EnlargeBySizes{1055, "Sizes", "By Sizes",
                                      "Take the factors from a width, a height and new ones"};
inline constexpr Label EnlargeByWidth{1056, "Width", "By Width", "Take the factor along x from a width"};
inline constexpr Label EnlargeByHeight{1057, "Height", "By Height", "Take the factor along y from a height"};
// Messages and labels are numbered apart: msg::MirrorCopiesOn has this number too, so a number
// says nothing without its type.
inline constexpr Label TwoPointLength{1459, "2Points", "Two Points", "Give the new length by two points"};

// Dragging
inline constexpr Label DragEntities{277, "Drag", "Drag", "Place entities with the cursor"};

// Drawing order
inline constexpr Label DrawFirst{1157, "ToBack", "To Back", "Put an entity behind all others on its layer"};
// Last in the order is in front, as with the message SelectToDrawLast.
inline constexpr Label DrawLast{1158, "ToFront", "To Front", "Put an entity in front of all others on its layer"};
inline constexpr Label DrawAfter{1130, "InFront", "In Front Of", "Put an entity just in front of another"};
inline constexpr Label DrawBefore{1156, "Behind", "Behind", "Put an entity just behind another"};
inline constexpr Label SwapOrder{1181, "Swap", "Swap Order", "Have two entities change places in the drawing order"};
inline constexpr Label RegenAfterReorder{1208, "Redraw", "Auto Redraw", "Redraw the view after each change of order"};

// Rotate
inline constexpr Label LastCentre{665, "PrevCntr", "Last Centre", "Use the same point as last time"};
inline constexpr Label NewRotateAngle{159, "NewAngle", "New Angle", "Enter the angle of rotation"};
// Worded for rotating and enlarging alike. An angle of 30 becomes -30, and a factor of 4 becomes
// 0.25, so a second use brings the first value back.
inline constexpr Label InvertRotation{164, "Invert", "Invert", "Rotate the other way, or take the inverse factors"};
inline constexpr Label NewRotateCentre{160, "NewCentr", "New Centre", "Choose another centre of rotation"};
inline constexpr Label DynamicRotate{1395, "Dynamic", "Dynamic", "Turn the selection with the cursor"};

// Arrays
inline constexpr Label RectArray{169, "RectArry", "Rect. Array", "Copy entities in rows and columns"};
// Goes with ArrayDirection and ArrayTurnedTo, which ask for the axis and then for the spacing
// along it and across it.
inline constexpr Label TurnedArray{509, "Angular", "Angular", "Lay the rows and columns out at an angle"};
inline constexpr Label NewArraySpacing{166, "NewDist", "New Distance", "Give another spacing and other counts"};
inline constexpr Label RowRise{411, "Row Z", "Row Rise", "Raise each row above the one before"};
inline constexpr Label ColumnRise{412, "Column Z", "Column Rise", "Raise each column above the one before"};
inline constexpr Label ArrayProgress{686, "Counter", "Counter", "Show the row and column while the array is made"};
inline constexpr Label CircArray{214, "CircArry", "Circular Array", "Copy entities around a centre"};
inline constexpr Label NewArrayCentre{217, "NewCentr", "New Centre", "Choose another centre for the array"};
inline constexpr Label NewArrayReference{342, "ObjPoint", "Object Point", "Choose the point that follows the circle"};
inline constexpr Label AngleStep{215, "Angle", "Angle", "Enter the angle between copies"};
// The answer counts the whole array, and EnterItemCount gives 0 a meaning of its own.
inline constexpr Label ItemCount{344, "Number", "Number", "Enter how many there are to be"};
inline constexpr Label ItemRise{345, "Rise", "Rise", "Raise each copy above the one before, as in a spiral stair"};
// Switched off, the copies still go round the centre but keep their direction, as TurnItemsOff
// says.
inline constexpr Label TurnItems{216, "Rotate", "Rotate", "Turn the copies with the circle"};

}  // namespace zk::lbl
