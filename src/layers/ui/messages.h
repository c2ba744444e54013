// The words of the layer manager's window.
#pragma once

#include "base/message.h"

namespace zk::msg {

// Pairs a number with the English wording for the captions, buttons, menu items and questions of
// the window. No number occurs twice in these lists, even where two texts are the same, so a new
// message needs a number of its own. As inline constexpr values they can be included in many
// source files and still be one object each.
inline constexpr Msg LayerManagerTitle{3705, "Layer Manager"};
// Same words as LayerManagerTitle under another number, so the two titles stay separate messages.
inline constexpr Msg LayerManagerViewsTitle{5249, "Layer Manager"};
inline constexpr Msg SortingRows{3803, "Sorting..."};  // in place of every name while the rows are sorted
inline constexpr Msg ManagerOk{3713, "OK"};
inline constexpr Msg ManagerCancel{3714, "Cancel"};
inline constexpr Msg ManagerApply{9302, "Apply"};
// The bar splits a short label from a longer explanation: "Erase" and "Mark the selected layers to
// be emptied". Keep exactly one bar when rewording a button. Erase empties a layer, while Delete
// removes the layer itself.
inline constexpr Msg ManagerEraseButton{3708, "Erase|Mark the selected layers to be emptied"};
inline constexpr Msg ManagerDeleteButton{3709, "Delete|Mark the selected layers to be deleted"};
inline constexpr Msg ManagerAllOnButton{3710, "All On|Switch every layer on"};
inline constexpr Msg ManagerRevertButton{3712, "Revert|Forget every change made here"};
inline constexpr Msg ManagerNewLayerButton{3723, "New Layer|Add layers after the selected one"};
inline constexpr Msg ManagerSetActiveButton{3739, "Set Active|Draw on the selected layer"};
inline constexpr Msg ManagerActiveOnlyButton{3740, "Active Only|Switch every layer but the active one off"};
inline constexpr Msg ManagerUpButton{3751, "Up|Move the selected layers up"};
inline constexpr Msg ManagerDownButton{3752, "Down|Move the selected layers down"};
inline constexpr Msg ManagerDeleteEmptyButton{4366, "Delete Empty|Mark every empty layer to be deleted"};
inline constexpr Msg NewLayerCountTitle{3724, "New Layers"};
inline constexpr Msg SaveNewLayerOrder{3764, "Keep the new order of layers"};
inline constexpr Msg ZByLayerCheck{4769, "Elevations by layer"};
inline constexpr Msg ZBaseCaption{4766, "Base"};
// The label reads "Top", so a figure beside it is read as an elevation and not as a distance above
// the base.
inline constexpr Msg ZHeightCaption{4767, "Top"};
inline constexpr Msg ZGroupCaption{5098, "Elevations"};

// The columns
inline constexpr Msg NumberColumn{3755, "#"};
inline constexpr Msg OnColumn{3756, "On"};
inline constexpr Msg LockColumn{3757, "Lock"};
inline constexpr Msg ColourColumn{3758, "Colour"};
inline constexpr Msg NameColumn{3759, "Name"};
inline constexpr Msg CountColumn{3760, "Entities"};

// The status line: after a count
inline constexpr Msg RowsToDelete{3753, "to be deleted"};
inline constexpr Msg RowsToErase{3754, "to be emptied"};

// The questions before marking rows: "Really mark 3 layers to be deleted, with everything on them?" and the like.
inline constexpr Msg ReallyMark{9301, "Mark "};
inline constexpr Msg LayersToDelete{3782, " layers to be deleted"};
inline constexpr Msg LayersToEmpty{3783, " layers to be emptied"};
inline constexpr Msg SelectedSuffix{3784, ", with everything on them?"};
// Takes the place of SelectedSuffix when the marked layers are the empty ones: "Mark 3 layers to
// be deleted that hold nothing?"
inline constexpr Msg EmptySuffix{4367, " that hold nothing?"};
// A promise to the user: marking must stay pending in the window and leave the drawing alone until
// then.
inline constexpr Msg AtApply{3786, "Nothing changes in the drawing until you choose OK or Apply."};

}  // namespace zk::msg

namespace zk::msg {

inline constexpr Msg SelectAllRows{3721, "Select All"};
// The items have plain labels with no bar and explanation, and their own numbers, so their wording
// can differ from the matching button, here "Set Active".
inline constexpr Msg SetAsActiveItem{3722, "Set As Active"};
inline constexpr Msg ViewsGroup{2192, "Saved views"};
inline constexpr Msg UpdateViewButton{2193, "Update|Give the chosen view the layers that are on"};
inline constexpr Msg ActiveOnlyItem{4748, "Active Only"};
inline constexpr Msg DeleteItem{4749, "Delete"};
inline constexpr Msg UnselectAllRows{4750, "UnSelect All"};
inline constexpr Msg NewLayersItem{4751, "New Layer(s)"};
inline constexpr Msg EraseItem{4752, "Erase"};
inline constexpr Msg DeleteEmptyItem{4753, "Delete Empty"};
inline constexpr Msg MaterialItem{4754, "Materials"};
inline constexpr Msg AllOnItem{4755, "All On"};
inline constexpr Msg InvertSelectionItem{4756, "Invert Selection"};
inline constexpr Msg MaterialsButton{2191, "Materials|Give the selected layers a material"};
// The row of the material assignment that stands for several layers of the manager.
inline constexpr Msg SelectedLayersSubject{4771, "The selected layers"};
inline constexpr Msg Show2dButton{5235, "2D|Show the selected layers in plan views"};
inline constexpr Msg Show3dButton{5236, "3D|Show the selected layers in 3D views"};
// Reads as one phrase with MaximumScaleCaption, a value following each: "Shown from scale ... to
// scale ...". Reword the two together.
inline constexpr Msg MinimumScaleCaption{5245, "Shown from scale"};
inline constexpr Msg MaximumScaleCaption{5246, "to scale"};
inline constexpr Msg AnyMinimumScale{5247, "Any scale"};
inline constexpr Msg AnyMaximumScale{5248, "Any scale"};
inline constexpr Msg ScalesGroup{5099, "Views and scales"};
inline constexpr Msg NoViewChosen{9303, "---"};  // no view chosen

// The name says where the buttons are now, and the text says where a double-click sends them, so
// the sides in name and text are opposite in both messages.
inline constexpr Msg BarOnTheLeft{4741, "Double-click to move the buttons to the right of the list"};
inline constexpr Msg BarOnTheRight{4742, "Double-click to move the buttons to the left of the list"};
inline constexpr Msg ShowButtonText{5063, "Show Text"};
inline constexpr Msg KeepManagerOpen{5308, "Keep the layer manager open"};

// Updating a saved view
inline constexpr Msg NewLayersAreOn{4743, "Layers that are still to be made are switched on."};
// States that the view is unchanged, so it fits only where the update was refused before anything
// was written to the view.
inline constexpr Msg ApplyBeforeUpdate{4744, "Choose Apply first, and then Update. The view was not changed."};

}  // namespace zk::msg
