/*
 * Holds the texts for turning a view into lines, for hidden-line removal and for replacing
 * references by their hidden-line views. Several messages are fragments that the code joins around
 * a count or a name, so their spaces at either end are part of the text. Messages and labels can
 * bear the same number, as 9632 does here, so a number alone does not identify a text.
 */
#pragma once

#include "base/message.h"

namespace zk::msg {
// The view image
inline constexpr Msg MakingViewImage{-189, "Turning the view into lines. Press Esc to stop."};
// Asked again after each choice that leaves the command at its menu.
inline constexpr Msg ChooseImageTarget{-192, "Choose where the lines of the view go."};
inline constexpr Msg ImageToCurrentLayer{-66, "Putting the lines on the current layer."};
// The opening space parts the text from the count: 12 copied lines give "12 lines were put on the
// current layer."
inline constexpr Msg ImageLinesMoved{-63, " lines were put on the current layer."};  // after their count
inline constexpr Msg ImageToNewLayer{-342, "Putting the lines on a layer of their own."};
inline constexpr Msg ImageLayerName{-585, "Name of the layer of the lines:"};
inline constexpr Msg ShowImageLayer{-352, "Show that layer?"};
// Shown once the question about showing the layer is answered, whether with yes or no.
inline constexpr Msg ImageLayerReady{-343,
                                     "The lines are on their layer. They lie flat, where the plan view shows them."};
// This point and the next give only a difference; neither has to lie on a line of the image.
inline constexpr Msg ImageOffsetFrom{-193, "Click the point to move the lines from."};
inline constexpr Msg ImageOffsetTo{-194, "Click the point to move them to."};
inline constexpr Msg ImageFileTitle{1411, "Write the Lines of the View to a Layer File"};
inline constexpr Msg ImageFileWritten{-462, "The lines were written to "};  // then the file's name
// Closes the sentence after the file's name.
inline constexpr Msg ImageFileWrittenEnd{-463, "."};
// Shown alone while the layer is being removed, then once more with the next text joined to it.
inline constexpr Msg DiscardingImage{-83, "Discarding the lines of the view..."};
inline constexpr Msg ImageDiscarded{-52, " The lines were not kept."};  // after the one above
// Shown after the partly filled layer has been discarded.
inline constexpr Msg ImageInterrupted{9631, "The view was not turned into lines. Nothing was changed."};

// Hidden lines
inline constexpr Msg HidingLines{9632, "Removing hidden lines..."};
// Reported only for a run that finished with no lines, not for one that was interrupted or ran out
// of room.
inline constexpr Msg NothingToHide{9633, "Nothing on the layers that are on is shown in this view."};
inline constexpr Msg ChooseHide{9634, "Choose Hide to turn the view into the lines that are not hidden."};
// This text and the next belong to one toggle, for its on and off states. The window setting has a
// pair of its own below.
inline constexpr Msg HideTilesOn{9635, "The view is worked through in tiles, which needs less memory."};
inline constexpr Msg HideTilesOff{9636, "The view is worked through as a whole."};
inline constexpr Msg HideClipOn{9637, "Only what lies in the window is worked through."};
inline constexpr Msg HideClipOff{9638, "All that the view would show beyond the window is worked through too."};

// Replacing references by their hidden-line views: "Removing the hidden lines of plan.qaf ..."
inline constexpr Msg SelectXRefsToHide{-1832, "Select the references to replace by what the view shows of them."};
inline constexpr Msg HidingXRef{-1830, "Removing the hidden lines of "};
inline constexpr Msg HidingXRefEnd{-1829, " ..."};
inline constexpr Msg NoHiddenView{20043,
                                  "The symbol names no saved view of the drawing in its attribute GTV-NAME. Nothing "
                                  "was changed."};
inline constexpr Msg HiddenViewUpdated{20044, "The hidden lines of its view were drawn again into the symbol "};
}  // namespace zk::msg

namespace zk::lbl {
// The title of the hidden-line menu; the three labels after it are the keys on that menu.
inline constexpr Label HiddenLines{9632, "Hidden", "Hidden Lines", "Remove the hidden lines of the view"};
inline constexpr Label RemoveHidden{9633, "Hide", "Hide", "Turn the view into the lines that are not hidden"};
inline constexpr Label HideInTiles{9634, "Tiles", "In Tiles", "Work through the view in tiles"};
inline constexpr Label HideClipToWindow{9635, "Window", "Window Only", "Work through only what the window shows"};
// The title of the menu that places the lines, also when they come from hidden-line removal.
inline constexpr Label ViewImage{-6, "Image", "View Image", "Turn the view into lines"};
inline constexpr Label ImageToCurrent{9631, "CurLayer", "Current Layer", "Put the lines on the current layer"};
inline constexpr Label ImageToNewLayer{-67, "NewLayer", "New Layer", "Put the lines on a new layer of their own"};
inline constexpr Label ImageToFile{-36, "LyrFile", "Layer File", "Write the lines to a layer file"};
inline constexpr Label ImageToClipboard{-530, "Clipbrd", "Clipboard", "Copy the lines to the clipboard"};
// Works as a switch: chosen while an offset is set, it clears that offset.
inline constexpr Label ImageOffset{-501, "Offset", "Offset", "Move the lines by a distance first"};
inline constexpr Label HideXRefs{-535, "HideXRef", "Hide References",
                                 "Replace references by what the view shows of them"};
}  // namespace zk::lbl
