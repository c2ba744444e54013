#include "kernel/model/objects/private_layer.h"

#include <algorithm>
#include <array>

#include "base/prefetch.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/removal.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/objects/object_index.h"
#include "kernel/model/storage/entity_layout.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/formed_entity.h"
#include "kernel/model/storage/layer_storage.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/storage/validity.h"
#include "kernel/store/store.h"
#include "kernel/store/streamable.h"

namespace zk {

PrivateLayer::~PrivateLayer() { Clear(); }

Drawing& PrivateLayer::Store() {
    if (Drawing* store = store_.get()) return *store;
    Drawing& store = ObjectIndex(*owner_).GetScratchDrawing();
    store_ = store;
    return store;
}

// While layers are held, what the store holds of one may not be its record.
void PrivateLayer::See(const TLayerRec& layer) const {
    const TDrawingStore& store = store_->Store();
    if (LayersHeld(*store_)) {
        seen_.reset();
    } else {
        seen_ = Seen{store.Serial(), store.Changes(), layer};
    }
}

std::optional<TLayerRec> PrivateLayer::Record() const {
    if (!layer_ || !store_) return std::nullopt;
    const TDrawingStore& store = store_->Store();
    if (seen_ && seen_->layer.addr == layer_ && seen_->store == store.Serial() && seen_->changes == store.Changes() &&
        !LayersHeld(*store_)) {
        return seen_->layer;
    }
    std::optional<TLayerRec> read = DbGetLayer(*store_, layer_);
    read ? See(*read) : seen_.reset();
    return read;
}

void PrivateLayer::SeeUnchanged(const TLayerRec& made) {
    if (store_ && made.addr == layer_) See(made);
}

PrivateLayer::Building::Building(PrivateLayer& layer) : layer_(layer) { layer_.building_ = this; }

PrivateLayer::Building::Building(PrivateLayer& layer, const TLayerRec& made) : layer_(layer), built_(made) {
    layer_.building_ = this;
}

PrivateLayer::Building::~Building() {
    layer_.building_ = nullptr;
    built_.reset();
    hold_.reset();
}

// A layer made here is the record that a read would give, as a build takes it.
std::optional<TLayerRec> PrivateLayer::MakeLayer() {
    std::optional<TLayerRec> read;
    if (layer_) {
        const TLayerRec* const layer = Look(read);
        return layer ? std::optional(*layer) : std::nullopt;
    }
    read = DbNewLayer(Store());
    if (read) Adopt(*read);
    return read;
}

void PrivateLayer::Adopt(const TLayerRec& made) {
    Own(made);
    See(made);
}

void PrivateLayer::Own(const TLayerRec& made) {
    layer_ = made.addr;
    if (building_) building_->built_ = made;
}

void PrivateLayer::MakeLayers(std::span<PrivateLayer* const> layers,
                              FunctionRef<void(std::size_t, const TLayerRec&)> made) {
    // The objects that hold them lie scattered over the heap.
    constexpr std::size_t LayersAhead = 8;
    std::vector<std::uint32_t> lacking;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (i + LayersAhead < layers.size()) PrefetchBytes(layers[i + LayersAhead], sizeof(PrivateLayer));
        if (!layers[i]->layer_) lacking.push_back(static_cast<std::uint32_t>(i));
    }
    // In their order: those up to the end that have a layer, or that the store had no room for in the batch.
    std::size_t handed = 0;
    const auto makeEachUpTo = [&](std::size_t end) {
        for (; handed < end; ++handed) {
            if (const std::optional<TLayerRec> record = layers[handed]->MakeLayer()) made(handed, *record);
        }
    };
    std::size_t next = 0;
    if (!lacking.empty()) {
        (void)DbNewLayers(layers[lacking.front()]->Store(), lacking.size(), [&](const TLayerRec& record) {
            const std::size_t i = lacking[next++];
            makeEachUpTo(i);
            PrivateLayer& layer = *layers[i];
            layer.Store();  // the private drawing that made them, which it keeps
            // Unseen: the thread that made them sees each again once it knows the layer unchanged (SeeUnchanged), by
            // when the layers made after them, or any other write into the store, would have left what was seen here
            // out of date. A read finds the rest.
            layer.Own(record);
            made(i, record);
            handed = i + 1;
        });
    }
    makeEachUpTo(layers.size());
}

// A build reads the layer once: nothing else changes it while only entities kept here are added.
const TLayerRec* PrivateLayer::Look(std::optional<TLayerRec>& read) {
    Drawing& store = Store();
    if (!layer_) {
        const std::optional<TLayerRec> made = DbNewLayer(store);
        if (!made) return nullptr;
        Adopt(*made);
    }
    if (building_ && building_->built_) return &*building_->built_;
    if (const TLayerRec* const held = HeldLayer(store, layer_)) return held;
    read = DbGetLayer(store, layer_);
    if (read) See(*read);
    if (read && building_) return &*(building_->built_ = read);
    return read ? &*read : nullptr;
}

// During a build the layer is held from the first entity stored on it, and each changes it where it is held; otherwise
// it is read into `read`.
TLayerRec* PrivateLayer::Home(std::optional<TLayerRec>& read) {
    if (building_) {
        building_->built_.reset();
        if (!building_->hold_) building_->hold_.emplace(Store());
    }
    if (!Look(read)) return nullptr;
    if (TLayerRec* const held = HeldLayer(Store(), layer_)) return held;
    return read ? &*read : nullptr;
}

void PrivateLayer::TakeStyle(TEntityRec& ent, TEntityStyleRec& style) {
    ent.objectPart = style.objectPart;
    style = StoredStyle(style);
}

bool PrivateLayer::IsTextured(Representation part) const { return textureOrigin && part == Representation::Only3d; }

// The texture's origin is an attribute, which only a stored entity can carry.
bool PrivateLayer::IsKept(EntityKind kind, Representation part, Completion completion) const {
    return completion == Completion::Finished && !IsTextured(part) && KeepsAllInItsBlocks(kind);
}

// Each handle is followed once: a build adds many entities.
bool PrivateLayer::Add(TEntityRec& ent, TEntityStyleRec style, Completion completion) {
    const bool kept = IsKept(ent.kind, style.objectPart, completion);
    std::optional<TLayerRec> read;
    if (kept) {
        const TLayerRec* const layer = Look(read);
        if (!layer) return false;
        extents.reset();
        TakeStyle(ent, style);
        valid_ = true;
        const std::size_t first = blocks_.size();
        if (!DbFormEntity(*layer, ent, style, blocks_)) return false;
        Keep(first, ent.objectPart, first);
        return true;
    }

    TLayerRec* const layer = Home(read);
    if (!layer) return false;
    const bool held = !read;
    extents.reset();
    TakeStyle(ent, style);
    const bool added = DbAddEntity(*layer, ent, style,
                                   {.widenExtents = false, .lockChecked = LayerUnlocked(*layer), .watched = false});
    if (!held) DbPutLayerNoUndo(*layer);
    valid_ = true;
    if (!added) return false;
    kept_.push_back({.stored = ent.addr, .part = ent.objectPart});

    if (IsTextured(ent.objectPart) && AddAtrToChain(ent, PointAttrib(TextureOriginAttribute, *textureOrigin))) {
        StoreEntityHeaderNoUndo(ent);
    }
    return true;
}

void PrivateLayer::Keep(std::size_t first, Representation part, std::size_t head) {
    kept_.push_back({.first = static_cast<std::uint32_t>(first),
                     .count = static_cast<std::uint16_t>(blocks_.size() - first),
                     .part = part,
                     .head = static_cast<std::uint32_t>(head)});
}

void PrivateLayer::KeepParts(std::size_t first, std::size_t count, Representation part) {
    kept_.at(like_->index).headShared = true;
    // Made room for at once, as the blocks were.
    const std::size_t keptBefore = kept_.size();
    kept_.resize(keptBefore + count);
    for (std::size_t i = 0; i < count; ++i) {
        kept_[keptBefore + i] = {.first = static_cast<std::uint32_t>(first + i),
                                 .count = 1,
                                 .part = part,
                                 .partAlone = true,
                                 .head = like_->first};
    }
}

std::span<const Block> PrivateLayer::HeadOf(const Kept& kept) const {
    return std::span<const Block>(blocks_).subspan(kept.partAlone ? kept.head : kept.first, EntityHeadBlocks);
}

PrivateLayer::Image PrivateLayer::Assembled(const Kept& kept) const {
    Image image;
    const auto end = std::ranges::copy(HeadOf(kept), image.begin()).out;
    std::ranges::copy(PartBlocks(kept), end);
    return image;
}

namespace {

void SetPart(TEntityRec& ent, const LinePart& line) { ent.line = line; }
void SetPart(TEntityRec& ent, const MarkerPart& marker) { ent.marker = marker; }

// The images of lines and markers that the objects of one drawing have kept in the general way, by kind and by style as
// it is stored: forming another of the same kind and style gives the same head, but for the layer that it names. A
// build of a wall or an opening begins its few runs with such a one.
class KeptHeads {
public:
    // Those that the builds on the caller's thread kept in the private drawing: each thread keeps its own, for the
    // private drawing that it last built in, so that objects built side by side on several threads share none of them;
    // since any of them gives the same head, which thread kept one changes nothing that is built.
    static KeptHeads& For(const Drawing& store) {
        thread_local KeptHeads heads;
        const std::uint64_t serial = store.Store().Serial();
        if (heads.store_ != serial) {
            heads.count_ = 0;
            heads.next_ = 0;
            heads.store_ = serial;
        }
        return heads;
    }

    std::span<const Block> Find(EntityKind kind, const TEntityStyleRec& style) const {
        for (const Head& head : std::span(heads_).first(count_)) {
            if (head.kind == kind && head.style == style) return head.image;
        }
        return {};
    }

    // The oldest gives way.
    void Remember(EntityKind kind, const TEntityStyleRec& style, std::span<const Block> image) {
        Head& head = heads_[next_];
        next_ = (next_ + 1) % heads_.size();
        count_ = std::max(count_, next_ == 0 ? heads_.size() : next_);
        head.kind = kind;
        head.style = style;
        head.image.assign(image.begin(), image.end());
    }

private:
    struct Head {
        EntityKind kind{};
        TEntityStyleRec style;
        std::vector<Block> image;
    };
    static constexpr std::size_t HeadsKept = 16;

    std::array<Head, HeadsKept> heads_;
    std::size_t count_ = 0;
    std::size_t next_ = 0;
    std::uint64_t store_ = 0;  // the serial of the private drawing that they were kept in
};

}  // namespace

// A plan or an opening is mostly runs of lines, and a wall's marks one of markers, in one style, which differ in their
// parts alone. Nothing else that the general way reads for them can change between two of them: the private layer is
// neither locked nor changed by what is kept beside it, and the texture's origin is given before a build.
bool PrivateLayer::FollowsLike(EntityKind kind, const TEntityStyleRec& style) const {
    const bool textured = textureOrigin && style.objectPart == Representation::Only3d;
    return like_ && like_->kind == kind && like_->style == style && !textured;
}

template <class Part>
bool PrivateLayer::AddShape(EntityKind kind, const Part& part, const TEntityStyleRec& style) {
    if (FollowsLike(kind, style)) {
        extents.reset();
        const std::size_t first = blocks_.size();
        WritePartLike(blocks_, like_->first, part);
        KeepParts(first, 1, style.objectPart);
        return true;
    }
    if (FollowsKeptHead(kind, part, style)) return true;
    TEntityRec ent = DbInitEntity(Store(), kind);
    SetPart(ent, part);
    const std::size_t first = blocks_.size();
    if (!Add(ent, style, Completion::Finished)) return false;
    if (kept_.back().stored) return true;
    like_ = {.kind = kind,
             .style = style,
             .first = static_cast<std::uint32_t>(first),
             .index = static_cast<std::uint32_t>(kept_.size() - 1)};
    KeptHeads::For(Store()).Remember(kind, StoredStyle(style), std::span<const Block>(blocks_).subspan(first));
    return true;
}

TEntityStyleRec PrivateLayer::StoredStyle(TEntityStyleRec style) {
    style.material = TranslateMaterialIndex(*owner_, Store(), style.material);
    return style;
}

// As the general way would form it, on this object's layer, where that may take it.
template <class Part>
bool PrivateLayer::FollowsKeptHead(EntityKind kind, const Part& part, const TEntityStyleRec& style) {
    if (textureOrigin && style.objectPart == Representation::Only3d) return false;
    const std::span<const Block> head = KeptHeads::For(Store()).Find(kind, StoredStyle(style));
    if (head.empty()) return false;
    std::optional<TLayerRec> read;
    const TLayerRec* const layer = Look(read);
    if (!layer || !LayerUnlocked(*layer)) return false;
    valid_ = true;
    extents.reset();
    const std::size_t first = blocks_.size();
    WriteImageOnLayer(blocks_, head, layer->addr, part);
    Keep(first, style.objectPart, first);
    like_ = {.kind = kind,
             .style = style,
             .first = static_cast<std::uint32_t>(first),
             .index = static_cast<std::uint32_t>(kept_.size() - 1)};
    return true;
}

bool PrivateLayer::AddLine(EntityKind kind, Segment line, const TEntityStyleRec& style) {
    return AddShape(kind, LinePart{line.from, line.to}, style);
}

bool PrivateLayer::AddLines(EntityKind kind, std::span<const Segment> lines, const TEntityStyleRec& style) {
    bool all = true;
    std::size_t next = 0;
    // Until one is kept to be like, each is added alone.
    for (; next < lines.size() && !FollowsLike(kind, style); ++next) all = AddLine(kind, lines[next], style) && all;
    if (next == lines.size()) return all;
    extents.reset();
    const std::span<const Segment> rest = lines.subspan(next);
    const std::size_t first = blocks_.size();
    WritePartsLike(blocks_, like_->first, rest);
    KeepParts(first, rest.size(), style.objectPart);
    return all;
}

bool PrivateLayer::AddMarker(const MarkerPart& marker, const TEntityStyleRec& style) {
    return AddShape(EntityKind::Marker, marker, style);
}

std::optional<TEntityRec> PrivateLayer::Formed(TEntityRec ent, TEntityStyleRec style) {
    std::optional<TLayerRec> read;
    const TLayerRec* const layer = Look(read);
    if (!layer) return std::nullopt;
    TakeStyle(ent, style);
    formedBlocks_.clear();
    if (!IsKept(ent.kind, ent.objectPart, Completion::Finished) || !DbFormEntity(*layer, ent, style, formedBlocks_))
        return std::nullopt;
    // Read where it is returned: the record is large, and a build for the plan forms each part that it leaves out.
    std::optional<TEntityRec> formed(std::in_place);
    if (!DbReadFormedEntityOver(*store_, formedBlocks_, *formed)) formed.reset();
    return formed;
}

void PrivateLayer::Expect(std::size_t entities) {
    // Most are lines that follow another, which take a block each, and a few begin runs with a head of their own. A
    // small object has at least two such runs, as a wall's lines and its markers, whose heads outweigh the rest.
    constexpr std::size_t BlocksOfALine = 2;
    constexpr std::size_t HeadsOfTwoRuns = 2 * EntityHeadBlocks;
    kept_.reserve(kept_.size() + entities);
    blocks_.reserve(blocks_.size() + std::max(entities * BlocksOfALine, entities + HeadsOfTwoRuns));
}

bool PrivateLayer::Read(std::size_t index, TEntityRec& over) const {
    const Kept& kept = kept_.at(index);
    if (kept.stored) return DbGetEntityOverUnwritten(*store_, kept.stored, over);
    if (!kept.partAlone) {
        return DbReadFormedEntityOver(*store_, std::span<const Block>(blocks_).subspan(kept.first, kept.count), over);
    }
    return DbReadFormedEntityOver(*store_, Assembled(kept), over);
}

bool PrivateLayer::ReadPartAfter(std::size_t previous, std::size_t index, TEntityRec& over) const {
    const Kept& kept = kept_.at(index);
    const Kept& before = kept_.at(previous);
    const bool sameHead = !kept.stored && !before.stored && kept.head != NoSharedHead && kept.head == before.head;
    // Only a line or a marker shares a head, and its part is the last of its blocks, whether it keeps a head or not.
    const std::size_t last = kept.first + kept.count - 1;
    return sameHead && ReadPartOver(std::span<const Block>(blocks_).subspan(last, 1), over);
}

bool PrivateLayer::Write(std::size_t index, TEntityRec& ent) {
    Kept& kept = kept_.at(index);
    extents.reset();
    like_.reset();
    if (kept.stored) {
        kept.head = NoSharedHead;
        return StoreEntityNoUndo(ent);
    }
    if (!kept.partAlone && !kept.headShared) {
        kept.head = NoSharedHead;
        return DbReformEntity(ent, std::span<Block>(blocks_).subspan(kept.first, kept.count));
    }
    // A head that others share stays as it is: one written with another takes an image of its own, after the rest.
    Image formed;
    if (!DbReformEntity(ent, formed)) return false;
    const auto sameBlock = [](const Block& a, const Block& b) { return a.next == b.next && SameBytes(a.data, b.data); };
    const std::span<const Block> formedHead = std::span<const Block>(formed).first(EntityHeadBlocks);
    if (std::ranges::equal(formedHead, HeadOf(kept), sameBlock)) {
        const auto part = std::span<const Block>(formed).subspan(EntityHeadBlocks);
        std::ranges::copy(part, blocks_.begin() + static_cast<std::ptrdiff_t>(PartStart(kept)));
        return true;
    }
    kept.first = static_cast<std::uint32_t>(blocks_.size());
    kept.count = static_cast<std::uint16_t>(formed.size());
    kept.partAlone = false;
    kept.headShared = false;
    kept.head = NoSharedHead;
    blocks_.insert(blocks_.end(), formed.begin(), formed.end());
    return true;
}

bool PrivateLayer::WritePart(std::size_t index, TEntityRec& ent) {
    const Kept& kept = kept_.at(index);
    if (kept.stored || !IsStorable(ent)) return Write(index, ent);
    // As in ReadAfter, the part is the last of its blocks.
    if (!WritePartOver(ent, std::span<Block>(blocks_).subspan(kept.first + kept.count - 1, 1)))
        return Write(index, ent);
    extents.reset();
    like_.reset();
    return true;
}

// A build that clears what was built before reads and writes the layer that goes several times over: held, those
// stay in the hold, and the layer that comes in its place is written once with what is stored on it.
void PrivateLayer::Clear() {
    if (building_ && layer_ && !building_->hold_) building_->hold_.emplace(Store());
    if (auto layer = Record()) DeleteLayer(*layer, LayerEntities::Delete);
    layer_ = {};
    seen_.reset();
    if (building_) building_->built_.reset();
    valid_ = false;
    lacks3d_ = false;
    extents.reset();
    leftOut.reset();
    leftOutWhole = false;
    measuredAsKept = false;
    kept_.clear();
    blocks_.clear();
    like_.reset();
    ++generation_;
}

}  // namespace zk
