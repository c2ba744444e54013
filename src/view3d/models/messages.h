// The texts of 3DS models read into a drawing and written from it.
#pragma once

#include "base/message.h"

namespace zk::msg {

// Each is followed by the file's name and a full stop, and then by one of the reasons below.
inline constexpr Msg ModelUnreadable{20210, "This 3DS file could not be read: "};
inline constexpr Msg ModelTookTooLong{
    20212, "Reading it took longer than two minutes and was given up. Nothing was imported."};
inline constexpr Msg ModelBroughtHelperDown{
    20214, "It is damaged, or of a kind that the 3DS reader cannot read, and ended the reader. Nothing was imported."};

// Then the reader's place on the disk.
inline constexpr Msg ModelHelperMissing{20211,
                                        "Zandrik could not start its 3DS reader, so 3DS files cannot be read until it "
                                        "is installed again. It belongs here: "};
inline constexpr Msg ModelImportStopped{20213, "The 3DS import was stopped. Nothing was imported."};
inline constexpr Msg ModelStoreFull{20215, "The drawing is full, so the rest of the 3DS model was not imported."};

// The report of an import: the first and the second are followed by their numbers, the second and third are joined
// to the first, and each ends with a full stop.
inline constexpr Msg ModelPolygonsAdded{20216, "3DS model imported. 3D polygons added: "};
inline constexpr Msg ModelLayersAdded{20217, ". New layers: "};
inline constexpr Msg ModelFacesSkipped{20218, ". Faces left out because the file has them wrong: "};

inline constexpr Msg ChooseModelUnit{20219, "Choose the unit in which the 3DS model was drawn."};
inline constexpr Msg ModelOpenTitle{20220, "Import 3DS Model"};
inline constexpr Msg ModelSaveTitle{20221, "Export 3DS Model"};
inline constexpr Msg ModelFileFilter{20222, "3DS models (*.3ds)|*.3ds|All files (*.*)|*.*", Msg::Data};
inline constexpr Msg ModelFileExtension{20223, "3ds", Msg::Data};
// Then the file's name, and a full stop.
inline constexpr Msg ModelWritten{20224, "3DS model written: "};
inline constexpr Msg ModelNotWritten{20225, "The 3DS file could not be written, and nothing was exported: "};
inline constexpr Msg ModelHasNoFaces{20226,
                                     "Nothing that is shown in the drawing has faces, so no 3DS file was written."};

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label ModelImportTitle{20230, "3DS", "3DS Import", "Import a 3DS model"};
inline constexpr Label ModelInMillimetres{20231, "mm", "Millimetres", "Read the model's numbers as millimetres"};
inline constexpr Label ModelInCentimetres{20232, "cm", "Centimetres", "Read the model's numbers as centimetres"};
inline constexpr Label ModelInMetres{20233, "m", "Metres", "Read the model's numbers as metres"};
inline constexpr Label ModelInInches{20234, "Inches", "Inches", "Read the model's numbers as inches"};
inline constexpr Label ModelInFeet{20235, "Feet", "Feet", "Read the model's numbers as feet"};

}  // namespace zk::lbl
