#include "kernel/journal/shapes.h"

#include <algorithm>
#include <array>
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

// The first blocks of a record, found once, so that each link it owns is read where it lies rather than at the end of
// another walk along the chain. A link to a block that is not in use, or back into the head, ends the head.
class RecordHead {
public:
    RecordHead(TDrawingStore& store, lgl_addr record) : store_(store) {
        for (lgl_addr at = record; count_ < HeadBlocks && store.IsAllocated(at); at = store.GetBlockPtr(at)->next) {
            if (std::ranges::count(std::span(blocks_).first(count_), at) != 0) break;
            blocks_[count_++] = at;
        }
    }

    // What a shorter record lacks reads as nothing.
    template <class T>
    T Get(EntityField<T> field) const {
        return field.block < count_ ? store_.GetBlockPtr(blocks_[field.block])->template Get<T>(field.position) : T{};
    }

    // Its blocks, and those of the chain beyond the head.
    void Free() const {
        lgl_addr rest = count_ == HeadBlocks ? store_.GetBlockPtr(blocks_[count_ - 1])->next : lgl_addr{};
        for (const lgl_addr block : std::span(blocks_).first(count_)) store_.FreeBlock(block);
        FreeChainChecked(store_, rest);
    }

private:
    static constexpr int HeadBlocks = 6;  // as far as the last link that a record owns

    TDrawingStore& store_;
    std::array<lgl_addr, HeadBlocks> blocks_;
    int count_ = 0;
};

// Each member of a chain that a record owns, read before it goes; a link to a block that is not in use ends the walk,
// so the walk is bounded by the blocks that it frees.
void FreeMembers(TDrawingStore& store, const RecordHead& owner, const std::optional<EndFields>& ends,
                 FunctionRef<void(lgl_addr)> free) {
    if (!ends) return;
    for (lgl_addr member = owner.Get(ends->first); store.IsAllocated(member);) {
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

// Only a polyline void is as short as that, so the walk need go no further than the block after.
Shape ShapeOfEntityAt(TDrawingStore& store, lgl_addr address) {
    int length = 0;
    for (lgl_addr at = address; at && length <= PolylineVoidBlocks; at = store.GetBlockPtr(at)->next) ++length;
    if (length == PolylineVoidBlocks) return ShapeOf(Role::PolylineVoid, EntityKind::Polyline);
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
    const RecordHead head(store, record);
    const EntityKind kind = role == Role::Entity         ? head.Get(stored::Kind)
                            : role == Role::PolylineVoid ? EntityKind::Polyline
                                                         : EntityKind::Void;
    const Shape shape = ShapeOf(role, kind);
    FreeMembers(store, head, shape.attributes, [&](lgl_addr attribute) { FreeChain(store, attribute); });
    FreeMembers(store, head, shape.vertices, [&](lgl_addr vertex) { FreeBlocks(store, vertex, 1); });
    // A void has none of its own, whatever its kind would say.
    if (role == Role::Entity) {
        const Role holes = kind == EntityKind::Polyline ? Role::PolylineVoid : Role::PolygonVoid;
        FreeMembers(store, head, shape.voids, [&](lgl_addr hole) { FreeRecordWithAllItOwns(store, hole, holes); });
        for (const LinkField text : TextChainsOf(kind)) FreeChain(store, head.Get(text));
        if (IsObjectEntityKind(kind)) {
            const lgl_addr header = head.Get(ObjectHeader);
            if (store.IsAllocated(header) && ChainLength(store, header) > ObjectData.block) {
                FreeChain(store, ObjectData.Get(store, header));
            }
            FreeChain(store, header);
        }
    }
    head.Free();
}

}  // namespace zk
