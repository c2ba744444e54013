// What the menus start for 3D models of other programs.
#pragma once

#include "base/files/file_path.h"
#include "kernel/records/drawing.h"

namespace zk {

// The record of StateId::ImportModel: which kind of model it reads.
enum class ModelKind { O2c = 0, Objects = 1, ThreeDs = 2, SketchUp = 3 };
struct ImportModelArgs {
    ModelKind kind = ModelKind::O2c;
};

// File > Export > 3DS Model: a file dialog, then the drawing's faces written there.
void Export3dsCommand(Drawing& drawing);

void RegisterModelImport();

// A file that is a model of a kind read here, a 3DS file, is read by the import of its kind, which asks for its unit.
// False when it is none.
bool ImportModelFile(const FilePath& file);

}  // namespace zk
