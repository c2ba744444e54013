/*
 * Lays a symbol record out over three blocks of a store. One Layout serves both BlockReader and
 * BlockWriter, so reading and writing agree on every position. The name lies in a blob of its own,
 * and the mark and the reference count can also be written singly.
 */
#include "kernel/model/symbols/symbol_storage.h"

#include "kernel/store/blob.h"
#include "kernel/store/block_layout.h"

namespace zk {
namespace {

constexpr std::size_t UsedPosition = 56;
// The mark and its three zero bytes fill 56 to 59, so the count follows at 60.
constexpr std::size_t RefCountPosition = 60;

void Layout(auto& io, TSymbolRec& symbol) {
    io.NextBlock();
    // Links are only read. A writer leaves those in the block alone, so an old record cannot undo
    // a change to the chain.
    if constexpr (Reads<decltype(io)>) io.At(8, symbol.next, symbol.prev);
    io.At(24, symbol.entities, symbol.attributes);
    io.At(UsedPosition, LowBit(symbol.used), Zeros<3>);
    io.At(RefCountPosition, symbol.refCount);
    io.NextBlock();
    io.At(8, symbol.entCount, symbol.extState, symbol.nameAddr, symbol.auxAddr);
    io.NextBlock();
    io.At(8, symbol.minPnt, symbol.maxPnt, Fixed(std::uint8_t{1}), Fixed(std::uint8_t{1}));
}

}  // namespace

std::optional<TSymbolRec> ReadSymbolRecord(Drawing& drawing, lgl_addr address) {
    TSymbolRec symbol;
    BlockReader reader(drawing.Store(), address);
    Layout(reader, symbol);
    if (!reader.Complete()) return std::nullopt;
    symbol.addr = address;
    symbol.drawing = drawing;
    symbol.entCount = PlausibleCount(symbol.entCount);
    symbol.name = ReadSymbolName(drawing.Store(), symbol.nameAddr);
    return symbol;
}

void WriteSymbolRecord(TSymbolRec symbol) {
    BlockWriter writer(symbol.drawing->Store(), symbol.addr);
    Layout(writer, symbol);
}

std::string ReadSymbolName(TDrawingStore& store, lgl_addr nameAddr) {
    const std::string stored = ReadBlobText(store, nameAddr);
    // The first byte is the length: 4 followed by "Door" gives "Door". Without the cast, a length
    // above 127 could turn negative where char is signed.
    return stored.empty() ? stored : stored.substr(1, static_cast<std::uint8_t>(stored.front()));
}

bool WriteSymbolName(TSymbolRec& symbol) {
    // One byte more than the text, for the length byte: "Door" takes 5.
    return WriteBlobChain(symbol.drawing->Store(), symbol.nameAddr, BytesOf(symbol.name).first(symbol.name.size() + 1));
}

void StoreSymbolUsed(TDrawingStore& store, lgl_addr symbol, bool used) {
    // Four bytes are written, which covers the mark and the zeros that Layout puts after it.
    store.GetBlockPtr(symbol, ForWriting)->Put(UsedPosition, std::uint32_t{used});
}

void StoreSymbolRefCount(TDrawingStore& store, lgl_addr symbol, std::int32_t count) {
    store.GetBlockPtr(symbol, ForWriting)->Put(RefCountPosition, count);
}

}  // namespace zk
