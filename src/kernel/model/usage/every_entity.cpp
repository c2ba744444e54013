/*
 * Reaches entities by walking the chain of each layer and then that of each symbol definition,
 * handing every record to the one callback before it returns.
 */
#include "kernel/model/usage/every_entity.h"

#include "kernel/model/layers/layers.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/symbols/symbols.h"

namespace zk {

void ForEveryEntity(Drawing& drawing, FunctionRef<void(const TEntityRec&)> visit) {
    const auto visitChain = [&](lgl_addr first) {
        for (const TEntityRec& ent : EntityChain(drawing, first)) visit(ent);
    };
    for (const TLayerRec& layer : Layers(drawing)) visitChain(layer.entities.first);
    for (const TSymbolRec& symbol : Symbols(drawing)) visitChain(symbol.entities.first);
}

}  // namespace zk
