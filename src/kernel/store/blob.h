// Byte strings of any length, each in a chain that begins with its length.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/store/store.h"

namespace zk {

// Reuses the chain at `head`, or starts one when there is none. In a full store the old blob stays as it was.
[[nodiscard]] bool WriteBlobChain(TDrawingStore& store, lgl_addr& head, std::span<const std::byte> bytes);
[[nodiscard]] bool WriteBlobChain(TDrawingStore& store, lgl_addr& head, std::string_view text);

// A missing blob reads as empty, and one whose chain is too short as what the chain holds.
std::size_t GetBlobLength(TDrawingStore& store, lgl_addr head);
std::vector<std::byte> ReadBlob(TDrawingStore& store, lgl_addr head);
std::string ReadBlobText(TDrawingStore& store, lgl_addr head);
// Whether ReadBlob would give just `bytes`.
bool BlobHolds(TDrawingStore& store, lgl_addr head, std::span<const std::byte> bytes);
// Fills the start of the buffer, and returns how many bytes it got.
std::size_t ReadBlobInto(TDrawingStore& store, lgl_addr head, std::span<std::byte> buffer);
// The same from byte `from` of the blob on.
std::size_t ReadBlobInto(TDrawingStore& store, lgl_addr head, std::size_t from, std::span<std::byte> buffer);

// The head of a new blob in `target`: nil when there is none to copy, nothing when `target` is full.
[[nodiscard]] std::optional<lgl_addr> CopyBlob(TDrawingStore& source, lgl_addr head, TDrawingStore& target);

}  // namespace zk
