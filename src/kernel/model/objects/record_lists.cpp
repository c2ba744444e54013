/*
 * Keeps the hold on listed objects in step with the list, and the last mark and segment ends of a
 * vertex list in step with its insertions.
 */
#include "kernel/model/objects/record_lists.h"

#include <algorithm>

#include "kernel/model/objects/entity_object.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/store/db_error.h"

namespace zk {

TZDRKEntityList::~TZDRKEntityList() {
    try {
        Clear();
    } catch (const EZandrikInvalidOperation&) {
        // The user has been told, and every object has been let go.
    }
}

void TZDRKEntityList::AddEntity(const TEntityRec& ent) {
    entities_.push_back(ent);
    if (hold_ == HoldObjects::Yes && EntHasObject(ent)) ObjectOf(ent)->SetHeld(true);
}

void TZDRKEntityList::Clear() {
    std::vector<TEntityRec> held = std::exchange(entities_, {});
    current_.reset();
    if (hold_ == HoldObjects::No) return;

    std::erase_if(held, [](const TEntityRec& ent) { return !EntHasObject(ent); });
    // Every hold goes before the first reload, so a reload that throws leaves none behind. The
    // list itself is already empty by then.
    for (const TEntityRec& ent : held) ObjectOf(ent)->SetHeld(false);
    for (const TEntityRec& ent : held) {
        if (ent.addr) DbGetEntity(*ent.drawing, ent.addr, ObjectLoad::Reload);
    }
}

void InsertPvert(TZDRKPvertList& list, std::size_t index, TPolyvertRec vertex, CloseOutline close) {
    if (!list.empty()) list.back().last = false;
    vertex.last = false;
    index = std::min(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), vertex);

    if (close == CloseOutline::Yes) {
        // Read after the insertion, so a vertex put in at index 0 becomes the point that the last
        // segment runs to.
        list.back().nextPoint = list.front().point;
        if (index > 0) list[index - 1].nextPoint = vertex.point;
    }
    list.back().last = true;
}

}  // namespace zk
