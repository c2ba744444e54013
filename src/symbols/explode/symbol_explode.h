// Replacing a symbol reference by copies of its symbol's entities, placed as the reference places them.
#pragma once

#include "kernel/records/entity.h"
#include "kernel/vars/symbol_vars.h"

namespace zk {

struct SymbolExplodeOptions {
    ExplodedLayer layer = ExplodedLayer::Current;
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
