#include "fileio/files/adler32.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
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
constexpr std::size_t RowBytes = 16;
// Rows summed before the sums are reduced; the weighted sums stay within their 32-bit lanes.
constexpr std::size_t RowsPerRun = 4096;
static_assert(2 * (16 * 255) * RowsPerRun <= UINT32_MAX);

std::uint64_t LaneTotal64(__m128i lanes) {
    return static_cast<std::uint64_t>(_mm_cvtsi128_si64(lanes)) +
           static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(lanes, lanes)));
}

std::uint64_t LaneTotal32(__m128i lanes) {
    const __m128i zero = _mm_setzero_si128();
    return LaneTotal64(_mm_add_epi64(_mm_unpacklo_epi32(lanes, zero), _mm_unpackhi_epi32(lanes, zero)));
}

// Over a run of G rows, the second sum gains the first once for each byte, and each byte once for every byte from
// it to the end of the run: 16 (G - 1 - g) + (16 - i) times for byte i of row g. The sums of the rows before each
// row give the first part, and a multiply by the weights 16 to 1 the second.
Sums RowByRow(Sums sums, const std::uint8_t* at, std::size_t rows) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i weightsLow = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
    const __m128i weightsHigh = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
    __m128i added = zero;        // two 64-bit lanes, by _mm_sad_epu8
    __m128i addedBefore = zero;  // the same, summed before each row
    __m128i weighted = zero;     // four 32-bit lanes
    for (std::size_t row = 0; row < rows; ++row) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + row * RowBytes));
        addedBefore = _mm_add_epi64(addedBefore, added);
        added = _mm_add_epi64(added, _mm_sad_epu8(bytes, zero));
        weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(bytes, zero), weightsLow));
        weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(bytes, zero), weightsHigh));
    }
    const std::uint64_t count = rows * RowBytes;
    sums.second =
        (sums.second + count * sums.first + RowBytes * LaneTotal64(addedBefore) + LaneTotal32(weighted)) % Modulus;
    sums.first = (sums.first + LaneTotal64(added)) % Modulus;
    return sums;
}
#endif

}  // namespace

std::uint32_t Adler32(std::span<const std::byte> bytes, std::uint32_t before) {
    Sums sums{before & 0xFFFF, before >> 16};
    const auto* at = reinterpret_cast<const std::uint8_t*>(bytes.data());
    std::size_t left = bytes.size();
#if defined(__SSE2__)
    while (left >= RowBytes) {
        const std::size_t rows = std::min(left / RowBytes, RowsPerRun);
        sums = RowByRow(sums, at, rows);
        at += rows * RowBytes;
        left -= rows * RowBytes;
    }
#endif
    sums = ByteByByte(sums, at, left);
    return static_cast<std::uint32_t>(sums.second << 16 | sums.first);
}

}  // namespace zk
