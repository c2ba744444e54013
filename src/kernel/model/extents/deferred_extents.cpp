#include "kernel/model/extents/deferred_extents.h"

#include <algorithm>
#include <vector>

#include "kernel/model/extents/entity_extents.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/layer_storage.h"
#include "kernel/records/address_table.h"
#include "kernel/store/entity_fields.h"
#include "kernel/store/store.h"

namespace zk {
namespace {

// A drawing's slot: the objects written since the outermost deferral began, found by their addresses. Those that are
// left when it ends widen their layers in the order of their addresses.
struct DeferredObjects {
    struct Noted {};

    int depth = 0;
    int joinsWaiting = 0;  // of the deferrals that run, those whose joins wait
    AddressTable<Noted> objects;
};

DeferredObjects* RunningDeferral(Drawing& drawing) {
    DeferredObjects* deferred = drawing.Find<DeferredObjects>();
    return deferred && deferred->depth > 0 ? deferred : nullptr;
}

// Where the layer is held, as a walk of the journal holds them, the held record is widened without a copy.
void WidenLayer(Drawing& drawing, lgl_addr address, const Box& box) {
    if (TLayerRec* held = HeldLayer(drawing, address)) {
        WidenStoredExtents(*held, box);
        return;
    }
    std::optional<TLayerRec> layer = DbGetLayer(drawing, address);
    if (!layer) return;
    WidenStoredExtents(*layer, box);
    DbPutLayerNoUndo(*layer);
}

void Widen(Drawing& drawing, lgl_addr address) {
    TDrawingStore& store = drawing.Store();
    if (!store.IsAllocated(address)) return;
    // An object built as it stands, or that follows its move, keeps its box: of its record, only the head is read.
    std::optional<Box> built = BuiltObjectExtents(drawing, address);
    if (!built) built = FollowedObjectExtents(drawing, address);
    if (built) {
        WidenLayer(drawing, stored::Layer.Get(store, address), *built);
        return;
    }
    const std::optional<TEntityRec> ent = DbGetEntity(drawing, address);
    std::optional<TLayerRec> layer = ent ? DbGetLayer(drawing, ent->layer) : std::nullopt;
    if (!layer) return;
    AddEntityToExtents(*ent, *layer);
    DbPutLayerNoUndo(*layer);
}

// One that can no longer be read leaves its layer as it was, as it would have when it was written.
void WidenIfReadable(Drawing& drawing, lgl_addr address) {
    try {
        Widen(drawing, address);
    } catch (const std::exception&) {
    }
}

}  // namespace

void BeginObjectExtentsDeferral(Drawing& drawing) {
    DeferredObjects& deferred = drawing.Get<DeferredObjects>();
    ++deferred.depth;
    ++deferred.joinsWaiting;
}

void EndObjectExtentsDeferral(Drawing& drawing) {
    DeferredObjects& deferred = drawing.Get<DeferredObjects>();
    --deferred.joinsWaiting;
    if (--deferred.depth > 0) return;
    std::vector<lgl_addr> left;
    left.reserve(deferred.objects.size());
    deferred.objects.ForEach([&](lgl_addr address, DeferredObjects::Noted) { left.push_back(address); });
    deferred.objects = {};
    std::sort(left.begin(), left.end());
    for (const lgl_addr address : left) WidenIfReadable(drawing, address);
}

void WidenDrawnObject(const TEntityRec& ent) {
    if (IsObjectEntityKind(ent.kind)) WidenDrawnObject(*ent.drawing, ent.addr);
}

// Only objects are noted.
void WidenDrawnObject(Drawing& drawing, lgl_addr entity) {
    DeferredObjects* deferred = drawing.Find<DeferredObjects>();
    if (!deferred || deferred->depth != 1 || !deferred->objects.Extract(entity)) return;
    WidenIfReadable(drawing, entity);
}

ObjectExtentsDeferral::ObjectExtentsDeferral(Drawing& drawing, ObjectJoins joins) : drawing_(drawing), joins_(joins) {
    BeginObjectExtentsDeferral(drawing);
    if (joins_ == ObjectJoins::AsWritten) --drawing.Get<DeferredObjects>().joinsWaiting;
}

ObjectExtentsDeferral::~ObjectExtentsDeferral() {
    if (joins_ == ObjectJoins::AsWritten) ++drawing_.Get<DeferredObjects>().joinsWaiting;
    EndObjectExtentsDeferral(drawing_);
}

bool DeferringObjects(Drawing& drawing) {
    const DeferredObjects* deferred = RunningDeferral(drawing);
    return deferred && deferred->joinsWaiting > 0;
}

bool DeferObjectExtents(const TEntityRec& ent) {
    DeferredObjects* deferred = IsObjectEntityKind(ent.kind) ? RunningDeferral(*ent.drawing) : nullptr;
    if (!deferred) return false;
    deferred->objects.At(ent.addr);
    // It is measured once the run is over, most often right after the build that draws it.
    if (TZKEntityObj* object = ObjectOf(ent)) object->WantBox();
    return true;
}

bool DeferObjectExtents(Drawing& drawing, lgl_addr entity, TZKEntityObj& object) {
    DeferredObjects* deferred = RunningDeferral(drawing);
    if (!deferred) return false;
    deferred->objects.At(entity);
    object.WantBox();
    return true;
}

}  // namespace zk
