#include "kernel/journal/shapes.h"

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
    using enum EntityKind;
    const EntityKind kind = entity.Get(stored::Kind);
    if (IsOneOf(kind, SymbolRef, XRef)) entity.TakeAlong(store, NameChain);
    if (kind == SymbolRef) entity.TakeAlong(store, SymbolValues);
    if (kind == AttribText) {
        for (const LinkField text : FieldTexts) entity.TakeAlong(store, text);
    }
    if (IsObjectEntityKind(kind)) {
        ChainImage& header = entity.TakeAlong(store, ObjectHeader);
        if (header.BlockCount() > ObjectData.block) header.TakeAlong(store, ObjectData);
    }
}

}  // namespace zk
