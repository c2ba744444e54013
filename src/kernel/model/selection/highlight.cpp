/*
 * Switches highlighting on or off for one entity or a whole set, keeping journal, highlight set
 * and screen in step. Set-wide calls go member by member through hi_lite, which turns its options
 * into a HighlightChange for HiliteEntity. That one journals the change, adjusts membership and
 * leaves painting to HiliteDraw.
 */
#include "kernel/model/selection/highlight.h"

#include <optional>

#include "kernel/model/layers/layers.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/records/hooks.h"

namespace zk {

void HiliteEntity(TEntityRec& ent, HighlightChange change) {
    ent.drawing->Journal().RecordHighlightEnt(ent, change);
    // Must follow the journal entry above: the one highlight record stands for the membership
    // change below too.
    const Unrecorded pause(*ent.drawing);
    if (change.keepInSet && change.on) ssAdd(SelectionSet::Highlight, ent);
    if (change.keepInSet && !change.on) ssDel(SelectionSet::Highlight, ent);
    HiliteDraw(ent, change);
}

void HiliteDraw(const TEntityRec& ent, HighlightChange change) {
    const auto& paint = Hooks().paintEntity;
    if (!paint || (ent.layer && !DbLayerIsOn(*ent.drawing, ent.layer))) return;
    // Erases the old look before drawing the new: switching on erases with highlighted false, then
    // paints with highlighted true.
    if (change.black) paint(ent, {.erase = true, .highlighted = !change.on});
    if (change.white) paint(ent, {.erase = false, .highlighted = change.on});
}

void hi_lite(bool on, TEntityRec& ent, HiliteOptions options) {
    std::optional<Unrecorded> pause;
    if (!options.recorded) pause.emplace(*ent.drawing);
    // Off without redraw gives black but no white, so the entity is only erased.
    HiliteEntity(ent, {.on = on, .keepInSet = options.keepInSet, .black = true, .white = on || options.redraw});
}

void unhilite_all(Drawing& drawing, HiliteOptions options) {
    HiliteSet(drawing, SelectionSet::Highlight, false, options);
}

void HiliteSet(Drawing& drawing, SelectionSet set, bool on, HiliteOptions options) {
    if (ssLength(drawing, set) == 0) return;
    const BusyCursor busy;
    // The next member is found before this one changes, since it may leave the set.
    SetIterator position;
    lgl_addr next = SsIterFirst(drawing, set, position);
    TEntityRec ent;
    while (next && DbGetEntity(drawing, next, ent)) {
        next = SsIterNext(drawing, position);
        hi_lite(on, ent, options);
    }
}

}  // namespace zk
