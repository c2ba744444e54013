/*
 * Reads, tests, locks, copies and appends layers, which are named by their address in the
 * drawing's store. The functions work on copies of the stored records, so a change counts only
 * once the record is put back, and a copy in hand can be out of date. Making a layer takes two
 * steps, getting a record and linking it into a chain; CreateLayer does both, while DbCopyLayerRec
 * leaves the linking to its caller.
 */
#include "kernel/model/layers/layers.h"

#include "base/text/lines.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/switches.h"
#include "kernel/store/store.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// False also when the lock is already as asked, so a caller that lifts a lock for a moment can
// tell whether there is one to put back.
bool SetLock(Drawing& drawing, lgl_addr address, LayerLock lock, LockChange change) {
    auto layer = DbGetLayer(drawing, address);
    if (!layer || layer->lock == lock) return false;
    layer->lock = lock;
    if (change == LockChange::Undoable) {
        DbPutLayer(*layer);
    } else {
        DbPutLayerNoUndo(*layer);
    }
    return true;
}

// The conditions overlap: a current layer that is on and locked meets Current, On,
// CurrentAndLocked, OnAndLocked and Locked.
bool Meets(Drawing& drawing, lgl_addr layer, LayerCondition condition) {
    const bool current = layer == drawing.Vars().layers.current;
    const bool on = DbLayerIsOn(drawing, layer);
    const bool unlocked = DbLayerUnlocked(drawing, layer);

    using enum LayerCondition;
    switch (condition) {
    case Current: return current;
    case On: return on;
    case CurrentAndLocked: return current && !unlocked;
    case OnAndLocked: return on && !unlocked;
    case Locked: return !unlocked;
    case CurrentAndUnlocked: return current && unlocked;
    case OnAndUnlocked: return on && unlocked;
    case Unlocked: return unlocked;
    }
    return true;
}

}  // namespace

TLayerRec CurrentLayerRec(Drawing& drawing) { return GetLayerChecked(drawing, drawing.Vars().layers.current); }

lgl_addr LyrLastAddr(Drawing& drawing) { return drawing.Store().heads.layers.last; }

int numlayer(Drawing& drawing) { return Layers(drawing).Count(); }

std::optional<TLayerRec> DbNextLayer(const TLayerRec& layer) {
    Drawing& drawing = *layer.drawing;
    // While repairs are suspended, the step leaves the group alone.
    if (!drawing.Get<RepairSuspension>().on) StopGroupOnLayer(drawing, layer.addr);
    // The link comes from the caller's copy, so it leads where the chain went when that copy was
    // read.
    return DbGetLayer(drawing, layer.next);
}

lgl_addr DbFindLayer(Drawing& drawing, std::string_view name) {
    const auto found = FindLayerByName(drawing, name);
    return found ? found->addr : lgl_addr{};
}

// Walks the chain instead of reading the address, so a record that exists but was never linked is
// not found.
bool LayerInStore(Drawing& drawing, lgl_addr address) {
    return Layers(drawing).Find([&](const TLayerRec& layer) { return layer.addr == address; }).has_value();
}

// Counts backwards from the layer before this one: the first layer gives 0, the third gives 2.
int LayerPosition(const TLayerRec& layer) {
    return ChainRange<TLayerRec>(*layer.drawing, layer.prev, DbGetLayer, &TLayerRec::prev).Count();
}

bool CurrentLayerUnlocked(Drawing& drawing) { return DbLayerUnlocked(drawing, drawing.Vars().layers.current); }

bool DbLockLayer(Drawing& drawing, lgl_addr layer, LockChange change) {
    return SetLock(drawing, layer, LayerLock::Locked, change);
}

bool DbUnlockLayer(Drawing& drawing, lgl_addr layer, LockChange change) {
    return SetLock(drawing, layer, LayerLock::Unlocked, change);
}

// An address without a layer counts as off.
bool DbLayerIsOn(Drawing& drawing, lgl_addr layer) {
    const auto record = DbGetLayer(drawing, layer);
    return record && record->on;
}

bool LayerTest(Drawing& drawing, lgl_addr layer, LayerCondition condition, std::optional<Msg> complaint) {
    if (Meets(drawing, layer, condition)) return true;
    if (complaint) wrterri(*complaint);
    return false;
}

void DbLinkLayerLast(TLayerRec& layer, ChainEnds& chain) {
    Drawing& drawing = *layer.drawing;
    // The caller's copy is replaced by the stored record here, so changes that were not put back
    // before the call are lost.
    layer = GetLayerChecked(drawing, layer.addr);
    if (chain.empty()) {
        chain.first = layer.addr;
    } else {
        TLayerRec last = GetLayerChecked(drawing, chain.last);
        last.next = layer.addr;
        DbPutLayerNoUndo(last);
    }
    // The old end must be read before it is overwritten. Appending C to A and B sets B's next to
    // C, C's previous to B, and then the chain's last to C.
    layer.prev = chain.last;
    layer.next = {};
    chain.last = layer.addr;
    DbPutLayer(layer);
    drawing.Journal().RecordAddLayerDB(layer);
}

Result<TLayerRec, LayerError> CreateLayer(Drawing& drawing) {
    // Checked before a record is made, so a refusal leaves nothing to release. Numbers start at 0:
    // with three layers in the chain, the new one gets 3.
    const int count = numlayer(drawing);
    if (count >= MaxLayers) return LayerError::TooMany;
    auto layer = DbNewLayer(drawing);
    if (!layer) return LayerError::NoRoom;

    layer->number = count;
    // Linking reads the record afresh, so the number has to be stored first.
    DbPutLayer(*layer);
    DbLinkLayerLast(*layer, drawing.Store().heads.layers);
    return *layer;
}

// Name, number, material, address and links stay the target's own. Only the record in memory
// changes; the caller puts it back.
void CopyLayerSettings(const TLayerRec& source, TLayerRec& target) {
    target.on = source.on;
    target.colour = source.colour;
    target.grid = source.grid;
    target.quickViews = source.quickViews;
    target.lock = source.lock;
    target.minPnt = source.minPnt;
    target.maxPnt = source.maxPnt;
    target.gridOrigin = source.gridOrigin;
    target.groupCounter = source.groupCounter;
}

std::optional<TLayerRec> DbCopyLayerRec(Drawing& target, const TLayerRec& source, LayerCopyOptions options) {
    auto copy = DbNewLayer(target);
    if (!copy) return std::nullopt;
    if (options.keepName || source.drawing != copy->drawing) copy->name = source.name;
    // The index counts in the source drawing's materials, so it is translated for the target.
    copy->material = TranslateMaterialIndex(*source.drawing, target, source.material);
    CopyLayerSettings(source, *copy);
    if (options.attributes) CopyAtrChain(source, *copy);
    // Comes after the attributes, so that what copying them changes in the record is stored too.
    DbPutLayer(*copy);
    return copy;
}

void SetLayerByte25(const TLayerRec& layer, std::uint8_t value) {
    layer.drawing->Store().GetBlockPtr(layer.addr, ForWriting)->Put(25, value);
}

}  // namespace zk
