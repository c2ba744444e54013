#include "kernel/model/search/search.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <utility>

#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/search/entity_heads.h"
#include "kernel/model/search/prefetch.h"
#include "kernel/model/search/search_hooks.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/records/stamps.h"
#include "kernel/store/db_error.h"
#include "kernel/store/entity_fields.h"

namespace zk {
namespace {

enum class Verdict { Take, PassOver, End };

// An entity that the walk has come to, or the end of a layer's chain when `entity` is nil.
struct Place {
    lgl_addr entity;
    lgl_addr layer;
};

// What the judge can tell of whether the entity lies in its window from the entity's head, the blocks of a line or
// what an object keeps, without reading the whole record.
std::optional<bool> JudgedWithoutRecord(const WindowJudge& judge, TDrawingStore& store, lgl_addr entity);

// Advances the walk whose state a mode holds. A walk that changes nothing may be given a judge of the mode's window.
class Walk {
public:
    explicit Walk(TModeRec& mode) : Walk(mode, *mode.drawing) {}
    // A walk of which each step is finished before the next may be given a record that the judge reads each entity
    // into, rather than a record of its own each time.
    Walk(TModeRec& mode, Drawing& drawing, const WindowJudge* judge = nullptr, TEntityRec* judgedRecord = nullptr)
        : mode_(mode), drawing_(drawing), store_(drawing_.Store()), judge_(judge), judgedRecord_(judgedRecord) {}

    lgl_addr First() {
        mode_.steps = 0;
        const Place start = Start();
        return mode_.found = Seek(start, start.entity);
    }

    lgl_addr Next(const TEntityRec& current) { return Next(current.addr, current.next, current.layer); }

    // From an entity with its link to the next on its layer.
    lgl_addr Next(lgl_addr entity, lgl_addr link, lgl_addr layer) {
        if (entity != mode_.found) mode_.steps = 0;  // the caller has taken the walk up somewhere else
        return mode_.found = Seek({Successor(entity, link), layer}, {});
    }

    // From an entity that has not been read whole, of which only the head is read, and the block with its layer only
    // where the walk leaves the layer: most of the entities that a walk takes are read no further.
    lgl_addr NextFromStore(lgl_addr entity) {
        if (entity != mode_.found) mode_.steps = 0;
        const lgl_addr link = mode_.scan == Scan::Set ? lgl_addr{} : stored::Next.Get(store_, entity);
        const lgl_addr successor = Successor(entity, link);
        return mode_.found = Seek({successor, LayerWhereChainEnds(entity, successor)}, {});
    }

    // Whether every entity of the layers' chains is taken as it comes, so that going on from one with a link to another
    // reads nothing from the store.
    bool TakesEveryLink() const {
        const bool chains = mode_.scan != Scan::Set;
        return chains && !mode_.oneEntity && !mode_.oneGroup && !mode_.kinds && !mode_.skipTextsAndObjects &&
               !mode_.skipUnused && !NeedsRecord();
    }

    bool EndsHere(lgl_addr entity, lgl_addr link) const {
        return !link || (mode_.stopAtEnd && entity == mode_.endOfLayer);
    }

    // What Next gives for an entity whose link leads to one that has been handed out, where the walk takes every link.
    lgl_addr Follow(lgl_addr link) {
        CountStep();
        return mode_.found = link;
    }

    // How many links Follow may take before the walk is taken to run in a circle.
    long StepsLeft() const { return StepLimit() - mode_.steps; }
    // What Follow gives after `steps` links, no more than StepsLeft, the last of which leads to `link`.
    lgl_addr FollowMany(lgl_addr link, long steps) {
        mode_.steps += steps;
        return mode_.found = link;
    }
    // The entity after which no link is followed, or nil.
    lgl_addr LastToFollow() const { return mode_.stopAtEnd ? mode_.endOfLayer : lgl_addr{}; }

    // Whether each entity is read whole to be judged, so that one that the walk takes has been read.
    bool NeedsRecord() const {
        return (mode_.filter && mode_.filter->active) || mode_.attribute || mode_.window || mode_.fence;
    }

private:
    Place Start() {
        switch (mode_.scan) {
        case Scan::OneLayer: {
            const auto layer = DbGetLayer(drawing_, mode_.layer);
            return layer && Wanted(*layer) ? Enter(*layer) : Place{};
        }
        case Scan::LayersOn:
        case Scan::AllLayers: return EnterLayerFrom(store_.heads.layers.first);
        case Scan::Chain: return {LockSuits(mode_.chainStart) ? mode_.chainStart : lgl_addr{}, {}};
        case Scan::Set: return {SsIterFirst(drawing_, mode_.set, mode_.member), {}};
        }
        return {};
    }

    // The first entity from here on that the mode takes. `start` is the entity with which the whole walk began.
    lgl_addr Seek(Place at, lgl_addr start) {
        for (;; start = {}) {
            if (!at.entity) at = FollowingLayer(at.layer);
            if (!store_.IsAllocated(at.entity)) return {};
            CountStep();

            const Verdict verdict = at.entity != start && Overruns(at.entity) ? Verdict::End : Judge(at.entity);
            if (verdict != Verdict::PassOver) return verdict == Verdict::Take ? at.entity : lgl_addr{};
            const lgl_addr successor = Successor(at.entity, stored::Next.Get(store_, at.entity));
            if (!at.layer) at.layer = LayerWhereChainEnds(at.entity, successor);
            at.entity = successor;
        }
    }

    // The layer of an entity whose successor is given, where the walk goes on to the next layer after it: a place in
    // a chain needs its layer only then, and it is the same for every entity of the chain.
    lgl_addr LayerWhereChainEnds(lgl_addr entity, lgl_addr successor) const {
        const bool walksLayers = mode_.scan == Scan::LayersOn || mode_.scan == Scan::AllLayers;
        return walksLayers && !successor ? stored::Layer.Get(store_, entity) : lgl_addr{};
    }

    lgl_addr Successor(lgl_addr entity, lgl_addr link) {
        if (mode_.scan == Scan::Set) return SsIterNext(drawing_, mode_.member);
        return mode_.stopAtEnd && entity == mode_.endOfLayer ? lgl_addr{} : link;
    }

    Place FollowingLayer(lgl_addr address) {
        if (mode_.scan != Scan::LayersOn && mode_.scan != Scan::AllLayers) return {};
        const auto layer = DbGetLayer(drawing_, address);
        return layer ? EnterLayerFrom(layer->next) : Place{};
    }

    Place EnterLayerFrom(lgl_addr first) {
        const ChainRange<TLayerRec> layers(drawing_, first, DbGetLayer, &TLayerRec::next);
        const auto layer = layers.Find([&](const TLayerRec& next) { return !next.entities.empty() && Wanted(next); });
        return layer ? Enter(*layer) : Place{};
    }

    Place Enter(const TLayerRec& layer) {
        mode_.endOfLayer = layer.entities.last;
        return {layer.entities.first, layer.addr};
    }

    bool Wanted(const TLayerRec& layer) const {
        return (layer.on || mode_.scan != Scan::LayersOn) &&
               (mode_.locks == LockFilter::Any || LayerUnlocked(layer) == (mode_.locks == LockFilter::Unlocked));
    }

    bool LockSuits(lgl_addr entity) const {
        if (mode_.locks == LockFilter::Any) return true;
        return store_.IsAllocated(entity) &&
               DbLayerUnlocked(drawing_, stored::Layer.Get(store_, entity)) == (mode_.locks == LockFilter::Unlocked);
    }

    // Whether the entity lies beyond the one entity or group that was asked for.
    bool Overruns(lgl_addr entity) const {
        return mode_.oneEntity || (mode_.oneGroup && DbIsGroupEnd(drawing_, stored::Prev.Get(store_, entity)));
    }

    Verdict Judge(lgl_addr entity) const {
        if (!PassesByHead(entity)) return Verdict::PassOver;
        if (!NeedsRecord()) return Verdict::Take;
        if (judge_ && OnlyTheWindowNeedsRecord()) {
            if (const std::optional<bool> inside = JudgedWithoutRecord(*judge_, store_, entity))
                return *inside ? Verdict::Take : Verdict::PassOver;
        }
        std::optional<TEntityRec> own;
        TEntityRec& ent = judgedRecord_ ? *judgedRecord_ : own.emplace();
        if (!DbGetEntity(drawing_, entity, ent)) return Verdict::End;
        return PassesByRecord(ent) ? Verdict::Take : Verdict::PassOver;
    }

    // The tests that cost no reading of the whole entity.
    bool PassesByHead(lgl_addr entity) const {
        if (mode_.kinds || mode_.skipTextsAndObjects) {
            const EntityKind kind = stored::Kind.Get(store_, entity);
            if (mode_.kinds && !mode_.kinds->Contains(kind)) return false;
            if (mode_.skipTextsAndObjects && (kind == EntityKind::AttribText || IsObjectEntityKind(kind))) return false;
        }
        if (mode_.skipUnused && stored::Unused.Get(store_, entity)) return false;
        return mode_.scan != Scan::Set || LockSuits(entity);
    }

    bool PassesByRecord(const TEntityRec& ent) const {
        if (!EntPassesFilter(ent, mode_.filter)) return false;
        if (mode_.attribute && !AtrFindInChain(ent, *mode_.attribute)) return false;
        const SearchHooks& areas = SearchFloorHooks();
        if (mode_.window && !(judge_ ? judge_->Contains(ent) : areas.inWindow(ent, *mode_.window, mode_.crossing)))
            return false;
        return !mode_.fence || areas.inFence(ent, mode_.fence->vertices, mode_.fence->box, mode_.crossing);
    }

    bool OnlyTheWindowNeedsRecord() const {
        return mode_.window && !(mode_.filter && mode_.filter->active) && !mode_.attribute && !mode_.fence;
    }

    // A walk may meet an entity twice, when it is moved ahead of it. Only a circle takes a step for every block.
    void CountStep() {
        if (++mode_.steps > StepLimit()) RaiseDbError(DbError::ChainLoops);
    }
    long StepLimit() const { return long{store_.PageCount()} * BlocksPerPage; }

    TModeRec& mode_;
    Drawing& drawing_;
    TDrawingStore& store_;
    const WindowJudge* judge_;
    TEntityRec* judgedRecord_;
};

void PrefetchSuccessor(TDrawingStore& store, lgl_addr entity) {
    const lgl_addr next = stored::Next.Get(store, entity);
    if (store.IsAllocated(next)) PrefetchHead(store.GetBlockPtr(next), next);
}

constexpr std::size_t RunLength = 512;    // lines
constexpr std::size_t StackInPlace = 16;  // lines of a copy that a run reads where they lie, rather than copying them

// The blocks of a line, head first.
constexpr int LineBlocks = 5;
using LineBlockPointers = std::array<const Block*, LineBlocks>;

// Those of the blocks from `from` on, by their links; false where the chain is cut short.
[[gnu::noinline]] bool LinkedLineBlocks(BlockRun& run, LineBlockPointers& blocks, int from) {
    for (int i = from; i < LineBlocks; ++i) {
        blocks[i] = run.Allocated(blocks[i - 1]->next);
        if (!blocks[i]) return false;
    }
    return true;
}

// Where LineBlocksAt found a line's blocks.
enum class LineBlocksFound {
    CutShort,  // the chain ends before the last
    Below,     // each below the one that links to it, in the head's page, where the run still stands
    Linked,    // by links that lead elsewhere, which the run has followed
};

// The blocks of the line whose head is given. A record's blocks usually lie side by side, each below the one that
// links to it. Where the links lead there, the blocks are read from where they were expected, so that the processor
// fetches all of them at once rather than each after the link to it has arrived; any other link is followed as it
// stands.
LineBlocksFound LineBlocksAt(BlockRun& run, lgl_addr at, LineBlockPointers& blocks) {
    const auto linked = [&](int from) {
        return LinkedLineBlocks(run, blocks, from) ? LineBlocksFound::Linked : LineBlocksFound::CutShort;
    };
    if (!run.UsedBelow(at, LineBlocks - 1)) [[unlikely]]
        return linked(1);
    const Block* head = blocks[0];
    lgl_addr below = at;
    for (int i = 1; i < LineBlocks; ++i) {
        below.offset -= BlockSize;
        if (head[1 - i].next != below) [[unlikely]]
            return linked(i);
        blocks[i] = head - i;
    }
    return LineBlocksFound::Below;
}

// Lines added one after another lie one above the other; the processor is asked early for one a few lines up, while
// it lies in the same page. Near the top of the page they go on in another, which the processor cannot foresee: the
// link of the line highest up tells which, and the first lines there are asked for too. Inline, since a compiler may
// take a call of it for one without effect.
[[gnu::always_inline]] inline void PrefetchLinesAbove(const BlockRun& run, const Block* head, lgl_addr at) {
    constexpr int Ahead = 4 * LineBlocks;
    const int block = at.offset / BlockSize;
    if (block + Ahead < BlocksPerPage) {
        for (int i = 0; i < LineBlocks; ++i) __builtin_prefetch(head + Ahead - i);
        return;
    }
    if (block + Ahead - LineBlocks >= BlocksPerPage) return;  // asked for from the line below
    const int top = block + (BlocksPerPage - 1 - block) / LineBlocks * LineBlocks;
    const lgl_addr link = head[top - block].Get<lgl_addr>(stored::Next.position);
    if (link.page == at.page) return;
    const Block* const next = run.InMemory(link);
    if (!next) return;
    const int first = link.offset / BlockSize;
    for (int i = std::max(first - (LineBlocks - 1), 0); i < std::min(first + Ahead, BlocksPerPage); ++i)
        __builtin_prefetch(next + (i - first));
}

// What a read of the whole record would give of these fields, and its layer. Each is written where it stays, as a copy
// of the whole would cost more than the reading.
template <class Blocks>
lgl_addr ReadLine(lgl_addr address, const Blocks& blocks, LineInPlace& line) {
    const auto get = [&]<class T>(const EntityField<T>& field) {
        return blocks[field.block]->template Get<T>(field.position);
    };
    const std::uint8_t tag = get(stored::Tag);
    line.addr = address;
    line.line = get(stored::LineEnds);
    line.colour = get(stored::Colour);
    line.lineType = get(stored::LineType);
    line.selectionBits = get(stored::SelectionBits);
    line.weight = get(stored::Weight);
    line.tag = tag == 0 ? std::uint8_t{TwoLineWallTag} : tag;
    line.penStyle = static_cast<std::uint8_t>(get(stored::PenStyle) + 1);
    line.hasAttributes = !get(stored::Attributes).empty();
    line.noPrint = get(stored::NoPrint) != 0;
    Summarize(line);
    return get(stored::Layer);
}

// A circle's record is as long as a line's, its part in the block after the head: the centre's x and y, and the radius.
constexpr EntityField<std::array<double, 3>> CircleCentreAndRadius{4, 8};

std::optional<bool> JudgedWithoutRecord(const WindowJudge& judge, TDrawingStore& store, lgl_addr entity) {
    const EntityKind kind = stored::Kind.Get(store, entity);
    if (kind != EntityKind::Line && kind != EntityKind::Circle) return judge.ContainsObject(entity, kind);
    BlockRun run(store);
    LineBlockPointers blocks{run.Allocated(entity)};
    if (!blocks[0] || LineBlocksAt(run, entity, blocks) == LineBlocksFound::CutShort)
        return std::nullopt;  // left to the whole read
    if (kind == EntityKind::Circle) {
        const auto [x, y, radius] =
            blocks[CircleCentreAndRadius.block]->Get<std::array<double, 3>>(CircleCentreAndRadius.position);
        return judge.ContainsCircle({x, y}, radius);
    }
    LineInPlace line;
    static_cast<void>(ReadLine(entity, blocks, line));
    return judge.ContainsLine(line);
}

// The blocks of a line whose head is given, where they lie one below the other.
struct StackedBlocks {
    const Block* head;
    const Block* operator[](int block) const { return head - block; }
};

bool IsLine(const Block* head) { return head->Get<EntityKind>(stored::Kind.position) == EntityKind::Line; }

// The lines that walks have read in a page, kept beside it so that a later walk reads them from here rather than from
// their blocks. Those of a stack have their heads from `first` on, a line's blocks apart; each line was found linked to
// its blocks below and to the next one above, a line too, every block in use, and all of them lie on `layer`. Where the
// stack is `closed`, the last line links elsewhere, to `linkOut`; else the walk goes on with the line above the last.
// Lines of layers filled by turns lie apart, each linking elsewhere: those outside the stack are kept in `loose`, each
// found by its head block and with its own link and layer.
struct KeptLinesCopy final : PageCopy {
    // A stack of whole lines, and one below whose lower blocks lie in another page.
    static constexpr int MostLines = (BlocksPerPage - 1) / LineBlocks + 1;

    // A copy is kept for each page that a walk reads lines in, most of them never full: each line is written as it is
    // read, and none is set up before.
    KeptLinesCopy() noexcept {}

    // Held apart, so that a walk of a stack reads copies that lie close together.
    struct Loose {
        // Where a walk last found what it looks at of a loose line: the first bytes of its page's copy and the
        // copy's pointer to its loose lines, the entry that places it, and the line.
        struct Line;
        struct Place {
            const KeptLinesCopy* copy = nullptr;
            const CopyPart<Loose>* loose = nullptr;
            const std::uint8_t* entry = nullptr;
            const Line* line = nullptr;
        };
        // The lines of layers filled by turns each link to another page, and a walk that looked for each line only once
        // the one before it had come would wait for memory at every step. So each line keeps the place of the line that
        // the walk took a few lines after it, whose memory is asked for while the lines between are taken. It is only
        // ever asked for, never read, so it may point anywhere once that copy has gone.
        // Two whole cache lines, so that the walk, which asks for the first and the last byte of the line ahead,
        // brings all of it. Where the walk goes on after it lies on the line's own layer.
        struct alignas(64) Line {
            LineInPlace line;
            lgl_addr layer;
            lgl_addr linkOut;
            mutable Place ahead;
            // The same for the entity that the walk read whole a little after this line, as it reads a text or an arc
            // between the lines of its layer: only ever asked for, so it may lead anywhere once that entity has gone.
            mutable lgl_addr wholeAhead;
        };
        static_assert(sizeof(Line) == 128);
        Loose() noexcept {}

        int count = 0;
        std::array<std::uint8_t, BlocksPerPage> at{};  // by head block: 1 + the line's place, or 0
        union {
            std::array<Line, MostLines> lines;  // the first `count`
        };
    };

    int first = 0;
    int count = 0;
    bool closed = false;
    lgl_addr linkOut;
    lgl_addr layer;
    union {
        std::array<LineInPlace, MostLines> lines;  // the first `count`
    };
    CopyPart<Loose> loose;

    int End() const { return first + count * LineBlocks; }
    // Whether a line on `onLayer` may join the stack, whose lines all lie on one layer, kept once for all of them; the
    // first gives it.
    bool TakesLayer(lgl_addr onLayer) {
        if (count == 0) layer = onLayer;
        return layer == onLayer;
    }
    bool HasRoom() const { return count + (loose ? loose->count : 0) < MostLines; }
    bool HoldsLoose(int block) const { return loose && loose->at[block] != 0; }
    bool Stacks(int block) const { return block >= first && block < End() && (block - first) % LineBlocks == 0; }
    // The stack's lines lie one above the other from its first, so the place of one is found from its address: that
    // of the line with its head at `address` in `page`, the copy's, or -1 where the stack holds none there.
    int StackPlace(lgl_addr address, int page) const {
        if (address.page != page || address.offset % BlockSize != 0 || !Stacks(address.offset / BlockSize)) return -1;
        return (address.offset / BlockSize - first) / LineBlocks;
    }
    void AddLoose(BlockRun& run, const LineInPlace& line, lgl_addr layer, lgl_addr linkOut) {
        if (!loose) loose = run.KeepCopyPart<Loose>();
        loose->at[line.addr.offset / BlockSize] = static_cast<std::uint8_t>(loose->count + 1);
        loose->lines[loose->count++] = {.line = line, .layer = layer, .linkOut = linkOut};
    }
};

constexpr int PrefetchedCopyBytes = 8 * BlockSize;

// The copy of the stack that goes on from the line with its head at `block`, where `kept` is the page's good copy;
// begun there where there is none.
KeptLinesCopy* CopyToExtend(BlockRun& run, KeptLinesCopy* kept, int block) {
    if (kept) return kept->End() == block && !kept->closed ? kept : nullptr;
    auto& copy = run.KeepCopy<KeptLinesCopy>();
    copy.first = block;
    return &copy;
}

// Lines added one after another lie one above the other in a page, each one's blocks side by side below its head.
// Those from `at` on, whose head `head` Allocated has just given, are read into `lines`, and their layers into
// `layers`, while each of them is such a line, linked to its blocks below and to the next line above, every block in
// use; the walk ends on the first line that is not. It goes on from there, either to that line or, where none was read,
// as it would from `at`.
std::size_t ReadStackedLines(BlockRun& run, Walk& walk, lgl_addr& at, const Block*& head, std::span<LineInPlace> lines,
                             std::span<lgl_addr> layers) {
    if (!run.UsedBelow(at, LineBlocks - 1)) return 0;
    const Block* const image = run.PageBlocks();
    const std::size_t most =
        std::min<std::size_t>(lines.size(), static_cast<std::size_t>(std::max(walk.StepsLeft(), 0L)));
    const int page = at.page;
    int block = at.offset / BlockSize;
    // Each link is compared as one word with the address that it should hold, an offset that is a block lower a fixed
    // amount less.
    constexpr std::uint64_t BlockLower = std::bit_cast<std::uint64_t>(lgl_addr{0, BlockSize});
    const auto word = [](lgl_addr address) { return std::bit_cast<std::uint64_t>(address); };
    const std::uint64_t last = word(walk.LastToFollow());
    std::uint64_t here = word({page, block * BlockSize});
    KeptLinesCopy* const copy = CopyToExtend(run, static_cast<KeptLinesCopy*>(run.KeptCopy()), block);
    // Where layers are filled by turns most lines link elsewhere, and begin no stack: the page's map is searched for
    // the row in use only where one does.
    if (word(image[block].Get<lgl_addr>(stored::Next.position)) != here + LineBlocks * BlockLower) return 0;
    const int high = run.UsedAround(at).second;
    std::size_t count = 0;
    while (count < most) {
        const Block* const top = image + block;
        const int above = block + LineBlocks;
        // The blocks of the next line lie within the row in use, the lowest of this one since it was the next's top.
        if (above >= high) break;
        std::uint64_t unlinked = 0;
        for (int i = 0; i < LineBlocks - 1; ++i) unlinked |= word(top[-i].next) ^ (here - (i + 1) * BlockLower);
        const std::uint64_t next = here + LineBlocks * BlockLower;
        if ((unlinked | (word(top->Get<lgl_addr>(stored::Next.position)) ^ next)) != 0 || here == last ||
            !IsLine(image + above))
            break;
        layers[count] = ReadLine(std::bit_cast<lgl_addr>(here), StackedBlocks{top}, lines[count]);
        ++count;
        // A line the copy cannot take ends what it takes, or those after it would be held in its place.
        if (copy && copy->End() == block && copy->HasRoom() && !copy->HoldsLoose(block) &&
            copy->TakesLayer(layers[count - 1]))
            copy->lines[copy->count++] = lines[count - 1];
        PrefetchLinesAbove(run, image + above, std::bit_cast<lgl_addr>(next));
        block = above;
        here = next;
    }
    if (count == 0) return 0;
    at = walk.FollowMany({page, block * BlockSize}, static_cast<long>(count));
    head = image + block;
    return count;
}

// Adds a line that the walk has read whole to the copy of its page, where its blocks lie in that page and at most one
// other, both in memory; `found` tells how LineBlocksAt found them. The walk goes on from it with its link, or, where
// it has been found to go on with the line above, with that.
void KeepInCopy(BlockRun& run, lgl_addr at, const LineBlockPointers& blocks, LineBlocksFound found, lgl_addr link,
                lgl_addr layer, const LineInPlace& line, bool toAbove) {
    // Blocks found below their head lie in its page, and the run stands there: only the links that lead elsewhere are
    // looked at again, for the page they reach.
    int other = at.page;
    if (found != LineBlocksFound::Below) {
        for (int i = 1; i < LineBlocks; ++i) {
            const lgl_addr block = blocks[i - 1]->next;
            if (block.page == at.page) continue;
            if (other != at.page && other != block.page) return;
            other = block.page;
        }
        if (run.Allocated(at) != blocks[0]) return;  // back in its page, which is where it was
    }
    const auto alsoReads = [&] { return other == at.page || run.CopyAlsoReads(other); };
    const int head = at.offset / BlockSize;
    auto* const kept = static_cast<KeptLinesCopy*>(run.KeptCopy());
    if (KeptLinesCopy* const copy = CopyToExtend(run, kept, head)) {
        if (!copy->HasRoom() || copy->HoldsLoose(head) || !copy->TakesLayer(layer) || !alsoReads()) return;
        copy->lines[copy->count++] = line;
        copy->closed = !toAbove;
        copy->linkOut = link;
        return;
    }
    // A line that the stack does not reach, which links elsewhere as each of layers filled by turns does. There is a
    // copy, else one would have been begun with this line.
    if (toAbove || !kept->HasRoom() || kept->HoldsLoose(head) || kept->Stacks(head) || !alsoReads()) return;
    kept->AddLoose(run, line, layer, link);
}

}  // namespace

// The places of the loose lines that a walk took last, each of which learns that of the line taken so many after it.
// Lines read otherwise in between are left out: what a walk takes comes in the same order the next time.
struct LooseLineTrail {
    static constexpr std::size_t Ahead = 4;  // loose lines

    struct Taken {
        int page = 0;
        const KeptLinesCopy* copy = nullptr;
        const KeptLinesCopy::Loose* loose = nullptr;
        int index = 0;
    };

    void Take(const BlockRun& run, const Taken& taken, const KeptLinesCopy::Loose::Place& place) {
        const std::size_t slot = count % Ahead;
        if (count >= Ahead) {
            if (const KeptLinesCopy::Loose::Line* before = StillKept(run, trail[slot])) before->ahead = place;
        }
        trail[slot] = taken;
        ++count;
    }

    // An entity read whole, which the line taken a few lines before learns, so that the next walk asks for its blocks
    // there, with a line and a text or an arc in between.
    void TakeWhole(const BlockRun& run, lgl_addr entity) {
        constexpr std::size_t WholeLag = 2;  // loose lines
        if (count < WholeLag) return;
        if (const KeptLinesCopy::Loose::Line* before = StillKept(run, trail[(count - WholeLag) % Ahead])) {
            before->wholeAhead = entity;
        }
    }

    // What the walk drew in between may have changed the store, and a later read kept a new copy in place of one
    // taken: a line learns only while its copy is still kept.
    static const KeptLinesCopy::Loose::Line* StillKept(const BlockRun& run, const Taken& taken) {
        if (run.CopyBeside(taken.page) != taken.copy || taken.copy->loose.get() != taken.loose ||
            taken.index >= taken.loose->count)
            return nullptr;
        return &taken.loose->lines[static_cast<std::size_t>(taken.index)];
    }

    std::array<Taken, Ahead> trail{};
    std::size_t count = 0;
};

namespace {

struct CopiedLines {
    std::span<const LineInPlace> lines;  // where the copy holds them
    bool closed = false;                 // the last of them was read, which links elsewhere
    lgl_addr link;
    lgl_addr layer;  // of every one of them

    explicit operator bool() const { return !lines.empty(); }
};

// The loose line at `at`, whose head Allocated has just given and which the copy holds, where the walk takes it; the
// walk stays on it, to follow its link. Out of line, so that the read of a stack stays as tight as it was without it.
[[gnu::noinline]] CopiedLines ReadLooseLine(const BlockRun& run, Walk& walk, lgl_addr& at, std::size_t room,
                                            const KeptLinesCopy& copy, LooseLineTrail& trail) {
    const int head = at.offset / BlockSize;
    if (room == 0 || walk.StepsLeft() <= 0 || at == walk.LastToFollow()) return {};
    const KeptLinesCopy::Loose::Line& kept = copy.loose->lines[static_cast<std::size_t>(copy.loose->at[head] - 1)];
    if (const KeptLinesCopy::Loose::Place& ahead = kept.ahead; ahead.line) {
        __builtin_prefetch(ahead.copy);
        __builtin_prefetch(ahead.loose);
        __builtin_prefetch(ahead.entry);
        __builtin_prefetch(ahead.line);
        __builtin_prefetch(reinterpret_cast<const char*>(ahead.line) + sizeof kept - 1);
    }
    if (const Block* whole = kept.wholeAhead ? run.InMemory(kept.wholeAhead) : nullptr) {
        PrefetchHead(whole, kept.wholeAhead);
    }
    trail.Take(run, {.page = at.page, .copy = &copy, .loose = copy.loose.get(), .index = copy.loose->at[head] - 1},
               {.copy = &copy, .loose = &copy.loose, .entry = &copy.loose->at[head], .line = &kept});
    at = walk.FollowMany(at, 0);
    return {.lines = std::span(&kept.line, 1), .closed = true, .link = kept.linkOut, .layer = kept.layer};
}

// The lines from `at` on, whose head Allocated has just given, as far as the copy kept beside their page holds them and
// at most `room`, as ReadStackedLines would read them from their blocks. The walk goes on to the line after them, or
// where they end with the copy's last line, which links elsewhere, stays on that, to follow its link. None where the
// copy does not hold the line at `at`, or that is the last that the walk follows.
CopiedLines ReadCopiedLines(const BlockRun& run, Walk& walk, lgl_addr& at, std::size_t room, LooseLineTrail& trail) {
    const auto* const copy = static_cast<const KeptLinesCopy*>(run.KeptCopy());
    if (!copy) return {};
    // The first walk of a page meets most of its lines before the copy holds them, and costs no call for those.
    if (const int head = at.offset / BlockSize; !copy->Stacks(head))
        return copy->HoldsLoose(head) ? ReadLooseLine(run, walk, at, room, *copy, trail) : CopiedLines{};
    const int block = at.offset / BlockSize - copy->first;
    // The next page's copy is asked for while this one is read.
    if (copy->closed) run.PrefetchCopy(copy->linkOut, PrefetchedCopyBytes);

    const std::size_t most = std::min<std::size_t>(room, static_cast<std::size_t>(std::max(walk.StepsLeft(), 0L)));
    const lgl_addr last = walk.LastToFollow();
    const int from = block / LineBlocks;
    // The last line that the walk follows is found from its address, not by looking at each line's: that look waited
    // on the memory of every line.
    int to = from + static_cast<int>(std::min(most, static_cast<std::size_t>(copy->count - from)));
    if (const int stop = copy->StackPlace(last, at.page); stop >= from && stop < to) to = stop;
    const auto count = static_cast<std::size_t>(to - from);
    if (count == 0) return {};
    const std::span<const LineInPlace> lines = std::span(copy->lines).subspan(static_cast<std::size_t>(from), count);
    // The stack's lines lie one above the other, so where the walk goes on is worked out rather than read: the read
    // of the last line waited on its memory before the first was drawn.
    const auto placeOf = [&](int line) { return lgl_addr{at.page, (copy->first + line * LineBlocks) * BlockSize}; };
    if (to < copy->count || !copy->closed) {
        at = walk.FollowMany(placeOf(to), static_cast<long>(count));
        return {.lines = lines, .layer = copy->layer};
    }
    at = walk.FollowMany(placeOf(to - 1), static_cast<long>(count) - 1);
    return {.lines = lines, .closed = true, .link = copy->linkOut, .layer = copy->layer};
}

}  // namespace

lgl_addr ent_first(TModeRec& mode) { return Walk(mode).First(); }

lgl_addr ent_next(const TEntityRec& current, TModeRec& mode) { return Walk(mode).Next(current); }

EntityRange::Iterator::Iterator(TModeRec mode, bool readOver)
    : mode_(std::move(mode)), drawing_(&*mode_.drawing), next_(ent_first(mode_)), readOver_(readOver) {
    ++*this;
}

EntityRange::Iterator& EntityRange::Iterator::operator++() {
    finished_ = readOver_ ? !DbGetEntityOver(*drawing_, next_, current_) : !DbGetEntity(*drawing_, next_, current_);
    if (finished_) return *this;
    next_ = Walk(mode_, *drawing_).Next(current_);
    if (next_ && mode_.scan != Scan::Set) PrefetchSuccessor(drawing_->Store(), next_);
    return *this;
}

LineRunWalk::LineRunWalk(TModeRec mode)
    : mode_(std::move(mode)),
      drawing_(&*mode_.drawing),
      next_(ent_first(mode_)),
      inRuns_(Walk(mode_, *drawing_).TakesEveryLink()),
      looseTrail_(std::make_unique<LooseLineTrail>()),
      route_(inRuns_ ? KeptEntityRoute(*drawing_) : nullptr) {
    lines_.resize(RunLength);
    lineLayers_.resize(RunLength);
}

LineRunWalk::~LineRunWalk() = default;

// Asks for the blocks of the entity that the walk will reach so many places after the one that it is about to read from
// its blocks, as the route has them. The walk may have passed a few in between, read as a stack, from a copy or whole;
// one that has gone on to another layer is found where that layer begins. Where the walk is not on the route, as when
// it was given a chain of its own, it asks for nothing more.
void LineRunWalk::AskForEntityAhead() {
    constexpr std::size_t Ahead = 8;    // entities: as many as the processor fetches at once, of a line's five blocks
    constexpr std::size_t Passed = 64;  // at most, since the last: more than a page's stack of lines
    const std::vector<EntityHead>& heads = *route_->heads;
    std::size_t at = routeAt_;
    const std::size_t near = std::min(heads.size(), at + Passed);
    while (at < near && heads[at].addr != next_) ++at;
    if (at == near) {
        const auto start =
            std::ranges::find_if(route_->layerStarts, [&](std::uint32_t first) { return heads[first].addr == next_; });
        if (start == route_->layerStarts.end()) {
            route_.reset();
            return;
        }
        at = *start;
    }
    routeAt_ = at + 1;
    if (at + Ahead < heads.size()) PrefetchEntity(drawing_->Store(), heads[at + Ahead].addr);
}

std::span<const LineInPlace> LineRunWalk::Lines() {
    std::size_t count = 0;
    runLength_ = 0;
    runLayer_.reset();
    if (!inRuns_ || atWholeRead_) return {};
    BlockRun run(drawing_->Store());
    Walk walk(mode_, *drawing_);
    const Block* head = next_ ? run.Allocated(next_) : nullptr;
    // A run that begins with a stack of lines that a copy holds is those lines, read where they lie: the copying of
    // each record was most of the cost of a walk. It ends with them. Fewer, as the lines of layers filled by turns lie,
    // are copied, so that the run goes on and is drawn as one.
    std::span<const LineInPlace> inPlace;
    while (head && count < RunLength && inPlace.empty()) {
        lgl_addr link, layer;
        if (const CopiedLines copied = ReadCopiedLines(run, walk, next_, RunLength - count, *looseTrail_)) {
            if (count == 0 && copied.lines.size() >= StackInPlace) {
                inPlace = copied.lines;
                runLayer_ = copied.layer;
            } else {
                std::ranges::copy(copied.lines, lines_.begin() + static_cast<std::ptrdiff_t>(count));
                std::fill_n(lineLayers_.begin() + static_cast<std::ptrdiff_t>(count), copied.lines.size(),
                            copied.layer);
            }
            count += copied.lines.size();
            if (!copied.closed) {
                head = inPlace.empty() ? run.Allocated(next_) : nullptr;
                continue;
            }
            link = copied.link;
            layer = copied.layer;
        } else {
            // No copy holds it, so its blocks are read: each is asked for now, rather than each after the link to it,
            // and those of an entity further on, whose link has not come yet.
            if (route_) AskForEntityAhead();
            PrefetchHead(head, next_);
            if (!IsLine(head)) {
                atWholeRead_ = true;
                break;
            }
            count += ReadStackedLines(run, walk, next_, head, std::span(lines_).subspan(count),
                                      std::span(lineLayers_).subspan(count));
            if (count == RunLength) break;
            LineBlockPointers blocks{head};
            const LineBlocksFound found = LineBlocksAt(run, next_, blocks);
            if (found == LineBlocksFound::CutShort) {
                atWholeRead_ = true;  // left to the whole read, which ends the walk there
                break;
            }
            layer = ReadLine(next_, blocks, lines_[count]);
            lineLayers_[count++] = layer;
            link = head->Get<lgl_addr>(stored::Next.position);

            // Lines added one after another lie one above the other, and that one is read before the link arrives
            // too.
            const lgl_addr above{next_.page, next_.offset + LineBlocks * BlockSize};
            if (link == above && !walk.EndsHere(next_, above)) [[likely]] {
                head = run.Allocated(above);
                if (head) {
                    KeepInCopy(run, next_, blocks, found, link, layer, lines_[count - 1], true);
                    PrefetchLinesAbove(run, head, above);
                    next_ = walk.Follow(above);
                    continue;
                }
            }
            KeepInCopy(run, next_, blocks, found, link, layer, lines_[count - 1], false);
        }
        head = walk.EndsHere(next_, link) ? nullptr : run.Allocated(link);
        if (head) {
            next_ = walk.Follow(link);
            continue;
        }
        // The walk goes on to the next layer, whose record it reads, or ends.
        run.Forget();
        next_ = walk.Next(next_, link, layer);
        head = next_ ? run.Allocated(next_) : nullptr;
    }
    runLength_ = count;
    return inPlace.empty() ? std::span<const LineInPlace>(lines_).first(count) : inPlace;
}

std::span<const lgl_addr> LineRunWalk::Layers() {
    if (runLayer_) {
        std::fill_n(lineLayers_.begin(), runLength_, *runLayer_);
        runLayer_.reset();
    }
    return std::span<const lgl_addr>(lineLayers_).first(runLength_);
}

const TEntityRec* LineRunWalk::Entity() {
    atWholeRead_ = false;
    if (!DbGetEntityOver(*drawing_, next_, current_)) {
        next_ = {};
        return nullptr;
    }
    Walk walk(mode_, *drawing_);
    // A walk in runs takes every entity that a link leads to, as a run follows it.
    const lgl_addr link = current_.next;
    if (inRuns_ && current_.addr == mode_.found && !walk.EndsHere(current_.addr, link) &&
        drawing_->Store().IsAllocated(link)) {
        next_ = walk.Follow(link);
    } else {
        next_ = walk.Next(current_);
    }
    if (inRuns_) looseTrail_->TakeWhole(BlockRun(drawing_->Store()), current_.addr);
    if (next_ && inRuns_) {
        // The next entity is most often a line that a page's copy holds, whose blocks the run will not read: to read
        // its link here, for the entity after it, would be to wait for memory that is not needed.
        const BlockRun run(drawing_->Store());
        run.PrefetchCopy(next_, PrefetchedCopyBytes);
        if (const Block* head = run.InMemory(next_)) PrefetchHead(head, next_);
    } else if (next_ && mode_.scan != Scan::Set) {
        PrefetchSuccessor(drawing_->Store(), next_);
    }
    return &current_;
}

std::vector<lgl_addr> EntityRange::Addresses() const {
    TModeRec mode = mode_;
    Drawing& drawing = *mode.drawing;
    // Nothing changes the view while the walk lasts, so one judge of the window serves it.
    const std::unique_ptr<WindowJudge> judge =
        mode.window ? SearchFloorHooks().judgeWindow(drawing, *mode.window, mode.crossing) : nullptr;
    TEntityRec ent;
    Walk walk(mode, drawing, judge.get(), &ent);
    // A walk ends at the first entity that cannot be read whole. Where the mode judges each one by its record, one that
    // it takes has just been read, or been judged by the window alone from blocks that were sound, and its head tells
    // where the walk goes on.
    const bool judgedWhole = walk.NeedsRecord();
    std::vector<lgl_addr> addresses;
    for (lgl_addr at = walk.First(); at;) {
        if (!judgedWhole && !(readOver_ ? DbGetEntityOver(drawing, at, ent) : DbGetEntity(drawing, at, ent))) break;
        addresses.push_back(at);
        // Nothing changes while the walk lasts, so a record read of this entity holds its links as the store does.
        at = ent.addr == at ? walk.Next(ent) : walk.NextFromStore(at);
    }
    return addresses;
}

std::vector<TEntityRec> EntityRange::ToVector() const {
    std::vector<TEntityRec> records;
    for (const TEntityRec& ent : *this) records.push_back(ent);
    return records;
}

std::optional<TEntityRec> EntityRange::First() const {
    TModeRec mode = mode_;
    return DbGetEntity(*mode.drawing, ent_first(mode));
}

EntityRange Entities(const TLayerRec& layer) {
    TModeRec mode = mode_init(*layer.drawing);
    mode_1lyr(mode, layer.addr);
    return Entities(std::move(mode));
}

EntityRange Entities(Drawing& drawing, SelectionSet set) {
    TModeRec mode = mode_init(drawing);
    mode_ss(mode, set);
    return Entities(std::move(mode));
}

EntityRange Entities(Drawing& drawing, Scan scan) {
    TModeRec mode = mode_init(drawing);
    mode_lyr(mode, scan);
    return Entities(std::move(mode));
}

void ModeForEach(TModeRec mode, FunctionRef<bool(TEntityRec&)> step) {
    const TimeStampUpdate update;
    for (TEntityRec& ent : Entities(std::move(mode))) {
        if (step(ent)) return;
    }
}

}  // namespace zk
