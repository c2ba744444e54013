// The one routine that says which material an entity is rendered in: its own, its layer's or its colour's.
#pragma once

#include <map>

#include "kernel/model/materials/colour_materials.h"
#include "kernel/records/drawing.h"
#include "kernel/records/material.h"
#include "kernel/records/style.h"

namespace zk {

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
