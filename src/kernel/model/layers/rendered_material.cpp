/*
 * Settles an entity's material by trying candidates in turn: its own number, its layer's, then its
 * colour's, and a default made from the colour when none is found. The resolver copies the
 * drawing's materials when it is built and remembers layers and defaults as they are asked for, so
 * later changes to those do not show in it.
 */
#include "kernel/model/layers/rendered_material.h"

#include "kernel/model/layers/layers.h"
#include "kernel/model/materials/materials.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {

MaterialSources RenderingSources(Drawing& drawing) {
    return {.entityFirst = true, .layerFirst = !drawing.Vars().viewer.objectsByMaterial};
}

TMaterialRec GetEntityMaterial(Drawing& drawing, const TEntityStyleRec& style, lgl_addr layer,
                               MaterialSources sources) {
    MaterialResolver resolver(drawing, sources);
    // Returned as a copy, because the reference from Of points into the resolver, which ends with
    // this call.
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
    // The colour serves as an index into the table, so one outside the palette must skip this
    // step.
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
    // NoMaterial goes in first, so a layer that cannot be read is remembered too and not looked up
    // again.
    const auto [known, added] = layers_.try_emplace(layer, NoMaterial);
    if (added) {
        if (const auto record = DbGetLayer(drawing_, layer)) known->second = record->material;
    }
    return known->second;
}

}  // namespace zk
