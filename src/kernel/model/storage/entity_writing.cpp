#include <algorithm>
#include <array>
#include <cmath>
#include <new>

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

// Brings the record into the form in which it is stored in its drawing.
void Normalise(Drawing& drawing, TEntityRec& ent) {
    if (drawing.Store().fileKind == FileKind::Drawing11) ClearWhatVersion11Lacks(ent);

    using enum EntityKind;
    switch (ent.kind) {
    case Line:
        if (ent.tag == 0) ent.tag = TwoLineWallTag;
        break;
    case Circle: NormaliseArc(ent.arc, {0, TwoPi}); break;
    case Arc: NormaliseArc(ent.arc, fixangs({ent.arc.startAngle, ent.arc.endAngle})); break;
    case Polyline: NormalisePolyline(ent); break;
    case SymbolRef: ent.symbolRef.symbol = EntityFloorHooks().findSymbol(drawing, ent.symbolRef.name); break;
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

void Announce(Drawing& drawing, const TEntityRec& ent, EntityChange change) {
    Events().entityChanged(drawing, ent.addr, change);
}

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
    Normalise(drawing, ent);
    if (ShowsPlotSizedSymbol(ent)) ent.plotSized = true;
}

enum class Journalled : bool { No, Yes };

bool Rewrite(TEntityRec& ent, Journalled journalled) {
    if (!IsValidKind(ent.kind)) RaiseDbError(DbError::WritingInvalidKind);
    if (!IsStorable(ent)) return false;
    Drawing& drawing = *ent.drawing;
    Normalise(drawing, ent);
    const bool changed = journalled == Journalled::No || drawing.Journal().RecordChangeEnt(ent);
    if (!RewriteDependents(ent)) return false;
    WriteEntityBlocks(drawing.Store(), ent);
    if (changed) Regenerate(ent);
    Announce(drawing, ent, EntityChange::Changed);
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
    Drawing& drawing = *ent.drawing;
    WriteEntityHead(drawing.Store(), ent);
    Announce(drawing, ent, EntityChange::Changed);
}

bool KeepsAllInItsBlocks(EntityKind kind) {
    using enum EntityKind;
    return IsOneOf(kind, Line, Line3d, Circle, Arc, Marker, Ellipse, Arc3d, Cylinder, Cone, TruncatedCone, Torus, Dome,
                   Polygon, Slab, Block);
}

namespace {

// The most blocks of an entity that is added the quick way: lines, arcs, circles and markers take fewer, and a record
// of this many is laid out on the stack at little cost.
constexpr int MostWholeBlocks = 8;

// An entity that keeps all in its blocks is laid out in memory, links and all, and each of its blocks is written once:
// the general way fills them, then writes its links, then finds the neighbour's link again to write it. The blocks and
// their bytes are the same. The entity takes `count` blocks. False, with the store as it was, when the store is full.
bool AddWhole(const EntityHome& home, TEntityRec& ent, int count, const TEntityStyleRec& style,
              const AddOptions& options) {
    TDrawingStore& store = home.drawing.Store();
    std::array<lgl_addr, MostWholeBlocks> blocks;
    if (!store.HasRoomFor(count)) {
        wrterri(msg::DrawingFull);
        return false;
    }
    for (int taken = 0; taken < count;) {
        const int got = store.AllocBlockRun(std::span(blocks).subspan(taken, count - taken));
        if (got == 0) {
            for (const lgl_addr block : std::span(blocks).first(taken)) store.FreeBlock(block);
            wrterri(msg::DrawingFull);
            return false;
        }
        taken += got;
    }
    // As a chain that is taken block by block, it runs from the block taken last to the one taken first.
    PrepareToAdd(home.drawing, home.layer, blocks[count - 1], ent, style);
    // An array of blocks would zero all that it holds, and the writer zeroes the blocks that it takes once more. A
    // block is an implicit-lifetime type, so that the room holds blocks from the start, each filled whole by the writer
    // before it is read.
    alignas(Block) std::array<std::byte, MostWholeBlocks * sizeof(Block)> room;
    const std::span<Block> image(std::launder(reinterpret_cast<Block*>(room.data())), static_cast<std::size_t>(count));
    WriteEntityImageOver(ent, image);
    lgl_addr next;
    if (options.link) {
        ent.prev = options.after.value_or(home.entities.last);
        next = ent.prev ? stored::Next.Get(store, ent.prev) : home.entities.first;
    }
    // The blocks of a run lie in one page, whose frame is looked up once. The links are written into the page after
    // the block is copied there, not into the image before: a copy reads the image in words wider than a link, and a
    // read that takes in part of a write just made waits until that write has reached the cache.
    Block* page = nullptr;
    int pageNumber = -1;
    for (int i = 0; i < count; ++i) {
        const int at = count - 1 - i;
        const lgl_addr block = blocks[at];
        if (block.page != pageNumber) {
            page = store.GetBlockPtr({block.page, 0}, ForWriting);
            pageNumber = block.page;
        }
        Block& written = page[block.offset / BlockSize];
        written = image[i];
        if (i == 0 && options.link) {
            written.Put(stored::Next.position, next);
            written.Put(stored::Prev.position, ent.prev);
        }
        written.next = at > 0 ? blocks[at - 1] : lgl_addr{};
    }
    if (!options.link) return true;
    // The entity before is mostly the one added just before, whose head lies in the page at hand.
    static_assert(stored::Next.block == 0);
    if (ent.prev.page == pageNumber && store.IsValidAddr(ent.prev)) {
        page[ent.prev.offset / BlockSize].Put(stored::Next.position, ent.addr);
    } else if (ent.prev) {
        stored::Next.Set(store, ent.prev, ent.addr);
    } else {
        home.entities.first = ent.addr;
    }
    if (next) {
        stored::Prev.Set(store, next, ent.addr);
    } else {
        home.entities.last = ent.addr;
    }
    return true;
}

// The general way, for every kind.
bool AddInChain(const EntityHome& home, TEntityRec& ent, const TEntityStyleRec& style, const AddOptions& options) {
    TDrawingStore& store = home.drawing.Store();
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
    return true;
}

}  // namespace

bool DbAddEntity(const EntityHome& home, TEntityRec& ent, const TEntityStyleRec& style, const AddOptions& options) {
    if (!(options.lockChecked || DbLayerUnlocked(home.drawing, home.layer)) || !IsStorable(ent)) return false;
    const int count = KeepsAllInItsBlocks(ent.kind) ? EntBlockCount(ent) : 0;
    const bool whole = count > 0 && count <= MostWholeBlocks;
    if (!(whole ? AddWhole(home, ent, count, style, options) : AddInChain(home, ent, style, options))) return false;
    if (options.widenExtents) EntityFloorHooks().widenExtents(ent, home, home.count == 0);
    ++home.count;
    if (options.watched) home.drawing.Journal().RecordAddEnt(ent);
    if (HasFont(ent.kind)) SetEntityFontAttribs(ent);  // only now, so that the journal meets the owner first
    Regenerate(ent);
    if (options.watched) Announce(home.drawing, ent, EntityChange::Added);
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
