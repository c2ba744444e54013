#include "base/compression.h"

#include <zlib.h>

#include <new>

namespace zk {
namespace {

Bytef* Raw(std::string& text) { return reinterpret_cast<Bytef*>(text.data()); }
const Bytef* Raw(std::string_view text) { return reinterpret_cast<const Bytef*>(text.data()); }

}  // namespace

std::string Deflate(std::string_view plain, Packing packing) {
    const int level = packing == Packing::Quick ? Z_BEST_SPEED : Z_DEFAULT_COMPRESSION;
    uLongf size = compressBound(plain.size());
    std::string packed(size, '\0');
    if (compress2(Raw(packed), &size, Raw(plain), plain.size(), level) != Z_OK) throw std::bad_alloc();
    packed.resize(size);
    return packed;
}

std::optional<std::string> Inflate(std::string_view packed, std::size_t limit) {
    uLongf size = limit;
    std::string plain(size, '\0');
    if (uncompress(Raw(plain), &size, Raw(packed), packed.size()) != Z_OK) return std::nullopt;
    plain.resize(size);
    return plain;
}

}  // namespace zk
