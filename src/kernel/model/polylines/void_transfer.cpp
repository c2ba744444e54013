#include "kernel/model/polylines/void_transfer.h"

#include "kernel/model/entities/entities.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/storage/new_entity.h"

namespace zk {

bool AddPolylineAsVoid(TEntityRec& target, const TEntityRec& stored) {
    if (stored.kind != EntityKind::Polyline || stored.addr == target.addr) return false;
    TEntityRec source = DbGetEntityOrFail(*stored.drawing, stored.addr);
    if (void_count(source) > 0) return false;
    // A source that cannot be written back and deleted would leave its vertices to two owners, and a target that
    // cannot be written back would lose the void that it was given.
    if (!MayWriteBack(source) || !MayWriteBack(target)) return false;

    TEntityRec hole;
    if (!plvoid_add(target, hole)) return false;
    hole.polyline.vertices = source.polyline.vertices;
    hole.polyline.closed = true;
    void_update(hole);

    source.polyline.vertices = {};
    ent_update(source);
    ent_del(source);
    target = DbGetEntityOrFail(*target.drawing, target.addr);
    return true;
}

std::optional<TEntityRec> DetachVoid(TEntityRec& owner, const TEntityRec& stored) {
    Drawing& drawing = *owner.drawing;
    auto hole = plvoid_load(drawing, stored.addr);
    // An owner that cannot be written back would go on heading the void that is deleted.
    if (!hole || !MayWriteBack(owner)) return std::nullopt;

    TEntityRec detached = DbInitEntity(drawing, EntityKind::Polyline);
    detached.matrix = owner.matrix;
    detached.polyline.baseZ = owner.polyline.baseZ;
    detached.polyline.heightZ = owner.polyline.heightZ;
    detached.polyline.closed = true;
    if (!AddEntityToLayer(drawing, detached, GetEntityStyle(owner), owner.layer)) return std::nullopt;

    // The vertices and attributes move before the void goes, so that deleting it takes nothing with it.
    detached.polyline.vertices = hole->polyline.vertices;
    detached.attributes = hole->attributes;
    ent_update(detached);
    hole->polyline.vertices = {};
    hole->attributes = {};
    void_update(*hole);

    owner = DbGetEntityOrFail(drawing, owner.addr);
    void_del(owner, *hole);
    ent_update(owner);
    owner = DbGetEntityOrFail(drawing, owner.addr);
    return DbGetEntityOrFail(drawing, detached.addr);
}

}  // namespace zk
