/*
 * Moves the entities of a holding layer to the caller's target, or to the layer that an attribute
 * on each entity names, and draws them through a pipe set up once for the whole run.
 */
#include "display/layer_restore.h"

#include "display/draw_entity.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/messages.h"
#include "kernel/model/search/search.h"
#include "kernel/model/xrefs/loading.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/records/hooks.h"

namespace zk {
namespace {

DrawPipe PipeFor(Drawing& drawing, const RestoreOptions& options) {
    DrawPipe pipe = pipe_draw(drawing);
    if (options.unstyled) {
        pipe.lineTypesOn = pipe.lineWeightsOn = pipe.endExtendOn = false;
        pipe.divisionFactor = 1;
    }
    return pipe;
}

}  // namespace

int layer_restore(const TLayerRec& source, RestoreOptions options) {
    Drawing& drawing = *source.drawing;
    const BusyCursor busy;
    DrawPipe pipe = PipeFor(drawing, options);
    const lgl_addr current = CurrentLayerRec(drawing).addr;
    lgl_addr target = options.target ? options.target : current;
    int moved = 0;

    StopGroupAllLayers(drawing);
    for (const lgl_addr address : Entities(source).Addresses()) {
        TEntityRec ent = DbGetEntityOrFail(drawing, address);
        // With a target from the caller the attribute is not looked up, and so stays on the
        // entity.
        const auto origin = options.target ? std::nullopt : AtrFindInChain(ent, GetMsg(msg::ErasedFromLayer));
        // A layer that has since left the store is replaced by the current one.
        if (origin) target = LayerInStore(drawing, origin->address) ? origin->address : current;
        // Tested before the attribute is removed, so an entity that stays behind still knows its
        // layer and can be restored later.
        if (!MayChangeLayer(drawing, target)) continue;

        if (origin) DelAtrFromChain(ent, *origin);
        ent.layer = target;
        if (!ent_update(ent)) continue;
        if (ent.kind == EntityKind::XRef && !IsEntityDrawingLoaded(ent)) LoadXRef(ent);
        // An entity bound for a layer that is off counts as moved but is not drawn.
        if (DbLayerIsOn(drawing, target)) DrawEntRec(pipe, ent, DrawMode::Draw);
        ++moved;
    }
    StopGroupAllLayers(drawing);
    return moved;
}

}  // namespace zk
