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

// The order in which a walk of every layer meets a store's entities, as EntityHeads found it: the first walk in runs
// after an open reads every line's blocks, and each line of layers filled by turns links to another page, whose
// blocks it would otherwise wait for at every step. Following the route, it asks for those of an entity a few places
// ahead instead. Only ever asked for: a route that has gone wrong costs a little memory traffic, never a wrong read.
struct EntityRoute {
    std::shared_ptr<const std::vector<EntityHead>> heads;
    std::vector<std::uint32_t> layerStarts;  // the place in `heads` of each layer's first entity
};

// Keeps what the checks of an open found while they shared their walk (SharedEntityHeads), for the drawing's first
// walks in runs, until its store frees a block.
void KeepEntityRoute(Drawing& drawing);
// The route kept for the drawing; null where there is none, or its store has freed a block since. Changes nothing, so
// that walks on several threads may ask.
std::shared_ptr<const EntityRoute> KeptEntityRoute(const Drawing& drawing);

// While one lives, EntityHeads on this thread hands out again what it last found in a store for as long as that store
// has not changed at all, so that the checks of an open share a walk. Only one list is kept, and only for the scope; an
// inner scope leaves the outer one to keep it.
class SharedEntityHeads : Pinned {
public:
    SharedEntityHeads();
    ~SharedEntityHeads();

    // What tells whether a store has changed at all since.
    struct Seen {
        std::uint64_t store = 0;  // its serial; none is 0
        std::uint64_t changes = 0;
        std::uint64_t blocksFreed = 0;
        ChainEnds layers;

        bool operator==(const Seen&) const = default;
    };
    static Seen StateOf(const TDrawingStore& store);

private:
    friend EntityHeadList EntityHeads(Drawing& drawing);
    friend void KeepEntityRoute(Drawing& drawing);

    Seen seen_;
    std::shared_ptr<const std::vector<EntityHead>> heads_;
};

}  // namespace zk
