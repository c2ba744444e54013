#include "kernel/model/editing/erase.h"

#include <vector>

#include "base/text/lines.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/removal.h"
#include "kernel/model/messages.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/objects/kind_names.h"
#include "kernel/model/objects/object_index.h"
#include "kernel/model/pipe/draw_mode.h"
#include "kernel/model/search/prefetch.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/font_attributes.h"
#include "kernel/model/storage/layer_storage.h"
#include "kernel/model/xrefs/address_spaces.h"
#include "kernel/records/hooks.h"
#include "kernel/records/stamps.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

void KeepForRecall(TEntityRec& ent, lgl_addr& markedLayer) {
    Drawing& drawing = *ent.drawing;
    if (ent.layer != markedLayer && AddAtrToChain(ent, AddressAttrib(GetMsg(msg::ErasedFromLayer), ent.layer))) {
        markedLayer = ent.layer;
    }
    ssDelAll(ent);
    ent.layer = drawing.Vars().layers.erased;
    UpdateEntityInPlace(ent);
    if (IsObjectEntityKind(ent.kind)) ObjectIndex(drawing).Remove(ent.addr);
    if (ent.kind != EntityKind::XRef) return;
    drawing.Journal().RecordDelXRefData(ent);
    ReleaseXRefStore(ent);
}

// Takes the entity off the screen, as drawing it in erase mode would, and journals that as the drawing would. Most
// are taken off by the display list from their addresses alone, without the walk of a drawing; the rest are drawn,
// with the font that a record read only to be deleted leaves out.
void TakeOffScreen(TEntityRec& ent) {
    // The display list takes its strokes away; what an object generated goes with it to the journal.
    const GeometrySpared spared(ObjectOf(ent));
    Drawing& drawing = *ent.drawing;
    const std::optional<std::uint64_t> kept =
        Hooks().eraseListed ? Hooks().eraseListed(drawing, ent.addr) : std::nullopt;
    if (!kept) {
        if (HasFont(ent.kind)) ReadEntityFontAttribs(ent);
        return Hooks().drawEntity(ent, static_cast<int>(DrawMode::Erase), true);
    }
    if (drawing.Journal().IsRecording())
        drawing.Journal().RecordDrawEnt(ent, static_cast<int>(DrawMode::Erase), true, *kept);
}

}  // namespace

int EraseModeEntities(const TModeRec& mode, EraseOptions options) {
    Drawing& drawing = *mode.drawing;
    TLayerRec erased = GetLayerChecked(drawing, drawing.Vars().layers.erased);
    lyr_clear(erased);

    const TimeStampUpdate update;
    int count = 0;
    std::string kindName;
    const auto eraseAll = [&] {
        // A wall whose neighbour goes too keeps what it generated, for its undo; those that stay are marked once.
        const GeometryHold hold(drawing);
        // Each layer is read once, and written once, however many of its entities go.
        const LayerHold layers(drawing);
        // And the journal keeps all that goes as one record, which undo and redo carry out in one move.
        const BulkErasing journalled(drawing);
        lgl_addr markedLayer;
        // An erase locks and unlocks no layer, and the entities come a layer at a time.
        std::optional<std::pair<lgl_addr, bool>> lastLayer;
        const auto unlocked = [&](lgl_addr layer) {
            if (!lastLayer || lastLayer->first != layer) lastLayer.emplace(layer, DbLayerUnlocked(drawing, layer));
            return lastLayer->second;
        };
        // The mode judges the drawing as it stands, as a selection does, before erasing one entity changes its
        // neighbours: a wall whose neighbour went would be built again only to be tested.
        // One record is read over for each, as a read leaves nothing of the entity before. One that goes for good is
        // read without its font, which only drawing or writing it would need.
        TEntityRec ent;
        const auto read = [&](lgl_addr address) {
            return options.keepForRecall ? DbGetEntity(drawing, address, ent)
                                         : DbGetEntityToDelete(drawing, address, ent);
        };
        const std::vector<lgl_addr> addresses = Entities(mode).Addresses();
        for (std::size_t i = 0; i < addresses.size(); ++i) {
            // The next is asked for while this one goes, which takes long enough for its blocks to arrive.
            if (i + 1 < addresses.size()) PrefetchEntity(drawing.Store(), addresses[i + 1]);
            const lgl_addr address = addresses[i];
            if (!read(address)) continue;
            if (!unlocked(ent.layer)) continue;
            if (options.fromScreen && Hooks().drawEntity) TakeOffScreen(ent);
            if (++count == 1) kindName = GetEntTypeName(ent);
            if (options.keepForRecall) {
                KeepForRecall(ent, markedLayer);
            } else {
                ent_del(ent);
            }
        }
    };
    if (options.fromScreen && Hooks().eraseTogether) {
        Hooks().eraseTogether(drawing, eraseAll, true);
    } else {
        eraseAll();
    }

    if (options.report && count == 1) {
        WrtReport(GetMsg(msg::ErasedOne) + kindName);
    } else if (options.report) {
        WrtCountMsg(count, msg::Erased);
    }
    return count;
}

}  // namespace zk
