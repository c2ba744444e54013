#include "kernel/model/polylines/voids.h"

#include <algorithm>

#include "base/text/lines.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/messages.h"
#include "kernel/model/polylines/polyline.h"
#include "kernel/store/chains.h"
#include "kernel/store/db_error.h"
#include "kernel/store/entity_fields.h"

namespace zk {
namespace {

// What a database error names as the operation under way.
enum Operation { Linking = 732, Adding = 733, UnlinkingFromPrevious = 737, UnlinkingFromNext = 738, DeletingAll = 739 };

bool IsPolyline(const TEntityRec& ent) { return ent.kind == EntityKind::Polyline; }

// The reader for the voids of this owner, or for the fellows of this void.
auto ReaderFor(const TEntityRec& ent) { return IsPolyline(ent) ? plvoid_load : void_load; }

TEntityRec BlankVoidOf(const TEntityRec& owner, EntityKind kind) {
    TEntityRec hole = DbInitEntity(*owner.drawing, kind);
    CopyEntityStyle(owner, hole);
    hole.layer = owner.layer;
    return hole;
}

// A void keeps its links where an entity does.
void Relink(const TEntityRec& hole, lgl_addr neighbour, EntityField<lgl_addr> link, lgl_addr target, Operation step) {
    const bool readable = ReaderFor(hole)(*hole.drawing, neighbour).has_value();
    SetLastOperationCode(step);
    if (!readable) RaiseDbError(step == Linking ? DbError::LastVoidUnreadable : DbError::VoidUnreadable);
    link.Set(hole.drawing->Store(), neighbour, target);
}

void RefreshVoidLinks(TEntityRec& hole) {
    hole.next = stored::Next.Get(hole.drawing->Store(), hole.addr);
    hole.prev = stored::Prev.Get(hole.drawing->Store(), hole.addr);
}

// Stores a prepared void as the last of the owner's record.
bool Append(TEntityRec& owner, TEntityRec& hole) {
    ChainEnds* voids = VoidChainOf(owner);
    if (!voids || IsPolyline(owner) != IsPolyline(hole)) return false;

    Drawing& drawing = *owner.drawing;
    SetLastOperationCode(Adding);
    const auto address = AllocBlockChain(drawing.Store(), VoidBlockCount(hole));
    if (!address) return false;

    hole.drawing = drawing;
    hole.layer = owner.layer;
    hole.addr = *address;
    hole.prev = voids->last;
    if (voids->empty()) {
        voids->first = hole.addr;
    } else {
        Relink(hole, voids->last, stored::Next, hole.addr, Linking);
    }
    voids->last = hole.addr;
    void_write(hole);

    if (IsPolyline(hole)) {
        drawing.Journal().RecordAddPlineVoid(hole, owner.addr);
    } else {
        drawing.Journal().RecordAddVoid(hole, owner.addr);
    }
    return true;
}

void Unlink(ChainEnds& voids, const TEntityRec& hole) {
    if (hole.prev) {
        Relink(hole, hole.prev, stored::Next, hole.next, UnlinkingFromPrevious);
    } else {
        voids.first = hole.next;
    }
    if (hole.next) {
        Relink(hole, hole.next, stored::Prev, hole.prev, UnlinkingFromNext);
    } else {
        voids.last = hole.prev;
    }
}

bool CopyPolygonVoid(const TEntityRec& source, TEntityRec& owner) {
    TEntityRec copy = source;
    void_recinit(source, copy);
    return Append(owner, copy);
}

bool CopyPolylineVoid(const TEntityRec& source, TEntityRec& owner) {
    TEntityRec copy = plvoid_init(source);
    if (!Append(owner, copy)) return false;
    const auto vertices = DbPolyvertCopy(*source.drawing, source.polyline.vertices.first, *owner.drawing);
    if (!vertices) return false;
    copy.polyline.vertices = *vertices;
    const bool whole = CopyAtrChain(source, copy);
    return void_update(copy) && whole;
}

}  // namespace

ChainRange<TEntityRec> Voids(const TEntityRec& owner) {
    const ChainEnds* voids = VoidChainOf(owner);
    return {*owner.drawing, voids ? voids->first : lgl_addr{}, ReaderFor(owner), &TEntityRec::next};
}

void void_recinit(const TEntityRec& owner, TEntityRec& hole) {
    PolygonPart polygon = hole.polygon;
    polygon.voids = {};
    polygon.reference = polygon.vertices[0] + (owner.polygon.reference - owner.polygon.vertices[0]);

    hole = BlankVoidOf(owner, EntityKind::Void);
    hole.material = 0;
    hole.polygon = polygon;
}

TEntityRec plvoid_init(const TEntityRec& owner) {
    TEntityRec hole = BlankVoidOf(owner, EntityKind::Polyline);
    hole.polyline.baseZ = owner.polyline.baseZ;
    hole.polyline.heightZ = owner.polyline.heightZ;
    hole.polyline.closed = true;
    return hole;
}

// An owner that could not be written back would leave the void linked behind its stored last one.
bool void_add(TEntityRec& owner, TEntityRec& hole) {
    return MayWriteBack(owner) && void_append(owner, hole) && ent_update(owner);
}

bool plvoid_add(TEntityRec& owner, TEntityRec& hole) {
    return MayWriteBack(owner) && plvoid_append(owner, hole) && ent_update(owner);
}

bool void_append(TEntityRec& owner, TEntityRec& hole) {
    if (!MayChangeEntity(owner)) return false;
    void_recinit(owner, hole);
    return Append(owner, hole);
}

bool plvoid_append(TEntityRec& owner, TEntityRec& hole) {
    if (!MayChangeEntity(owner)) return false;
    hole = plvoid_init(owner);
    return Append(owner, hole);
}

bool void_update(TEntityRec& hole) {
    RefreshVoidLinks(hole);
    if (!IsPolyline(hole)) {
        hole.drawing->Journal().RecordChangeEnt(hole);
        return void_write(hole);
    }
    hole.drawing->Journal().RecordChangePlineVoid(hole);
    if (void_write(hole)) return true;
    wrterri(msg::AddFailed);
    return false;
}

void void_del(TEntityRec& owner, const TEntityRec& hole) {
    Drawing& drawing = *hole.drawing;
    TEntityRec doomed = hole;
    RefreshVoidLinks(doomed);
    ClearPlineChains(doomed, ChainOwner::Void);
    DelAtrChain(doomed);

    if (IsPolyline(doomed)) {
        drawing.Journal().RecordDelPlineVoid(doomed, owner.addr);
    } else {
        drawing.Journal().RecordDelVoid(doomed, owner.addr);
    }
    if (ChainEnds* voids = VoidChainOf(owner)) Unlink(*voids, doomed);
    FreeBlockChain(drawing.Store(), doomed.addr);
}

void void_delall(TEntityRec& owner) {
    SetLastOperationCode(DeletingAll);
    for (const TEntityRec& hole : Voids(owner)) void_del(owner, hole);
}

bool void_copyall(const TEntityRec& source, TEntityRec& target) {
    const auto copy = IsPolyline(source) ? CopyPolylineVoid : CopyPolygonVoid;
    return std::ranges::all_of(Voids(source), [&](const TEntityRec& hole) { return copy(hole, target); });
}

}  // namespace zk
