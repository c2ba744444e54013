#include "fileio/files/adler32.h"

#include <algorithm>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace zk {
namespace {

constexpr std::uint32_t Modulus = 65521;

struct Sums {
    std::uint64_t first;
    std::uint64_t second;
};

Sums ByteByByte(Sums sums, const std::uint8_t* at, std::size_t count) {
    for (; count > 0; --count) {
        sums.first = (sums.first + *at++) % Modulus;
        sums.second = (sums.second + sums.first) % Modulus;
    }
    return sums;
}

#if defined(__SSE2__)
// Rows summed before the sums are reduced; the weighted sums stay within their 32-bit lanes.
constexpr std::size_t RowsPerRun = 4096;

std::uint64_t LaneTotal64(__m128i lanes) {
    return static_cast<std::uint64_t>(_mm_cvtsi128_si64(lanes)) +
           static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(lanes, lanes)));
}

std::uint64_t LaneTotal32(__m128i lanes) {
    const __m128i zero = _mm_setzero_si128();
    return LaneTotal64(_mm_add_epi64(_mm_unpacklo_epi32(lanes, zero), _mm_unpackhi_epi32(lanes, zero)));
}

// Over a run of G rows of R bytes, the second sum gains the first once for each byte, and each byte once for every
// byte from it to the end of the run: R (G - 1 - g) + (R - i) times for byte i of row g. The sums of the rows before
// each row give the first part, and a multiply by the weights R to 1 the second.
Sums Reduced(Sums sums, std::uint64_t count, std::uint64_t rowBytes, std::uint64_t addedBefore, std::uint64_t added,
             std::uint64_t weighted) {
    sums.second = (sums.second + count * sums.first + rowBytes * addedBefore + weighted) % Modulus;
    sums.first = (sums.first + added) % Modulus;
    return sums;
}

constexpr std::size_t NarrowRowBytes = 16;
static_assert(2 * (16 * 255) * RowsPerRun <= UINT32_MAX);

Sums NarrowRows(Sums sums, const std::uint8_t* at, std::size_t rows) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i weightsLow = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
    const __m128i weightsHigh = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
    __m128i added = zero;        // two 64-bit lanes, by _mm_sad_epu8
    __m128i addedBefore = zero;  // the same, summed before each row
    __m128i weighted = zero;     // four 32-bit lanes
    for (std::size_t row = 0; row < rows; ++row) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + row * NarrowRowBytes));
        addedBefore = _mm_add_epi64(addedBefore, added);
        added = _mm_add_epi64(added, _mm_sad_epu8(bytes, zero));
        weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(bytes, zero), weightsLow));
        weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(bytes, zero), weightsHigh));
    }
    return Reduced(sums, rows * NarrowRowBytes, NarrowRowBytes, LaneTotal64(addedBefore), LaneTotal64(added),
                   LaneTotal32(weighted));
}

// Where the processor has them, rows of 32 bytes: a multiply of the bytes by their weights that adds pairs, then one
// that adds pairs of those, take the place of widening the bytes first.
constexpr std::size_t WideRowBytes = 32;
// A 32-bit lane takes four products a row, at most (32 + 31 + 30 + 29) 255.
static_assert((32 + 31 + 30 + 29) * 255 * RowsPerRun <= UINT32_MAX);

[[gnu::target("avx2")]] std::uint64_t WideLaneTotal64(__m256i lanes) {
    return LaneTotal64(_mm_add_epi64(_mm256_castsi256_si128(lanes), _mm256_extracti128_si256(lanes, 1)));
}

[[gnu::target("avx2")]] Sums WideRows(Sums sums, const std::uint8_t* at, std::size_t rows) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i weights = _mm256_setr_epi8(32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14,
                                             13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1);
    const __m256i ones = _mm256_set1_epi16(1);
    __m256i added = zero;        // four 64-bit lanes, by _mm256_sad_epu8
    __m256i addedBefore = zero;  // the same, summed before each row
    __m256i weighted = zero;     // eight 32-bit lanes
    for (std::size_t row = 0; row < rows; ++row) {
        const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + row * WideRowBytes));
        addedBefore = _mm256_add_epi64(addedBefore, added);
        added = _mm256_add_epi64(added, _mm256_sad_epu8(bytes, zero));
        weighted = _mm256_add_epi32(weighted, _mm256_madd_epi16(_mm256_maddubs_epi16(bytes, weights), ones));
    }
    const __m128i weightedHalves =
        _mm_add_epi32(_mm256_castsi256_si128(weighted), _mm256_extracti128_si256(weighted, 1));
    return Reduced(sums, rows * WideRowBytes, WideRowBytes, WideLaneTotal64(addedBefore), WideLaneTotal64(added),
                   LaneTotal32(weightedHalves));
}

struct RowKind {
    std::size_t bytes;
    Sums (*sum)(Sums, const std::uint8_t*, std::size_t);
};

RowKind RowsOfThisProcessor() {
    static const RowKind kind =
        __builtin_cpu_supports("avx2") ? RowKind{WideRowBytes, WideRows} : RowKind{NarrowRowBytes, NarrowRows};
    return kind;
}
#endif

}  // namespace

std::uint32_t Adler32(std::span<const std::byte> bytes, std::uint32_t before) {
    Sums sums{before & 0xFFFF, before >> 16};
    const auto* at = reinterpret_cast<const std::uint8_t*>(bytes.data());
    std::size_t left = bytes.size();
#if defined(__SSE2__)
    const RowKind rowKind = RowsOfThisProcessor();
    while (left >= rowKind.bytes) {
        const std::size_t rows = std::min(left / rowKind.bytes, RowsPerRun);
        sums = rowKind.sum(sums, at, rows);
        at += rows * rowKind.bytes;
        left -= rows * rowKind.bytes;
    }
#endif
    sums = ByteByByte(sums, at, left);
    return static_cast<std::uint32_t>(sums.second << 16 | sums.first);
}

}  // namespace zk
