#include "kernel/model/objects/private_layer.h"

#include <algorithm>
#include <array>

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

namespace zk {

PrivateLayer::~PrivateLayer() { Clear(); }

Drawing& PrivateLayer::Store() {
    if (Drawing* store = store_.get()) return *store;
    Drawing& store = ObjectIndex(*owner_).GetScratchDrawing();
    store_ = store;
    return store;
}

std::optional<TLayerRec> PrivateLayer::Record() const {
    return layer_ && store_ ? DbGetLayer(*store_, layer_) : std::nullopt;
}

PrivateLayer::Building::Building(PrivateLayer& layer) : layer_(layer) { layer_.building_ = true; }

PrivateLayer::Building::~Building() {
    layer_.building_ = false;
    layer_.built_.reset();
    layer_.hold_.reset();
}

// A build reads the layer once: nothing else changes it while only entities kept here are added.
const TLayerRec* PrivateLayer::Look(std::optional<TLayerRec>& read) {
    Drawing& store = Store();
    if (!layer_) {
        const std::optional<TLayerRec> made = DbNewLayer(store);
        if (!made) return nullptr;
        layer_ = made->addr;
        if (building_) built_ = made;
    }
    if (built_) return &*built_;
    if (const TLayerRec* const held = HeldLayer(store, layer_)) return held;
    read = DbGetLayer(store, layer_);
    if (read && building_) return &*(built_ = read);
    return read ? &*read : nullptr;
}

// During a build the layer is held from the first entity stored on it, and each changes it where it is held; otherwise
// it is read into `read`.
TLayerRec* PrivateLayer::Home(std::optional<TLayerRec>& read) {
    if (building_) {
        built_.reset();
        if (!hold_) hold_.emplace(Store());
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
    Keep(first, blocks_.size() - first, part, head);
}

void PrivateLayer::Keep(std::size_t first, std::size_t count, Representation part, std::size_t head) {
    kept_.push_back({.first = static_cast<std::uint32_t>(first),
                     .count = static_cast<std::uint16_t>(count),
                     .part = part,
                     .head = static_cast<std::uint32_t>(head)});
}

namespace {

void SetPart(TEntityRec& ent, const LinePart& line) { ent.line = line; }
void SetPart(TEntityRec& ent, const MarkerPart& marker) { ent.marker = marker; }

// The images of lines and markers that the objects of one drawing have kept in the general way, by kind and by style as
// it is stored: forming another of the same kind and style gives the same head, but for the layer that it names. A
// build of a wall or an opening begins its few runs with such a one.
class KeptHeads {
public:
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
        WriteImageLike(blocks_, like_->first, part);
        Keep(first, style.objectPart, like_->first);
        return true;
    }
    if (FollowsKeptHead(kind, part, style)) return true;
    TEntityRec ent = DbInitEntity(Store(), kind);
    SetPart(ent, part);
    const std::size_t first = blocks_.size();
    if (!Add(ent, style, Completion::Finished)) return false;
    if (kept_.back().stored) return true;
    like_ = {.kind = kind, .style = style, .first = static_cast<std::uint32_t>(first)};
    Store().Get<KeptHeads>().Remember(kind, StoredStyle(style), std::span<const Block>(blocks_).subspan(first));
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
    const std::span<const Block> head = Store().Get<KeptHeads>().Find(kind, StoredStyle(style));
    if (head.empty()) return false;
    std::optional<TLayerRec> read;
    const TLayerRec* const layer = Look(read);
    if (!layer || !LayerUnlocked(*layer)) return false;
    valid_ = true;
    extents.reset();
    const std::size_t first = blocks_.size();
    WriteImageOnLayer(blocks_, head, layer->addr, part);
    Keep(first, style.objectPart, first);
    like_ = {.kind = kind, .style = style, .first = static_cast<std::uint32_t>(first)};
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
    const std::size_t head = like_->first;
    const std::size_t first = blocks_.size();
    const std::size_t taken = WriteImagesLike(blocks_, head, rest);
    // Made room for at once, as the blocks were.
    const std::size_t keptBefore = kept_.size();
    kept_.resize(keptBefore + rest.size());
    for (std::size_t i = 0; i < rest.size(); ++i) {
        kept_[keptBefore + i] = {.first = static_cast<std::uint32_t>(first + i * taken),
                                 .count = static_cast<std::uint16_t>(taken),
                                 .part = style.objectPart,
                                 .head = static_cast<std::uint32_t>(head)};
    }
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
    // Most are lines, which take five blocks each.
    constexpr std::size_t BlocksOfALine = 5;
    kept_.reserve(kept_.size() + entities);
    blocks_.reserve(blocks_.size() + entities * BlocksOfALine);
}

bool PrivateLayer::Read(std::size_t index, TEntityRec& over) const {
    const Kept& kept = kept_.at(index);
    if (kept.stored) return DbGetEntityOver(*store_, kept.stored, over);
    return DbReadFormedEntityOver(*store_, std::span<const Block>(blocks_).subspan(kept.first, kept.count), over);
}

bool PrivateLayer::ReadAfter(std::size_t previous, std::size_t index, TEntityRec& over) const {
    const Kept& kept = kept_.at(index);
    const Kept& before = kept_.at(previous);
    const bool sameHead = !kept.stored && !before.stored && kept.head != NoSharedHead && kept.head == before.head;
    if (sameHead && ReadPartImageOver(std::span<const Block>(blocks_).subspan(kept.first, kept.count), over))
        return true;
    return Read(index, over);
}

bool PrivateLayer::Write(std::size_t index, TEntityRec& ent) {
    Kept& kept = kept_.at(index);
    kept.head = NoSharedHead;
    extents.reset();
    like_.reset();
    if (kept.stored) return StoreEntityNoUndo(ent);
    return DbReformEntity(ent, std::span<Block>(blocks_).subspan(kept.first, kept.count));
}

// A build that clears what was built before reads and writes the layer that goes several times over: held, those
// stay in the hold, and the layer that comes in its place is written once with what is stored on it.
void PrivateLayer::Clear() {
    if (building_ && layer_ && !hold_) hold_.emplace(Store());
    if (auto layer = Record()) DeleteLayer(*layer, LayerEntities::Delete);
    layer_ = {};
    built_.reset();
    valid_ = false;
    lacks3d_ = false;
    extents.reset();
    leftOut.reset();
    kept_.clear();
    blocks_.clear();
    like_.reset();
    ++generation_;
}

}  // namespace zk
