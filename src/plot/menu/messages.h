// The texts of the sheet pages of the plotter menu and of the layout frame.
#pragma once

#include "base/message.h"

namespace zk::msg {

// Each constant ties a number to its text, and no two messages here share a number. Being inline,
// they may be included by several source files and still count as one definition. The numbers
// follow no order in the list.
inline constexpr Msg PlaceDetailFrame{2488, "Click where the sheet is to cover the drawing at the detail's scale."};
inline constexpr Msg LayoutPrompt{2485, "Choose a detail to edit, or a command."};
inline constexpr Msg NameDetail{2483, "Name of the detail:"};
// The blank at the end is part of the text: with 3 after it the name reads "Detail 3", without it
// "Detail3".
inline constexpr Msg DefaultDetailName{2489, "Detail "};  // followed by its number
inline constexpr Msg DeleteDetailPrompt{2484, "Choose the detail to delete."};
// The detail receives the layers and the clip box and does not supply them; the UpdateDetail label
// puts it the same way round.
inline constexpr Msg UpdateDetailPrompt{2609, "Choose the detail that is to take the layers and the clip box."};
inline constexpr Msg GoToDetailPrompt{2611, "Choose the detail to go to."};
inline constexpr Msg DetailShown{2610, "The view of the detail "};  // followed by its name
inline constexpr Msg RenameDetailPrompt{4237, "Choose the detail to rename."};
inline constexpr Msg NewDetailName{4238, "New name of the detail:"};
inline constexpr Msg MoveDetailPrompt{4233, "Choose the detail to move to another sheet."};
inline constexpr Msg CopyDetailPrompt{4234, "Choose the detail to copy to another sheet."};
// Ends in an opening quotation mark with no blank after it, so that the name follows directly.
inline constexpr Msg TargetSheetFor{4235, "Choose the sheet for \""};  // the detail's name, then "."
// This text, the name and DetailOnItsWayEnd make one line, after which comes the outcome. For a
// detail named Porch the line begins: The detail "Porch": and goes on from there. The two
// quotation marks are split between the two texts, so neither can be reworded alone.
inline constexpr Msg DetailOnItsWay{4236, "The detail \""};            // its name, then what became of it
inline constexpr Msg DetailOnItsWayEnd{4241, "\": "};                  // after the name, then what became of it
inline constexpr Msg SheetIs{2541, "Sheet: "};                         // then the sheet's name
inline constexpr Msg SheetsPrompt{2540, "Choose the sheet to show, or a command."};
inline constexpr Msg RenameSheetPrompt{2613, "Choose the sheet to rename."};
inline constexpr Msg SheetName{2545, "Name of the sheet:"};
inline constexpr Msg ClearSheetPrompt{2542, "Choose the sheet whose details are to be deleted."};
// With a sheet named Annex the question reads "Delete every detail of Annex?". The question mark
// cannot stand in this text, because the name comes before it.
inline constexpr Msg ClearSheetQuestion{2543, "Delete every detail of "};  // the sheet's name, and "?"
// Asks for the source, as MoveSheetTo asks for the target. The word "them" in that text leans on
// this one, so the pair makes sense in this order only.
inline constexpr Msg MoveSheetFrom{4227, "Choose the sheet whose details are to move."};
inline constexpr Msg MoveSheetTo{4228, "Choose the sheet that is to take them."};
inline constexpr Msg CopySheetFrom{4225, "Choose the sheet whose details are to be copied."};
inline constexpr Msg CopySheetTo{4226, "Choose the sheet that is to take the copies."};
// Allows two answers, a detail or a typed scale. ComposeScaleIs speaks of the first alone, so it
// does not fit a scale that was typed.
inline constexpr Msg ComposeDetailPrompt{4988, "Choose the detail whose scale the sheet takes, or enter a scale."};
inline constexpr Msg ComposeOnePrompt{4868, "Choose the sheet to compose into a layer."};
// The labels SmallestScale, LargestScale and MostUsedScale name ways to answer. Each is found
// sheet by sheet, so two sheets may come out at different scales.
inline constexpr Msg ComposeAllPrompt{4990, "Choose how each sheet's scale is found."};
inline constexpr Msg ComposeScaleIs{4989, "The sheet's layer is drawn at the scale of the detail chosen."};
// This text and the next describe the two states of one setting, as do the other On and Off pairs
// below; rewording one calls for a look at its partner.
inline constexpr Msg OtherDetailsOn{2486, "The sheet's other details show while one is placed."};
inline constexpr Msg OtherDetailsOff{2487, "Only the detail being placed shows."};
inline constexpr Msg ChooseViewForDetail{2612, "Choose the saved view that is to become a detail."};
// Speaks of new details only, and so promises nothing about those already on a sheet.
inline constexpr Msg LinkDetailsOn{5314, "New details follow the saved view that they are made from."};
inline constexpr Msg LinkDetailsOff{5315, "New details do not follow the saved views."};
inline constexpr Msg DetailLayersPrompt{2615, "Choose the detail whose layers you want to choose."};
inline constexpr Msg ToggleDetailLayer{2616, "Choose a layer, or type its name, to show or hide it in the detail:"};
// Answers a name typed at ToggleDetailLayer that matches no layer. Its second sentence holds only
// if the name is looked up before anything in the detail is altered.
inline constexpr Msg NoSuchLayerName{14606, "No layer has that name. Nothing was changed."};
inline constexpr Msg PickInsertionPoint{3917, "Click the point of the drawing by which the frame is to be held."};
inline constexpr Msg OptionsPrompt{14607, "Choose how sheets are placed and shown."};
inline constexpr Msg FrameFromExtentsOn{3926, "The sheet's frame takes the size of the drawing's extents."};
inline constexpr Msg FrameFromExtentsOff{3927, "The sheet's frame has the size of the paper."};
inline constexpr Msg PaneSnapOn{3915, "While a detail is placed, points snap to the sheet's columns and rows."};
inline constexpr Msg PaneSnapOff{3916, "Points no longer snap to the sheet's columns and rows."};
// Lines and crosses are two styles of the same marks, so neither text says that marking is off.
inline constexpr Msg PaneLinesChosen{3919, "Lines mark the sheet's columns and rows."};
inline constexpr Msg PaneCrossesChosen{3918, "Crosses mark where the sheet's columns and rows meet."};
inline constexpr Msg ClipExtentsOn{3921, "Extents are measured inside the clip cube."};
inline constexpr Msg ClipExtentsOff{3922, "Extents are measured over the whole drawing."};
// This and DrawingDragged are opposites: either the outline moves with the cursor or the drawing
// does, and the other stays where it is.
inline constexpr Msg FrameOutlineDragged{15201, "The frame's outline follows the cursor over the drawing."};
inline constexpr Msg DrawingDragged{15202, "The drawing follows the cursor under the frame, which stays in place."};
// For the case in which FrameFromExtentsOn cannot hold: without extents there is no box to take a
// size from, so the paper's size stands in.
inline constexpr Msg NoExtentsForFrame{15203, "The drawing has no extents, so the frame keeps the size of the paper."};

}  // namespace zk::msg

namespace zk::lbl {

// A label holds a number and three texts that grow from a short word through a title to a line
// saying what the command does. The short texts here run to eight characters at most, as in
// "Smallest" and "InsPoint".
inline constexpr Label LayoutTitle{931, "Layout", "Layout", "Lay details out on the sheet"};
inline constexpr Label NewDetail{153, "New", "New Detail", "Place a new detail on the sheet"};
inline constexpr Label ComposeSheet{1365, "Compose", "Compose Sheet", "Draw the sheet into a layer of its own"};
inline constexpr Label Details{985, "Details", "Details", "Rename, update, move, copy or delete details"};
inline constexpr Label OtherDetails{935, "Others", "Other Details", "Show the sheet's other details while placing"};
inline constexpr Label RenameDetail{1172, "Rename", "Rename Detail", "Give a detail another name"};
inline constexpr Label UpdateDetail{983, "Update", "Update Detail", "Give a detail the layers and the clip box now"};
inline constexpr Label DeleteDetail{933, "Delete", "Delete Detail", "Take a detail off the sheet"};
inline constexpr Label GoToDetail{984, "Go To", "Go to Detail", "Show the view of a detail and leave the plotter"};
inline constexpr Label MoveDetail{1173, "Move", "Move Detail", "Move a detail to another sheet"};
inline constexpr Label CopyDetail{1174, "Copy", "Copy Detail", "Copy a detail to another sheet"};
inline constexpr Label ComposeOne{1291, "Compose", "Compose a Sheet", "Draw one sheet into a layer of its own"};
inline constexpr Label ComposeAll{1292, "All", "Compose All", "Draw every sheet into a layer of its own"};
inline constexpr Label RenameSheet{1332, "Rename", "Rename Sheet", "Give a sheet a name"};
// The name speaks of the sheet, but the texts say that its details go to another sheet. The short
// text is the same as that of MoveDetail, so the longer two must carry the difference between one
// detail and all of them.
inline constexpr Label MoveSheet{1171, "Move", "Move Details", "Move every detail of a sheet to another"};
inline constexpr Label CopySheet{1170, "Copy", "Copy Details", "Copy every detail of a sheet to another"};
inline constexpr Label ClearSheet{374, "Clear", "Clear Sheet", "Delete every detail of a sheet"};
// Has the same three texts as ComposeSheet under another number, so new wording must go into both
// for them to stay alike.
inline constexpr Label ComposeTitle{1361, "Compose", "Compose Sheet", "Draw the sheet into a layer of its own"};
inline constexpr Label SmallestScale{1362, "Smallest", "Smallest Scale", "Compose each sheet at its smallest scale"};
inline constexpr Label LargestScale{1363, "Largest", "Largest Scale", "Compose each sheet at its largest scale"};
inline constexpr Label MostUsedScale{1364, "Most", "Most Used Scale", "Compose each sheet at the scale most used"};
inline constexpr Label PlotOptions{531, "Options", "Plot Options", "Choose how the sheet is placed and shown"};
inline constexpr Label DetailLayers{986, "Layers", "Detail Layers", "Choose the layers that a detail shows"};
inline constexpr Label FrameFromExtents{1111, "FromExt", "Extents Frame", "Size the frame to the drawing's extents"};
inline constexpr Label InsertionPoint{1106, "InsPoint", "Insertion Point", "Hold the frame by a point of the drawing"};
inline constexpr Label PaneSnap{1105, "PaneSnap", "Snap to Panes", "Snap to the sheet's columns and rows"};
inline constexpr Label PaneLines{1108, "Lines", "Pane Lines", "Mark the columns and rows with lines"};
inline constexpr Label PaneCrosses{1107, "Crosses", "Pane Crosses", "Mark where columns and rows meet"};
// The two ways to measure extents have a label each, this one and AllExtents, whereas PaneSnap is
// one label for a setting with an On and an Off message.
inline constexpr Label ClipExtents{1109, "ClipExt", "Clip Extents", "Measure extents inside the clip cube"};
inline constexpr Label AllExtents{1110, "AllExt", "All Extents", "Measure extents over the whole drawing"};
inline constexpr Label SheetFill{1228, "Fill %", "Sheet Fill", "Set how much of the window a sheet fills"};
inline constexpr Label DragFrame{15200, "DragFrm", "Drag Frame", "Let the frame follow the cursor, not the drawing"};
inline constexpr Label LinkDetails{1468, "Link", "Link to Views", "Let new details follow their saved views"};

}  // namespace zk::lbl
