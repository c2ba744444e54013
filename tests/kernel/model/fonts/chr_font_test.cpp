// Reading old stroke fonts and converting them into SHX shape fonts that the font reader takes.
#include "kernel/model/fonts/chr_font.h"

#include <gmock/gmock.h>

#include <cmath>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "kernel/model/fonts/messages.h"
#include "kernel/model/fonts/shx_file.h"
#include "support/failing_files.h"
#include "support/fresh_profile.h"

namespace zk {
namespace {

using namespace std::literals;
using namespace testing;

// One entry of a stroke font file. The width is in hundredths of a unit, so 650 is read as 6.5 and
// gives an advance of 6.
struct Record {
    unsigned char code;
    int hundredths;
    std::string bytes;
};

// Writes the signature, a byte 1 and then the records one after another. A record starts with a
// head of five bytes: the code, then the length and the width, both with the low byte first. Space
// thus becomes 20 04 00 E8 03, since 1000 is 0x3E8, followed by its four bytes of data.
std::string ChrFile(std::initializer_list<Record> records) {
    std::string file = GetMsg(msg::ChrFontSignature) + "\x01";
    for (const Record& record : records) {
        const int length = static_cast<int>(record.bytes.size());
        file += {static_cast<char>(record.code), static_cast<char>(length & 0xFF), static_cast<char>(length >> 8),
                 static_cast<char>(record.hundredths & 0xFF), static_cast<char>(record.hundredths >> 8)};
        file += record.bytes;
    }
    return file;
}

// Code 0 is not a letter but carries the heights; their sum, 20 + 6 = 26, is the cell height that
// the tests expect.
const Record CellHeight{0, 0, "\x14\x06"s};         // 20 above and 6 below
const Record Space{32, 1000, "\x02\x08\x0A\x00"s};  // a move of 10 to the right

// Throws where a test would assert, because ASSERT macros cannot be used in a function that
// returns a value. The exception fails the test at once.
TChrFont Font(std::initializer_list<Record> records, ChrReadOptions options = {}) {
    const auto font = ParseChrFont(ChrFile(records), "test", options);
    if (!font) throw std::runtime_error("unreadable");
    return *font;
}

// The file from where the shape begins.
std::string ShapeBytes(const TShxFontData& shx, int number) {
    // A number without a shape makes at() throw. The bytes run on to the end of the file, past the
    // shape itself, so callers compare them with StartsWith.
    return shx.shapes.bytes.substr(shx.shapes.offsets.at(number));
}

TEST(ChrFont, ReadsGlyphsUntilARecordIsCutShort) {
    std::string file = ChrFile({CellHeight, Space, {'A', 650, "\x01\x08\x05\x0A"s}, {'B', 250, "\x08\x01\x01"s}});
    // Four of the five bytes of a head: the code, a length of 16 and half of the width.
    file += "\x43\x10\x00\x00";  // a record of C that ends in its head
    const auto font = ParseChrFont(file, "test");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->cellHeight, 26);
    EXPECT_EQ(font->spaceWidth, 10);
    EXPECT_EQ(font->glyphs['A'].advance, 6);  // 6.5 rounds to even
    EXPECT_EQ(font->glyphs['B'].advance, 2);
    EXPECT_THAT(font->glyphs['C'].bytes, IsEmpty());
    EXPECT_EQ(GetChrGlyph(*font, 'C').bytes, Space.bytes);  // drawn as the space

    EXPECT_FALSE(ParseChrFont(ChrFile({CellHeight, {'A', 600, "\x01"s}}), "test"));  // no space
    // The records stay as they were and only the first ten bytes differ, so it is the start of the
    // file that is refused.
    EXPECT_FALSE(ParseChrFont("Not a font" + file.substr(10), "test"));
}

TEST(ChrFont, FixedWidthsGiveLettersWithoutOneTheAverage) {
    const TChrFont font =
        Font({Space, {'A', 0, "\x01"s}, {'B', 500, "\x01"s}, {'C', 700, "\x01"s}}, {.fixWidths = true});
    // The space counts towards the average and A itself does not: 22 / 3 gives 7 in whole numbers.
    // Without the option A keeps its width of 0.
    EXPECT_EQ(font.glyphs['A'].advance, (10 + 5 + 7) / 3);
    EXPECT_EQ(Font({Space, {'A', 0, "\x01"s}}).glyphs['A'].advance, 0);
}

TEST(ChrFont, TranslatesCodesIntoAShapeFont) {
    const TChrFont font = Font({CellHeight,
                                Space,
                                // pen down, scale, a dropped 12, an octant arc, a run of moves, a bare vector byte
                                {'A', 600, "\x01\x03\x02\x0C\x0A\x10\x22\x09\x01\x02\x03\x04\x00\x00\x44\x00\x55"s},
                                // a move whose second operand is missing ends the glyph
                                {'B', 600, "\x01\x08\x05"s}});
    const auto shx = ParseShxFont(ConvertChrFont(font));
    ASSERT_TRUE(shx) << shx.error().text;
    EXPECT_EQ(shx->format, ShxFormat::Shapes10);
    EXPECT_EQ(shx->above, 26);
    // The leading zero ends an empty shape name. The pair 00 00 closes only the run of moves that
    // 09 began, so 0x44 still belongs to the glyph; the single zero after it ends the glyph before
    // 0x55.
    EXPECT_THAT(ShapeBytes(*shx, 'A'),
                StartsWith(std::string("\0\x01\x03\x02\x0A\x10\x22\x09\x01\x02\x03\x04\x00\x00\x44\0"sv)));
    // The move code 08 goes together with its lone operand 05, which leaves pen down and the end.
    EXPECT_THAT(ShapeBytes(*shx, 'B'), StartsWith(std::string("\0\x01\0"sv)));
    EXPECT_THAT(ShapeBytes(*shx, ' '), StartsWith(std::string("\0\x02\x08\x0A\0"sv)));
    // Only GetChrGlyph puts the space in place of a missing letter; the conversion writes no shape
    // for it.
    EXPECT_FALSE(shx->shapes.offsets.contains('C'));
}

TEST(ChrFont, LeavesOutOnlyTheShapesThatAreTooLong) {
    // A is too long for a shape, while Z comes after it and must still be written with a correct
    // offset.
    const TChrFont font = Font({CellHeight, Space, {'A', 600, std::string(2100, '\x44')}, {'Z', 600, "\x44"s}});
    const auto shx = ParseShxFont(ConvertChrFont(font));
    ASSERT_TRUE(shx);
    EXPECT_FALSE(shx->shapes.offsets.contains('A'));
    EXPECT_THAT(ShapeBytes(*shx, 'Z'), StartsWith(std::string("\0\x44\0"sv)));
}

TEST(ChrFont, AFlatArcBecomesOneMoveAndARoundOneAShapeOfItsOwn) {
    // Radius 1, the first octant anticlockwise: two points make it.
    const TChrFont flat = Font({CellHeight, Space, {'A', 600, "\x0B\x00\x00\x00\x01\x01"s}});
    const auto shapes = ParseShxFont(ConvertChrFont(flat));
    ASSERT_TRUE(shapes);
    // One move takes the place of the arc, so no further shape is needed and the plain format will
    // do.
    EXPECT_EQ(shapes->format, ShxFormat::Shapes10);
    const Glyph flatGlyph = RunShape(shapes->shapes, 'A');
    ASSERT_THAT(flatGlyph.strokes, Not(IsEmpty()));
    // From the start of the arc to its end, which lies at 45 degrees about the centre (-1, 0).
    const Point end{-1 + std::cos(std::numbers::pi / 4), std::sin(std::numbers::pi / 4)};
    // The end is at about (-0.29, 0.71). A shape moves in whole steps, so the result can only come
    // near it.
    EXPECT_NEAR(flatGlyph.strokes.front().to.x, end.x, 0.02);
    EXPECT_NEAR(flatGlyph.strokes.front().to.y, end.y, 0.02);

    // Radius 20, half a turn anticlockwise from octant 0: the pen goes from the origin round to (-40, 0).
    const TChrFont round = Font({CellHeight, Space, {'A', 600, "\x0B\x00\x00\x00\x14\x04"s}});
    const auto unifont = ParseShxFont(ConvertChrFont(round));
    ASSERT_TRUE(unifont) << unifont.error().text;
    EXPECT_EQ(unifont->format, ShxFormat::Unifont);
    // Code 07 draws another shape, whose number follows with the high byte first: 01 00 is 256.
    // That lies just beyond the one-byte character codes, so it cannot clash with a letter.
    EXPECT_THAT(ShapeBytes(*unifont, 'A'), StartsWith(std::string("\0\x07\x01\x00"sv)));
    ASSERT_TRUE(unifont->shapes.offsets.contains(256));
    const Glyph glyph = RunShape(unifont->shapes, 'A');
    ASSERT_THAT(glyph.strokes, SizeIs(Gt(8)));
    for (const Glyph::Stroke& stroke : glyph.strokes) {
        // The arc starts at the origin and its centre is (-20, 0), so adding 20 to x measures the
        // distance from the centre.
        EXPECT_NEAR(std::hypot(stroke.to.x + 20, stroke.to.y), 20, 0.5);
        EXPECT_GE(stroke.to.y, -0.5);  // the upper half
    }
    EXPECT_NEAR(glyph.strokes.back().to.x, -40, 0.5);
    EXPECT_NEAR(glyph.strokes.back().to.y, 0, 0.5);
}

class ChrConversion : public Test {
protected:
    ChrConversion() {
        std::ignore = WriteFile(Folder() / "old.chr", ChrFile({CellHeight, Space, {'A', 600, "\x44"s}}));
    }
    static FilePath Folder() { return GetPathDir(PathEntry::Fonts, CreateFolder::Yes); }

    // Members are built before the body of the constructor runs, so old.chr is written into the
    // fonts folder of this profile.
    test::FreshProfile profile_;
};

TEST_F(ChrConversion, ConvertsEverythingOnceAndThenOnlyWhatLacksAnShxFile) {
    ConvertChrFonts();
    const auto first = ReadShxFont(Folder() / "old.shx");
    ASSERT_TRUE(first) << first.error().text;
    EXPECT_EQ(Read_Ini_Integer("General", "SHX Conversion", 0), 100);

    // The text is not a font, so a second conversion that wrote the file again would show.
    std::ignore = WriteFile(Folder() / "old.shx", "kept");
    ConvertChrFonts();
    EXPECT_EQ(*ReadFile(Folder() / "old.shx"), "kept");

    // The setting is still 100 here, yet a font whose SHX file is gone is converted again.
    std::ignore = RemoveFile(Folder() / "old.shx");
    ConvertChrFonts();
    EXPECT_TRUE(ReadShxFont(Folder() / "old.shx"));
}

TEST_F(ChrConversion, AFailedWriteLeavesNoFile) {
    // Lets the failure strike one step later in each round, until a conversion ends without
    // meeting it.
    for (int n = 1;; ++n) {
        std::ignore = RemoveFile(Folder() / "old.shx");
        // Back at 0, the setting makes the next call a first conversion again.
        Write_Ini_Integer("General", "SHX Conversion", 0);
        bool struck = false;
        {
            // The failures end with this block, so the checks below read and list files
            // undisturbed.
            const test::FailingFiles files(n);
            ConvertChrFonts();
            struck = files.Struck();
        }
        // Either the whole font is there, or none of it.
        if (FileExists(Folder() / "old.shx")) {
            EXPECT_TRUE(ReadShxFont(Folder() / "old.shx")) << n;
        }
        for (const FileInfo& file : ListFolder(Folder())) EXPECT_THAT(file.name.string(), Not(EndsWith(".tmp"))) << n;
        if (!struck) break;
    }
}

}  // namespace
}  // namespace zk
