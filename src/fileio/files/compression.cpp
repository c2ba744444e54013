#include "fileio/files/compression.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <utility>

#include "fileio/files/adler32.h"
#include "fileio/messages.h"

namespace zk {
namespace {

constexpr std::size_t HeaderSize = 255;
constexpr std::size_t TitleOffset = 64;
constexpr std::size_t ChunkSize = 256 * 1024;
constexpr std::int64_t LargestDrawing = std::int64_t{MaxStorePages} * PageSize;
// A zlib stream is a deflate stream between two bytes that name the method and four of checksum.
constexpr std::size_t StreamHeaderSize = 2;
constexpr std::size_t ChecksumSize = 4;
// A stored block begins on a byte whose lowest bit is the final flag and the two above it the type, the rest padding;
// then come its length and that length's complement, lowest byte first.
constexpr std::size_t StoredBlockHeaderSize = 5;
constexpr unsigned FinalBlockFlag = 1;
constexpr unsigned BlockTypeMask = 0b110;
constexpr unsigned StoredBlockType = 0;
constexpr unsigned LengthMask = 0xFFFF;
constexpr int Deflate = 8;
constexpr int LargestWindowCode = 7;
constexpr int PresetDictionary = 0x20;
constexpr int HeaderCheckDivisor = 31;
// What deflateInit takes, and the two bytes that it then begins the stream with: a window of 32 KB, no compression.
constexpr int DefaultMemoryLevel = 8;
constexpr std::array<std::byte, StreamHeaderSize> StoredStreamHeader{std::byte{0x78}, std::byte{0x01}};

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

// As zlib itself checks the two bytes; a stream that needs a dictionary is none of ours.
bool IsDeflateHeader(std::span<const std::byte, StreamHeaderSize> header) {
    const auto method = std::to_integer<int>(header[0]);
    const auto flags = std::to_integer<int>(header[1]);
    return (method & 0x0F) == Deflate && method >> 4 <= LargestWindowCode &&
           (method << 8 | flags) % HeaderCheckDivisor == 0 && (flags & PresetDictionary) == 0;
}

std::uint32_t BigEndian(std::span<const std::byte, ChecksumSize> bytes) {
    std::uint32_t value = 0;
    for (const std::byte byte : bytes) value = value << 8 | std::to_integer<std::uint32_t>(byte);
    return value;
}

// A zlib stream, in either direction, that draws on a file.
class Pump : Pinned {
public:
    Pump(const File& source, std::uint64_t start) : source_(source), offset_(start) {}

    z_stream* Stream() { return &stream_; }
    bool Drained() const { return drained_; }

    // What has just been read; nothing while the stream still has input.
    Result<std::span<const std::byte>> Refill() {
        if (stream_.avail_in > 0) return std::span<const std::byte>();
        const auto count = source_.ReadUpTo(offset_, input_);
        if (!count) return count.error();
        offset_ += *count;
        drained_ = *count == 0;
        stream_.next_in = reinterpret_cast<Bytef*>(input_.data());
        stream_.avail_in = static_cast<uInt>(*count);
        return std::span<const std::byte>(input_).first(*count);
    }

    struct Output {
        int status;
        std::span<const std::byte> bytes;
    };

    // Into the pump's own buffer, or straight into the given one.
    Output Run(int (*step)(z_stream*, int), int flush, std::size_t held = 0) {
        return Run(step, flush, std::span(output_).subspan(held));
    }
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

// A stream of stored blocks, as our own save writes, read straight into place: only when it is whole and every block
// is stored. Anything else is the inflater's to read or refuse, as in any other file. Each read takes a block's bytes
// and the five that follow them: the next block's header, or the checksum, which is left to the caller to compare.
template <class Bytes>
std::optional<Expansion<Bytes>> ReadStoredBlocks(const File& compressed, std::uint64_t size) {
    Bytes plain(size + StoredBlockHeaderSize);
    const std::span<std::byte> room(plain);
    std::uint64_t at = HeaderSize + StreamHeaderSize;
    std::uint64_t written = 0;
    std::size_t length = 0;  // of the block whose header has been read; none before the first
    bool final = false;
    // Each round reads at least a header further into the file, or ends.
    for (;;) {
        const auto count = compressed.ReadUpTo(at, room.subspan(written, length + StoredBlockHeaderSize));
        if (!count || *count < length) return std::nullopt;
        written += length;
        at += *count;
        const auto after = room.subspan(written, *count - length);
        if (final) {
            if (written != size) return std::nullopt;
            std::optional<std::uint32_t> checksum;
            if (after.size() >= ChecksumSize) checksum = BigEndian(after.first<ChecksumSize>());
            plain.resize(size);
            return Expansion<Bytes>{std::move(plain), checksum};
        }

        if (after.size() < StoredBlockHeaderSize) return std::nullopt;
        const auto byte = [&](std::size_t i) { return std::to_integer<unsigned>(after[i]); };
        if ((byte(0) & BlockTypeMask) != StoredBlockType) return std::nullopt;
        final = (byte(0) & FinalBlockFlag) != 0;
        length = byte(1) | byte(2) << 8;
        const unsigned lengthComplement = byte(3) | byte(4) << 8;
        if ((length ^ lengthComplement) != LengthMask || written + length > size) return std::nullopt;
    }
}

template <class Bytes>
Result<Bytes, ExpandError> InflateStream(const File& compressed, std::uint64_t size) {
    // The byte to spare catches a stream that holds more than the header says.
    Bytes plain(size + 1);
    Pump pump(compressed, HeaderSize + StreamHeaderSize);
    if (inflateInit2(pump.Stream(), -MAX_WBITS) != Z_OK) return ExpandError::BrokenStream;
    const Finally end([&] { inflateEnd(pump.Stream()); });
    // The checksum is taken of each piece as it is inflated, while its bytes are still in the processor's cache.
    std::uint32_t expandedChecksum = Adler32({});
    for (std::uint64_t written = 0;;) {
        if (!pump.Refill()) return ExpandError::CannotRead;
        const auto [status, bytes] = pump.Run(inflate, Z_NO_FLUSH, std::span(plain).subspan(written));
        written += bytes.size();
        if (written > size) return ExpandError::BrokenStream;
        expandedChecksum = Adler32(bytes, expandedChecksum);
        if (status == Z_OK) continue;

        // A file that has lost no more than its checksum still holds the whole drawing.
        const bool ended = status == Z_STREAM_END || status == Z_BUF_ERROR;
        if (!ended || written != size) return ExpandError::BrokenStream;
        plain.pop_back();
        if (status == Z_BUF_ERROR) return plain;

        const std::uint64_t checksumAt = HeaderSize + StreamHeaderSize + pump.Stream()->total_in;
        std::array<std::byte, ChecksumSize> checksum{};
        const auto checksumRead = compressed.ReadUpTo(checksumAt, checksum);
        if (!checksumRead) return ExpandError::CannotRead;
        if (*checksumRead == checksum.size() && BigEndian(checksum) != expandedChecksum)
            return ExpandError::BrokenStream;
        return plain;
    }
}

}  // namespace

Result<> CompressFile(const File& plain, FileKind kind, SafeWriter& target) {
    const auto size = plain.Size();
    if (!size) return size.error();
    target.Write(Header(*size, kind));

    // The stream's header and checksum are written here, and the data between them deflated raw, because zlib's own
    // checksum costs several times what the rest of the copying does. The header takes its room in the first output,
    // as zlib's does, so that every block ends where zlib would have ended it.
    Pump pump(plain, 0);
    if (deflateInit2(pump.Stream(), Z_NO_COMPRESSION, Z_DEFLATED, -MAX_WBITS, DefaultMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        return Error{GetMsg(msg::CompressionNotStarted)};
    const Finally end([&] { deflateEnd(pump.Stream()); });
    target.Write(StoredStreamHeader);
    std::size_t held = StreamHeaderSize;
    std::uint32_t plainChecksum = Adler32({});
    for (;;) {
        const auto read = pump.Refill();
        if (!read) return read.error();
        plainChecksum = Adler32(*read, plainChecksum);
        const auto [status, bytes] = pump.Run(deflate, pump.Drained() ? Z_FINISH : Z_NO_FLUSH, std::exchange(held, 0));
        target.Write(bytes);
        if (status == Z_STREAM_END) break;
    }
    std::array<std::byte, ChecksumSize> checksum{};
    for (std::size_t i = 0; i < ChecksumSize; ++i)
        checksum[i] = static_cast<std::byte>(plainChecksum >> (8 * (ChecksumSize - 1 - i)));
    target.Write(checksum);
    return {};
}

template <class Bytes>
Result<Expansion<Bytes>, ExpandError> ExpandFileLeavingChecksum(const File& compressed) {
    const auto size = ReadPlainSize(compressed);
    if (!size) return size.error();

    // The stream's header and checksum are read here, and the data between them inflated raw, because zlib's own
    // checksum costs several times what the rest of the inflating does.
    std::array<std::byte, StreamHeaderSize> header{};
    const auto headerRead = compressed.ReadUpTo(HeaderSize, header);
    if (!headerRead) return ExpandError::CannotRead;
    if (*headerRead != header.size() || !IsDeflateHeader(header)) return ExpandError::BrokenStream;

    // Inflating stored blocks would copy each byte once more, through the inflater's buffers.
    if (auto stored = ReadStoredBlocks<Bytes>(compressed, *size)) return *std::move(stored);
    auto inflated = InflateStream<Bytes>(compressed, *size);
    if (!inflated) return inflated.error();
    return Expansion<Bytes>{*std::move(inflated), std::nullopt};
}

bool ChecksumAgrees(std::span<const std::byte> plain, std::optional<std::uint32_t> checksum) {
    return !checksum || Adler32(plain) == *checksum;
}

template <class Bytes>
Result<Bytes, ExpandError> ExpandFile(const File& compressed) {
    auto expanded = ExpandFileLeavingChecksum<Bytes>(compressed);
    if (!expanded) return expanded.error();
    if (!ChecksumAgrees(expanded->plain, expanded->checksum)) return ExpandError::BrokenStream;
    return std::move(expanded->plain);
}

template Result<std::vector<std::byte>, ExpandError> ExpandFile(const File&);
template Result<ExpandedBytes, ExpandError> ExpandFile(const File&);
template Result<Expansion<ExpandedBytes>, ExpandError> ExpandFileLeavingChecksum(const File&);

}  // namespace zk
