/*
 * Checks the reading of SHX fonts and the table of font slots that text is drawn from. The ShxFile
 * tests pass byte strings to ParseShxFont, put together from a header, an index of 16-bit words
 * and two tiny shapes, and then spoil them. The Fonts tests work with files in a fresh profile:
 * SetUp loads the default font first, since lookups that fail fall back on its slot. They then ask
 * for fonts by name and kind and compare heights, advances and widths.
 */
#include <gmock/gmock.h>

#include <random>

#include "base/files/file_system.h"
#include "base/files/profile.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/records/drawing.h"
#include "support/fresh_profile.h"

namespace zk {
namespace {

using namespace std::string_literals;

// Writes each number as two bytes, the low one first: 0x102 becomes 02 01. The casts drop higher
// bits.
std::string Words(std::initializer_list<int> words) {
    std::string bytes;
    for (const int word : words) bytes += {static_cast<char>(word), static_cast<char>(word >> 8)};
    return bytes;
}

std::string Header(const std::string& kind) { return "A font for tests, " + kind + "\r\n\x1A"; }

// The shape that describes the font: the name "i" with its closing zero, the two heights, the
// modes (2) and an end byte, six bytes in all.
const std::string Information = "i\0\x0A\x03\x02\0"s;  // 10 above, 3 below
// An empty name, one vector of length 6 in direction 0, which is to the right, and the end: three
// bytes.
const std::string SixWide = "\0\x60\0"s;

// The words are the lowest number, the highest and the count, then a number and a length for each
// shape: 0 with 6 bytes and A with 3. The shapes follow in the same order.
std::string ShapeFont(const std::string& kind = "shapes 1.0") {
    return Header(kind) + Words({0, 'A', 2, 0, 6, 'A', 3}) + Information + SixWide;
}

// Here each shape comes directly behind its own number and length. A has no vector of its own but
// calls shape 0x102, whose number stands high byte first inside a shape, unlike the words outside.
// A first number other than 0 leaves the font without its information.
std::string Unifont(int firstNumber = 0) {
    return Header("UniFont 1.0") + Words({3, firstNumber, 6}) + Information + Words({'A', 5}) + "\0\x07\x01\x02\0"s +
           Words({0x102, 3}) + SixWide;
}

TEST(ShxFile, ReadsEachFormat) {
    const std::pair<std::string, ShxFormat> cases[] = {{ShapeFont(), ShxFormat::Shapes10},
                                                       {ShapeFont("shapes 1.1"), ShxFormat::Shapes11},
                                                       {Unifont(), ShxFormat::Unifont}};
    for (const auto& [bytes, format] : cases) {
        const auto data = ParseShxFont(bytes);
        ASSERT_TRUE(data);
        EXPECT_EQ(std::tuple(data->format, data->above, data->below, data->modes), std::tuple(format, 10, 3, 2));
        // Two letters A of 6 each. B has no shape and code 0 is the font information, so neither
        // adds width, and the zero does not end the text.
        EXPECT_EQ(VectorFont(*data).TextWidth("AB\0A"s), 12);
    }
}

TEST(ShxFile, RefusesWhatIsNoUsableFont) {
    const std::string shapes = Header("shapes 1.0");
    const std::string cases[] = {
        "",
        ShapeFont("bigfont 1.0"),
        ShapeFont("shapes 2.0"),
        Unifont('A'),
        shapes + Words({0, 0, 0}) + Information,                    // no shapes
        shapes + Words({0, 0, 0xFFFF, 0, 6}) + Information,         // an index longer than the file
        shapes + Words({1, 1, 1, 1, 6}) + Information,              // no font information
        shapes + Words({0, 1, 2, 1, 0xFFFF, 0, 6}) + Information,   // ... or beyond the end
        shapes + Words({0, 0, 1, 0, 6}) + "a name without an end",  // ... or cut short
    };
    // The difference of the pointers is the index of the failing case.
    for (const std::string& bytes : cases) EXPECT_FALSE(ParseShxFont(bytes)) << &bytes - cases;
}

TEST(ShxFile, DamagedFontsAreRefusedOrDrawSomethingFinite) {
    const std::string samples[] = {*ReadFile(ShippedDataFolder() / "Fonts/RomanS.shx"), Unifont()};
    // The fixed seed gives the same damage in each run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 200; ++round) {
        std::string bytes = samples[round % 2];
        // Changes up to a twentieth of the bytes, at most 3 of the 60 in the small font. Values
        // below 16 are mostly special codes within a shape, which upset a reader more than plain
        // vectors do.
        for (std::size_t i = 0; i < bytes.size() / 20; ++i) bytes[random() % bytes.size()] = random() % 16;
        if (round % 3 == 0) bytes.resize(random() % bytes.size());
        const auto data = ParseShxFont(bytes);
        if (!data) continue;
        const VectorFont font(*data);
        for (int code = 0; code < 256; ++code) ASSERT_TRUE(std::isfinite(vec_len(font.GlyphOf(code).advance)));
    }
}

class Fonts : public testing::Test {
protected:
    // This stands in SetUp because a constructor cannot hold an ASSERT.
    void SetUp() override { ASSERT_TRUE(CheckDefaultFont()); }

    test::FreshProfile profile_;
};

TEST_F(Fonts, EveryShippedFontHasEveryCharacter) {
    // Blanks must advance without a stroke. The other codes are a control character and those that
    // Windows-1252 leaves unassigned, so fonts need no glyph for them.
    const std::string blanks = " \xA0", unassigned = "\x7F\x81\x8D\x8F\x90\x9D";
    const auto files = ListFolder(GetPathDir(PathEntry::Fonts), "*.shx");
    ASSERT_EQ(files.size(), 6u);
    for (const FileInfo& file : files) {
        const auto [slot, loaded] = FontIndexByNameLoaded(file.name.stem().string(), FontKind::Shx);
        ASSERT_TRUE(loaded) << file.name;
        EXPECT_EQ(VectorGlyph(slot, '\n').advance, Point(0, -35));
        for (int code = ' '; code < 256; ++code) {
            if (unassigned.find(code) != std::string::npos) continue;
            const Glyph& glyph = VectorGlyph(slot, code);
            EXPECT_EQ(glyph.strokes.empty(), blanks.find(code) != std::string::npos) << file.name << code;
            EXPECT_TRUE(glyph.advance.x > 0 && glyph.advance.y == 0) << file.name << code;
        }
    }
}

TEST_F(Fonts, TheDefaultIsRomanS) {
    // Neither the case of the name nor asking for the older kind leads to a second slot.
    EXPECT_EQ(FontIndexByName("romans", FontKind::Chr), DefaultFontSlot);
    EXPECT_EQ(GetFontHeights(DefaultFontSlot), (FontHeights{21, 16}));
    const Glyph& letter = VectorGlyph(DefaultFontSlot, 'I');
    ASSERT_EQ(letter.strokes.size(), 1u);
    EXPECT_EQ(letter.strokes[0].from, Point(4, 21));
    EXPECT_EQ(letter.strokes[0].to, Point(4, 0));
    EXPECT_EQ(VectorTextWidth(DefaultFontSlot, "I \xCD"), 8 + 16 + 8);
}

TEST_F(Fonts, AMissingFontKeepsItsSlotAndPassesForTheDefault) {
    const std::string name(100, 'x');
    const FoundFont missing = FontIndexByNameLoaded(name, FontKind::Shx);
    EXPECT_FALSE(missing.loaded);
    // A slot keeps 80 characters of a name. The full name must still find it below, so it is cut
    // before the comparison too.
    EXPECT_EQ(GetFontName(missing.slot), name.substr(0, 80));
    EXPECT_EQ(GetFontHeights(missing.slot), GetFontHeights(DefaultFontSlot));

    profile_.Write("Fonts/" + name.substr(0, 80) + ".shx", ShapeFont());
    EXPECT_EQ(FontIndexByName(name, FontKind::Shx), missing.slot);
    for (const int slot : {missing.slot, -1, 999}) EXPECT_EQ(VectorTextWidth(slot, "I"), 8);
    EXPECT_EQ(GetFontHeights(999), (FontHeights{1, 1}));
}

TEST_F(Fonts, AreSoughtBesideTheDrawingButNowhereElse) {
    profile_.Write("Job/OFFICE.SHX", ShapeFont());
    // A readable font, so the refusals below are due to the paths in the names and not to the
    // file.
    profile_.Write("Outside.shx", ShapeFont());
    Drawing drawing;
    drawing.SetPath(profile_ / "Job/Plan.qaf");
    const ScopedDrawing current(drawing);
    // The folder of the current drawing is searched. The extension asked for and the case of the
    // name do not matter, and the 10 comes from the file's information shape.
    EXPECT_EQ(GetFontHeights(FontIndexByName("Office.chr", FontKind::Shx)), (FontHeights{10, 1}));
    for (const std::string& name : {"../Outside"s, "..\\Outside"s, (profile_ / "Outside").string()}) {
        EXPECT_FALSE(FontIndexByNameLoaded(name, FontKind::Shx).loaded) << name;
    }
}

TEST_F(Fonts, TrueTypeFamiliesHaveSlotsOfTheirOwn) {
    SetTrueTypeFamilies({{"Plain", 36, 14}, {"Fancy", 30, 11}}, "PLAIN");
    // The first height is three quarters of the family's, in whole numbers: 30 gives 22 and 36
    // gives 27.
    EXPECT_EQ(GetFontHeights(FontIndexByName("fancy", FontKind::TrueType)), (FontHeights{22, 11}));

    // The SHX default has this name too, but the kinds are kept apart. The unknown family takes
    // the heights of Plain and has no strokes to measure.
    const int unknown = FontIndexByName("RomanS", FontKind::TrueType);
    EXPECT_EQ(FontKindOf(unknown), FontKind::TrueType);
    EXPECT_EQ(GetFontHeights(unknown), (FontHeights{27, 14}));
    EXPECT_EQ(VectorTextWidth(unknown, "I"), 0);
}

TEST_F(Fonts, FindsTheInstalledFamilyThatAFontFileNames) {
    SetTrueTypeFamilies({{"Liberation Serif"}, {"Liberation Sans"}, {"Arial"}}, "LIBERATION SANS");
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"liberation serif.ttf", "Liberation Serif"},  // as our own files name it
        {"LiberationSerif-Bold.ttf", "Liberation Serif"},
        {"C:\\Windows\\Fonts\\ARIAL.TTF", "Arial"},
        {"times.ttf", "times"},  // not installed: drawn in the default family
    };
    for (const auto& [file, family] : cases) EXPECT_EQ(TrueTypeFamilyOfFile(file), family) << file;
}

TEST_F(Fonts, TheFirstReadableFontReplacesAnUnreadableDefault) {
    // SetUp has already loaded a good RomanS, so the check below has to read the file anew.
    profile_.Write("Fonts/RomanS.shx", "damaged");
    // Comes before ItalicC in the alphabet but is empty, so it must be passed over.
    profile_.Write("Fonts/Abandoned.shx", "");
    ASSERT_TRUE(CheckDefaultFont());
    EXPECT_EQ(DefaultVectorFontName(), "ItalicC");
    EXPECT_EQ(Read_Ini_String("General", "FONTNAME"), "ItalicC");

    std::filesystem::remove_all(profile_ / "Fonts");
    EXPECT_FALSE(CheckDefaultFont());
    // Even with no font left the slot can be asked for a glyph, which is then empty.
    EXPECT_TRUE(VectorGlyph(DefaultFontSlot, 'A').strokes.empty());
}

}  // namespace
}  // namespace zk
