// The texts of reduced copies and layer sets.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg LayerSetExtension{4315, ".zls", Msg::Data};
inline constexpr Msg ChooseLayerSetAction{4316, "Choose whether to save, load or delete a layer set."};
inline constexpr Msg ChooseLayerSetContent{4317, "Choose what the layer set keeps, then save it."};
inline constexpr Msg SaveLayerSetAs{4318, "Name the layer set to save:"};
inline constexpr Msg LoadLayerSetFrom{4319, "Name the layer set to load:"};
inline constexpr Msg DeleteLayerSetNamed{4320, "Name the layer set to delete:"};
inline constexpr Msg LayerSetFolderMissing{1150, "The folder of the layer set could not be made. Nothing was written."};
inline constexpr Msg LayerSetSaved{5871, "The layer set was saved: "};      // + the name of the set file
inline constexpr Msg LayerSetLoaded{5872, "Layers loaded from the set: "};  // + their count
inline constexpr Msg LayerSetNotSaved{5873,
                                      "The layer set was not saved, and an older set of that name is kept. "};  // + why
inline constexpr Msg LayerSetNotLoaded{5874,
                                       "The layer set was not loaded, and the drawing was not changed. "};  // + why
inline constexpr Msg LayerSetNoLayers{5875, "No layer is on, so there is nothing to save."};
inline constexpr Msg LayerSetMemberMissing{5876, "A layer file of the set is missing: "};  // + its name
inline constexpr Msg LayerSetTooManyLayers{5877, "The drawing has no room for so many more layers."};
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
