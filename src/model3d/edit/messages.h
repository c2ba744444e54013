// The messages and labels of the 3D edits.
#pragma once

#include "base/message.h"
#include "model3d/common/messages.h"

namespace zk::msg {

// Move and copy
inline constexpr Msg Move3dFrom{-84, "Click the base point of the move."};
// Handed to Offset3d between Move3dFrom and Moved3dBy; the three are told apart by their order
// alone.
inline constexpr Msg Move3dTo{-85, "Click the point to move to."};
inline constexpr Msg EnterOffsetZ{-86, "Enter the distance along z: "};
// Ends in a space because ReportOffset joins the distance straight on: an offset of (3, 4, 12) is
// reported by its length, 13, in the units of the drawing.
inline constexpr Msg Moved3dBy{-693, "Distance to move: "};  // before the length in space
inline constexpr Msg Copied3dBy{-694, "Distance to copy: "};
// Lower case and without a full stop, since the selection prompt supplies the rest of the
// sentence. The same holds for the other SelectTo messages.
inline constexpr Msg SelectToMove3d{-346, "move"};  // ends the sentence "Select the entity to ..."
// The text for on and the text for off go to Menu::Toggle in that order. Swapping them would tell
// the user the opposite of what the edit does.
inline constexpr Msg Move3dCopiesOn{-603, "Copies are moved, and what you select stays in place."};
inline constexpr Msg Move3dCopiesOff{-604, "What you select is moved, without copying."};
// Written after Offset3d::Reverse has run, so it tells of the state as it now is.
inline constexpr Msg OffsetReversed{-152, "The distance now runs the other way."};
inline constexpr Msg MoveAlongZOnly{-574, "Moving along z only, by the distance along z."};
inline constexpr Msg CopyAlongZOnly{-575, "Copying along z only, by the distance along z."};
// Chosen by ReportEdit3d when exactly one entity was changed or copied; the name of the kind is
// joined on without a space of its own.
inline constexpr Msg Moved3dOne{-96, "Moved: "};     // before the name of its kind
// Begins with a space because the count comes before it. This form also serves a count of 0, not
// just of two or more.
inline constexpr Msg Moved3dMany{-5400, " moved."};  // after "3 entities"
inline constexpr Msg Copy3dFrom{-153, "Click the base point of the copy."};
inline constexpr Msg Copy3dTo{-154, "Click the point to copy to."};
inline constexpr Msg SelectToCopy3d{-88, "copy"};  // ends the sentence "Select the entity to ..."
// The original is included, which is how ArrayCopies counts: 3 along x and 1 along the other axes
// makes Count() 2, the copies besides the original.
inline constexpr Msg EnterCountX{-568, "Enter how many there are to be along x, counting what you select: "};
inline constexpr Msg EnterCountY{-569, "Enter how many there are to be along y, counting what you select: "};
// The three counts multiply: 3, 2 and 2 fill 12 places, of which 11 are copies.
inline constexpr Msg EnterCountZ{-570, "Enter how many there are to be along z, counting what you select: "};
inline constexpr Msg Copied3dOne{-97, "Copied: "};     // before the name of its kind
inline constexpr Msg Copied3dMany{-5401, " copied."};  // after "3 entities"

// Erase
inline constexpr Msg SelectToErase3d{-155, "erase"};  // ends the sentence "Select the entity to ..."

// Mirror
inline constexpr Msg Mirror3dFirst{-439, "Click the first point of the mirror line."};
// Together with the first point this fixes the direction of the line; the mirror plane stands on
// it, so no third point is asked for.
inline constexpr Msg Mirror3dSecond{-440, "Click the second point of the mirror line."};
inline constexpr Msg SelectToMirror3d{-443, "mirror"};  // ends the sentence "Select the entity to ..."
inline constexpr Msg Mirror3dCopiesOn{-441, "Copies are mirrored, and what you select stays in place."};
inline constexpr Msg Mirror3dCopiesOff{-442, "What you select is mirrored, without copying."};
// The count behind this choice is of selected entities, so mirroring one entity with copying on
// still gives this form.
inline constexpr Msg Mirrored3dOne{-28, "Mirrored: "};     // before the name of its kind
inline constexpr Msg Mirrored3dMany{-5402, " mirrored."};  // after "3 entities"

// Rotate
inline constexpr Msg Rotate3dCentre{-157, "Click the centre of rotation."};
inline constexpr Msg SelectToRotate3d{-136, "rotate"};  // ends the sentence "Select the entity to ..."
inline constexpr Msg EnterRotateCentreZ{-156, "Enter the height of the centre of rotation: "};
inline constexpr Msg CentreZIs{-107, "Height of the centre: "};  // before the height
inline constexpr Msg EnterAngleAboutX{-158, "Enter the angle of rotation about x: "};
inline constexpr Msg EnterAngleAboutY{-159, "Enter the angle of rotation about y: "};
inline constexpr Msg EnterAngleAboutZ{-160, "Enter the angle of rotation about z: "};
// Each axis has a whole phrase to itself, unlike the factors of the enlargement, which are joined
// into one line.
inline constexpr Msg AngleAboutXIs{-402, "Rotating about x by "};  // before the angle
inline constexpr Msg AngleAboutYIs{-403, "Rotating about y by "};
inline constexpr Msg AngleAboutZIs{-404, "Rotating about z by "};
inline constexpr Msg Rotate3dCopiesOn{-190, "Copies are rotated, and what you select stays in place."};
inline constexpr Msg Rotate3dCopiesOff{-191, "What you select is rotated, without copying."};
inline constexpr Msg AnglesInverted{-141, "The angles now turn the other way."};
inline constexpr Msg Rotated3dOne{-99, "Rotated: "};     // before the name of its kind
inline constexpr Msg Rotated3dMany{-5403, " rotated."};  // after "3 entities"

// Enlarge
inline constexpr Msg Enlarge3dCentre{-140, "Click the base point of the enlargement."};
inline constexpr Msg SelectToEnlarge3d{-145, "enlarge"};  // ends the sentence "Select the entity to ..."
// Second of the three texts that the enlargement gives to Centre3d: the click, the request for the
// height, and the lead of the height shown.
inline constexpr Msg EnterEnlargeCentreZ{-138, "Enter the height of the base point: "};
inline constexpr Msg EnlargeCentreZIs{-101, "Height of the base point: "};  // before the height
inline constexpr Msg EnterFactorX{-142, "Enter the factor along x: "};
inline constexpr Msg EnterFactorY{-143, "Enter the factor along y: "};
inline constexpr Msg EnterFactorZ{-144, "Enter the factor along z: "};
// Shown for any factor whose size is below 1e-12, so 1e-13 brings it up as 0 does. Its last
// sentence holds because the check returns before the factor is assigned.
inline constexpr Msg FactorTooSmall{-139, "A factor of 0 would flatten what you select. The factor was not changed."};
// ShowFactors joins this, FactorYIs and FactorZIs with the numbers and adds no spaces, so the gaps
// between the three factors must be in the texts.
inline constexpr Msg FactorXIs{-106, "Factors: x "};  // then the three factors, as "Factors: x 2   y 1   z 1"
inline constexpr Msg FactorYIs{-320, "   y "};
inline constexpr Msg FactorZIs{-321, "   z "};
inline constexpr Msg Enlarge3dCopiesOn{-432, "Copies are enlarged, and what you select stays in place."};
inline constexpr Msg Enlarge3dCopiesOff{-433, "What you select is enlarged, without copying."};
// With copies on, the wording is the same; it is the toggle message that tells whether originals
// or copies are enlarged.
inline constexpr Msg Enlarged3dOne{-137, "Enlarged: "};    // before the name of its kind
inline constexpr Msg Enlarged3dMany{-5404, " enlarged."};  // after "3 entities"

// Stretch
inline constexpr Msg Stretch3dFrom{-444, "Click the base point of the stretch."};
inline constexpr Msg Stretch3dTo{-445, "Click the point to stretch to."};
inline constexpr Msg Stretch3dAtPoint{-446, "Click a point of what to stretch."};
inline constexpr Msg Stretch3dFirstCorner{-447, "Click a corner of the area to stretch."};
inline constexpr Msg Stretch3dSecondCorner{-448, "Click the opposite corner of the area to stretch."};
inline constexpr Msg Stretch3dFence{-5406, "fence of what to stretch"};  // ends "Click the 1st point of the ..."
inline constexpr Msg EnterStretchZ{-580, "Enter the distance to stretch along z: "};
// The trailing space parts the lead from the distance that follows it.
inline constexpr Msg Stretched3dBy{-695, "Distance to stretch: "};  // before the length in space
inline constexpr Msg StretchAlongZOnly{-591, "Stretching along z only, by the distance along z."};
inline constexpr Msg Stretched3dOne{-589, "Stretched: "};    // before the name of its kind
inline constexpr Msg Stretched3dMany{-5405, " stretched."};  // after "3 entities"

// Change
inline constexpr Msg SelectToChange3d{-261, "change"};  // ends the sentence "Select the entity to ..."
inline constexpr Msg ChooseColour3d{-240, "Choose the colour to give them."};
inline constexpr Msg ChooseLineType3d{-239, "Choose the line type to give them."};
inline constexpr Msg EnterWeight3d{-243, "Enter the line weight to give them: "};
inline constexpr Msg EnterSpacing3d{-241, "Enter the repeat length of the line type to give them: "};
inline constexpr Msg EnterOvershoot3d{-242, "Enter how far their lines are to run past their ends: "};
// A question, where the other requests for a change tell the user to enter or choose a value.
inline constexpr Msg AskClosed3d{-577, "Are they to be closed, with their ends capped?"};
inline constexpr Msg Changed3dOne{-287, "Changed: "};    // before the name of its kind
inline constexpr Msg Changed3dMany{-5407, " changed."};  // after "3 entities"

}  // namespace zk::msg

namespace zk::lbl {

// Shared by the move, the mirror and the enlargement, each on F8; the On and Off messages passed
// with it name the edit. A label holds a number, a short name, a long name and a line of help, and
// the short names here keep to eight characters at most, as "Centre Z" does.
inline constexpr Label AndCopy3d{-116, "AndCopy", "And Copy", "Work on copies, and leave what is selected in place"};
// The number alone does not tell a label from a message: -85 is also that of msg::Move3dTo.
inline constexpr Label OffsetZ{-85, "Dist Z", "Distance Z", "Enter the distance along z"};
inline constexpr Label InvertOffset{-5400, "Invert", "Invert", "Move or copy in the opposite direction"};
// Covers both moving and copying, since one move command does either, depending on its copy
// switch.
inline constexpr Label OffsetZOnly{-253, "Z Only", "Z Only", "Move or copy along z only, by the distance along z"};
inline constexpr Label Points3d{-5401, "3D Pts", "3D Points", "Give the points in space, with their z"};
// Applies to the offset as it stands, so using it twice leaves a quarter: 8 becomes 4, then 2.
inline constexpr Label HalveOffset{1418, "Half", "Half Distance", "Halve the distance"};

// Rotate
inline constexpr Label CentreZ{-94, "Centre Z", "Centre Z", "Enter the height of the centre"};
inline constexpr Label AboutX{-91, "About X", "About X", "Rotate about the x axis"};
inline constexpr Label AboutY{-92, "About Y", "About Y", "Rotate about the y axis"};
inline constexpr Label AboutZ{-93, "About Z", "About Z", "Rotate about the z axis"};
inline constexpr Label AngleX{-88, "Angle X", "Angle About X", "Enter the angle of rotation about x"};
inline constexpr Label AngleY{-89, "Angle Y", "Angle About Y", "Enter the angle of rotation about y"};
inline constexpr Label AngleZ{-90, "Angle Z", "Angle About Z", "Enter the angle of rotation about z"};

// Enlarge
inline constexpr Label FactorZ{-5403, "Z", "Z Factor", "Type the factor along z"};
// These three set x, y and z alike, which keeps the proportions of a shape. They write the factors
// without the check of AskFactor, so a new preset must not be 0.
inline constexpr Label FactorsOne{492, "1:1", "Factors 1", "Set all three factors to 1"};
inline constexpr Label FactorsTwo{-100, "2:1", "Factors 2", "Set all three factors to 2"};
// An edge of length 5 becomes 2.5; with FactorsTwo it becomes 10.
inline constexpr Label FactorsHalf{-101, "1:2", "Factors 0.5", "Set all three factors to 0.5"};

// Change
inline constexpr Label LineType3d{224, "LineType", "Line Type", "Give the entities another line type"};
inline constexpr Label Weight3d{229, "Weight", "Line Weight", "Give the entities another line weight"};
inline constexpr Label Colour3d{226, "Colour", "Colour", "Give the entities another colour"};
inline constexpr Label Spacing3d{225, "Spacing", "Line Spacing", "Give the line type another repeat length"};
inline constexpr Label Overshoot3d{-5404, "OverSht", "Overshoot", "Let the lines run past their ends"};
inline constexpr Label Closed3d{-5405, "Closed", "Closed", "Close round shapes and cap their ends, or open them"};

}  // namespace zk::lbl
