#include "kernel/model/storage/layer_storage.h"

#include <array>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "base/text/lines.h"
#include "kernel/journal/journal.h"
#include "kernel/model/messages.h"
#include "kernel/model/switches.h"
#include "kernel/store/block_layout.h"
#include "kernel/store/chains.h"
#include "kernel/store/db_error.h"
#include "kernel/store/store.h"

namespace zk {
namespace {

bool LocksOverridden() { return Switches().lockOverride || Switches().bulk; }

// A flag in the lowest bit of a 32-bit word.
struct WordFlag {
    bool& value;

    std::uint32_t Encode() const { return value; }
    void Decode(std::uint32_t stored) const { value = (stored & 1) != 0; }
};

void Layout(auto& io, TLayerRec& layer) {
    LayerGrid& grid = layer.grid;
    io.NextBlock();
    io.At(8, layer.next, layer.prev, LowBit(layer.changed), Zeros<1>, layer.material, layer.number, layer.entCount);
    io.At(40, WordFlag(layer.on), layer.colour, layer.entities);

    io.NextBlock();
    io.At(8, Padded<8>(layer.name));
    io.At(24, Xy(grid.spare));
    io.At(56, layer.attributes.first);

    io.NextBlock();
    io.At(8, Xy(grid.snapSpacing), Xy(grid.firstSpacing), Xy(grid.secondSpacing), layer.attributes.last);

    io.NextBlock();
    io.At(8, WordFlag(grid.snapOn), WordFlag(grid.firstShown), WordFlag(grid.secondShown));
    io.At(20, grid.angleDivisions, grid.angle, layer.quickViews, layer.lock, layer.minPnt);

    io.NextBlock();
    io.At(8, Xy(layer.maxPnt), layer.gridOrigin, layer.maxPnt.z, layer.groupCounter);
}

// Tells whether a BlockWriter given the same fields would change the blocks, without writing them.
class BlockComparer {
public:
    BlockComparer(TDrawingStore& store, lgl_addr head) : cursor_(store, head) {}

    void NextBlock() { block_ = &cursor_.Read(); }

    void At(std::size_t position, const auto&... fields) { ((position += Compare(position, fields)), ...); }

    // Whether the blocks hold every field as it would be written.
    bool Same() const { return same_; }

private:
    template <class T>
    std::size_t Compare(std::size_t position, const T& field) {
        if constexpr (StoredForm<T>) {
            return Compare(position, field.Encode());
        } else {
            const T stored = block_->Get<T>(position);
            same_ = same_ && std::memcmp(&stored, &field, sizeof(T)) == 0;
            return sizeof(T);
        }
    }

    BlockCursor cursor_;
    const Block* block_ = nullptr;
    bool same_ = true;
};

void Write(const TLayerRec& layer) {
    TLayerRec written = layer;
    BlockWriter writer(layer.drawing->Store(), layer.addr);
    Layout(writer, written);
}

// What Write puts in the blocks of a new layer, which are the same for every one: it names neither its address nor
// its drawing. A private layer is made for each object that builds, so its blocks are taken with their data at once.
using LayerImage = std::array<Block, LayerBlockCount>;

const LayerImage& NewLayerImage() {
    static const LayerImage image = [] {
        LayerImage blocks{};
        TLayerRec layer;
        ImageWriter writer(blocks);
        Layout(writer, layer);
        return blocks;
    }();
    return image;
}

// A drawing's slot: the records of its held layers, as they will be written.
struct HeldLayers {
    int holds = 0;
    std::unordered_map<lgl_addr, TLayerRec> layers;  // which stay in place however many come
    TLayerRec* last = nullptr;  // the layer asked for last, since work on many entities mostly stays on one
    // Held layers by a few bits of their address, since an import or an edit of a plan often goes round a few layers in
    // turn, where the map would be searched for each entity. A layer whose place another took is found in the map.
    std::array<TLayerRec*, 16> recent{};

    static std::size_t PlaceOf(lgl_addr address) {
        // The addresses of layers differ in a few middle bits, which the multiplication spreads to the top ones.
        return std::hash<lgl_addr>{}(address)*0x9E3779B97F4A7C15U >> 60;
    }

    TLayerRec* Find(lgl_addr address) {
        if (last && last->addr == address) return last;
        TLayerRec*& place = recent[PlaceOf(address)];
        if (place && place->addr == address) return last = place;
        const auto found = layers.find(address);
        return found == layers.end() ? nullptr : (place = last = &found->second);
    }

    TLayerRec* Keep(lgl_addr address, const TLayerRec& layer) {
        return recent[PlaceOf(address)] = last = &layers.insert_or_assign(address, layer).first->second;
    }

    void Forget(lgl_addr address) {
        if (last && last->addr == address) last = nullptr;
        TLayerRec*& place = recent[PlaceOf(address)];
        if (place && place->addr == address) place = nullptr;
        layers.erase(address);
    }

    void ForgetAll() {
        last = nullptr;
        recent.fill(nullptr);
    }
};

HeldLayers* Holding(Drawing& drawing) {
    HeldLayers* held = drawing.Find<HeldLayers>();
    return held && held->holds > 0 ? held : nullptr;
}

// Read where it is returned, as every path returns the one record: a walk of the layers copies each record once less.
std::optional<TLayerRec> ReadLayer(Drawing& drawing, lgl_addr address) {
    std::optional<TLayerRec> layer(std::in_place);
    layer->addr = address;
    layer->drawing = drawing;
    BlockReader reader(drawing.Store(), address);
    Layout(reader, *layer);
    if (!reader.Complete()) {
        layer.reset();
        return layer;
    }
    layer->entCount = PlausibleCount(layer->entCount);
    layer->groupCounter = PlausibleCount(layer->groupCounter);
    return layer;
}

// A new layer's record, whose blocks lie at the address, is the first that the drawing knows of it.
void MakeKnown(Drawing& drawing, lgl_addr address, TLayerRec& layer) {
    layer.addr = address;
    layer.drawing = drawing;
    // A hold writes what it holds over the blocks when it ends.
    if (HeldLayers* held = Holding(drawing)) held->Keep(layer.addr, layer);
    drawing.Journal().RecordInitLayer(layer);
}

}  // namespace

std::optional<TLayerRec> DbGetLayer(Drawing& drawing, lgl_addr address) {
    HeldLayers* held = Holding(drawing);
    if (!held) return ReadLayer(drawing, address);
    if (const TLayerRec* layer = HeldLayer(drawing, address)) return *layer;
    return std::nullopt;
}

TLayerRec GetLayerChecked(Drawing& drawing, lgl_addr address) {
    const auto layer = DbGetLayer(drawing, address);
    if (!layer) RaiseDbError(DbError::LayerUnreadable);
    return *layer;
}

ChainRange<TLayerRec> Layers(Drawing& drawing) {
    return {drawing, LyrFirstAddr(drawing), DbGetLayer, &TLayerRec::next};
}

lgl_addr LyrFirstAddr(Drawing& drawing) { return drawing.Store().heads.layers.first; }

bool LayerUnlocked(const TLayerRec& layer) { return LocksOverridden() || layer.lock == LayerLock::Unlocked; }

bool DbLayerUnlocked(Drawing& drawing, lgl_addr layer) {
    if (LocksOverridden()) return true;
    if (Holding(drawing)) {
        const TLayerRec* held = HeldLayer(drawing, layer);  // asked for each entity of an edit: looked at, not copied
        return held && LayerUnlocked(*held);
    }
    const auto record = ReadLayer(drawing, layer);
    return record && LayerUnlocked(*record);
}

bool MayChangeLayer(Drawing& drawing, lgl_addr layer) {
    if (DbLayerUnlocked(drawing, layer)) return true;
    wrterri(msg::LayerLocked);
    return false;
}

TLayerRec* HeldLayer(Drawing& drawing, lgl_addr address) {
    HeldLayers* held = Holding(drawing);
    if (!held) return nullptr;
    if (TLayerRec* layer = held->Find(address)) return layer;
    const std::optional<TLayerRec> layer = ReadLayer(drawing, address);
    if (!layer) return nullptr;
    return held->Keep(address, *layer);
}

bool LayersHeld(Drawing& drawing) { return Holding(drawing) != nullptr; }

void DbPutLayer(const TLayerRec& layer) {
    if (layer.addr) layer.drawing->Journal().RecordChangeLayer(layer);
    DbPutLayerNoUndo(layer);
}

void DbPutLayerNoUndo(const TLayerRec& layer) {
    if (!layer.addr) RaiseDbError(DbError::LayerWithoutAddress);
    if (HeldLayers* held = Holding(*layer.drawing)) {
        TLayerRec* record = held->Find(layer.addr);
        if (record) {
            if (record != &layer) *record = layer;
        } else {
            held->Keep(layer.addr, layer);
        }
    } else {
        Write(layer);
    }
}

bool LayerStoredAsIs(const TLayerRec& layer) {
    if (!layer.addr || Holding(*layer.drawing)) return false;
    TLayerRec compared = layer;
    BlockComparer comparer(layer.drawing->Store(), layer.addr);
    Layout(comparer, compared);
    return comparer.Same();
}

std::optional<TLayerRec> DbNewLayer(Drawing& drawing) {
    const std::optional<lgl_addr> address = AllocBlockChain(drawing.Store(), NewLayerImage());
    // Made where it is returned, as ReadLayer's is: every path returns this one.
    std::optional<TLayerRec> layer = address ? std::optional<TLayerRec>(std::in_place) : std::nullopt;
    if (!layer) return layer;
    MakeKnown(drawing, *address, *layer);
    return layer;
}

std::size_t DbNewLayers(Drawing& drawing, std::size_t count, FunctionRef<void(const TLayerRec&)> made) {
    const std::vector<lgl_addr> addresses = AllocBlockChains(drawing.Store(), NewLayerImage(), count);
    TLayerRec layer;
    for (const lgl_addr address : addresses) {
        layer = {};
        MakeKnown(drawing, address, layer);
        made(layer);
    }
    return addresses.size();
}

LayerHold::LayerHold(Drawing& drawing) : drawing_(drawing) { ++drawing.Get<HeldLayers>().holds; }

LayerHold::~LayerHold() {
    HeldLayers& held = drawing_.Get<HeldLayers>();
    if (--held.holds > 0) return;
    held.ForgetAll();
    for (const auto& [address, layer] : std::exchange(held.layers, {})) Write(layer);
}

void ForgetHeldLayer(Drawing& drawing, lgl_addr address) {
    if (HeldLayers* held = Holding(drawing)) held->Forget(address);
}

}  // namespace zk
