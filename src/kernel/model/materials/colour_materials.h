// The material that each colour gives to the entities of a drawing that have none of their own, and the one routine
// that says which material an entity is rendered in.
#pragma once

#include <map>

#include "kernel/model/colors/entity_materials.h"
#include "kernel/records/drawing.h"
#include "kernel/records/material.h"
#include "kernel/records/style.h"

namespace zk {

// NoMaterial for a colour that gives none.
MaterialsByColour DrawingMaterialsByColour(Drawing& drawing);
// One change for undo. False when the store is full; the table then stays as it was.
[[nodiscard]] bool SetDrawingMaterialsByColour(Drawing& drawing, const MaterialsByColour& materials);

// What a colour looks like where nothing gives it a material: its own colour, under the palette's name of it.
TMaterialRec DefaultColourMaterial(int colour);

struct MaterialSources {
    bool entityFirst = true;  // an entity's own material counts before anything else
    bool layerFirst = false;  // then its layer's; the colour's comes after both
};

// The material of an entity with that style on that layer of the drawing: its own, its layer's or its colour's, in
// the order that the sources say, else the default material of its colour. Materials that the drawing lacks are
// passed over.
TMaterialRec GetEntityMaterial(Drawing& drawing, const TEntityStyleRec& style, lgl_addr layer, MaterialSources sources);

// Where materials follow layers, a layer's material counts before the colour's.
MaterialSources RenderingSources(Drawing& drawing);

// The same for many entities at once, with the drawing's table and materials read once.
class MaterialResolver {
public:
    explicit MaterialResolver(Drawing& drawing) : MaterialResolver(drawing, RenderingSources(drawing)) {}
    MaterialResolver(Drawing& drawing, MaterialSources sources);

    const TMaterialRec& Of(const TEntityStyleRec& style, lgl_addr layer);

private:
    const TMaterialRec* Find(MaterialNumber number);
    MaterialNumber LayerMaterial(lgl_addr layer);

    Drawing& drawing_;
    MaterialSources sources_;
    MaterialsByColour byColour_;
    std::map<MaterialNumber, TMaterialRec> materials_;
    std::map<lgl_addr, MaterialNumber> layers_;
    std::map<int, TMaterialRec> defaults_;
};

}  // namespace zk
