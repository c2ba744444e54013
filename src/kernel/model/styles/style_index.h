// Styles in the store: a blob for each, and a chain of index blocks that hold seven of their addresses apiece.
#pragma once

#include <span>
#include <vector>

#include "kernel/store/store.h"
#include "kernel/store/streamable.h"

namespace zk {

std::vector<lgl_addr> StyleBlobs(TDrawingStore& store, lgl_addr index);

// Writes over the old blobs, so that unchanged styles need no room. After a failure the index is sound, but may list
// old styles and new.
[[nodiscard]] bool WriteStyleBlobs(TDrawingStore& store, lgl_addr& index, std::span<const Bytes> styles);

}  // namespace zk
