#include "fileio/files/compression.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <limits>

#include "fileio/messages.h"

namespace zk {
namespace {

constexpr std::size_t HeaderSize = 255;
constexpr std::size_t TitleOffset = 64;
constexpr std::size_t ChunkSize = 256 * 1024;
constexpr std::int64_t LargestDrawing = std::int64_t{MaxStorePages} * PageSize;

std::string Header(std::uint64_t size, FileKind kind) {
    const int version = kind == FileKind::Drawing11 ? 11 : kind == FileKind::Drawing12 ? 12 : 13;
    std::string header = fmt::format("({})", size) + '\0';
    header.resize(TitleOffset, ' ');
    header += fmt::format("Zandrik compressed file version {}.00", version);
    header.resize(HeaderSize, ' ');
    return header;
}

Result<std::uint64_t, ExpandError> ReadPlainSize(const File& compressed) {
    std::string header(HeaderSize, '\0');
    if (!compressed.ReadUpTo(0, std::as_writable_bytes(std::span(header)))) return ExpandError::CannotRead;
    const std::size_t close = header.find(')');
    if (close == header.npos) return ExpandError::NoSize;
    if (close == 0) return ExpandError::SizeNotANumber;

    std::int64_t size = 0;
    const auto [end, error] = std::from_chars(&header[1], &header[close], size);
    if (error != std::errc() || end != &header[close]) return ExpandError::SizeNotANumber;
    if (size <= 0 || size > LargestDrawing) return ExpandError::SizeOutOfRange;
    return static_cast<std::uint64_t>(size);
}

// A zlib stream, in either direction, that draws on a file.
class Pump : Pinned {
public:
    Pump(const File& source, std::uint64_t start) : source_(source), offset_(start) {}

    z_stream* Stream() { return &stream_; }
    bool Drained() const { return drained_; }

    Result<> Refill() {
        if (stream_.avail_in > 0) return {};
        const auto count = source_.ReadUpTo(offset_, input_);
        if (!count) return count.error();
        offset_ += *count;
        drained_ = *count == 0;
        stream_.next_in = reinterpret_cast<Bytef*>(input_.data());
        stream_.avail_in = static_cast<uInt>(*count);
        return {};
    }

    struct Output {
        int status;
        std::span<const std::byte> bytes;
    };

    // Into the pump's own buffer, or straight into the given one.
    Output Run(int (*step)(z_stream*, int), int flush) { return Run(step, flush, output_); }
    Output Run(int (*step)(z_stream*, int), int flush, std::span<std::byte> output) {
        const auto room = static_cast<uInt>(std::min<std::size_t>(output.size(), std::numeric_limits<uInt>::max()));
        stream_.next_out = reinterpret_cast<Bytef*>(output.data());
        stream_.avail_out = room;
        const int status = step(&stream_, flush);
        return {status, output.first(room - stream_.avail_out)};
    }

private:
    const File& source_;
    std::uint64_t offset_;
    bool drained_ = false;
    z_stream stream_{};
    std::vector<std::byte> input_{ChunkSize};
    std::vector<std::byte> output_{ChunkSize};
};

}  // namespace

Result<> CompressFile(const File& plain, FileKind kind, SafeWriter& target) {
    const auto size = plain.Size();
    if (!size) return size.error();
    target.Write(Header(*size, kind));

    Pump pump(plain, 0);
    if (deflateInit(pump.Stream(), Z_NO_COMPRESSION) != Z_OK) return Error{GetMsg(msg::CompressionNotStarted)};
    const Finally end([&] { deflateEnd(pump.Stream()); });
    for (;;) {
        if (auto read = pump.Refill(); !read) return read;
        const auto [status, bytes] = pump.Run(deflate, pump.Drained() ? Z_FINISH : Z_NO_FLUSH);
        target.Write(bytes);
        if (status == Z_STREAM_END) return {};
    }
}

Result<std::vector<std::byte>, ExpandError> ExpandFile(const File& compressed) {
    const auto size = ReadPlainSize(compressed);
    if (!size) return size.error();

    // The byte to spare catches a stream that holds more than the header says.
    std::vector<std::byte> plain(*size + 1);
    Pump pump(compressed, HeaderSize);
    if (inflateInit(pump.Stream()) != Z_OK) return ExpandError::BrokenStream;
    const Finally end([&] { inflateEnd(pump.Stream()); });
    for (std::uint64_t written = 0;;) {
        if (!pump.Refill()) return ExpandError::CannotRead;
        const auto [status, bytes] = pump.Run(inflate, Z_NO_FLUSH, std::span(plain).subspan(written));
        written += bytes.size();
        if (written > *size) return ExpandError::BrokenStream;
        if (status == Z_OK) continue;

        // A file that has lost no more than its checksum still holds the whole drawing.
        const bool ended = status == Z_STREAM_END || status == Z_BUF_ERROR;
        if (!ended || written != *size) return ExpandError::BrokenStream;
        plain.pop_back();
        return plain;
    }
}

}  // namespace zk
