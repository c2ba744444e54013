/*
 * Checks how TDrawingVars is turned into stored bytes and back. The layouts list stored fields
 * with their offset, size and mask, and two tests walk these lists to show that no bits are shared
 * and that saved fields come back. The others read and write fixed offsets of a header page, feed
 * in impossible or random bytes, and cover the texts and the image from which settings are
 * adopted.
 */
#include "kernel/vars/vars_storage.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <random>

#include "kernel/vars/vars_layout.h"

namespace zk {
namespace {

using Page = std::array<std::byte, HeaderPageSize>;

// Copies the bytes instead of casting the pointer, because some offsets, such as 1630, are not
// aligned for the type read there.
template <class T>
T Peek(std::span<const std::byte> bytes, std::size_t offset) {
    T value;
    std::memcpy(&value, &bytes[offset], sizeof value);
    return value;
}

template <class T>
void Poke(std::span<std::byte> bytes, std::size_t offset, T value) {
    std::memcpy(&bytes[offset], &value, sizeof value);
}

// The page starts as zeros, so bytes that no variable writes read as 0 in the tests.
Page Packed(const TDrawingVars& vars) {
    Page page{};
    PackHeaderVars(vars, page);
    return page;
}

TDrawingVars Unpacked(const Page& page) {
    TDrawingVars vars;
    UnpackHeaderVars(page, vars);
    return vars;
}

// A save takes three routes: the header page, the texts and the object defaults. A variable that
// none of them carries keeps its default in the result and shows up as a difference.
TDrawingVars SavedAndOpened(const TDrawingVars& vars) {
    TDrawingVars opened = Unpacked(Packed(vars));
    UnpackVarTexts(PackVarTexts(vars), opened);
    std::array<std::byte, ObjectDefaultsSize> objects{};
    PackObjectDefaults(vars.objects, objects);
    UnpackObjectDefaults(objects, opened.objects);
    return opened;
}

std::vector<std::byte> BytesOf(const StoredField& field) {
    std::vector<std::byte> bytes(field.size);
    field.write(bytes);
    return bytes;
}

// Gives the field's variable another valid value.
bool Change(const StoredField& field) {
    const std::vector<std::byte> before = BytesOf(field);
    std::vector<std::byte> bytes = before;
    // Reading may refuse a value, so success is judged by what the field writes back afterwards,
    // not by the byte that was put in.
    for (int first = 0; first <= 0xFF; ++first) {
        bytes[0] = static_cast<std::byte>(first);
        field.read(bytes);
        if (BytesOf(field) != before) return true;
    }
    // Where no first byte makes a difference, a field of zeros is the last try.
    field.read(std::vector<std::byte>(field.size));
    return BytesOf(field) != before;
}

// A block of storage with the list of its fields, so that one loop can test blocks of different
// kinds.
struct Area {
    const char* name;
    Layout (*layout)(TDrawingVars&);
    std::size_t size;
    // Fields that start at or beyond this offset are left out of the save test.
    std::size_t savedSize;
    std::vector<std::pair<std::size_t, std::size_t>> foreign;  // offset and size of what others keep there
};

// The main area starts at 512 on the page, so its 2880 saved bytes end at 3392, although its
// layout runs on to 7570.
const std::vector<Area> Areas = {
    {"main", MainAreaLayout, 7570, 2880, {{1326, 16}, {1636, 8}, {1662, 16}, {1680, 16}, {1771, 24}, {1825, 8}}},
    {"second", SecondAreaLayout, 1600, 1600, {}},
    {"page", PageRecordsLayout, 8192, 8192, {{0, 472}, {512, 4864}, {5568, 36}, {6144, 4}}},
    {"objects", [](TDrawingVars& vars) { return ObjectDefaultsLayout(vars.objects); }, 120, 120, {}},
};

TEST(VarsLayout, NoTwoFieldsOverlap) {
    TDrawingVars vars;
    for (const Area& area : Areas) {
        std::vector<std::byte> taken(area.size);
        // Ranges kept by others are marked as fully taken, so a field with any bit in them fails
        // like an overlap.
        for (const auto& [offset, size] : area.foreign) std::fill_n(&taken[offset], size, std::byte{0xFF});
        for (const StoredField& field : area.layout(vars)) {
            // This must hold before the bytes are visited, as subspan may not reach past the end
            // of the area.
            ASSERT_LE(field.offset + field.size, area.size) << area.name << " " << field.offset;
            for (std::byte& byte : std::span(taken).subspan(field.offset, field.size)) {
                // Fields may share a byte as long as their masks have no bit in common, as flags
                // do.
                ASSERT_EQ(byte & field.mask, std::byte{0}) << area.name << " " << field.offset;
                byte |= field.mask;
            }
        }
    }
}

TEST(VarsStorage, EveryFieldSurvivesASave) {
    TDrawingVars vars;
    for (const Area& area : Areas) {
        for (const StoredField& field : area.layout(vars)) {
            if (field.offset >= area.savedSize) continue;
            ASSERT_TRUE(Change(field)) << area.name << " " << field.offset;
        }
    }
    char letter = '0';
    // Texts are filled to their capacity, and the letter moves on after each one, so a text that
    // is cut short or put in another's place is noticed.
    for (const StoredText& row : TextLayout(vars)) row.text->assign(row.capacity, letter++);
    for (ScaleEntry& scale : vars.lists.scales.entries) scale.name.assign(ScaleNameLength, letter++);
    for (QuickView& view : vars.views.quick) view.name.assign(QuickViewNameLength, letter++);

    EXPECT_TRUE(SavedAndOpened(vars) == vars);
    EXPECT_TRUE(SavedAndOpened({}) == TDrawingVars{});
}

TEST(VarsStorage, PutsValuesWhereOtherReadersExpectThem) {
    TDrawingVars vars;
    vars.layers.current = {3, 128};
    vars.snap.extension = true;
    vars.sets = {.active = 0b100, .append = true};
    vars.areas.unitSystem = UnitSystem::Metres;
    vars.lists.distances = {.entries = {32, 64}, .count = 2};
    const Page page = Packed(vars);

    EXPECT_EQ(Peek<int>(page, 512), 130501);
    EXPECT_EQ(Peek<lgl_addr>(page, 1630), vars.layers.current);
    EXPECT_EQ(Peek<double>(page, 512 + 360), 8 * 384);
    // Bit 12 is the extension snap; bit 1 is set by default.
    EXPECT_EQ(Peek<int>(page, 512 + 632), 1 << 1 | 1 << 12);
    // The active sets keep their bit, 0b100 being bit 2, and append is added as bit 15.
    EXPECT_EQ(Peek<int>(page, 512 + 1274), 1 << 2 | 1 << 15);
    EXPECT_EQ(Peek<int>(page, 3392 + 1020), 3);
    EXPECT_EQ(Peek<double>(page, 5504 + 16), 384);
    // The second distance lies 8 bytes into the list, and the count follows at 144, after room for
    // 18 doubles.
    EXPECT_EQ(Peek<double>(page, 7424 + 8), 64);
    EXPECT_EQ(Peek<int>(page, 7424 + 144), 2);
}

TEST(VarsStorage, LeavesUnknownBytesAndBitsAlone) {
    Page page;
    page.fill(std::byte{0xFF});
    PackHeaderVars({}, page);

    // 1838, 2148 and 2337 are the main area's foreign ranges at 1326, 1636 and 1825, moved by 512.
    for (const std::size_t offset : {64, 448, 1838, 2148, 2337, 3391, 4991, 4992, 5568, 8191}) {
        EXPECT_EQ(page[offset], std::byte{0xFF}) << offset;
    }
    // Bit 4 and the bits from 13 up belong to no field and keep their ones. Bit 1 is set by
    // default, and the remaining bits are cleared by fields that are off.
    EXPECT_EQ(Peek<std::uint32_t>(page, 512 + 632), 0xFFFF'E012);
    // The layout leaves these four bytes to others, but packing does write a 0 there.
    EXPECT_EQ(Peek<int>(page, 6144), 0);
}

TEST(VarsStorage, IgnoresImpossibleValues) {
    Page page = Packed({});
    Poke(page, 512 + 572, 11);                                            // unit system
    Poke(page, 512 + 1557, 0);                                            // wall kind
    Poke(page, 512 + 330, 4);                                             // hatch style
    Poke(page, 512 + 624, 19);                                            // number of scales
    Poke(page, 7232 + 144, -1);                                           // number of angles
    // Written as a single byte, since an int would also change the three bytes after it.
    Poke(page, 512 + 1289, std::uint8_t{2});                              // font kind
    Poke(page, 512 + 352, std::numeric_limits<double>::quiet_NaN());      // z base
    Poke(page, 512 + 544 + 16, std::numeric_limits<double>::infinity());  // z of the origin
    Poke(page, 5504 + 16, std::numeric_limits<double>::infinity());       // line spacing
    Poke(page, 6144 + 4, 0.0);                                            // zoom
    // The page holds the bad values together, and taking over just one of them would make the
    // result differ from the defaults.
    EXPECT_TRUE(Unpacked(page) == TDrawingVars{});
}

TEST(VarsStorage, RandomBytesGiveVariablesThatSurviveASave) {
    // A fixed seed gives the same bytes in each run of the test, so a failure can be repeated.
    std::mt19937 random(7);
    const auto randomByte = [&] { return static_cast<std::byte>(random()); };
    for (int run = 0; run < 20; ++run) {
        VarsImage image;
        std::ranges::generate(image.main, randomByte);
        std::ranges::generate(image.second, randomByte);
        TDrawingVars vars;
        // The first reading may drop impossible values, so the variables it gives, not the random
        // bytes, are what the second reading must match.
        UnpackVarsImage(image, vars);

        TDrawingVars again;
        PackVarsImage(vars, image);
        UnpackVarsImage(image, again);
        EXPECT_TRUE(again == vars);
        EXPECT_LE(vars.project.password.size(), 11u);
    }
}

TEST(VarsStorage, OldDrawingsTakeDefaultsForWhatTheyLack) {
    TDrawingVars vars;
    vars.version = 110800;
    vars.style = {.colour = 5, .spacing = 96, .penStyle = 9, .material = 4};
    vars.walls.centreLine.spacing = 0;
    Page page = Packed(vars);
    // Clears bytes 2283 to 3390, the later part of the main area, as in a drawing that lacks these
    // values.
    std::fill_n(&page[2283], 1108, std::byte{0});

    const TDrawingVars opened = Unpacked(page);
    EXPECT_EQ(opened.style, (TEntityStyleRec{.colour = 5, .spacing = 96}));
    // The cleared spacing comes out as 96, the same as style.spacing.
    EXPECT_EQ(opened.walls.centreLine.spacing, 96);
    EXPECT_EQ(opened.xrefs, XRefVars{});
}

TEST(VarTexts, AreFortyWithThePasswordSeventh) {
    TDrawingVars vars;
    UnpackVarTexts("", vars);
    // Forty empty texts are stored as forty zero bytes, one to end each text.
    EXPECT_EQ(PackVarTexts(vars), std::string(40, '\0'));

    using namespace std::string_view_literals;
    // The suffix keeps the zeros, where a plain literal would end at the first. Three empty texts
    // come first, "doors" is the fourth, and after two more empty ones the seventh is cut to 11
    // characters.
    UnpackVarTexts("\0\0\0doors\0\0\0much too long for it"sv, vars);
    EXPECT_EQ(vars.project.password, "much too lo");
    EXPECT_EQ(vars.templates.path, "doors");
}

TEST(VarsImage, AdoptedSettingsLeaveTheDrawingItsOwnAddressesAndScales) {
    TDrawingVars other;
    other.walls.width = 200;
    other.dims.text.font = "Plan";
    other.layers.current = other.views.ofProjection[1] = {9, 64};
    other.lists.scales.count = 18;
    other.units.accuracy = 2;
    VarsImage image;
    PackVarsImage(other, image);

    TDrawingVars vars;
    vars.layers.current = {1, 64};
    // Taken before adopting, so the layer address, the number of scales and the accuracy must stay
    // as they are here. Only the wall width and the font are expected to come across.
    TDrawingVars expected = vars;
    expected.walls.width = 200;
    expected.dims.text.font = "Plan";
    AdoptVarsImage(image, vars);
    EXPECT_TRUE(vars == expected);
}

}  // namespace
}  // namespace zk
