/*
 * Ties entity records to live objects, whose parameters are kept in the store and which the
 * drawing's index owns by entity address. A load tries the index first and builds from the store
 * only on a miss; LoadDetachedObject bypasses the index and leaves ownership to its caller.
 * Records merely refer to an object, and moving its pointer into the index leaves that reference
 * good.
 */
#include "kernel/model/objects/object_storage.h"

#include "kernel/model/objects/class_registry.h"
#include "kernel/model/objects/object_index.h"
#include "kernel/model/search/prefetch.h"
#include "kernel/records/stamps.h"
#include "kernel/store/chains.h"

namespace zk {
namespace {

std::unique_ptr<TZKEntityObj> BlankObjectFor(const TEntityRec& ent) {
    const TZKEntClassRegObj& row = LookupEntClass(ent.kind);
    return row.create({*ent.drawing, row.kind, ent.addr, ent.object.stamp});
}

}  // namespace

void CreateObjectForEntity(TEntityRec& ent, ObjectLoad load) {
    ent.object.instance = {};
    if (load == ObjectLoad::None) return;

    TSmartEntityObjectList& index = ObjectIndex(*ent.drawing);
    if (TZKEntityObj* known = index.ObjectOf(ent.addr)) {
        // Loaded in place, so whatever already refers to the indexed object sees the new
        // parameters too.
        if (load == ObjectLoad::Reload) known->LoadFromEntity(ent);
        ent.object.instance = *known;
    } else {
        index.Add(ent.addr, LoadDetachedObject(ent));
    }
}

std::unique_ptr<TZKEntityObj> LoadDetachedObject(TEntityRec& ent) {
    // The header's blocks, and mostly the parameters' below them, lie just above the record, with the header's first
    // block the highest: asked for now, they arrive while the object is made, rather than each after the link to it.
    if (const Block* header = BlockRun(ent.drawing->Store()).InMemory(ent.object.header))
        PrefetchHead(header, ent.object.header);
    auto object = BlankObjectFor(ent);
    object->LoadFromEntity(ent);
    ent.object.instance = *object;
    return object;
}

bool AddObjectOfEntity(TEntityRec& ent) {
    ent.object.header = {};
    // Must precede BlankObjectFor, which hands this stamp to the new object.
    ent.object.stamp = CurrentUpdate().GetCurrentStamp();

    auto object = BlankObjectFor(ent);
    // The record still refers to the object it came with, so its instance may be replaced only
    // after this copy.
    if (const TZKEntityObj* model = ObjectOf(ent)) object->Assign(*model);
    if (Stamp* link = object->LinkStamp(); link && ent.kind == EntityKind::Wall) {
        *link = CurrentUpdate().RenewLinkStamp(*link);
    }
    if (!object->SaveToEntity(ent)) return false;

    ent.object.instance = *object;
    ObjectIndex(*ent.drawing).Add(ent.addr, std::move(object));
    return true;
}

bool StoreObjectOfEntity(TEntityRec& ent) {
    TZKEntityObj* object = ObjectOf(ent);
    if (object && !object->SaveToEntity(ent)) return false;
    // Worked out before the next call, which clears the instance. An object other than the indexed
    // one has just been saved, so Reload brings its parameters into the indexed one.
    const bool foreign = object && object != ObjectIndex(*ent.drawing).ObjectOf(ent.addr);
    CreateObjectForEntity(ent, foreign ? ObjectLoad::Reload : ObjectLoad::Cached);
    return true;
}

void FreeObjectChains(TEntityRec& ent) {
    TDrawingStore& store = ent.drawing->Store();
    // Read first, because the link to the parameters is reached through the header freed below.
    lgl_addr data = ReadObjectDataLink(store, ent.object.header);
    FreeChainChecked(store, data);
    FreeChainChecked(store, ent.object.header);
}

}  // namespace zk
