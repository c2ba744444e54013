/*
 * Checks the stored bytes of strings and point lists, and the vertex list that keeps an outline
 * closed. Streams are spelled out by hand, read through a StreamReader, and compared with the
 * object or with what Serialize gives back. Counts are four bytes, low byte first, so 2, 0, 0, 0
 * stands for 2.
 */
#include <gmock/gmock.h>

#include "kernel/model/objects/point_list.h"
#include "kernel/model/objects/record_lists.h"
#include "kernel/support/db_error_matcher.h"
#include "support/box_recorder.h"

namespace zk {
namespace {

using testing::ElementsAre;

Bytes Raw(std::initializer_list<int> values) {
    Bytes bytes;
    for (const int value : values) bytes.push_back(static_cast<std::byte>(value));
    return bytes;
}

void Load(TStreamableObject& target, const Bytes& bytes) {
    StreamReader stream(bytes);
    target.LoadFromStream(stream);
}

// The area starts as three nines, so untouched places show. A block of 4 fills it and the fourth
// byte is skipped, leaving the 7 unread; a count of 200 with one byte behind it copies that byte;
// three bytes are too few for a count and stay unread.
TEST(Streams, ABlockOfAnyLengthFitsItsArea) {
    const struct {
        Bytes stream, area;
        std::size_t left;
    } cases[] = {
        {Raw({2, 0, 0, 0, 1, 2, 7}), Raw({1, 2, 9}), 1},
        {Raw({4, 0, 0, 0, 1, 2, 3, 4, 7}), Raw({1, 2, 3}), 1},
        {Raw({200, 0, 0, 0, 1}), Raw({1, 9, 9}), 0},
        {Raw({1, 0, 0}), Raw({9, 9, 9}), 3},
    };
    for (const auto& [bytes, expected, left] : cases) {
        StreamReader stream(bytes);
        Bytes area = Raw({9, 9, 9});
        stream.ReadBlock(area);
        EXPECT_EQ(area, expected);
        EXPECT_EQ(stream.Remaining(), left);
    }
}

TEST(Streams, LengthsBeyondTheDataAreDatabaseErrors) {
    TStoreString text;
    EXPECT_THAT([&] { Load(text, Raw({5, 0, 0, 0, 'a'})); }, RaisesDbError(DbError::CountOutOfRange));

    TZDRKPointList points;
    points.Add({1, 2, 3});
    Bytes cut = Serialize(points);
    cut.resize(cut.size() - 10);
    // The second stream claims 2147483647 points and ends there.
    for (const Bytes& bytes : {cut, Raw({3, 0, 0, 0, 1, 1, 0, 255, 255, 255, 127})}) {
        EXPECT_THAT([&] { Load(points, bytes); }, RaisesDbError(DbError::CountOutOfRange));
    }
    // A failed load leaves the earlier point in place.
    EXPECT_THAT(points.ToVector(), ElementsAre(Point{1, 2, 3}));
}

TEST(PointList, HasItsStoredForm) {
    TZDRKPointList plain;
    plain.Add({});
    plain.Add({});
    // Eleven bytes of heading, then for each point a size of 4, coordinates of 24 and a data
    // length of 4: 11 + 2 * 32 = 75. A wall point carries 16 bytes of data as well: 11 + 32 + 16 =
    // 59.
    EXPECT_EQ(Serialize(plain).size(), 75U);

    TZDRKPointList wall(PointData::Wall);
    wall.SetClosed(false);
    wall.Add({2, 0, 0});
    const Bytes bytes = Serialize(wall);
    ASSERT_EQ(bytes.size(), 59U);
    EXPECT_EQ(Bytes(&bytes[0], &bytes[23]),
              Raw({3, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 24, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 64}));
    // The data length starts at 11 + 4 + 24 = 39.
    EXPECT_EQ(Bytes(&bytes[39], &bytes[46]), Raw({16, 0, 0, 0, 1, 0, 8}));
}

// Data of a kind that this version does not know, shorter or longer than a wall's, comes back as it was read.
TEST(PointList, KeepsTheStoredDataOfEachPointWhateverItsLength) {
    const std::size_t lengths[] = {0, 3, 16, 17, 40, 16};
    Bytes stored = Raw({3, 0, 0, 0, 1, 1, 0, static_cast<int>(std::size(lengths)), 0, 0, 0});
    for (const std::size_t length : lengths) {
        for (const int byte : {24, 0, 0, 0}) stored.push_back(static_cast<std::byte>(byte));
        stored.resize(stored.size() + sizeof(Point));
        stored.push_back(static_cast<std::byte>(length));
        stored.resize(stored.size() + 3);
        // The bytes start at the length itself, so data given to the wrong point would show.
        for (std::size_t i = 0; i < length; ++i) stored.push_back(static_cast<std::byte>(length + i));
    }
    TZDRKPointList points(PointData::Wall);
    Load(points, stored);
    EXPECT_EQ(points.Count(), std::ssize(lengths));
    EXPECT_EQ(Serialize(points), stored);
}

TEST(PointList, KeepsTheLastOfEqualPointsWithItsData) {
    TZDRKPointList points(PointData::Wall);
    for (const Point p : {Point{0, 0, 0}, {0, 0, 0}, {0, 0, 5}, {1, 0, 0}}) points.Add(p);
    points.SetPointData(2, {.cap = true});

    points.RemoveDuplicates(TZDRKPointList::Compare::In3d);
    EXPECT_EQ(points.Count(), 3);
    // In plan (0, 0, 5) falls on the origin and, being later, stays with its cap, which makes its
    // flags 14 instead of 10.
    points.RemoveDuplicates(TZDRKPointList::Compare::InPlan);
    points.Reverse();
    EXPECT_THAT(points.ToVector(), ElementsAre(Point{1, 0, 0}, Point{0, 0, 5}));
    EXPECT_EQ(WallPointFlags(points.GetPointData(0)), 10);
    EXPECT_EQ(WallPointFlags(points.GetPointData(1)), 14);

    const test::BoxRecorder boxes;
    points.SetPoint(2, {});
    EXPECT_THAT(boxes.Texts(), ElementsAre("Exception : Point object missing"));
}

TEST(VertexList, KeepsTheOutlineClosed) {
    TZDRKPvertList list;
    AddPvert(list, {.point = {1}}, CloseOutline::Yes);
    AddPvert(list, {.point = {2}}, CloseOutline::Yes);
    // The new vertex claims to be last, but at index 0 it must lose that mark, and the old last
    // vertex must now lead back to x = 0.
    InsertPvert(list, 0, {.point = {0}, .nextPoint = {1}, .last = true}, CloseOutline::Yes);

    ASSERT_EQ(list.size(), 3U);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list[i].nextPoint.x, (i + 1) % 3);
        EXPECT_EQ(list[i].last, i == 2);
    }
}

}  // namespace
}  // namespace zk
