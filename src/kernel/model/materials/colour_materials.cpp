#include "kernel/model/materials/colour_materials.h"

#include "base/text/strings.h"
#include "kernel/journal/journal.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/materials/materials.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {

MaterialsByColour DrawingMaterialsByColour(Drawing& drawing) {
    return GetEntityMaterials(drawing.Store(), drawing.Vars().viewer.materialsByColour).value_or(MaterialsByColour{});
}

bool SetDrawingMaterialsByColour(Drawing& drawing, const MaterialsByColour& materials) {
    const MaterialsByColour before = DrawingMaterialsByColour(drawing);
    if (before == materials) return true;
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

MaterialSources RenderingSources(Drawing& drawing) {
    return {.entityFirst = true, .layerFirst = !drawing.Vars().viewer.objectsByMaterial};
}

TMaterialRec GetEntityMaterial(Drawing& drawing, const TEntityStyleRec& style, lgl_addr layer,
                               MaterialSources sources) {
    MaterialResolver resolver(drawing, sources);
    return resolver.Of(style, layer);
}

MaterialResolver::MaterialResolver(Drawing& drawing, MaterialSources sources)
    : drawing_(drawing), sources_(sources), byColour_(DrawingMaterialsByColour(drawing)) {
    for (const TMaterialRec& material : Materials(drawing)) materials_.emplace(material.number, material);
}

const TMaterialRec& MaterialResolver::Of(const TEntityStyleRec& style, lgl_addr layer) {
    if (sources_.entityFirst) {
        if (const TMaterialRec* own = Find(style.material)) return *own;
    }
    if (sources_.layerFirst) {
        if (const TMaterialRec* layers = Find(LayerMaterial(layer))) return *layers;
    }
    if (IsPaletteColor(style.colour)) {
        if (const TMaterialRec* colours = Find(byColour_[style.colour])) return *colours;
    }
    return defaults_.try_emplace(style.colour, DefaultColourMaterial(style.colour)).first->second;
}

const TMaterialRec* MaterialResolver::Find(MaterialNumber number) {
    if (number == NoMaterial) return nullptr;
    const auto found = materials_.find(number);
    return found == materials_.end() ? nullptr : &found->second;
}

MaterialNumber MaterialResolver::LayerMaterial(lgl_addr layer) {
    if (!layer) return NoMaterial;
    const auto [known, added] = layers_.try_emplace(layer, NoMaterial);
    if (added) {
        if (const auto record = DbGetLayer(drawing_, layer)) known->second = record->material;
    }
    return known->second;
}

}  // namespace zk
