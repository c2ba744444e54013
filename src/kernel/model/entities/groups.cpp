/*
 * Keeps groups as end marks on stored entities, and the numbers of linked walls as a counter in
 * the layer record. A group has no record of its own: its first entity is found by walking back
 * along the chain to the previous mark. Copying a numbered wall uses both, as the mark tells where
 * one run of copies ends.
 */
#include "kernel/model/entities/groups.h"

#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/storage/layer_storage.h"
#include "kernel/model/switches.h"
#include "kernel/store/entity_fields.h"

namespace zk {

bool DbIsGroupEnd(Drawing& drawing, lgl_addr entity) { return entity && stored::GroupEnd.Get(drawing.Store(), entity); }

void DbSetGroupEnd(Drawing& drawing, lgl_addr entity, bool groupEnd) {
    // A mark that already stands as asked leaves no journal record, so closing a closed group adds
    // nothing to undo.
    if (!entity || DbIsGroupEnd(drawing, entity) == groupEnd) return;
    drawing.Journal().RecordEntStopLink(entity, groupEnd);
    stored::GroupEnd.Set(drawing.Store(), entity, groupEnd);
}

void SetEntGroupEnd(TEntityRec& ent) {
    DbSetGroupEnd(*ent.drawing, ent.addr, true);
    ent.groupEnd = true;
}

void StopGroupOnLayer(Drawing& drawing, lgl_addr layer) {
    if (const auto record = DbGetLayer(drawing, layer)) DbSetGroupEnd(drawing, record->entities.last, true);
}

void StopGroupAllLayers(Drawing& drawing) {
    if (drawing.Get<RepairSuspension>().on) return;
    for (const TLayerRec& layer : Layers(drawing)) DbSetGroupEnd(drawing, layer.entities.last, true);
}

// In a chain A, B (end), C, D, a call for D steps back to C and stops there, since B before it is
// marked.
std::optional<TEntityRec> ent_group(const TEntityRec& ent) {
    Drawing& drawing = *ent.drawing;
    if (!MayChangeLayer(drawing, ent.layer)) return std::nullopt;

    ChainGuard guard(drawing.Store());
    for (lgl_addr first = ent.addr;;) {
        guard.Visit(first);
        const lgl_addr prev = stored::Prev.Get(drawing.Store(), first);
        if (!prev || DbIsGroupEnd(drawing, prev)) return DbGetEntity(drawing, first);
        first = prev;
    }
}

int LayerGroupNumber(Drawing& drawing, lgl_addr layer) {
    const auto record = DbGetLayer(drawing, layer);
    return record ? record->groupCounter : 0;
}

int NextLayerGroupNumber(Drawing& drawing, lgl_addr layer) {
    auto record = DbGetLayer(drawing, layer);
    if (!record) return 0;
    ++record->groupCounter;
    DbPutLayer(*record);
    return record->groupCounter;
}

// For source lines numbered 5, 5 and 5 (end), the first takes a new number, say 9, and the others
// read 9 back from the counter. The end resets lastSourceNumber to 0, which no numbered source
// matches, so a second copy of that wall gets 10. Nothing else may advance the layer's counter
// during a run.
void AssignGroupNumberOnCopy(const TEntityRec& source, TEntityRec& copy, int& lastSourceNumber) {
    const int number = source.group.number;  // source and copy may be one record
    if (number <= 0) return;

    Drawing& drawing = *copy.drawing;
    const bool endsGroup = DbIsGroupEnd(*source.drawing, source.addr);
    copy.group.number =
        number == lastSourceNumber ? LayerGroupNumber(drawing, copy.layer) : NextLayerGroupNumber(drawing, copy.layer);
    ent_update(copy);
    if (endsGroup) SetEntGroupEnd(copy);
    lastSourceNumber = endsGroup ? 0 : number;
}

// Only the first line's stored record is counted up. A caller whose own record is that line must
// read it again before writing it back, or the old count returns.
int UpdateEntityGroupNumber(const TEntityRec& ent) {
    if (ent.group.kind != GroupWords::LinkedWall) return 0;
    auto first = ent_group(ent);
    if (!first || first->group.kind != GroupWords::LinkedWall) return 0;
    first->group.linkCount = PlausibleCount(first->group.linkCount) + 1;
    ent_update(*first);
    return first->group.linkCount;
}

}  // namespace zk
