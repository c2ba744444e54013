#include "kernel/journal/shapes.h"

#include <span>

#include "base/function_ref.h"
#include "kernel/store/chains.h"

namespace zk {
namespace {

constexpr int EntityHeadBlocks = 4;
constexpr int VoidHeadBlocks = 2;
constexpr int PolylineVoidBlocks = 3;

constexpr LinkField NameChain{4, 16};
constexpr LinkField FieldTexts[] = {{5, 24}, {5, 32}, {5, 40}};
constexpr LinkField ObjectHeader{4, 8};
constexpr LinkField ObjectData{2, 32};  // in the header's blob

constexpr EndFields Ends(int block, std::size_t first, std::size_t last) { return {{block, first}, {block, last}}; }

// The chains of names and texts that an entity of the kind owns, besides those of its object.
std::span<const LinkField> TextChainsOf(EntityKind kind) {
    static constexpr LinkField SymbolChains[] = {NameChain, SymbolValues};
    if (kind == EntityKind::SymbolRef) return SymbolChains;
    if (kind == EntityKind::XRef) return std::span(&NameChain, 1);
    if (kind == EntityKind::AttribText) return FieldTexts;
    return {};
}

void FreeChain(TDrawingStore& store, lgl_addr head) { FreeChainChecked(store, head); }

// Each member of a chain that a record owns, read before it goes; a link to a block that is not in use ends the walk,
// so the walk is bounded by the blocks that it frees.
void FreeMembers(TDrawingStore& store, lgl_addr owner, const std::optional<EndFields>& ends,
                 FunctionRef<void(lgl_addr)> free) {
    if (!ends) return;
    for (lgl_addr member = ends->first.Get(store, owner); store.IsAllocated(member);) {
        const lgl_addr next = stored::Next.Get(store, member);
        free(member);
        member = next;
    }
}

}  // namespace

Shape ShapeOf(Role role, EntityKind kind) {
    const bool isVoid = role != Role::Entity;
    const int part = isVoid ? VoidHeadBlocks : EntityHeadBlocks;

    Shape shape{.isEntity = !isVoid, .headBlocks = part, .attributes = isVoid ? Ends(1, 40, 48) : Ends(1, 32, 40)};
    if (IsPolygonKind(kind)) shape.voids = Ends(part, 24, 56);
    if (kind == EntityKind::Polyline) shape.voids = Ends(part, 48, 56);
    if (IsOneOf(kind, EntityKind::Polyline, EntityKind::RevSurface)) shape.vertices = Ends(part, 8, 16);
    return shape;
}

Shape LayerShape() { return {.attributes = EndFields{{1, 56}, {2, 56}}}; }

Shape ShapeOfEntityAt(TDrawingStore& store, lgl_addr address) {
    if (ChainLength(store, address) == PolylineVoidBlocks) return ShapeOf(Role::PolylineVoid, EntityKind::Polyline);
    return ShapeOf(Role::Entity, stored::Kind.Get(store, address));
}

void TakeOwnedChainsAlong(TDrawingStore& store, ChainImage& entity) {
    const EntityKind kind = entity.Get(stored::Kind);
    for (const LinkField text : TextChainsOf(kind)) entity.TakeAlong(store, text);
    if (IsObjectEntityKind(kind)) {
        ChainImage& header = entity.TakeAlong(store, ObjectHeader);
        if (header.BlockCount() > ObjectData.block) header.TakeAlong(store, ObjectData);
    }
}

void FreeRecordWithAllItOwns(TDrawingStore& store, lgl_addr record, Role role) {
    const EntityKind kind = role == Role::Entity         ? stored::Kind.Get(store, record)
                            : role == Role::PolylineVoid ? EntityKind::Polyline
                                                         : EntityKind::Void;
    const Shape shape = ShapeOf(role, kind);
    FreeMembers(store, record, shape.attributes, [&](lgl_addr attribute) { FreeChain(store, attribute); });
    FreeMembers(store, record, shape.vertices, [&](lgl_addr vertex) { FreeBlocks(store, vertex, 1); });
    // A void has none of its own, whatever its kind would say.
    if (role == Role::Entity) {
        const Role holes = kind == EntityKind::Polyline ? Role::PolylineVoid : Role::PolygonVoid;
        FreeMembers(store, record, shape.voids, [&](lgl_addr hole) { FreeRecordWithAllItOwns(store, hole, holes); });
        for (const LinkField text : TextChainsOf(kind)) FreeChain(store, text.Get(store, record));
        if (IsObjectEntityKind(kind)) {
            const lgl_addr header = ObjectHeader.Get(store, record);
            if (store.IsAllocated(header) && ChainLength(store, header) > ObjectData.block) {
                FreeChain(store, ObjectData.Get(store, header));
            }
            FreeChain(store, header);
        }
    }
    FreeChain(store, record);
}

}  // namespace zk
