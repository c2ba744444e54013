#include "kernel/store/streamable.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdint>
#include <numeric>
#include <stdexcept>
#include <string>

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

// The parts go into a stream in the order in which they were added, and come out of it so; those that the stream does
// not reach keep what they hold. A part beyond the room that an owner has is refused.
TEST(StreamObjectList, StreamsItsPartsInTheirOrderAndHoldsEight) {
    std::array<TStoreString, TStreamObjectList::MostItems + 1> parts;
    TStreamObjectList list;
    for (std::size_t i = 0; i < TStreamObjectList::MostItems; ++i) {
        parts[i].value = std::string(i + 1, static_cast<char>('a' + i));
        list.AddStreamObject(parts[i]);
    }
    EXPECT_THROW(list.AddStreamObject(parts.back()), std::length_error);

    StreamWriter first;
    for (std::size_t i = 0; i < 3; ++i) parts[i].SaveToStream(first);
    const Bytes stored = Serialize(list);
    for (TStoreString& part : parts) part.value = "kept";
    const Bytes shorter = first.Finish();
    StreamReader shortStream(shorter);
    list.LoadFromStream(shortStream);
    EXPECT_EQ(parts[0].value, "a");
    EXPECT_EQ(parts[2].value, "ccc");
    EXPECT_EQ(parts[3].value, "kept");

    StreamReader whole(stored);
    list.LoadFromStream(whole);
    for (std::size_t i = 0; i < TStreamObjectList::MostItems; ++i) {
        EXPECT_EQ(parts[i].value, std::string(i + 1, static_cast<char>('a' + i)));
    }
    EXPECT_EQ(parts.back().value, "kept");
}

}  // namespace
}  // namespace zk
