#include "kernel/model/objects/relink.h"

#include <algorithm>
#include <span>
#include <vector>

#include "kernel/model/objects/class_registry.h"
#include "kernel/model/objects/object_index.h"
#include "kernel/model/search/entity_heads.h"
#include "kernel/model/search/prefetch.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/records/stamps.h"
#include "kernel/records/symbol.h"
#include "kernel/store/entity_fields.h"
#include "platform/heap_pages.h"

namespace zk {
namespace {

// The fresh heap that relinking a drawing writes for each object: the object, what it reads of its entity, and its
// edges and links in the network. The large plan of make-plan writes 19.4 MB for its 7,000 walls, doors and windows,
// all of it above what the open makes ahead for its file: left to itself, the relink stops for 6,000 page faults.
constexpr std::size_t HeapWrittenPerObject = 3 << 10;

// Looks at one block of each entity, because most entities of a drawing are plain.
std::vector<lgl_addr> ObjectEntitiesFrom(Drawing& drawing, lgl_addr first) {
    TDrawingStore& store = drawing.Store();
    std::vector<lgl_addr> found;
    ChainGuard guard(store);
    for (lgl_addr at = first; store.IsAllocated(at); at = stored::Next.Get(store, at)) {
        guard.Visit(at);
        if (IsObjectEntityKind(stored::Kind.Get(store, at))) found.push_back(at);
    }
    return found;
}

void Relink(Drawing& drawing, std::span<const lgl_addr> objects, Stamp stamp) {
    const Override relinking(ObjectIndex(drawing).relinking, true);
    const TimeStampUpdate update(UpdateKind::Fixed, stamp);
    // Each is read over the one before, which clears what the object's part held, so that one record serves them all.
    TEntityRec ent;
    // The objects lie scattered over the store: the next one's record is asked for while this one is made and joined.
    TDrawingStore& store = drawing.Store();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const lgl_addr address = objects[i];
        if (i + 1 < objects.size()) PrefetchEntity(store, objects[i + 1]);
        TZKEntityObj* object = DbGetEntityOver(drawing, address, ent, ObjectLoad::Reload) ? ObjectOf(ent) : nullptr;
        if (!object) continue;
        if (object->HeaderOutdated()) object->ResetHeader(ent);
        object->RegenerateFrom(ent);
    }
}

}  // namespace

void RelinkSmartEntitiesInChain(Drawing& drawing, lgl_addr first, Stamp stamp) {
    Relink(drawing, ObjectEntitiesFrom(drawing, first), stamp);
}

// Layer by layer, as if each chain were relinked in turn, but found in one walk of the whole drawing.
void RelinkDrawingSmartEntities(Drawing& drawing) {
    const EntityHeadList heads = EntityHeads(drawing);
    // Where the heap's free blocks give the objects their memory instead, as when a drawing is opened again, the pages
    // made ahead wait for what the heap gives out next, and are made only once.
    const auto objectCount =
        std::ranges::count_if(heads, [](const EntityHead& head) { return IsObjectEntityKind(head.kind); });
    (void)FaultInHeapTopAside(static_cast<std::size_t>(objectCount) * HeapWrittenPerObject);
    // The index, and each kind among them in what its objects share, makes room for them at once.
    ObjectIndex(drawing).Reserve(static_cast<std::size_t>(objectCount));
    std::vector<EntityKind> kinds;
    for (const EntityHead& head : heads) {
        if (IsObjectEntityKind(head.kind) && std::ranges::count(kinds, head.kind) == 0) kinds.push_back(head.kind);
    }
    for (const EntityKind kind : kinds) {
        if (const auto expect = LookupEntClass(kind).expect) expect(drawing, static_cast<std::size_t>(objectCount));
    }
    std::vector<lgl_addr> objects;
    for (auto head = heads.begin(); head != heads.end(); ++head) {
        if (IsObjectEntityKind(head->kind)) objects.push_back(head->addr);
        if (std::next(head) != heads.end() && std::next(head)->layer == head->layer) continue;
        Relink(drawing, objects, {});
        objects.clear();
    }
}

void RelinkSymbolSmartEntities(const TSymbolRec& symbol, LiveObjects objects) {
    Drawing& drawing = *symbol.drawing;
    if (objects == LiveObjects::Drop) {
        const Override relinking(ObjectIndex(drawing).relinking, true);
        const TimeStampUpdate update(UpdateKind::Fixed);
        for (const lgl_addr address : ObjectEntitiesFrom(drawing, symbol.entities.first)) {
            ObjectIndex(drawing).Remove(address);
        }
    }
    RelinkSmartEntitiesInChain(drawing, symbol.entities.first, NewUniqueStamp());
}

}  // namespace zk
