#include "base/compression.h"

#include <libdeflate.h>
#include <zlib.h>

#include <memory>
#include <new>

#include "base/scoped.h"

namespace zk {
namespace {

Bytef* Raw(std::string& text) { return reinterpret_cast<Bytef*>(text.data()); }
const Bytef* Raw(std::string_view text) { return reinterpret_cast<const Bytef*>(text.data()); }

// libdeflate's fastest level packs a tenth tighter than zlib's fastest, in less than half its time.
constexpr int QuickLevel = 1;

// The room is the worst case, several times what packing takes. It is not cleared, so that only the pages that the
// compressor writes are touched, and what it wrote is copied out.
std::string DeflateQuickly(std::string_view plain) {
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(QuickLevel);
    if (!compressor) throw std::bad_alloc();
    const Finally freed([&] { libdeflate_free_compressor(compressor); });
    const std::size_t bound = libdeflate_zlib_compress_bound(compressor, plain.size());
    const auto room = std::make_unique_for_overwrite<char[]>(bound);
    const std::size_t size = libdeflate_zlib_compress(compressor, plain.data(), plain.size(), room.get(), bound);
    if (size == 0) throw std::bad_alloc();  // cannot happen: the room is the bound
    return std::string(room.get(), size);
}

}  // namespace

std::string Deflate(std::string_view plain, Packing packing) {
    if (packing == Packing::Quick) return DeflateQuickly(plain);
    uLongf size = compressBound(plain.size());
    std::string packed(size, '\0');
    if (compress2(Raw(packed), &size, Raw(plain), plain.size(), Z_DEFAULT_COMPRESSION) != Z_OK) throw std::bad_alloc();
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
