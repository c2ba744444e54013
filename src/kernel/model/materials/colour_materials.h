// The material that each colour gives to the entities of a drawing that have none of their own.
#pragma once

#include "kernel/model/colors/entity_materials.h"
#include "kernel/records/drawing.h"
#include "kernel/records/material.h"

namespace zk {

// NoMaterial for a colour that gives none.
MaterialsByColour DrawingMaterialsByColour(Drawing& drawing);
// One change for undo. False when the store is full; the table then stays as it was.
[[nodiscard]] bool SetDrawingMaterialsByColour(Drawing& drawing, const MaterialsByColour& materials);

// What a colour looks like where nothing gives it a material: its own colour, under the palette's name of it.
TMaterialRec DefaultColourMaterial(int colour);

}  // namespace zk
