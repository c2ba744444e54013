// The Adler-32 checksum that ends a zlib stream, which an open checks over the whole expanded drawing.
#pragma once

#include <cstdint>
#include <span>

namespace zk {

// Of the bytes, continuing from the checksum of what came before them.
std::uint32_t Adler32(std::span<const std::byte> bytes, std::uint32_t before = 1);

}  // namespace zk
