#include "base/files/line_file.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <limits>
#include <memory>
#include <span>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "base/text/strings.h"

namespace zk {
namespace {

constexpr std::size_t BlockSize = 512;            // bytes, whose breaks are counted together
constexpr std::size_t ScanSize = 32 * BlockSize;  // read at a time while breaks are counted
constexpr std::size_t CutSize = 2 * BlockSize;    // read at first for a line: the start of its block, and the line
// A file that is being written while it is read whole is read again, this many times at most.
constexpr int WholeReads = 3;

bool Settled(const FileStamp& stamp, std::chrono::nanoseconds settled) {
    const auto before = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::system_clock::now().time_since_epoch() - settled);
    return std::max(stamp.modified, stamp.changed) < before.count();
}

// How many of the first `count` bytes, at most a block of them, end a line: an LF, or a CR that no LF follows. A byte
// after them tells that of a CR at their end; without one, the text ends there.
std::uint64_t CountBreaks(std::string_view bytes, std::size_t count) {
    std::size_t at = 0;
    std::uint64_t breaks = 0;
#ifdef __SSE2__
    constexpr std::size_t Chunk = 16;
    static_assert(BlockSize / Chunk <= std::numeric_limits<std::uint8_t>::max(), "a byte counts a block's breaks");
    const __m128i returns = _mm_set1_epi8('\r'), newlines = _mm_set1_epi8('\n'), none = _mm_setzero_si128();
    // A byte of all ones for each break of the chunk at `from`, which is read again from its second byte to see what
    // follows each CR.
    const auto breaksAt = [&](std::size_t from) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + from));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + from + 1));
        const __m128i loneReturns = _mm_andnot_si128(_mm_cmpeq_epi8(next, newlines), _mm_cmpeq_epi8(here, returns));
        return _mm_or_si128(_mm_cmpeq_epi8(here, newlines), loneReturns);
    };
    // All ones is minus one, so that subtracting counts. Two chunks at a time keep two counts apart.
    __m128i counted = none, countedToo = none;
    const std::size_t looked = bytes.empty() ? 0 : std::min(count, bytes.size() - 1);
    for (; at + 2 * Chunk <= looked; at += 2 * Chunk) {
        counted = _mm_sub_epi8(counted, breaksAt(at));
        countedToo = _mm_sub_epi8(countedToo, breaksAt(at + Chunk));
    }
    for (; at + Chunk <= looked; at += Chunk) counted = _mm_sub_epi8(counted, breaksAt(at));
    const __m128i sums = _mm_add_epi64(_mm_sad_epu8(counted, none), _mm_sad_epu8(countedToo, none));
    breaks = static_cast<std::uint64_t>(_mm_cvtsi128_si64(sums)) +
             static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
#endif
    for (; at < count; ++at) {
        const char c = bytes[at];
        breaks += c == '\n' || (c == '\r' && (at + 1 == bytes.size() || bytes[at + 1] != '\n'));
    }
    return breaks;
}

// Calls `atBreak` with the place after each line break in `bytes`, until it says to stop. A CR ends a line unless an LF
// follows it, which then ends the line.
template <class AtBreak>
void ForEachBreak(std::string_view bytes, AtBreak atBreak) {
    std::size_t at = 0;
#ifdef __SSE2__
    constexpr std::size_t Chunk = 16;
    const __m128i returns = _mm_set1_epi8('\r'), newlines = _mm_set1_epi8('\n');
    // The byte after a chunk tells whether a CR at its end is followed by an LF.
    for (; at + Chunk < bytes.size(); at += Chunk) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + at));
        const auto lfs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, newlines)));
        const auto crs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, returns)));
        const unsigned lfAfter = (lfs >> 1) | (bytes[at + Chunk] == '\n' ? 1U << (Chunk - 1) : 0U);
        for (unsigned breaks = lfs | (crs & ~lfAfter); breaks != 0; breaks &= breaks - 1) {
            const std::size_t next = at + static_cast<std::size_t>(std::countr_zero(breaks)) + 1;
            if (!atBreak(next)) return;
        }
    }
#endif
    for (; at < bytes.size(); ++at) {
        const bool ends = bytes[at] == '\n' || (bytes[at] == '\r' && (at + 1 == bytes.size() || bytes[at + 1] != '\n'));
        if (ends && !atBreak(at + 1)) return;
    }
}

}  // namespace

LineFile::LineFile(std::string text) : held_(std::move(text)) {}

LineFile::LineFile(File file, FileStamp stamp) : file_(std::move(file)), stamp_(stamp) {}

Result<LineFile> LineFile::Open(const FilePath& name, std::chrono::nanoseconds settled) {
    auto file = File::Open(name);
    if (!file) return file.error();
    const auto stamp = file->Stamp();
    if (!stamp) return stamp.error();
    LineFile lines(*std::move(file), *stamp);
    if (!Settled(*stamp, settled)) {
        if (auto read = lines.HoldWhole(); !read) return read.error();
    }
    return lines;
}

Result<> LineFile::HoldWhole() {
    std::string text;
    Result<> read;
    for (int attempt = 0; file_ && attempt < WholeReads; ++attempt) {
        const auto before = file_->Stamp();
        if (!before) {
            read = before.error();
            break;
        }
        text.resize(before->size);
        const auto count = file_->ReadUpTo(0, std::as_writable_bytes(std::span(text)));
        if (!count) {
            read = count.error();
            break;
        }
        text.resize(*count);
        if (file_->Stamp().value_or(FileStamp{}) == *before) break;
    }
    if (!read) text.clear();
    held_ = std::move(text);
    file_.reset();
    window_.reset();
    windowCapacity_ = 0;
    windowSize_ = 0;
    read_.clear();
    blocks_ = {0};
    breaks_ = 0;
    scanned_ = 0;
    endsWithBreak_ = false;
    return read;
}

std::optional<std::string_view> LineFile::Bytes(std::uint64_t offset, std::size_t count) {
    const std::uint64_t size = Size();
    offset = std::min(offset, size);
    if (held_) return std::string_view(*held_).substr(offset);
    count = static_cast<std::size_t>(std::min<std::uint64_t>(count, size - offset));
    if (offset >= windowStart_ && offset + count <= windowStart_ + windowSize_) {
        return std::string_view(window_.get() + (offset - windowStart_), count);
    }
    if (count > windowCapacity_) {
        window_ = std::make_unique_for_overwrite<char[]>(count);
        windowCapacity_ = count;
    }
    windowStart_ = offset;
    windowSize_ = 0;
    const auto read = file_->ReadUpTo(offset, std::as_writable_bytes(std::span(window_.get(), count)));
    if (!read) return std::nullopt;
    // Checked after the read, so that the bytes are known to be those of the file as it was opened.
    if (*read < count || file_->Stamp().value_or(FileStamp{}) != stamp_) {
        std::ignore = HoldWhole();
        return std::nullopt;
    }
    windowSize_ = count;
    return std::string_view(window_.get(), count);
}

template <class Step>
bool LineFile::Retried(Step step) {
    const bool held = held_.has_value();
    return step() || (held_.has_value() != held && step());
}

std::size_t LineFile::Found() const {
    const std::uint64_t size = Size();
    if (size == 0) return 0;
    // Each break but one at the very end starts a line after the first.
    return static_cast<std::size_t>(1 + breaks_ - (scanned_ == size && endsWithBreak_ ? 1 : 0));
}

bool LineFile::FindUpTo(std::size_t lines) {
    const std::uint64_t size = Size();
    while (Found() < lines && scanned_ < size) {
        const std::optional<std::string_view> bytes = Bytes(scanned_, ScanSize + 1);
        if (!bytes) return false;
        std::size_t count = std::min(bytes->size(), ScanSize);
        for (std::size_t block = 0; block < count; block += BlockSize) {
            const std::size_t end = std::min(block + BlockSize, count);
            breaks_ += CountBreaks(bytes->substr(block), end - block);
            if (end - block < BlockSize) continue;
            blocks_.push_back(breaks_);
            if (1 + breaks_ >= lines) count = end;  // as many lines start before the next block
        }
        scanned_ += count;
        endsWithBreak_ = (*bytes)[count - 1] == '\n' || (*bytes)[count - 1] == '\r';
    }
    return true;
}

std::optional<std::string_view> LineFile::Cut(std::size_t index) {
    // The line starts after the index-th break, which the block where fewer breaks than that lie before holds.
    std::uint64_t start = 0, before = 0;
    if (index > 0) {
        const auto block = static_cast<std::size_t>(std::ranges::lower_bound(blocks_, index) - blocks_.begin()) - 1;
        start = block * BlockSize;
        before = index - blocks_[block];
    }
    for (std::size_t want = CutSize;; want *= 2) {
        const std::optional<std::string_view> bytes = Bytes(start, want);
        if (!bytes) return std::nullopt;
        const bool toEnd = start + bytes->size() >= Size();
        // A break is passed where the bytes after it were read.
        const std::string_view passable =
            !toEnd && bytes->ends_with('\r') ? bytes->substr(0, bytes->size() - 1) : *bytes;
        std::size_t at = 0;
        std::uint64_t passed = 0;
        if (before > 0) {
            ForEachBreak(passable, [&](std::size_t after) {
                at = after;
                return ++passed < before;
            });
        }
        if (passed < before) {
            if (toEnd) return std::nullopt;
            continue;
        }
        const FoundLine line = FindLine(*bytes, at);
        if (line.end < bytes->size() || toEnd) return line.Text(*bytes, at);
    }
}

std::optional<std::string_view> LineFile::Line(std::size_t index) {
    if (const auto known = read_.find(index); known != read_.end()) return known->second;
    std::optional<std::string_view> line;
    Retried([&] {
        if (!FindUpTo(index + 1)) return false;
        if (Found() <= index) return true;
        line = Cut(index);
        return line.has_value();
    });
    // A line read into the window is kept, since the window is read over.
    if (line && !held_) return read_.emplace(index, *line).first->second;
    return line;
}

bool LineFile::Holds(std::size_t lines) {
    Retried([&] { return FindUpTo(lines); });
    return Found() >= lines;
}

void LineFile::FindAll() { Holds(std::numeric_limits<std::size_t>::max()); }

std::string LineFile::Whole() && {
    if (!held_) std::ignore = HoldWhole();
    std::string text = std::move(*held_);
    *this = LineFile();
    return text;
}

}  // namespace zk
