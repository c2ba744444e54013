/*
 * Keeps the drawing's table of materials by colour in its store, reached through an address among
 * the viewer variables, and reads as an empty table when none can be had. Setting it compares,
 * stores and then journals, in that order.
 */
#include "kernel/model/materials/colour_materials.h"

#include "base/text/strings.h"
#include "kernel/journal/journal.h"
#include "kernel/model/colors/palette.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {

MaterialsByColour DrawingMaterialsByColour(Drawing& drawing) {
    return GetEntityMaterials(drawing.Store(), drawing.Vars().viewer.materialsByColour).value_or(MaterialsByColour{});
}

bool SetDrawingMaterialsByColour(Drawing& drawing, const MaterialsByColour& materials) {
    const MaterialsByColour before = DrawingMaterialsByColour(drawing);
    if (before == materials) return true;
    // Journalled only once stored, so a full store leaves no undo step for a change that never
    // happened.
    if (!SetEntityMaterials(drawing.Store(), drawing.Vars().viewer.materialsByColour, materials)) return false;
    drawing.Journal().RecordMaterialsByColour(before, materials);
    return true;
}

TMaterialRec DefaultColourMaterial(int colour) {
    TMaterialRec material;
    material.colour = ThePalette().GetColorRGB(colour);
    material.name = Trim(ThePalette().GetPaletteColorName(colour));
    return material;
}

}  // namespace zk
