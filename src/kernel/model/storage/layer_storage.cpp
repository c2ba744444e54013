#include "kernel/model/storage/layer_storage.h"

#include "kernel/journal/journal.h"
#include "kernel/model/storage/layout.h"

namespace zk {
namespace {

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

}  // namespace

std::optional<TLayerRec> DbGetLayer(Drawing& drawing, lgl_addr address) {
    TLayerRec layer{.addr = address, .drawing = drawing};
    BlockReader reader(drawing.Store(), address);
    Layout(reader, layer);
    if (!reader.Complete()) return std::nullopt;
    layer.entCount = PlausibleCount(layer.entCount);
    layer.groupCounter = PlausibleCount(layer.groupCounter);
    return layer;
}

void DbPutLayer(const TLayerRec& layer) {
    if (layer.addr) layer.drawing->Journal().RecordChangeLayer(layer);
    DbPutLayerNoUndo(layer);
}

void DbPutLayerNoUndo(const TLayerRec& layer) {
    if (!layer.addr) RaiseDbError(DbError::LayerWithoutAddress);
    TLayerRec written = layer;
    BlockWriter writer(layer.drawing->Store(), layer.addr);
    Layout(writer, written);
}

std::optional<TLayerRec> DbNewLayer(Drawing& drawing) {
    const std::optional<lgl_addr> address = AllocBlockChain(drawing.Store(), LayerBlockCount);
    if (!address) return std::nullopt;
    const TLayerRec layer{.addr = *address, .drawing = drawing};
    DbPutLayerNoUndo(layer);
    drawing.Journal().RecordInitLayer(layer);
    return layer;
}

}  // namespace zk
