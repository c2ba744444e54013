#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>
#include <set>

#include "base/files/file_system.h"
#include "base/files/profile.h"
#include "mainwindow/toolbars/icon_pack.h"

namespace zk {
namespace {

using ::testing::ElementsAreArray;
using ::testing::Optional;

constexpr int Side = 2;
constexpr std::size_t PictureBytes = Side * Side * IconPixelBytes;

std::vector<std::byte> Filled(int value) { return std::vector<std::byte>(PictureBytes, std::byte(value)); }

// Out of order, so that the writer must sort them for the search.
std::vector<std::byte> ThreePictures() {
    return WriteIconPack(Side, {{"zoomin", Filled(3)}, {"arc", Filled(1)}, {"line", Filled(2)}});
}

TEST(IconPack, FindsEachPictureByItsNameAndNothingElse) {
    const std::vector<std::byte> bytes = ThreePictures();
    const IconPack pack(bytes, Side);
    EXPECT_EQ(pack.Count(), 3U);
    const std::pair<const char*, int> found[] = {{"arc", 1}, {"line", 2}, {"zoomin", 3}};
    for (const auto& [name, value] : found) {
        EXPECT_THAT(pack.Find(name), Optional(ElementsAreArray(Filled(value)))) << name;
    }
    for (const char* missing : {"", "a", "ar", "arcs", "ARC", "kite", "zoomout", "zz"}) {
        EXPECT_EQ(pack.Find(missing), std::nullopt) << missing;
    }
}

TEST(IconPack, TheWriterRefusesTwinNamesAndPicturesOfAnotherSide) {
    EXPECT_THROW(WriteIconPack(Side, {{"arc", Filled(1)}, {"arc", Filled(2)}}), std::invalid_argument);
    EXPECT_THROW(WriteIconPack(Side, {{"arc", std::vector<std::byte>(PictureBytes - 1)}}), std::invalid_argument);
    EXPECT_THROW(WriteIconPack(Side, {{"", Filled(1)}}), std::invalid_argument);
}

// A start must never read past the pack, nor show pixels that a damaged index points at: such a pack holds nothing,
// and every icon is drawn from its drawing.
TEST(IconPack, AShortOrDamagedPackHoldsNoIcon) {
    const std::vector<std::byte> sound = ThreePictures();
    ASSERT_EQ(IconPack(sound, Side).Count(), 3U);

    for (std::size_t length = 0; length < sound.size(); ++length) {
        const IconPack pack(std::span<const std::byte>(sound).first(length), Side);
        EXPECT_EQ(pack.Count(), 0U) << length;
        EXPECT_EQ(pack.Find("arc"), std::nullopt) << length;
    }
    std::vector<std::byte> longer = sound;
    longer.push_back({});
    EXPECT_EQ(IconPack(longer, Side).Count(), 0U);
    EXPECT_EQ(IconPack(sound, Side + 1).Count(), 0U);
    EXPECT_EQ(IconPack(sound, 0).Count(), 0U);

    // The header's numbers follow its eight bytes of magic; the index, two numbers an icon, follows them. The names
    // are "arclinezoomin".
    constexpr std::size_t ByteOrder = 8, SideField = 12, Count = 16, NamesSize = 20, PixelsStart = 24, FirstName = 28,
                          FirstLength = 32, SecondName = 36;
    const std::pair<std::size_t, std::vector<std::uint32_t>> patches[] = {
        {0, {0x4E4F5A4B}},            // the magic
        {ByteOrder, {0x04030201}},    // written in the other byte order
        {SideField, {Side + 1}},      // a side other than the one asked for
        {Count, {4}},                 // more icons than the pixels hold
        {Count, {0xFFFFFFFF}},        // a count that would overflow what it is multiplied into
        {NamesSize, {0xFFFFFFF0}},    // names past the pixels
        {PixelsStart, {32}},          // pixels among the index
        {PixelsStart, {0xFFFFFFC0}},  // pixels past the end
        {FirstName, {0xFFFFFFFF}},    // a name past the names
        {FirstLength, {0xFFFFFFFF}},  // a name that runs past the names
        {FirstLength, {0}},           // a blank name
        {FirstName, {7}},             // out of order: "zoo" before "line"
        {SecondName, {0, 3}},         // twins: "arc" twice
    };
    for (const auto& [offset, values] : patches) {
        std::vector<std::byte> damaged = sound;
        std::memcpy(damaged.data() + offset, values.data(), values.size() * sizeof values[0]);
        const IconPack pack(damaged, Side);
        EXPECT_EQ(pack.Count(), 0U) << offset << " " << values[0];
        EXPECT_EQ(pack.Find("line"), std::nullopt) << offset << " " << values[0];
    }
}

// The build draws every drawing into the pack of each size that toolbars show, so that none is drawn at a start.
TEST(IconPack, TheBuildPacksEveryDrawingAtEachSize) {
    std::set<std::string> drawings;
    for (const auto& entry : std::filesystem::directory_iterator(BuiltInIconFolder())) {
        if (entry.path().extension() == ".svg") drawings.insert(entry.path().stem().string());
    }
    ASSERT_GT(drawings.size(), 100U);
    for (const int side : {16, 24, 32}) {
        const Result<std::string> file = ReadFile(BuiltInIconFolder() / IconPackName(side));
        ASSERT_TRUE(file) << side;
        const IconPack pack(std::as_bytes(std::span(*file)), side);
        EXPECT_EQ(pack.Count(), drawings.size()) << side;
        for (const std::string& name : drawings) EXPECT_NE(pack.Find(name), std::nullopt) << name << " " << side;
    }
}

}  // namespace
}  // namespace zk
