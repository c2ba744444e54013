#include <algorithm>
#include <cmath>

#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "geometry/space/matrix_analysis.h"
#include "kernel/journal/journal.h"
#include "kernel/model/storage/entity_chain.h"
#include "kernel/model/storage/entity_hooks.h"
#include "kernel/model/storage/entity_layout.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/font_attributes.h"
#include "kernel/model/storage/formed_entity.h"
#include "kernel/model/storage/layer_storage.h"
#include "kernel/model/storage/name_chain.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/storage/validity.h"
#include "kernel/records/events.h"
#include "kernel/store/chains.h"
#include "kernel/store/entity_fields.h"
#include "kernel/store/messages.h"

namespace zk {
namespace {

void ClearWhatVersion11Lacks(TEntityRec& ent) {
    ent.material = 0;
    ent.penStyle = 1;  // stored as 0
    ent.penFactor = 0;
    ent.clipExempt = ent.noSnap = ent.noPrint = false;
    if (ent.kind == EntityKind::Text) ent.text.content.underline = ent.text.content.overline = false;
}

void NormaliseArc(ArcPart& arc, Sweep sweep) {
    arc.radius = std::abs(arc.radius);
    arc.startAngle = sweep.start;
    arc.endAngle = sweep.end;
}

void NormalisePolyline(TEntityRec& ent) {
    if (!mat_isident(ent.matrix) && mat_istrans(ent.matrix)) EntityFloorHooks().applyPolylineMatrix(ent);
    PolylinePart& polyline = ent.polyline;
    polyline.hasVoids = !polyline.voids.empty();
    if (polyline.hasVoids && Read_Ini_Bool("GENERAL", "AutoClosePolylines", true)) polyline.closed = true;
    polyline.surface = polyline.surface && polyline.closed;
}

// Brings the record into the form in which it is stored.
void Normalise(TEntityRec& ent) {
    if (ent.drawing->Store().fileKind == FileKind::Drawing11) ClearWhatVersion11Lacks(ent);

    using enum EntityKind;
    switch (ent.kind) {
    case Line:
        if (ent.tag == 0) ent.tag = TwoLineWallTag;
        break;
    case Circle: NormaliseArc(ent.arc, {0, TwoPi}); break;
    case Arc: NormaliseArc(ent.arc, fixangs({ent.arc.startAngle, ent.arc.endAngle})); break;
    case Polyline: NormalisePolyline(ent); break;
    case SymbolRef: ent.symbolRef.symbol = EntityFloorHooks().findSymbol(*ent.drawing, ent.symbolRef.name); break;
    default: break;
    }
}

bool WriteName(TEntityRec& ent) {
    TDrawingStore& store = ent.drawing->Store();
    if (ent.kind == EntityKind::SymbolRef) return StoreNameChain(store, ent.symbolRef.nameChain, ent.symbolRef.name);
    if (ent.kind == EntityKind::XRef) return StoreNameChain(store, ent.xref.nameChain, ent.xref.name);
    return true;
}

// The most that a new entity takes for its object or its font.
int DependentBlocks(const TEntityRec& ent) {
    if (IsObjectEntityKind(ent.kind)) return EntityFloorHooks().objectBlocks(ent);
    return HasFont(ent.kind) ? MaxFontAttribBlocks : 0;
}

// A record to be added may be a copy of a stored entity, whose chains are not the new one's.
void ForgetStoredState(TEntityRec& ent) {
    ent.addr = ent.next = ent.prev = {};
    ent.attributes = {};
    ent.group = {};
    ent.selectionBits = 0;
    if (ent.kind == EntityKind::SymbolRef) ent.symbolRef.nameChain = ent.symbolRef.valueBlock = {};
    if (ent.kind == EntityKind::XRef) ent.xref.nameChain = {};
    if (ent.kind == EntityKind::AttribText) ent.text.field = {ent.text.field.flags, ent.text.field.valueNumber};
}

// An entity and its dependents are stored wholly or not at all, so the room for all of them is made sure of first.
std::optional<lgl_addr> AllocEntity(TDrawingStore& store, const TEntityRec& ent) {
    const int blocks = EntBlockCount(ent);
    if (store.HasRoomFor(blocks + DependentBlocks(ent))) return AllocBlockChain(store, blocks);
    wrterri(msg::DrawingFull);
    return std::nullopt;
}

void Announce(const TEntityRec& ent, EntityChange change) { Events().entityChanged(*ent.drawing, ent.addr, change); }

void Regenerate(const TEntityRec& ent) {
    if (IsObjectEntityKind(ent.kind)) EntityFloorHooks().regenerateObject(ent);
}

bool ShowsPlotSizedSymbol(const TEntityRec& ent) {
    return ent.kind == EntityKind::SymbolRef && EntityFloorHooks().showsPlotSizedSymbol(ent);
}

// Dependents are written before the entity's blocks, which hold the addresses of their chains.
bool AddDependents(TEntityRec& ent) {
    return IsObjectEntityKind(ent.kind) ? EntityFloorHooks().addObject(ent) : WriteName(ent);
}

bool RewriteDependents(TEntityRec& ent) {
    if (IsObjectEntityKind(ent.kind)) return EntityFloorHooks().storeObject(ent);
    return HasFont(ent.kind) ? SetEntityFontAttribs(ent) : WriteName(ent);
}

// What the record of a new entity becomes before its blocks are written.
void PrepareToAdd(Drawing& drawing, lgl_addr layer, lgl_addr address, TEntityRec& ent, const TEntityStyleRec& style) {
    ForgetStoredState(ent);
    SetEntityStyle(style, ent);
    ent.drawing = drawing;
    ent.layer = layer;
    ent.addr = address;
    Normalise(ent);
    if (ShowsPlotSizedSymbol(ent)) ent.plotSized = true;
}

enum class Journalled : bool { No, Yes };

bool Rewrite(TEntityRec& ent, Journalled journalled) {
    if (!IsValidKind(ent.kind)) RaiseDbError(DbError::WritingInvalidKind);
    if (!IsStorable(ent)) return false;
    Normalise(ent);
    const bool changed = journalled == Journalled::No || ent.drawing->Journal().RecordChangeEnt(ent);
    if (!RewriteDependents(ent)) return false;
    WriteEntityBlocks(ent.drawing->Store(), ent);
    if (changed) Regenerate(ent);
    Announce(ent, EntityChange::Changed);
    return true;
}

}  // namespace

bool StoreEntityRecord(TEntityRec& ent) { return Rewrite(ent, Journalled::Yes); }

bool StoreEntityNoUndo(TEntityRec& ent) { return Rewrite(ent, Journalled::No); }

void StoreEntityHeader(TEntityRec& ent) {
    ent.drawing->Journal().RecordChangeEntHdr(ent);
    StoreEntityHeaderNoUndo(ent);
}

void StoreEntityHeaderNoUndo(TEntityRec& ent) {
    WriteEntityHead(ent.drawing->Store(), ent);
    Announce(ent, EntityChange::Changed);
}

bool KeepsAllInItsBlocks(EntityKind kind) {
    using enum EntityKind;
    return IsOneOf(kind, Line, Line3d, Circle, Arc, Marker, Ellipse, Arc3d, Cylinder, Cone, TruncatedCone, Torus, Dome,
                   Polygon, Slab, Block);
}

bool DbAddEntity(EntityHome home, TEntityRec& ent, const TEntityStyleRec& style, AddOptions options) {
    TDrawingStore& store = home.drawing.Store();
    if (!(options.lockChecked || DbLayerUnlocked(home.drawing, home.layer)) || !IsStorable(ent)) return false;
    const std::optional<lgl_addr> address = AllocEntity(store, ent);
    if (!address) return false;

    PrepareToAdd(home.drawing, home.layer, *address, ent, style);
    if (!AddDependents(ent)) {
        FreeBlockChain(store, std::exchange(ent.addr, {}));
        return false;
    }
    WriteEntityBlocks(store, ent);

    if (options.link) {
        ent.prev = options.after.value_or(home.entities.last);
        LinkEntityAfter(store, home.entities, ent.prev, ent.addr);
    }
    if (options.widenExtents) EntityFloorHooks().widenExtents(ent, home, home.count == 0);
    ++home.count;
    if (options.watched) home.drawing.Journal().RecordAddEnt(ent);
    if (HasFont(ent.kind)) SetEntityFontAttribs(ent);  // only now, so that the journal meets the owner first
    Regenerate(ent);
    if (options.watched) Announce(ent, EntityChange::Added);
    return true;
}

bool DbFormEntity(const TLayerRec& home, TEntityRec& ent, const TEntityStyleRec& style, std::vector<Block>& onto) {
    if (!KeepsAllInItsBlocks(ent.kind)) RaiseDbError(DbError::WritingInvalidKind);
    if (!LayerUnlocked(home) || !IsStorable(ent)) return false;
    PrepareToAdd(*home.drawing, home.addr, {}, ent, style);
    WriteEntityImage(ent, onto);
    return true;
}

bool DbReformEntity(TEntityRec& ent, std::span<Block> over) {
    if (!KeepsAllInItsBlocks(ent.kind)) RaiseDbError(DbError::WritingInvalidKind);
    if (!IsStorable(ent) || static_cast<std::size_t>(EntBlockCount(ent)) != over.size()) return false;
    WriteEntityImageOver(ent, over);
    return true;
}

}  // namespace zk
