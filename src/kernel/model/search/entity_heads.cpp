#include "kernel/model/search/entity_heads.h"

#include <algorithm>

#include "kernel/model/layers/layers.h"
#include "kernel/store/chain_range.h"
#include "kernel/store/entity_fields.h"

namespace zk {
namespace {

static_assert(stored::Kind.block == 0 && stored::SelectionBits.block == 0 && stored::Next.block == 0 &&
              EntityMark::Flags.block == 0);

// One layer's chain, followed a link at a time.
struct Strand {
    lgl_addr layer;
    lgl_addr at;
    ChainGuard guard;
    std::vector<EntityHead> heads;
};

thread_local SharedEntityHeads* sharing = nullptr;

// Where the head that `next` names lies, to be fetched ahead: most follow the one just read in its page, and are found
// from its place there without a look-up; one elsewhere is looked up, which loads its page.
const Block* PlaceOfNext(TDrawingStore& store, const Block& read, lgl_addr at, lgl_addr next) {
    const bool inPage =
        next.page == at.page && next.offset > 0 && next.offset < PageSize && next.offset % BlockSize == 0;
    return inPage ? &read + (next.offset - at.offset) / BlockSize : store.GetAllocatedBlockPtr(next);
}

std::vector<EntityHead> Walk(Drawing& drawing);

// The drawing's kept route, with what tells whether it may still be followed. It is replaced whole, never changed.
struct KeptRoute {
    std::shared_ptr<const EntityRoute> route;
    SharedEntityHeads::Seen seen;
};

// Whether a route found in the state seen may still lead a walk of the store: one that writes records in place, as the
// fixups of an open do, or adds entities leaves it as good as it was, but a freed block may come back as another
// entity's.
bool StillFollowed(const SharedEntityHeads::Seen& seen, const TDrawingStore& store) {
    return seen.store == store.Serial() && seen.blocksFreed == store.BlocksFreed();
}

}  // namespace

SharedEntityHeads::SharedEntityHeads() {
    if (!sharing) sharing = this;
}

SharedEntityHeads::~SharedEntityHeads() {
    if (sharing == this) sharing = nullptr;
}

SharedEntityHeads::Seen SharedEntityHeads::StateOf(const TDrawingStore& store) {
    return {.store = store.Serial(),
            .changes = store.Changes(),
            .blocksFreed = store.BlocksFreed(),
            .layers = store.heads.layers};
}

EntityHeadList EntityHeads(Drawing& drawing) {
    if (KeptRoute* kept = drawing.Find<KeptRoute>(); kept && !StillFollowed(kept->seen, drawing.Store()))
        kept->route.reset();
    if (!sharing) return EntityHeadList(std::make_shared<const std::vector<EntityHead>>(Walk(drawing)));
    const SharedEntityHeads::Seen now = SharedEntityHeads::StateOf(drawing.Store());
    if (sharing->seen_ != now) {
        // A walk that raises leaves what was seen unchanged.
        sharing->heads_ = std::make_shared<const std::vector<EntityHead>>(Walk(drawing));
        sharing->seen_ = now;
    }
    return EntityHeadList(sharing->heads_);
}

void KeepEntityRoute(Drawing& drawing) {
    if (!sharing || !sharing->heads_ || !StillFollowed(sharing->seen_, drawing.Store())) return;
    auto route = std::make_shared<EntityRoute>();
    route->heads = sharing->heads_;
    const std::vector<EntityHead>& heads = *route->heads;
    for (std::size_t at = 0; at < heads.size(); ++at) {
        if (at == 0 || heads[at].layer != heads[at - 1].layer)
            route->layerStarts.push_back(static_cast<std::uint32_t>(at));
    }
    drawing.Get<KeptRoute>() = {std::move(route), sharing->seen_};
}

std::shared_ptr<const EntityRoute> KeptEntityRoute(const Drawing& drawing) {
    const KeptRoute* kept = drawing.Find<KeptRoute>();
    if (!kept || !kept->route || !StillFollowed(kept->seen, drawing.Store())) return nullptr;
    return kept->route;
}

namespace {

// Following a chain costs a wait for memory at every link, and that wait is most of a walk. So the layers' chains are
// followed side by side, a link of each in turn, and every head is fetched a whole round before it is read.
std::vector<EntityHead> Walk(Drawing& drawing) {
    TDrawingStore& store = drawing.Store();
    std::vector<Strand> strands;
    // Each layer counts its entities, so that its heads need not be moved as they grow. The counts come from the file:
    // a wrong one costs a move or some room, and together they are held to the blocks in use, one at least for each.
    auto room = static_cast<std::size_t>(std::max(store.BlocksUsed(), 0));
    for (const TLayerRec& layer : Layers(drawing)) {
        if (layer.entities.empty()) continue;
        strands.push_back({layer.addr, layer.entities.first, ChainGuard(store), {}});
        const std::size_t expected = std::min(static_cast<std::size_t>(std::max(layer.entCount, 0)), room);
        strands.back().heads.reserve(expected);
        room -= expected;
    }

    std::vector<Strand*> open;
    for (Strand& strand : strands) open.push_back(&strand);
    while (!open.empty()) {
        for (std::size_t i = 0; i < open.size();) {
            Strand& strand = *open[i];
            // The fields lie in the first block, which is fetched once; the pointer lasts until the next fetch.
            const Block* const block = store.GetAllocatedBlockPtr(strand.at);
            if (!block) {
                open[i] = open.back();
                open.pop_back();
                continue;
            }
            strand.guard.Visit(strand.at);
            const Block& head = *block;
            strand.heads.push_back({.addr = strand.at,
                                    .layer = strand.layer,
                                    .kind = head.Get<EntityKind>(stored::Kind.position),
                                    .selectionBits = head.Get<std::uint32_t>(stored::SelectionBits.position),
                                    .flags = head.Get<std::uint32_t>(EntityMark::Flags.position)});
            const lgl_addr next = head.Get<lgl_addr>(stored::Next.position);
            if (const Block* ahead = PlaceOfNext(store, head, strand.at, next)) __builtin_prefetch(ahead);
            strand.at = next;
            ++i;
        }
    }

    std::vector<EntityHead> heads;
    std::size_t count = 0;
    for (const Strand& strand : strands) count += strand.heads.size();
    heads.reserve(count);
    for (const Strand& strand : strands) heads.insert(heads.end(), strand.heads.begin(), strand.heads.end());
    return heads;
}

}  // namespace

}  // namespace zk
