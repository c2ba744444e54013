/*
 * Holds the texts for selecting, for selection sets, for the clipboard and for the mask. A Msg is
 * a number with a text; a Label is a number with a short text, a longer one and a hint. Many
 * messages are only pieces that callers join, so their leading and trailing spaces, small first
 * letters and missing full stops are part of how they work. The same name can stand in both msg
 * and lbl, as AddToSet does, so uses have to be qualified.
 */
#pragma once

#include "base/message.h"

namespace zk::msg {

// Selecting. What the command will do is put in at the end of these sentences.
inline constexpr Msg Select{126, "Select "};
// Continues "Select ", hence the small letter. The space at the end makes room for the action, as
// in "Select the entity to add to the set".
inline constexpr Msg TheEntityTo{123, "the entity to "};
inline constexpr Msg TheGroupTo{124, "the group to "};
inline constexpr Msg FirstCornerTo{125, "the first corner of the area to "};
// Has its own "Select", so unlike the three before it, it must not follow that word.
inline constexpr Msg SelectSecondCornerTo{128, "Select the second corner of the area to "};
// Marked as data: it is a setting in the form of a text. The star chooses between the two ways of
// counting the points of a fence that follow.
inline constexpr Msg UseOrdinals{-46, "* (with a star, points are counted 1st, 2nd, 3rd)", Msg::Data};
// First piece of the ordinal form: "Select the " + "2nd" + " point of the fence to " and then the
// action.
inline constexpr Msg BeforeOrdinal{-36, "Select the "};
inline constexpr Msg AfterOrdinal{-344, " point of the fence to "};
// First piece of the plain form: "Select point " + "2" + " of the fence to " and then the action.
inline constexpr Msg BeforePointNumber{-47, "Select point "};
inline constexpr Msg AfterPointNumber{-58, " of the fence to "};
// Closes the sentence after the action, which brings no full stop of its own.
inline constexpr Msg FencePromptEnd{-291, "."};
inline constexpr Msg FenceFull{43, "That is as many points as it can have, so it was closed."};
// This and the next are the two states of one switch, so a change in the wording of one concerns
// the other.
inline constexpr Msg LayerSearchOn{542, "Layer search is on: every layer that is on is searched."};
inline constexpr Msg LayerSearchOff{543, "Layer search is off: only the current layer is searched."};
inline constexpr Msg CopiesJoinedSet{1389, "The copies were added to the active selection set."};

// Selection sets
inline constexpr Msg ChooseSetAction{1376, "Choose what to do with the selection sets."};
inline constexpr Msg ChooseSetToShow{1371, "Choose the set to show."};
inline constexpr Msg ChooseSetToAddTo{1372, "Choose the set to add to."};
inline constexpr Msg ChooseSetToRemoveFrom{1373, "Choose the set to remove from."};
// The same choice switches a set on and off, so no separate key for "none" is announced.
inline constexpr Msg ChooseSetToActivate{1377, "Choose the set to make active. Choose it again for none."};
inline constexpr Msg ChooseSetToRename{1381, "Choose the set to rename."};
inline constexpr Msg ChooseSetToEmpty{1388, "Choose the set to empty."};
// An action, not a sentence: it fills the end of the selecting prompts, so it has a small letter
// and no full stop. The same holds for the one after it.
inline constexpr Msg AddToSet{1374, "add to the set"};
inline constexpr Msg RemoveFromSet{1375, "remove from the set"};
inline constexpr Msg AppendOn{1378, "New entities are added to the active selection set."};
inline constexpr Msg AppendOff{1379, "New entities are not added to a selection set."};
inline constexpr Msg NoActiveSet{1380, "No selection set is active. Make one active first."};
inline constexpr Msg SetNameTaken{1382, "Another set has that name."};
// Ends in a colon and a space because the typed answer follows on the same line. The other prompts
// that begin with "Enter" do likewise.
inline constexpr Msg EnterSetName{1383, "Enter the new name of the set: "};
// Tells the user that only membership in the set is lost, as "empty" could be taken for erasing.
inline constexpr Msg ReallyEmptySet{1390, "Empty this set? Its entities stay in the drawing."};
inline constexpr Msg MaskOff{1535, "The mask is off."};

// Selecting for the clipboard
inline constexpr Msg PutOnClipboard{3147, "cut or copy"};
inline constexpr Msg SelectReferencePoint{3132, "Click the point by which the entities will be pasted."};
inline constexpr Msg ReferencePointOn{3146, "You will be asked for a reference point."};
inline constexpr Msg ReferencePointOff{3133, "You will not be asked for a reference point."};
// Says where the reference point comes from, whereas the two messages before it say whether the
// user is asked for one.
inline constexpr Msg BaseAtCentreOn{5309, "The reference point is the centre of the selection."};
inline constexpr Msg BaseAtCentreOff{5310, "The reference point is a point that you click."};
inline constexpr Msg MaterialFromLayerOn{-1640, "Entities without a material take that of their layer."};
inline constexpr Msg MaterialFromLayerOff{-1641, "Entities keep their materials as they are."};

// The mask
inline constexpr Msg ChooseMask{1529, "Choose what the mask lets through."};
// Shown on leaving the main mask menu by its exit. Choosing the active set instead ends the menu
// without it.
inline constexpr Msg MaskSet{1534, "The mask is set."};
// A yes also drops the text to look for and the switches of the text tests, but leaves their font
// and size.
inline constexpr Msg ReallyResetMask{4312, "Clear all settings of the mask?"};
// Only the hint is fixed; the key itself bears the name of the active set.
inline constexpr Msg UseActiveSetHint{4303, "Use the active selection set in place of the mask"};
// The Shift-click toggles one of the standard colours, or makes another colour the extra one.
inline constexpr Msg ChooseMaskColours{670, "Choose the colours, or Shift-click an entity that has one."};
// Asked in a step of its own, reached from the Match key, where a plain click is enough.
inline constexpr Msg SelectColourToMatch{3154, "Click an entity that has the colour."};
inline constexpr Msg ChooseLineType{224, "Choose a line type, or enter its name: "};
inline constexpr Msg EnterLineWeight{225, "Enter the line weight: "};
inline constexpr Msg ChooseTextTests{2111, "Choose what texts must match."};
inline constexpr Msg EnterSearchText{2110, "Enter the text to look for: "};
inline constexpr Msg EnterTextSize{216, "Enter the text size: "};
// Goes between the name and the outcome: "Red" + " colour" + " is let through.". Kinds are
// reported without it: "Wall" + " is let through.".
inline constexpr Msg ColourWord{1566, " colour"};
inline constexpr Msg NowInMask{1532, " is let through."};
inline constexpr Msg NowOutOfMask{1533, " is held back."};
// The four summary pieces make one line, with a semicolon after each value: "Mask: kinds: some;
// colours: any; line type: any; weight: 3;". The leading spaces of the later three separate the
// parts.
inline constexpr Msg MaskSummaryKinds{1530, "Mask: kinds: "};
inline constexpr Msg MaskSummaryColours{24, " colours: "};
inline constexpr Msg MaskSummaryLineType{25, " line type: "};
inline constexpr Msg MaskSummaryWeight{26, " weight: "};
// Stands for kinds and colours, which can be many; the hints list them one by one. Line type and
// weight show their value instead.
inline constexpr Msg MaskSome{1531, "some"};
// Shown for a test that is off, which holds nothing back.
inline constexpr Msg MaskAny{22, "any"};
// The headings have no line break at the end, because each item brings its own in front.
inline constexpr Msg MaskKindsHeading{5219, "Kinds that are let through:"};
inline constexpr Msg MaskColoursHeading{5220, "Colours that are let through:"};
inline constexpr Msg MaskLineTypeHeading{5221, "The line type that is let through:"};
inline constexpr Msg MaskWeightHeading{5222, "The weight that is let through:"};

// Given when the last entity or group is to be erased and the current layer has none.
inline constexpr Msg LayerIsEmpty{6, "There is nothing on the current layer."};
// Given when the layer that keeps erased entities is empty.
inline constexpr Msg NothingToRestore{322, "There is nothing to restore."};
inline constexpr Msg ClickedEntityGone{1602, "The entity that you clicked is no longer there. Click it again."};

// Gathering several selections before a command goes on.
inline constexpr Msg MultiOn{1603, "Select as often as you need, then press Begin."};
inline constexpr Msg MultiOff{1604, "The command goes on after one selection."};

}  // namespace zk::msg

namespace zk::lbl {

// Selecting
inline constexpr Label Entity{49, "Entity", "Entity", "Go by single entities"};
// Goes by what was drawn together, which is not the same as a named selection set.
inline constexpr Label Group{50, "Group", "Group", "Select what was drawn together with an entity"};
inline constexpr Label SelectArea{51, "Area", "Area", "Select what lies in a rectangle"};
inline constexpr Label Fence{-166, "Fence", "Fence", "Select what lies in a polygon"};
inline constexpr Label AlignBox{1232, "Align", "Align to Grid", "Turn the rectangle with the grid"};
inline constexpr Label BackUp{-55, "BackUp", "Back Up", "Take the last point back"};
inline constexpr Label Cancel{231, "Cancel", "Cancel", "Give this up, and change nothing"};
inline constexpr Label CloseOutline{257, "Close", "Close", "Join the last point to the first, and finish"};

// Selection sets
inline constexpr Label SelectionSets{407, "EditSets", "Selection Sets", "Keep entities in named sets between commands"};
// No short text in these labels is longer than eight characters, hence cut forms such as
// "SetActiv" and "DelFrom".
inline constexpr Label ShowSet{617, "Show", "Show Set", "Highlight the entities of a set"};
inline constexpr Label AddToSet{618, "AddTo", "Add to Set", "Add entities to the set"};
inline constexpr Label RemoveFromSet{619, "DelFrom", "Remove from Set", "Remove entities from the set"};
// Says "Clear" to the user, while the messages for it say "empty".
inline constexpr Label EmptySet{1147, "Clear", "Clear Set", "Remove all entities from a set"};
inline constexpr Label RenameSet{536, "Name", "Name", "Change a name"};
inline constexpr Label AppendToSet{467, "Append", "Append", "Add new entities to the active set"};
inline constexpr Label ActivateSet{134, "SetActiv", "Set Active", "Choose the one that is active"};
inline constexpr Label UseMask{629, "Mask", "Mask",
                               "Select only entities of certain kinds, colours, line types or weights"};
inline constexpr Label MaterialFromLayer{-518, "LyrMatl", "Layer Material",
                                         "Give entities without a material that of their layer"};
inline constexpr Label ReferencePoint{1008, "RefPoint", "Reference Point",
                                      "Give the point by which the entities will be pasted"};
inline constexpr Label BaseAtCentre{1466, "ByCentre", "By Centre",
                                    "Take the centre of the selection as the reference point"};
inline constexpr Label ClipboardCut{997, "Cut", "Cut", "Move the selection to the clipboard"};
inline constexpr Label ClipboardCopy{998, "Copy", "Copy", "Copy the selection to the clipboard"};

// The mask
inline constexpr Label MaskMenu{1146, "Mask", "Selection Mask", "Narrow what can be selected"};
inline constexpr Label ByColour{97, "Colour", "Colour", "Choose by colour"};
inline constexpr Label Weight{90, "Weight", "Line Weight", "Choose by line weight"};
inline constexpr Label ResetMask{1182, "Reset", "Reset Mask", "Clear all settings of the mask"};
inline constexpr Label OtherColour{243, "Custom", "Custom Colour", "Choose from the whole palette"};
// The number in this hint and the next must agree with LastMaskColour, which is one less than the
// count of standard colours.
inline constexpr Label AllColours{914, "All", "All Colours", "Let all fifteen colours through"};
// Clears the standard colours only. An extra colour stays, and then the colour test stays on too.
inline constexpr Label NoColours{915, "None", "No Colours", "Hold all fifteen colours back"};
// Covers the kinds on all pages of the menu, as does the next one.
inline constexpr Label AllOn{637, "All On", "All On", "Switch all of them on"};
inline constexpr Label NoKinds{638, "All Off", "All Off", "Switch all of them off"};
// Both the key in the menu of kinds, there only while a text kind on that page is chosen, and the
// title of the menu it opens.
inline constexpr Label TextTests{814, "TextOpts", "Text Options", "Let only certain texts through"};
inline constexpr Label TextContents{811, "Contents", "Contents", "Let through only texts that contain certain words"};
// Offered only while the contents test is on, as case has no bearing on font or size.
inline constexpr Label TextCase{812, "Case", "Match Case", "Make capitals and small letters match too"};
inline constexpr Label TextFont{815, "Font", "Font", "Let through only texts in a certain font"};
// The switch of the size test. The next label has the same short text but is the title shown while
// the size is asked for.
inline constexpr Label TextBySize{816, "Size", "Size", "Let through only texts of a certain size"};
inline constexpr Label TextSize{88, "Size", "Text Size", "Set the height of the text"};
// From here to MaskWindow there is one label for each row of the table of kinds. The text serves
// both as the key and as the item in the hint's list, so a new kind needs a label here and a row
// there.
inline constexpr Label MaskLine{1236, "Line", "Line", "Let lines through the mask"};
inline constexpr Label MaskCircle{1237, "Circle", "Circle", "Let circles through the mask"};
inline constexpr Label MaskBezier{1238, "Bezier", "Bezier Curve", "Let Bezier curves through the mask"};
inline constexpr Label MaskArc{1239, "Arc", "Arc", "Let arcs through the mask"};
// The user reads "Point" for what the code calls a marker.
inline constexpr Label MaskMarker{1240, "Point", "Point", "Let points through the mask"};
inline constexpr Label MaskEllipse{1241, "Ellipse", "Ellipse", "Let ellipses through the mask"};
inline constexpr Label MaskText{1242, "Text", "Text", "Let texts through the mask"};
inline constexpr Label MaskLine3d{1243, "3D Line", "3D Line", "Let 3D lines through the mask"};
inline constexpr Label MaskBSpline{1244, "B-Spline", "B-Spline", "Let B-splines through the mask"};
inline constexpr Label MaskDimension{1245, "Dimens", "Dimension", "Let dimensions through the mask"};
inline constexpr Label MaskSymbolRef{1246, "Symbol", "Symbol", "Let symbols through the mask"};
inline constexpr Label MaskXRef{1247, "Referenc", "Reference", "Let references through the mask"};
inline constexpr Label MaskArc3d{1248, "3D Arc", "3D Arc", "Let 3D arcs through the mask"};
inline constexpr Label MaskPolygon{1249, "Polygon", "Polygon", "Let polygons through the mask"};
inline constexpr Label MaskAttribText{1250, "AttrText", "Attribute Text", "Let attribute texts through the mask"};
inline constexpr Label MaskCylinder{1251, "Cylinder", "Cylinder", "Let cylinders through the mask"};
inline constexpr Label MaskCone{1252, "Cone", "Cone", "Let cones through the mask"};
inline constexpr Label MaskContour{1253, "Contour", "Contour", "Let contours through the mask"};
inline constexpr Label MaskTorus{1254, "Torus", "Torus", "Let tori through the mask"};
inline constexpr Label MaskDome{1255, "Dome", "Dome", "Let domes through the mask"};
inline constexpr Label MaskMeshSurface{1256, "Mesh", "Mesh Surface", "Let mesh surfaces through the mask"};
inline constexpr Label MaskBlock{1257, "Block", "Block", "Let blocks through the mask"};
inline constexpr Label MaskSlab{1258, "Slab", "Slab", "Let slabs through the mask"};
inline constexpr Label MaskTruncatedCone{1259, "TrunCone", "Truncated Cone", "Let truncated cones through the mask"};
inline constexpr Label MaskPolyline{1260, "Polyline", "Polyline", "Let polylines through the mask"};
inline constexpr Label MaskRevSurface{1261, "RevSurf", "Revolved Surface", "Let revolved surfaces through the mask"};
inline constexpr Label MaskPlainText{1432, "PlainTxt", "Plain Text", "Let plain texts through the mask"};
inline constexpr Label MaskRichText{1433, "RichText", "Rich Text", "Let rich texts through the mask"};
inline constexpr Label MaskWall{1434, "Wall", "Wall", "Let walls through the mask"};
inline constexpr Label MaskDoor{1435, "Door", "Door", "Let doors through the mask"};
inline constexpr Label MaskWindow{1436, "Window", "Window", "Let windows through the mask"};

// Belongs to the messages MultiOn and MultiOff, which tell the user what the switch now does.
inline constexpr Label Multi{649, "Multi", "Multi", "Gather several selections before going on"};

}  // namespace zk::lbl
