// The entries of voids: the holes of polygons and slabs, and those of polylines, which are polylines themselves.
#include <optional>

#include "kernel/model/entities/entities.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/records/drawing.h"
#include "kernel/store/db_error.h"
#include "kernel/store/store.h"
#include "macro/api/api_records.h"
#include "macro/api/thunk_support.h"
#include "macro/api/thunks.h"

namespace zk::api::thunks {
namespace {

using Loader = std::optional<TEntityRec> (*)(Drawing&, lgl_addr);

// A void of the active drawing, read afresh from where the library says it lies.
std::optional<TEntityRec> LoadVoid(Loader load, ZkAddr address) {
    Drawing& drawing = CurrentDrawing();
    const lgl_addr at = FromC(address);
    if (!at || !drawing.Store().IsValidAddr(at)) return std::nullopt;
    return load(drawing, at);
}

ZkBool Get(Loader load, ZkEntityRec* hole, ZkAddr address) {
    return Guard([&] {
        const auto found = LoadVoid(load, address);
        if (!found) return ZkBool{0};
        *hole = ToC(*found);
        return ZkBool{1};
    });
}

// The library's change is written only over a void that is stored.
ZkBool Update(Loader load, ZkEntityRec* hole) {
    return Guard([&] {
        if (!LoadVoid(load, hole->addr)) return ZkBool{0};
        TEntityRec record = FromC(*hole);
        record.drawing = CurrentDrawing();
        const bool written = zk::void_update(record);
        *hole = ToC(record);
        return Bool(written);
    });
}

ZkBool Add(bool (*add)(TEntityRec&, TEntityRec&), ZkEntityRec* owner, ZkEntityRec* hole) {
    return Guard([&] {
        TEntityRec whole = FromC(*owner);
        if (!VoidChainOf(whole)) return ZkBool{0};
        TEntityRec record = FromC(*hole);
        const bool added = add(whole, record);
        *owner = ToC(whole);
        *hole = ToC(record);
        return Bool(added);
    });
}

void Delete(ZkEntityRec* owner, const ZkEntityRec* hole) {
    Guard([&] {
        TEntityRec whole = FromC(*owner);
        const lgl_addr doomed = FromC(hole->addr);
        for (const TEntityRec& own : Voids(whole)) {
            if (own.addr != doomed) continue;
            zk::void_del(whole, own);
            *owner = ToC(whole);
            return;
        }
    });
}

void DeleteAll(ZkEntityRec* owner) {
    Guard([&] {
        TEntityRec whole = FromC(*owner);
        if (!VoidChainOf(whole)) return;
        zk::void_delall(whole);
        *owner = ToC(whole);
    });
}

}  // namespace

// A void of the polygon or slab, with its style and extrusion, that is not stored yet.
void void_init(ZkEntityRec owner, ZkEntityRec* hole) {
    Guard([&] {
        TEntityRec record = InitEntity(EntityKind::Void);
        zk::void_recinit(FromC(owner), record);
        *hole = ToC(record);
    });
}
ZkBool void_get(ZkEntityRec* hole, ZkAddr address) { return Get(void_load, hole, address); }
// The same, where a missing void is a fault of the drawing, which ends the run.
std::int32_t void_get_di(ZkEntityRec* hole, ZkAddr address) {
    return Guard([&] {
        const auto found = LoadVoid(void_load, address);
        if (!found) RaiseDbError(DbError::VoidUnreadable);
        *hole = ToC(*found);
        return 1;
    });
}
ZkBool void_update(ZkEntityRec* hole) { return Update(void_load, hole); }
ZkBool void_add(ZkEntityRec* owner, ZkEntityRec* hole) { return Add(zk::void_add, owner, hole); }
void void_del(ZkEntityRec* owner, const ZkEntityRec* hole) { Delete(owner, hole); }
void void_delall(ZkEntityRec* owner) { DeleteAll(owner); }

void plvoid_init(ZkEntityRec owner, ZkEntityRec* hole) {
    Guard([&] { *hole = ToC(zk::plvoid_init(FromC(owner))); });
}
ZkBool plvoid_get(ZkEntityRec* hole, ZkAddr address) { return Get(plvoid_load, hole, address); }
ZkBool plvoid_update(ZkEntityRec* hole) { return Update(plvoid_load, hole); }
ZkBool plvoid_add(ZkEntityRec* owner, ZkEntityRec* hole) { return Add(zk::plvoid_add, owner, hole); }
void plvoid_del(ZkEntityRec* owner, const ZkEntityRec* hole) { Delete(owner, hole); }
void plvoid_delall(ZkEntityRec* owner) { DeleteAll(owner); }

}  // namespace zk::api::thunks
