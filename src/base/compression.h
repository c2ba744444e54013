// Texts in memory as zlib streams.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zk {

enum class Packing : bool { Tight, Quick };
std::string Deflate(std::string_view plain, Packing packing = Packing::Tight);

// Nothing when the stream is damaged, or holds more than `limit` bytes.
std::optional<std::string> Inflate(std::string_view packed, std::size_t limit);

}  // namespace zk
