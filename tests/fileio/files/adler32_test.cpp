// The checksum that ends a drawing file's stream, against zlib's own.
#include "fileio/files/adler32.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include <random>
#include <vector>

namespace zk::test {
namespace {

std::uint32_t ZlibAdler32(std::span<const std::byte> bytes, std::uint32_t before = 1) {
    return static_cast<std::uint32_t>(
        adler32(before, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

// Lengths about the rows of 16 and of 32 bytes, their runs of 4096 rows and zlib's own run of 5552 bytes; bytes
// of 255 are the largest sums.
TEST(Adler32, IsZlibsForAnyLengthAndAnyBytes) {
    std::mt19937 random(7);
    for (const std::size_t length :
         {0, 1, 15, 16, 17, 31, 32, 33, 5552, 5553, 65535, 65536, 65537, 131071, 131072, 131073, 200'003}) {
        std::vector<std::byte> noise(length), full(length, std::byte{255});
        for (std::byte& byte : noise) byte = static_cast<std::byte>(random());
        for (const auto& bytes : {noise, full}) {
            SCOPED_TRACE(length);
            EXPECT_EQ(Adler32(bytes), ZlibAdler32(bytes));
            const auto [head, tail] =
                std::pair(std::span(bytes).first(length / 3), std::span(bytes).subspan(length / 3));
            EXPECT_EQ(Adler32(tail, Adler32(head)), ZlibAdler32(bytes));
        }
    }
}

}  // namespace
}  // namespace zk::test
