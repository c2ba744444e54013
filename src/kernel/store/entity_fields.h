// Single fields of a stored entity, for those who relink or mark it without reading it whole. Nothing is journalled.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kernel/records/entity_kind.h"
#include "kernel/records/plan_parts.h"
#include "kernel/store/store.h"

namespace zk {

// Where a field lies: in which block of the entity's chain, from 0, and where in that block.
template <class T>
struct EntityField {
    int block;
    std::size_t position;

    T Get(TDrawingStore& store, lgl_addr entity) const {
        return store.GetBlockPtr(BlockOf(store, entity))->template Get<T>(position);
    }
    void Set(TDrawingStore& store, lgl_addr entity, T value) const {
        store.GetBlockPtr(BlockOf(store, entity), ForWriting)->Put(position, value);
    }

private:
    lgl_addr BlockOf(TDrawingStore& store, lgl_addr at) const {
        for (int skipped = 0; skipped < block; ++skipped) at = store.GetBlockPtr(at)->next;
        return at;
    }
};

// One bit of an entity's flag word.
struct EntityMark {
    static constexpr EntityField<std::uint32_t> Flags{0, 60};

    int bit;

    bool Get(TDrawingStore& store, lgl_addr entity) const { return (Flags.Get(store, entity) >> bit & 1) != 0; }
    void Set(TDrawingStore& store, lgl_addr entity, bool on) const {
        Flags.Set(store, entity, (Flags.Get(store, entity) & ~(1U << bit)) | std::uint32_t{on} << bit);
    }
};

// stored::Next.Set(store, last, added);
namespace stored {

inline constexpr EntityField<lgl_addr> Next{0, 8};
inline constexpr EntityField<lgl_addr> Prev{0, 16};
inline constexpr EntityField<std::uint32_t> SelectionBits{0, 28};
inline constexpr EntityField<EntityKind> Kind{0, 32};
inline constexpr EntityField<std::int32_t> Colour{0, 24};
inline constexpr EntityField<std::uint8_t> LineType{0, 33};
inline constexpr EntityField<std::uint8_t> Weight{0, 34};
inline constexpr EntityField<std::uint8_t> Tag{0, 35};         // 0 is read as a wall's
inline constexpr EntityField<std::uint8_t> ObjectPart{0, 36};  // a Representation
inline constexpr EntityField<lgl_addr> Layer{1, 8};
inline constexpr EntityField<ChainEnds> Attributes{1, 32};
inline constexpr EntityField<std::uint8_t> PenStyle{1, 50};  // less one
inline constexpr EntityField<std::uint8_t> NoPrint{1, 52};   // any byte but 0 is true
inline constexpr EntityField<LinePart> LineEnds{4, 8};       // of a line

inline constexpr EntityMark GroupEnd{0};
inline constexpr EntityMark Unused{1};
inline constexpr EntityMark Hatched{2};

// An entity's links in its chain, which lie side by side in its first block: both are read, or written, with one
// look at the store.
struct Links {
    lgl_addr prev, next;
};
static_assert(Prev.block == 0 && Next.block == 0);

inline Links GetLinks(TDrawingStore& store, lgl_addr entity) {
    const Block& head = *store.GetBlockPtr(entity);
    return {head.Get<lgl_addr>(Prev.position), head.Get<lgl_addr>(Next.position)};
}
inline void SetLinks(TDrawingStore& store, lgl_addr entity, Links links) {
    Block& head = *store.GetBlockPtr(entity, ForWriting);
    head.Put(Prev.position, links.prev);
    head.Put(Next.position, links.next);
}

}  // namespace stored
}  // namespace zk
