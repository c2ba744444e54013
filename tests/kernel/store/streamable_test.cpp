#include "kernel/store/streamable.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <numeric>

#include "kernel/store/db_error.h"
#include "kernel/support/db_error_matcher.h"

namespace zk {
namespace {

// The writer keeps its own room: what it gives back is every byte appended, in order, however often that room had to
// grow, and nothing more; and the reader takes it apart again.
TEST(StreamWriter, GivesBackWhatWasAppendedAcrossEveryGrowth) {
    Bytes source(3000);
    std::iota(reinterpret_cast<std::uint8_t*>(source.data()), reinterpret_cast<std::uint8_t*>(source.data()) + 3000,
              std::uint8_t{1});
    const std::span<const std::byte> all(source);
    for (const std::size_t piece : {0u, 1u, 7u, 511u, 512u, 513u, 2999u}) {
        StreamWriter stream;
        Bytes expected;
        for (std::size_t at = 0; at + piece <= all.size() && expected.size() < 2600; at += piece + 1) {
            stream.WriteBlock(all.subspan(at, piece));
            const auto length = static_cast<std::int32_t>(piece);
            expected.insert(expected.end(), BytesOf(length).begin(), BytesOf(length).end());
            expected.insert(expected.end(), all.begin() + static_cast<std::ptrdiff_t>(at),
                            all.begin() + static_cast<std::ptrdiff_t>(at + piece));
            if (piece == 0 && expected.size() > 40) break;
        }
        const Bytes written = stream.Finish();
        EXPECT_EQ(written, expected) << piece;

        StreamReader reader(written);
        while (reader.Remaining() > 0) EXPECT_EQ(reader.TakeBlock().size(), piece) << piece;
        EXPECT_THAT([&] { reader.Take(1); }, RaisesDbError(DbError::CountOutOfRange));
    }
}

}  // namespace
}  // namespace zk
