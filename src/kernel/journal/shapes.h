// Where stored records keep their ties to other records: all that the journal needs to know of their layout.
// Every chained record has its neighbours where an entity has them, at stored::Next and stored::Prev.
#pragma once

#include <optional>

#include "kernel/journal/chain_image.h"

namespace zk {

// The two ends of a chain, in the record that owns it.
struct EndFields {
    LinkField first;
    LinkField last;

    // Ends that lie side by side are read, or written, with one walk along the owner's chain.
    ChainEnds Get(TDrawingStore& store, lgl_addr owner) const {
        if (const auto both = Together()) return both->Get(store, owner);
        return {first.Get(store, owner), last.Get(store, owner)};
    }
    void Set(TDrawingStore& store, lgl_addr owner, ChainEnds ends) const {
        if (const auto both = Together()) return both->Set(store, owner, ends);
        first.Set(store, owner, ends.first);
        last.Set(store, owner, ends.last);
    }
    ChainEnds Get(const ChainImage& image) const { return {image.Get(first), image.Get(last)}; }
    void Set(ChainImage& image, ChainEnds ends) const {
        image.Set(first, ends.first);
        image.Set(last, ends.last);
    }

private:
    constexpr std::optional<EntityField<ChainEnds>> Together() const {
        if (first.block != last.block || last.position != first.position + sizeof(lgl_addr)) return std::nullopt;
        return EntityField<ChainEnds>{first.block, first.position};
    }
};

struct Shape {
    bool isEntity = false;
    int headBlocks = 0;
    std::optional<EndFields> attributes;
    std::optional<EndFields> voids;
    std::optional<EndFields> vertices;
};

// What an entity record stands for.
enum class Role { Entity, PolygonVoid, PolylineVoid };

Shape ShapeOf(Role role, EntityKind kind);
Shape LayerShape();

// A saved view is a chain of this many blocks, which owns its list of layers: blocks linked as any chain of blocks.
inline constexpr int SavedViewBlocks = 10;
inline constexpr EndFields SavedViewAttributes{{0, 24}, {0, 32}};
inline constexpr EndFields SavedViewLayers{{1, 40}, {1, 48}};
inline constexpr LinkField LayerListPrev{0, 8};

// The shape of an entity or a polyline void of which only the address is known.
Shape ShapeOfEntityAt(TDrawingStore& store, lgl_addr address);

constexpr EntityField<std::uint8_t> PolylineFlags(const Shape& shape) { return {shape.headBlocks, 24}; }
inline constexpr std::uint8_t HasVoidsFlag = 2;

inline constexpr EntityField<std::int32_t> XRefSpace{4, 8};
inline constexpr LinkField SymbolValues{4, 24};

// Adds to the image of an entity its names and texts, or the header and data of its object.
void TakeOwnedChainsAlong(TDrawingStore& store, ChainImage& entity);

// Gives back the blocks of a record and of all that it owns: its attributes, voids and vertices, its names and texts,
// and its object's header and data. Nothing is journalled, no neighbour is mended and no selection set is told: for a
// store that nothing else reads, whose chain of such records goes whole.
void FreeRecordWithAllItOwns(TDrawingStore& store, lgl_addr record, Role role);

}  // namespace zk
