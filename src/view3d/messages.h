/*
 * Holds the wording for zooming, projections, the clip cube, saved and quick views, the oblique
 * view and the view marker. Most messages are whole sentences, but some are pieces to be joined
 * around a name, and carry the quotation marks and spaces that the joined sentence needs. Prompts
 * and reports are in msg, key texts in lbl. The two kinds overlap in their numbers, so a number
 * picks out a text only together with its type: 9610 is both ZoomFirstCorner and BackElevation.
 */
#pragma once

#include "base/message.h"

namespace zk::msg {
// Zooming
inline constexpr Msg ZoomFirstCorner{9610, "Click one corner of the area to zoom in on."};
inline constexpr Msg ZoomSecondCorner{9611, "Click the opposite corner of the area."};

// Projections and the clip cube
inline constexpr Msg ChooseProjection{9612, "Choose how to look at the drawing."};
inline constexpr Msg ChooseElevation{9613, "Choose the side to look from."};
// States the rule in words, so it has to change together with the test that leads to it.
inline constexpr Msg CannotTurnView{9614, "Only a plan or a parallel view can be turned."};
inline constexpr Msg ChooseClipOption{9615, "The clip cube hides all that lies outside it. Choose an option."};
inline constexpr Msg ClipFirstCorner{9616, "Click one corner of the clip cube."};
inline constexpr Msg ClipSecondCorner{9617, "Click the opposite corner of the clip cube."};
// The two clicks give the sides of the cube in plan; this elevation and the next give its height.
inline constexpr Msg ClipBottom{9618, "Elevation of the bottom of the clip cube:"};
inline constexpr Msg ClipTop{9619, "Elevation of the top of the clip cube:"};
// Corners at (0,0) and (5,0) give a width of 5 but no depth, so they enclose nothing. The text
// speaks of the sides alone, not of the height.
inline constexpr Msg ClipCubeFlat{9620, "The clip cube needs both a width and a depth. Click another corner."};
// Quotes the text of lbl::NewClipCube, so the two must be changed together.
inline constexpr Msg NoClipCube{9621, "This view has no clip cube yet. Draw one with New Cube."};

// Saved views
inline constexpr Msg ChooseView{9622, "Choose the view to show."};
inline constexpr Msg ChooseViewToUpdate{9623, "Choose the view to replace with the present one."};
inline constexpr Msg ChooseViewToRename{9624, "Choose the view to rename."};
inline constexpr Msg ChooseViewToDelete{9625, "Choose the view to delete."};
inline constexpr Msg ReallyDeleteView{9626, "Delete that view? This cannot be undone."};
inline constexpr Msg TypeViewName{436, "Name of the view:"};
// Promises that nothing was changed, so it fits only where the name is checked before anything is
// stored.
inline constexpr Msg ViewNameTaken{9627, "There is a view of that name already. Nothing was changed."};
inline constexpr Msg NoRoomForView{9628, "The drawing is full. The view could not be stored."};
// This and the next describe the two positions of the switch labelled lbl::ViewLayers.
inline constexpr Msg ViewLayersOn{644, "A view brings back the layers that were on when it was saved."};
inline constexpr Msg ViewLayersOff{645, "Going to a view leaves the layers as they are."};

// The first comes before a view's name, and the others behind it.
inline constexpr Msg ViewNamed{-335, "The view \""};
// Starts with the quotation mark that closes the one at the end of ViewNamed. With the name North
// the whole reads: The view "North" was saved. Neither piece may lose its mark or its space.
inline constexpr Msg ViewWasSaved{-405, "\" was saved."};
inline constexpr Msg ViewWasUpdated{9629, "\" was updated."};
inline constexpr Msg ViewWasDeleted{9630, "\" was deleted."};

// Quick views
inline constexpr Msg ChooseSlot{287, "Choose the quick view to show."};
inline constexpr Msg ChooseSlotToStore{288, "Choose the key to keep the present view on."};
inline constexpr Msg ChooseSlotToRename{289, "Choose the quick view to rename."};
inline constexpr Msg TypeSlotName{290, "Name of the quick view:"};
inline constexpr Msg QuickViewNeedsScale{2069, "A quick view needs a scale of the list. Zoom to one first."};
// Tells what is shown in place of the missing view, so an empty key still has a result.
inline constexpr Msg QuickViewEmpty{2094, "No view is kept on that key, so the origin is shown."};
// Names the Begin key, and so depends on the text of that key.
inline constexpr Msg ChooseSlotsToConvert{3137, "Choose the quick views to make saved views of, and then Begin."};
// Ends in a space because the name of the view follows it.
inline constexpr Msg ConvertingView{3138, "Converting "};
inline constexpr Msg ConvertedViewStart{3139, "The view "};
// Closes the sentence begun by ConvertedViewStart. Unlike ViewNamed, this pair puts no quotation
// marks around the name: The view North was saved.
inline constexpr Msg ConvertedViewEnd{3140, " was saved."};
inline constexpr Msg ConversionDone{3141, "Finished."};
// Starts with a space, so that what is put before it, such as a count, stands apart from the word.
inline constexpr Msg ViewsConverted{3142, " converted."};
// The wording for the two positions of lbl::AppendViews: on puts the new views last, off puts them
// first.
inline constexpr Msg ViewsGoLast{3143, "The new views go to the end of the list."};
inline constexpr Msg ViewsGoFirst{3144, "The new views go to the start of the list."};
// The name goes in front, hence the leading space. One text covers two causes, a name in use and a
// name that is not valid.
inline constexpr Msg NotANewViewName{3145, " is in use, or is not a valid name for a view. Rename it and try again."};
// The ampersand is the customary mark for a button's access key, here C.
inline constexpr Msg CloseReport{5504, "&Close"};

// The oblique view
inline constexpr Msg ChooseOblique{78, "Choose the kind of oblique view, or its angle and ratio."};
// One prompt for two meanings: the angle of the slanting depth in an elevation oblique, and the
// turn of the plan in a plan oblique.
inline constexpr Msg TypeObliqueAngle{79, "Angle of the oblique, or of the turn of the plan:"};
inline constexpr Msg TypeObliqueRatio{9723, "Shortening of the depth, as a ratio:"};
inline constexpr Msg ClickDirectionFrom{246, "Click where the direction to look in starts."};
inline constexpr Msg ClickDirectionTo{248, "Click where the direction to look in goes."};
// Two clicks on the same point, say (2,2) and (2,2), leave a length of zero, from which no
// direction can be taken.
inline constexpr Msg NoDirection{9724, "The direction needs a length. Click another point."};

// The view marker
inline constexpr Msg ClickMarkerCentre{
    558, "Click the centre of the view marker, or press F1 to put it back where it started."};
// With the centre given first, this point sets the radius: a centre at (0,0) and a click at (3,4)
// give a circle of radius 5.
inline constexpr Msg ClickMarkerEdge{559, "Click a point on the circle of the view marker."};
}  // namespace zk::msg

namespace zk::lbl {
inline constexpr Label ZoomWindow{129, "WindowIn", "Zoom Window", "Zoom in on an area"};
inline constexpr Label ZoomExtents{9600, "Extents", "Extents", "Show all that is on the layers that are on"};
// Differs from ZoomExtents in that the drawing is measured again before it is shown.
inline constexpr Label ZoomRemeasured{9601, "Recalc", "Recalculate", "Measure the drawing again, and show all of it"};

// Stands on Shift+F9 in each 3D menu that has it, so a change of key in one of them should be made
// in the others.
inline constexpr Label ViewsMenu{9602, "3D Views", "3D Views", "Choose how to look at the drawing"};
inline constexpr Label PlanView{9603, "Plan", "Plan", "Look straight down"};
// The help of the parallel, perspective and oblique keys speaks of the last view of that kind,
// which takes a remembered view for each.
inline constexpr Label ParallelView{9604, "Parallel", "Parallel", "Show the last parallel view"};
inline constexpr Label PerspectiveView{9605, "Perspect", "Perspective", "Show the last perspective"};
inline constexpr Label ObliqueView{9606, "Oblique", "Oblique", "Show the last oblique view"};
// The short text is cut to eight characters, the length of the longest short text in this list.
inline constexpr Label IsometricView{9607, "Isometrc", "Isometric", "Show an isometric view"};
inline constexpr Label Elevations{9608, "Elevatn", "Elevation", "Look from one of the four sides"};
// The four sides are those of the plan as it lies on the screen: from the front one looks from its
// bottom edge towards its top edge.
inline constexpr Label FrontElevation{9609, "Front", "Front", "Look from the bottom edge of the plan"};
inline constexpr Label BackElevation{9610, "Back", "Back", "Look from the top edge of the plan"};
inline constexpr Label LeftElevation{9611, "Left", "Left", "Look from the left edge of the plan"};
inline constexpr Label RightElevation{9612, "Right", "Right", "Look from the right edge of the plan"};

inline constexpr Label ClipCubeMenu{9613, "ClipCube", "Clip Cube", "Show only what lies within a box"};
inline constexpr Label NewClipCube{9614, "New Cube", "New Cube", "Draw the clip cube in plan"};
inline constexpr Label ClipOn{9615, "Clip On", "Clip On", "Hide all that lies outside the cube"};
// Has the same name as the prompt msg::ClipBottom, as ClipTop has with msg::ClipTop, so the
// namespace has to be written out where both are used.
inline constexpr Label ClipBottom{9616, "Z-Min", "Bottom", "Set the elevation of the cube's bottom"};
inline constexpr Label ClipTop{9617, "Z-Max", "Top", "Set the elevation of the cube's top"};
// With this on, the elevations of bottom and top no longer hide anything.
inline constexpr Label ClipAnyHeight{9618, "Ignore Z", "Any Height", "Clip only at the sides of the cube"};
inline constexpr Label ClipOutline{9619, "Outline", "Outline", "Show the edges of the cube"};

inline constexpr Label AddView{9620, "Add View", "Add View", "Save the present view under a name"};
inline constexpr Label UpdateView{9621, "Update", "Update View", "Replace a saved view with the present one"};
inline constexpr Label RenameView{9622, "Rename", "Rename View", "Give a saved view another name"};
inline constexpr Label DeleteView{9623, "Delete", "Delete View", "Delete a saved view"};
inline constexpr Label QuickViews{9624, "QuickVws", "Quick Views", "Use the ten numbered views"};
inline constexpr Label ViewLayers{251, "LayerSet", "Restore Layers", "Let a view bring back its layers"};

// Has the short text of SaveViewKey as well, but keeps the view on a numbered key, while that one
// saves it under a name.
inline constexpr Label StoreSlot{126, "SaveView", "Store View", "Keep the present view on a key"};
inline constexpr Label RenameSlot{127, "NameView", "Name View", "Give a quick view another name"};
inline constexpr Label ConvertSlots{1009, "Convert", "Convert", "Make saved views of quick views"};
inline constexpr Label AppendViews{1010, "Append", "Append", "Put the new views at the end of the list"};
// Gives the number of quick views in words, as lbl::QuickViews does, so both depend on there being
// ten.
inline constexpr Label PickAllSlots{1011, "All", "All", "Choose all ten"};
inline constexpr Label PickNoSlot{1012, "None", "None", "Choose none"};

inline constexpr Label SetOblique{-52, "Oblique", "Oblique View", "Set up the oblique view"};
// The short texts of this key and the next are also those of PlanView and Elevations. The longer
// text and the help tell them apart.
inline constexpr Label PlanOblique{463, "Plan", "Plan Oblique", "Turn the plan, and draw heights straight up"};
inline constexpr Label ElevationOblique{464, "Elevatn", "Elevation View",
                                        "Look along a direction, with the depth aslant"};
inline constexpr Label NewDirection{-258, "New Dir", "New Direction", "Click another direction to look in"};
inline constexpr Label ObliqueAngle{465, "Angle", "Angle", "Set the angle of the oblique"};
// Goes with msg::TypeObliqueRatio, and concerns the depth alone.
inline constexpr Label ObliqueRatio{466, "Ratio", "Ratio", "Set how much the depth is shortened"};
inline constexpr Label SaveViewKey{-35, "SaveView", "Save View", "Save the view under a name"};

inline constexpr Label ViewMarker{-34, "Marker", "View Marker", "Place the marker of the view"};

inline constexpr Label Materials{9625, "Material", "Material", "Choose a material"};
}  // namespace zk::lbl
