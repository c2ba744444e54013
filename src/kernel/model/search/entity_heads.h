// The first block of every entity of a drawing, for the walks that judge an entity by its kind or its set bits alone
// and would otherwise read each record whole.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/scoped.h"
#include "kernel/records/address.h"
#include "kernel/records/drawing.h"
#include "kernel/records/entity_kind.h"

namespace zk {

struct EntityHead {
    lgl_addr addr;
    lgl_addr layer;
    EntityKind kind;
    std::uint32_t selectionBits;
    std::uint32_t flags;  // the entity's flag word, as stored::EntityMark reads it
};

// The heads that one walk found. Copies share them, and they stay as they were found whatever happens to the store.
class EntityHeadList {
public:
    explicit EntityHeadList(std::shared_ptr<const std::vector<EntityHead>> heads) : heads_(std::move(heads)) {}

    auto begin() const { return heads_->begin(); }
    auto end() const { return heads_->end(); }
    std::size_t size() const { return heads_->size(); }
    const EntityHead& operator[](std::size_t index) const { return (*heads_)[index]; }

private:
    std::shared_ptr<const std::vector<EntityHead>> heads_;
};

// The entities of all layers, layer by layer in the order of their chains, as Entities(drawing) meets them. A chain
// ends at the first link to a block that is not in use; one that runs in a circle raises DbError::ChainLoops.
EntityHeadList EntityHeads(Drawing& drawing);

// While one lives, EntityHeads on this thread hands out again what it last found in a store for as long as that store
// has not changed at all, so that the checks of an open share a walk. Only one list is kept, and only for the scope; an
// inner scope leaves the outer one to keep it.
class SharedEntityHeads : Pinned {
public:
    SharedEntityHeads();
    ~SharedEntityHeads();

private:
    friend EntityHeadList EntityHeads(Drawing& drawing);

    struct Seen {
        std::uint64_t store = 0;  // its serial; none is 0
        std::uint64_t changes = 0;
        std::uint64_t blocksFreed = 0;
        ChainEnds layers;

        bool operator==(const Seen&) const = default;
    };
    static Seen StateOf(const TDrawingStore& store);

    Seen seen_;
    std::shared_ptr<const std::vector<EntityHead>> heads_;
};

}  // namespace zk
