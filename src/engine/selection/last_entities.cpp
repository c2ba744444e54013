/*
 * Erasing starts at the last entity of the current layer, or at what ent_group gives for it, and
 * hands that to a chain search. Restoring works through the layer that holds erased entities and
 * sends them home by the layer address kept in an attribute. When LastEntity has nothing to give,
 * EraseFrom does nothing.
 */
#include "engine/selection/last_entities.h"

#include "base/text/lines.h"
#include "engine/selection/editing.h"
#include "engine/selection/messages.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/editing/erase.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/messages.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

std::optional<TEntityRec> LastEntity() {
    const TLayerRec layer = CurrentLayerRec();
    if (!layer.entities.last) {
        wrterri(msg::LayerIsEmpty);
        return std::nullopt;
    }
    return MayChangeLayer(CurrentDrawing(), layer.addr) ? ent_get(layer.entities.last) : std::nullopt;
}

void EraseFrom(const std::optional<TEntityRec>& first) {
    if (!first) return;
    TModeRec search = mode_init();
    ModeSetChain(search, first->addr);
    EraseModeEntities(search);
}

}  // namespace

void EraseLastEntity() { EraseFrom(LastEntity()); }

void EraseLastGroup() {
    if (const auto last = LastEntity()) EraseFrom(ent_group(*last));
}

void RestoreErased() {
    Drawing& drawing = CurrentDrawing();
    const auto& layers = drawing.Vars().layers;
    if (!GetLayerChecked(CurrentDrawing(), layers.erased).entities.first) return wrterri(msg::NothingToRestore);

    TModeRec search = mode_init();
    mode_1lyr(search, layers.erased);
    lgl_addr home = layers.current;
    int restored = 0;
    const int erased = ForEachSelected(search, [&](TEntityRec& ent) {
        const auto mark = AtrFindInChain(ent, GetMsg(msg::ErasedFromLayer));
        // Without a mark, home stays what the last marked entity made it.
        if (mark) home = LayerInStore(drawing, mark->address) ? mark->address : layers.current;
        // Leaving here keeps the mark, so a later restore can still find the way home.
        if (!MayChangeLayer(drawing, home)) return;
        if (mark) DelAtrFromChain(ent, *mark);
        ent.layer = home;
        if (!ent_update(ent)) return;
        ShowEntity(ent);
        ++restored;
    });
    // With 5 gathered and 4 restored, no count is shown.
    if (restored == erased) WrtCountMsgB(restored);
}

}  // namespace zk
