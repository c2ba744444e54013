#include "kernel/store/blob.h"

#include <algorithm>
#include <cstdint>

#include "kernel/store/chains.h"

namespace zk {
namespace {

using Total = std::int32_t;  // the length of the bytes and of this prefix

}  // namespace

bool WriteBlobChain(TDrawingStore& store, lgl_addr& head, std::span<const std::byte> bytes) {
    const auto total = static_cast<Total>(sizeof(Total) + bytes.size());
    if (!store.IsAllocated(head)) head = {};
    if (!ResizeBlockChain(store, head, BlockCountFor(total))) return false;

    // The length shares the first block with the start of the bytes, so they go in without being joined first.
    BlockCursor cursor(store, head);
    Block& first = cursor.Write();
    first.Put(offsetof(Block, data), total);
    const std::size_t firstPart = std::min(bytes.size(), BlockDataSize - sizeof(Total));
    std::copy_n(bytes.begin(), firstPart, first.data.begin() + sizeof(Total));
    WriteChainData(store, cursor.Address(), bytes.subspan(firstPart));
    return true;
}

bool WriteBlobChain(TDrawingStore& store, lgl_addr& head, std::string_view text) {
    return WriteBlobChain(store, head, std::as_bytes(std::span(text)));
}

std::size_t GetBlobLength(TDrawingStore& store, lgl_addr head) {
    if (!store.IsAllocated(head)) return 0;
    const auto total = store.GetBlockPtr(head)->Get<Total>(offsetof(Block, data));
    return std::clamp<Total>(total, sizeof(Total), ChainLength(store, head) * BlockDataSize) - sizeof(Total);
}

// As far as GetBlobLength says, in one walk of the chain.
std::vector<std::byte> ReadBlob(TDrawingStore& store, lgl_addr head) {
    if (!store.IsAllocated(head)) return {};
    const auto total = store.GetBlockPtr(head)->Get<Total>(offsetof(Block, data));
    const std::size_t end = std::max<Total>(total, sizeof(Total));
    return ReadChainBytes(store, head, sizeof(Total), end);
}

bool BlobHolds(TDrawingStore& store, lgl_addr head, std::span<const std::byte> bytes) {
    if (!store.IsAllocated(head)) return bytes.empty();
    const auto total = store.GetBlockPtr(head)->Get<Total>(offsetof(Block, data));
    return ChainBytesAre(store, head, sizeof(Total), std::max<Total>(total, sizeof(Total)), bytes);
}

std::string ReadBlobText(TDrawingStore& store, lgl_addr head) {
    const std::vector<std::byte> bytes = ReadBlob(store, head);
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// An object's header, which every read of the object reads, goes straight into its buffer, in one walk of the chain.
std::size_t ReadBlobInto(TDrawingStore& store, lgl_addr head, std::span<std::byte> buffer) {
    return ReadBlobInto(store, head, 0, buffer);
}

std::size_t ReadBlobInto(TDrawingStore& store, lgl_addr head, std::size_t from, std::span<std::byte> buffer) {
    if (!store.IsAllocated(head)) return 0;
    const auto total = store.GetBlockPtr(head)->Get<Total>(offsetof(Block, data));
    const std::size_t length = std::max<Total>(total, sizeof(Total)) - sizeof(Total);
    if (from >= length) return 0;
    return ReadChainBytesInto(store, head, sizeof(Total) + from, buffer.first(std::min(buffer.size(), length - from)));
}

std::optional<lgl_addr> CopyBlob(TDrawingStore& source, lgl_addr head, TDrawingStore& target) {
    lgl_addr copy;
    if (source.IsAllocated(head) && !WriteBlobChain(target, copy, ReadBlob(source, head))) return std::nullopt;
    return copy;
}

}  // namespace zk
