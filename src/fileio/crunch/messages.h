// The texts of reduced copies and layer sets.
#pragma once

#include "base/message.h"

namespace zk::msg {

// Marked Msg::Data, as is the folder extension after it: these texts become parts of file names
// and are not sentences for the user.
inline constexpr Msg LayerSetExtension{4315, ".zls", Msg::Data};
// Of the folder that the layer files of a set lie in while a new set takes its place.
inline constexpr Msg ReplacedLayerSetExtension{20800, ".$ol", Msg::Data};
inline constexpr Msg ChooseLayerSetAction{4316, "Choose whether to save, load or delete a layer set."};
inline constexpr Msg ChooseLayerSetContent{4317, "Choose what the layer set keeps, then save it."};
inline constexpr Msg SaveLayerSetAs{4318, "Name the layer set to save:"};
inline constexpr Msg LoadLayerSetFrom{4319, "Name the layer set to load:"};
inline constexpr Msg DeleteLayerSetNamed{4320, "Name the layer set to delete:"};
inline constexpr Msg LayerSetFolderMissing{1150, "The folder of the layer set could not be made. Nothing was written."};
// A text that ends in a colon and a blank is only a beginning. Callers append the name or count
// straight to what GetMsg gives, so the blank at the end must stay.
inline constexpr Msg LayerSetSaved{5871, "The layer set was saved: "};      // + the name of the set file
inline constexpr Msg LayerSetLoaded{5872, "Layers loaded from the set: "};  // + their count
inline constexpr Msg LayerSetNotSaved{5873,
                                      "The layer set was not saved, and an older set of that name is kept. "};  // + why
inline constexpr Msg LayerSetNotLoaded{5874,
                                       "The layer set was not loaded, and the drawing was not changed. "};  // + why
inline constexpr Msg LayerSetNoLayers{5875, "No layer is on, so there is nothing to save."};
// LoadOlderLayerSet appends the path of the first layer file that it misses and stops there,
// before the drawing is touched.
inline constexpr Msg LayerSetMemberMissing{5876, "A layer file of the set is missing: "};  // + its name
// Given both when the count of layers would pass MaxLayers and when a layer cannot be created
// halfway through the load.
inline constexpr Msg LayerSetTooManyLayers{5877, "The drawing has no room for so many more layers."};
// Stands for a set file that fails its checks and also for a layer file that fails to load. It has
// no blank at its end: CrunchRun::ReadLayerFile puts one in before the path.
inline constexpr Msg LayerSetUnreadable{5878, "The file is not a layer set that can be read."};
inline constexpr Msg LayerSetDeleted{5879, "The layer set was deleted."};
inline constexpr Msg NoLayerSetLoaded{5881, "No layer set was chosen, so none was loaded."};
inline constexpr Msg NoLayerSetDeleted{5882, "No layer set was chosen, so none was deleted."};

}  // namespace zk::msg

namespace zk::lbl {  // number, short caption, long caption, hint

inline constexpr Label AllLayersInSet{1196, "AllLyrs", "All Layers", "Keep every layer of the drawing in the set"};
inline constexpr Label OnLayersInSet{1197, "OnLyrs", "Only Those On", "Keep only the layers that are on"};
inline constexpr Label ViewsInSet{1198, "Views", "Saved Views", "Keep the saved views in the set"};
inline constexpr Label SheetsInSet{1199, "Sheets", "Sheets", "Keep the sheets in the set"};
inline constexpr Label SaveSetNow{1200, "Save", "Save the Set", "Name the set file and write it"};
inline constexpr Label SaveLayerSet{1201, "Save", "Save a Set", "Write layers to a layer set"};
inline constexpr Label LoadLayerSet{1202, "Load", "Load a Set", "Add the layers of a set to the drawing"};
inline constexpr Label DeleteLayerSet{1203, "Delete", "Delete a Set", "Delete a set file and its layer files"};

}  // namespace zk::lbl

namespace zk::msg {

// WriteCopyFile gives this before it commits its writer.
inline constexpr Msg CopyNotCompressed{4273,
                                       "The reduced copy could not be compressed, so it was not written. "
                                       "The drawing was not changed."};
inline constexpr Msg MakingReducedCopy{4325, "Making the reduced copy..."};
inline constexpr Msg CopyingLayer{4326, "Copying the layer "};  // + its name
// The count is that of one layer, as the run stops at the first layer with a failure: with 2
// failures on the first layer and 3 on the second, the text ends in 2.
inline constexpr Msg EntitiesNotCopied{4328,
                                       "Some entities could not be copied, so the copy was not written. "
                                       "Entities not copied: "};  // + their count
// Also the answer when layers were chosen but all were empty and the purge left them out.
inline constexpr Msg ChooseLayersToCopy{4329, "Choose at least one layer to copy. Nothing was written."};
// May be followed by what became of the work.
inline constexpr Msg NoWorkFile{4330, "No work file could be made beside the drawing. "};
inline constexpr Msg NothingWritten{4331, "Nothing was written, and the drawing was not changed."};  // after 4330
inline constexpr Msg CopyingMultiViews{4332, "Copying the multi-views..."};
inline constexpr Msg CopyingViews{4333, "Copying the saved views and sheets..."};
inline constexpr Msg FinishingCopy{4334, "Finishing the copy..."};
inline constexpr Msg ChooseWhatToKeep{4335, "Choose the layers, views and sheets to keep."};
inline constexpr Msg DrawingPurged{4627, "What the drawing does not use was left out of the file."};
inline constexpr Msg CrunchTargetFull{14400, "The copy has no room for all of the drawing. Nothing was written."};

}  // namespace zk::msg

namespace zk::msg {

inline constexpr Msg PurgeFailed{14401, "The drawing could not be purged, so it is saved as it is. "};  // + why
// TellPurge writes this only for a count above zero, while DrawingPurged follows every purge that
// worked.
inline constexpr Msg EmptyLayersLeftOut{14402, "Empty layers left out: "};                              // + their count

}  // namespace zk::msg

// The import window.
namespace zk::msg {

inline constexpr Msg CrunchLayers{4263, "Layers"};
inline constexpr Msg CrunchAll{4264, "All"};
inline constexpr Msg CrunchNone{4265, "None"};
inline constexpr Msg CrunchMultiViews{4269, "Multi-views"};
inline constexpr Msg CrunchViews{4270, "Saved views"};
inline constexpr Msg CrunchSheets{4271, "Sheets"};
inline constexpr Msg SameNameLayers{4673, "Layers of the same name"};
// This text and the two after it match the three ways of CrunchRun::TargetLayerFor: a new layer
// without a look at the names, the found layer with the entities added, or the found layer cleared
// first.
inline constexpr Msg LayersAlwaysNew{4674, "Always as new layers"};
inline constexpr Msg LayersAppended{4675, "Added to the layer of the same name"};
inline constexpr Msg LayersReplaced{4676, "In place of what the layer of the same name holds"};
inline constexpr Msg TakeDrawingSettings{4677, "Take the settings and tables of the file"};
inline constexpr Msg ImportDrawingTitle{4887, "Import Drawing"};
inline constexpr Msg DrawingNotImported{14404, "The drawing was not imported, and nothing was changed. "};  // + why
// The count that ImportIntoDrawing returns holds only the layers it made. Of five layers taken,
// with two merged into layers of the same name, it counts 3.
inline constexpr Msg DrawingImported{14405, "Layers imported: "};  // + their count

}  // namespace zk::msg
