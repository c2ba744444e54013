// 3DS models in a drawing: read by the 3DS helper in a process of its own and placed as 3D polygons, each mesh on a
// layer of its name; and the drawing's faces written as a 3DS file.
#pragma once

#include <chrono>
#include <string>

#include "base/files/file_path.h"
#include "base/result.h"
#include "base/units/formats.h"
#include "kernel/records/drawing.h"
#include "view3d/models/mesh_exchange.h"

namespace zk {

// A 3DS file does not say in which unit its numbers are: the user does.
enum class ModelUnit { Millimetres, Centimetres, Metres, Inches, Feet };

// Drawing units (1/32 inch) in one unit of the model.
double DrawingUnitsPer(ModelUnit unit);

// The unit that a drawing of these units proposes: millimetres for a metric one, inches otherwise.
ModelUnit ProposedModelUnit(UnitSystem units);

inline constexpr std::chrono::seconds ModelReadTimeLimit{120};

// The model of a 3DS file. The error names the file and says why it could not be read: what the library said, that it
// took too long, or that it brought the helper down.
Result<Model> Read3dsFile(const FilePath& file, std::chrono::milliseconds timeLimit = ModelReadTimeLimit);

struct ModelImport {
    long polygons = 0;
    int layers = 0;
    long skippedFaces = 0;  // that the file had wrong, and that were left out
};

// Adds every face as a 3D polygon, as one step of undo; a mesh's material is given where the drawing has one of that
// name. False when the drawing's store is full: what was added stays.
Result<ModelImport> AddModel(Drawing& drawing, const Model& model, ModelUnit unit);

// The faces of every entity that is shown, as shading makes them, in triangles, one mesh for each layer and
// material, and its material's colour. Lengths in the unit given.
Model DrawingModel(Drawing& drawing, ModelUnit unit);

// Writes a 3DS file: an object for each mesh, with the materials by name.
std::string ThreeDsBytes(const Model& model);

}  // namespace zk
