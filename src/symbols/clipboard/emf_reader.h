// Reads an enhanced metafile (.emf, or one that another program put on the clipboard) into shapes. Every record is
// checked against its own size and the file's; one that does not fit is skipped, and reading goes on.
#pragma once

#include <cstddef>
#include <span>

#include "symbols/clipboard/picture_shapes.h"

namespace zk {

// Nothing when the bytes do not begin with a metafile header.
std::optional<Picture> ReadEmf(std::span<const std::byte> bytes);

}  // namespace zk
