// Replacing a symbol reference by copies of its symbol's entities, placed as the reference places them.
#pragma once

#include "geometry/matrix.h"
#include "kernel/records/entity.h"
#include "kernel/vars/symbol_vars.h"

namespace zk {

struct SymbolExplodeOptions {
    ExplodedLayer layer = ExplodedLayer::Current;
    // The layers by view: an entity of a plan-only layer goes to "2d_" and the layer's name, one of a 3D-only layer
    // to "3d_" and the name, each made from the entity's layer when missing; any other to the layer of its own name.
    // The layer rule is then not asked.
    bool byViewLayers = false;
    // Which views the copies are for. Asked for one alone while the drawing limits layers to views, the copies leave
    // out the layers of the other view: for plan a 3D-only layer, for 3D every layer but the 3D-only ones. Entities of
    // layers whose scale band excludes the present scale are always left out.
    bool plan = true;
    bool in3d = true;
    Matrix after;  // applied after the reference's own placement
    bool keepGroups = true;
    bool keepAttributeTags = false;  // otherwise an attribute text shows the reference's value as plain text
    bool materialFromLayer = false;  // an entity without material takes its layer's
    bool deleteReference = true;     // once every entity has been copied
};

struct SymbolExplosion {
    int copied = 0;
    bool whole = false;  // every entity was copied
};

// Nothing happens to a reference whose symbol cannot be read. A reference that was not copied whole stays.
SymbolExplosion ExplodeSymbolReference(TEntityRec& reference, const SymbolExplodeOptions& options);

}  // namespace zk
