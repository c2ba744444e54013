// The messages and labels of the layer commands.
#pragma once

#include "base/message.h"
#include "symbols/shared_messages.h"  // the end of a question about a name
#include "widgets/messages.h"         // the question before a file is replaced

namespace zk::msg {

// The prompt of the menu itself, shown while its step is Menu; the two steps that ask for a layer
// use LayerToShowAlone and LayerToLock instead.
inline constexpr Msg ChooseLayerAction{316, "Choose what to do with the layers."};
// The two answers of one toggle, given to the menu in the order on, off. They describe the
// drawing's redrawOnSwitch setting.
inline constexpr Msg RedrawOnSwitchOn{1396, "Layers appear and disappear as soon as they are switched."};
inline constexpr Msg RedrawOnSwitchOff{1397, "Switched layers appear and disappear at the next redraw."};

// These continue the sentence "Choose the layer to ...".
inline constexpr Msg LayerToSwitch{296, "switch on or off"};
// Like its neighbours a fragment without capital or full stop, since it stands in the middle of a
// sentence.
inline constexpr Msg LayerToClear{300, "empty"};
inline constexpr Msg LayerToRename{303, "rename"};
inline constexpr Msg LayerToActivate{306, "draw on"};
// Names both effects of ShowAlone, which hides the other layers and also makes the chosen one
// current.
inline constexpr Msg LayerToShowAlone{1558, "show alone and draw on"};
inline constexpr Msg LayerToDelete{1560, "delete"};
// One text for both directions, because ToggleLock decides from the layer's present state which
// way it goes.
inline constexpr Msg LayerToLock{2469, "lock or unlock"};
inline constexpr Msg LayerToWrite{1484, "write to a layer file"};

// These follow the name of a layer.
inline constexpr Msg LayerNowOn{298, " is on."};
// The leading space separates it from the name, which is joined on without one: a layer named "7"
// gives "7 is off."
inline constexpr Msg LayerNowOff{299, " is off."};
inline constexpr Msg AnotherLayerIsActive{1479, " You now draw on the next layer that is on."};
// ToggleLock reports with this one or the next, after the state has been written: "7 is locked."
inline constexpr Msg LayerNowLocked{2470, " is locked."};
inline constexpr Msg LayerNowUnlocked{2471, " is unlocked."};

inline constexpr Msg OnlyLayerThatIsOn{297, "That is the only layer that is on. Switch another one on first."};
// Asked by AskAllOn before it switches anything.
inline constexpr Msg ReallySwitchAllOn{1565, "Switch all layers on?"};

// Also the prompt of the layer manager's question for a count, so a change of wording shows in
// both places.
inline constexpr Msg EnterNewLayerCount{1293, "Enter how many layers to add: "};
// The pieces carry their own spaces: "3", this text, LayerCountIs and "12" read "3 layers were
// added. Layers in the drawing: 12".
inline constexpr Msg LayersAdded{307, " layers were added."};             // after their count, then LayerCountIs
inline constexpr Msg OneLayerAdded{23250, " layer was added."};           // after "1", then LayerCountIs
inline constexpr Msg LayerCountIs{1294, " Layers in the drawing: "};      // after LayersAdded, then the count
// With a limit of 50 the three parts read "A drawing can have at most 50 layers. No more were
// added."
inline constexpr Msg AtMost{4310, "A drawing can have at most "};         // then the limit and LayersAtMost
inline constexpr Msg LayersAtMost{4311, " layers. No more were added."};  // after the limit

inline constexpr Msg OldLayerName{304, "Its name so far: "};  // then the name
inline constexpr Msg EnterLayerName{305, "Enter the new name of the layer: "};
inline constexpr Msg LayerNameTaken{1178, "Another layer has that name."};
inline constexpr Msg LayerNameInvalid{1179, "The name of a layer cannot contain * or ?."};
inline constexpr Msg LayerNameEmpty{1180, "A layer needs a name."};

inline constexpr Msg ReallyClearLayer{677, "Erase everything on layer "};  // then the layer's name and a question mark
// Then the layer's name and a question mark.
inline constexpr Msg ReallyDeleteLayer{1561, "Delete, with everything on it, layer "};
inline constexpr Msg OnlyLayerStays{1559, "The only layer of a drawing cannot be deleted."};
inline constexpr Msg ActiveLayerStays{1562, "You are drawing on that layer. Make another one active first."};
// With its partner it encloses the name, so a layer named "7" gives "Layer 7 was deleted."
inline constexpr Msg BeforeDeletedLayer{1563, "Layer "};        // then the layer's name and AfterDeletedLayer
inline constexpr Msg AfterDeletedLayer{1564, " was deleted."};  // after the layer's name

}  // namespace zk::msg

namespace zk::lbl {

// Each label here has a number, a short caption, a fuller caption and a sentence that says what
// the command does.
inline constexpr Label Layers{21, "Layers", "Layers", "Make, name, show and hide layers"};
inline constexpr Label LayerOnOff{130, "On/Off", "On/Off", "Show or hide layers"};
inline constexpr Label ActiveLayer{1134, "Active", "Set Active", "Choose the layer to draw on"};
// Serves as the menu entry and again as the title that AskLayers writes when the layer is asked
// for; LockLayer is used in the same two ways.
inline constexpr Label ActiveLayerOnly{635, "ActvOnly", "Active Only", "Draw on one layer, and hide all others"};
inline constexpr Label LockLayer{939, "Lock", "Lock/Unlock", "Protect layers against changes, or release them"};
inline constexpr Label RenameLayer{132, "Name", "Name", "Give layers other names"};
inline constexpr Label NewLayers{133, "NewLayer", "New Layers", "Add layers to the drawing"};
inline constexpr Label ClearLayer{137, "EraseLyr", "Erase Layer", "Erase everything on a layer, and keep the layer"};
inline constexpr Label DeleteLayer{636, "DelLayer", "Delete Layer", "Delete a layer with everything on it"};
inline constexpr Label WriteLayerFile{135, "SaveLyr", "Save Layer", "Write a layer to a layer file"};
inline constexpr Label ReadLayerFile{136, "LoadLyr", "Load Layer", "Read a layer file into the active layer"};
inline constexpr Label LayerSets{1195, "LyrSets", "Layer Sets", "Save or load several layers at once"};
inline constexpr Label ViewEachLayer{632, "ViewLyr", "View Layer", "Look at one layer at a time"};
inline constexpr Label ViewLayerFile{648, "ViewFile", "View File", "Look at a layer file without loading it"};
inline constexpr Label LayerManager{1089, "Manager", "Layer Manager", "Open the list of all layers"};
inline constexpr Label RedrawOnSwitch{562, "LyrRfrsh", "Layer Refresh",
                                      "Show and hide layers as soon as they are switched"};
inline constexpr Label ChooseLayerFileToView{-50, "File", "Choose File", "Choose the layer file to look at"};
// Has the same name as a message further down. The namespaces lbl and msg keep the two apart, so
// the prefix matters where they are used.
inline constexpr Label ChooseLayerToView{14413, "Layer", "Choose Layer", "Choose the layer to look at"};
inline constexpr Label FitToShown{14414, "Fit", "Fit to View", "Fit the view to what is shown while it shows"};
inline constexpr Label ClearBeforeShowing{14415, "Clear", "Clear First", "Clear the view before showing"};
inline constexpr Label ViewMargin{-278, "Margin", "Margin", "Leave room around what is shown"};
inline constexpr Label ViewPercentage{-279, "Percent", "Fill Percent", "Enter how much of the view it fills"};

}  // namespace zk::lbl

namespace zk::msg {

// Layer files
inline constexpr Msg WriteLayerFileTitle{309, "Write the Layer to a Layer File"};
// The file's name goes between this and WritingLayerEnd, which only adds the dots.
inline constexpr Msg WritingLayer{311, "Writing the layer to "};  // then the file's name
inline constexpr Msg WritingLayerEnd{312, "..."};
inline constexpr Msg LayerFileWritten{9304, "The layer was written to "};  // then the file's name
inline constexpr Msg WorkspaceLayerNotWritten{1896, "A workspace layer cannot be written to a layer file."};
// Reads as one question with the name inside: for a layer named "7", "Empty layer 7 before the
// layer file is read into it?"
inline constexpr Msg EmptyLayerFirst{313, "Empty layer "};  // then its name
inline constexpr Msg EmptyLayerFirstEnd{314, " before the layer file is read into it?"};
inline constexpr Msg ReadLayerFileTitle{315, "Read a Layer File into the Active Layer"};
inline constexpr Msg LayerFileRead{9305, "The active layer now holds what was read from "};  // then the file's name
inline constexpr Msg LayerLockedNotRead{1886, "The active layer is locked, so the layer file was not read."};
inline constexpr Msg LayerFileReadInPart{1897, "Only part of the layer file could be read. What was read stays."};
// Ends in a space because the reason follows directly.
inline constexpr Msg LayerSettingsNotWritten{5880,
                                             "The layer file was written without the drawing's settings. "};  // + why

// Showing a layer or a layer file by itself
inline constexpr Msg ViewLayerFileHelp{276,
                                       "Choose File to look at a layer file. It shows until the view is drawn again."};
inline constexpr Msg ViewLayersHelp{
    14408, "Choose Layer to look at one layer by itself. It shows until the view is drawn again."};
inline constexpr Msg ViewLayerFileTitle{1149, "Look at a Layer File"};
// The dot is part of the text, so nothing has to put one in front of it.
inline constexpr Msg LayerFileReadExtension{2851, ".zly", Msg::Data};
inline constexpr Msg ChooseLayerToView{14416, "look at (Enter shows the next one)"};  // after "Choose the layer to "
inline constexpr Msg ShowingLayerFile{1211, "The view shows the layer file "};        // then its name, then "."
inline constexpr Msg ShowingLayer{1581, "The view shows layer "};                     // then its name, then "."
// Written by ViewLayerFile when the file's header has no first entity, before the view is changed.
inline constexpr Msg LayerFileHoldsNothing{1609, "That layer file holds no entities. Nothing was shown."};
// The same check for a layer of the drawing, made by ViewLayer.
inline constexpr Msg LayerHoldsNothing{1610, "That layer holds no entities. Nothing was shown."};
// The going back is done by ShowingAlone, which saves the place of the view only when a fit is
// asked for.
inline constexpr Msg ViewFitOn{1212, "What is shown fills the view, which then goes back to where it was."};
// Without a fit ShowingAlone neither zooms nor saves a place.
inline constexpr Msg ViewFitOff{1316, "What is shown keeps the present scale."};
inline constexpr Msg ViewClearOn{14409, "The view is cleared before anything is shown."};
// True because the view is then not blanked, so the earlier picture stays underneath.
inline constexpr Msg ViewClearOff{14410, "What is shown is drawn over the view."};
inline constexpr Msg ViewMarginOn{14411, "What is shown fills the part of the view that Fill Percent gives."};
inline constexpr Msg ViewMarginOff{14412, "What is shown fills the whole view."};
// The range is written out here and again in ViewPercentageRefused. It has to agree with
// LeastViewPercentage and MostViewPercentage, which are kept in the header of the layer views.
inline constexpr Msg EnterViewPercentage{631, "Enter how much of the view, from 1 to 100 percent, it is to fill:"};
inline constexpr Msg ViewPercentageRefused{14417, "Only 1 to 100 percent can be taken. The percentage is as it was."};

// The layer manager
inline constexpr Msg ClearJournalForFastApply{3715, "Apply the changes the fast way"};

}  // namespace zk::msg
