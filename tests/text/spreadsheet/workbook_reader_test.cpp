/*
 * Checks the reading of binary workbooks in two ways: on files kept beside the tests, and on
 * streams put together here byte by byte. The small builders nest: U16 and U32 make numbers,
 * Record wraps a body with its type and length, and Stream joins records into a whole workbook
 * with one sheet. Tests then pass in extra global records or cells, or damage the result, and
 * compare the cells, the layout or the error text that comes back.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/text/messages.h"
#include "support/temp_dir.h"
#include "text/spreadsheet/biff_workbook.h"
#include "text/spreadsheet/messages.h"
#include "text/spreadsheet/sheet_layout.h"
#include "text/spreadsheet/workbook.h"

namespace zk::test {
namespace {

using namespace testing;
using namespace std::string_literals;

// Climbs from the running test program towards the root until a folder holds the test files, so
// the tests do not depend on the working directory. An empty path comes back when no folder on the
// way up has them.
std::filesystem::path WorkbookFile(std::string_view name) {
    std::filesystem::path at = std::filesystem::read_symlink("/proc/self/exe");
    for (; at.has_relative_path(); at = at.parent_path())
        if (std::filesystem::exists(at / "tests/text/spreadsheet/files"))
            return at / "tests/text/spreadsheet/files" / name;
    return {};
}

// Binary mode keeps the bytes as they are stored. A file that cannot be opened gives an empty
// string.
std::string BytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Text of 10 points is laid out 320 high, so a line of three such characters measures 960.
double SquareCharacters(std::string_view line, const SheetFont&, double textHeight) {
    return static_cast<double>(line.size()) * textHeight;
}

// The records of a workbook stream, written as the format lays them out.
std::string U16(unsigned value) { return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8 & 0xFF)}; }
// The low half goes first, as the low byte does in U16: 0x12345678 becomes 78 56 34 12.
std::string U32(unsigned value) { return U16(value & 0xFFFF) + U16(value >> 16); }
// The length counts the body alone, without the four bytes of type and length before it. A body
// must stay below 65536 bytes, or U16 would cut its length.
std::string Record(unsigned type, const std::string& body) {
    return U16(type) + U16(static_cast<unsigned>(body.size())) + body;
}
// Opens one part of the stream: Stream passes kind 5 for the globals and 0x10 for the sheet. Each
// part needs an End of its own.
std::string Begin(unsigned kind, unsigned version = 0x0600) {
    return Record(0x0809, U16(version) + U16(kind) + U16(0) + U16(0) + U32(0) + U32(0));
}
std::string End() { return Record(0x000A, ""); }
// A count of two bytes, a zero byte for one byte per character, then the text.
std::string NarrowString(std::string_view text) {
    return U16(static_cast<unsigned>(text.size())) + '\0' + std::string(text);
}
// The alignment lies at byte 6 of the body, after three numbers of two bytes. A cell names its
// format by the order in which these records stand in the stream.
std::string Format(unsigned font, unsigned numberFormat, unsigned alignment) {
    return Record(0x00E0,
                  U16(font) + U16(numberFormat) + U16(0) + static_cast<char>(alignment) + std::string(15, '\0'));
}

// Globals with one font, and formats 0 (general) and 1 (two decimals, right), then a sheet with `cells`.
std::string Stream(const std::string& globals, const std::string& cells) {
    std::string head = Begin(5) +
                       Record(0x0031, U16(200) + U16(0) + U16(0) + U16(400) + U16(0) + std::string(4, '\0') + '\x05' +
                                          '\0' + "Arial") +
                       Format(0, 0, 0) + Format(0, 2, 3) + globals;
    // The s suffix keeps the zero byte inside the literal; without it the string would end after
    // the first byte. A sheet's name has a count of one byte, where NarrowString writes two.
    const std::string sheetName = "\x05\0Rooms"s;
    // The sheet's record must hold the position of the sheet's own Begin, so that is worked out
    // before the record is added: 4 bytes of record header, 6 of offset and flags, the name, and 4
    // for the empty End. With the 7 bytes of this name the sheet starts 21 bytes after the present
    // head.
    const std::size_t offset = head.size() + 4 + 6 + sheetName.size() + 4;
    head += Record(0x0085, U32(static_cast<unsigned>(offset)) + '\0' + '\0' + sheetName) + End();
    return head + Begin(0x10) + cells + End();
}

// The value is copied in the machine's own byte order, which agrees with the low-byte-first
// numbers around it on a little-endian machine.
std::string Number(unsigned row, unsigned column, unsigned format, double value) {
    std::string bytes(8, '\0');
    std::memcpy(bytes.data(), &value, 8);
    return Record(0x0203, U16(row) + U16(column) + U16(format) + bytes);
}

TEST(BinaryWorkbooks, ReadTheFontsFormatsAndMergedCellsThatAnotherProgramWrote) {
    const Result<Workbook> book = ReadWorkbook(FilePath(WorkbookFile("formatted.xls")), ',');
    ASSERT_TRUE(book) << book.error().text;
    ASSERT_THAT(book->sheets, SizeIs(1));
    const Sheet& sheet = book->sheets[0];
    EXPECT_EQ(sheet.rows, 3);
    EXPECT_EQ(sheet.columns, 3);
    // Hands out a copy of the cell, and at() throws when the cell is missing, which fails the
    // test.
    const auto cell = [&](int row, int column) { return sheet.cells.at({row, column}); };

    const SheetFont& title = book->FontOf(cell(0, 0));
    EXPECT_EQ(cell(0, 0).text, "Room schedule");
    EXPECT_EQ(title.name, "Liberation Sans");
    EXPECT_DOUBLE_EQ(title.points, 14);
    EXPECT_TRUE(title.bold);
    EXPECT_FALSE(title.italic);
    EXPECT_EQ(cell(0, 0).alignment, CellAlignment::Centre);
    // A range gives its first and last row, then its first and last column, all inclusive: row 0,
    // columns 0 to 2.
    EXPECT_THAT(sheet.merged, ElementsAre(CellRange{0, 0, 0, 2}));

    const SheetFont& room = book->FontOf(cell(1, 0));
    EXPECT_EQ(room.name, "Liberation Serif");
    EXPECT_TRUE(room.italic);
    EXPECT_FALSE(room.bold);
    EXPECT_DOUBLE_EQ(room.points, 10);
    EXPECT_EQ(room.colour, (Rgb{255, 0, 0}));
    EXPECT_EQ(title.colour, (Rgb{0, 0, 0}));  // the automatic colour
    EXPECT_EQ(cell(1, 0).alignment, CellAlignment::Left);

    EXPECT_EQ(cell(1, 1).text, "12.50");
    EXPECT_EQ(cell(1, 1).alignment, CellAlignment::Right);
    EXPECT_EQ(cell(1, 2).text, "25%");
    EXPECT_EQ(cell(2, 0).text, "30/12/2026");
    EXPECT_EQ(cell(2, 1).text, "1,234,567.89");
    EXPECT_EQ(cell(2, 2).text, "7");
    EXPECT_EQ(cell(2, 2).alignment, CellAlignment::Right);  // a number in the general alignment
    EXPECT_EQ(book->FontOf(cell(2, 2)).name, "Arial");
    EXPECT_THAT(sheet.columnWidths, Contains(Pair(0, 20)));
}

TEST(BinaryWorkbooks, PlaceAMergedCellAcrossItsColumnsAndAColumnAsWideAsTheWorkbookSets) {
    const Result<Workbook> book = ReadWorkbook(FilePath(WorkbookFile("formatted.xls")), ',');
    ASSERT_TRUE(book) << book.error().text;
    const SheetLayout layout = LayoutWorkbook(*book, SquareCharacters);
    // The merged title is one text, and the two rows below it have three each: 1 + 3 + 3.
    ASSERT_THAT(layout.texts, SizeIs(7));
    // Column 0 is 20 digits of the first font (Arial, 10 points: 320 wide each), wider than any of its texts.
    const double first = 20 * 320;
    const SheetText& title = layout.texts[0];
    // The bottoms of the three rows come first in the lines, at 0 to 2, so the top is at 3.
    const double right = layout.lines[3].to.x;  // the top line ends at the last column's edge
    EXPECT_EQ(title.align, TextAlign::Centre);
    EXPECT_DOUBLE_EQ(title.position.x, right / 2);
    EXPECT_DOUBLE_EQ(layout.texts[1].position.x, 8 + 80);  // Kitchen, a quarter of its height in
    EXPECT_GE(layout.texts[2].position.x, 8 + first + 8);  // 12.50 in the second column
    // The inner column edges are not drawn through the title, whose row is as deep as its 14 points.
    const auto columnLine = [&](double x) {
        std::vector<Segment> found;
        for (const Segment& line : layout.lines)
            if (line.from.x == x && line.to.x == x) found.push_back(line);
        return found;
    };
    // The first column ends at 8 + 6400 + 8 = 6416. Its edge starts at -448, the bottom of the
    // title's row, and so leaves the merged cell open.
    const std::vector<Segment> afterFirst = columnLine(8 + first + 8);
    ASSERT_THAT(afterFirst, SizeIs(1));
    EXPECT_DOUBLE_EQ(afterFirst[0].from.y, -14 * 32);
    EXPECT_THAT(columnLine(right), SizeIs(1));
}

TEST(BinaryWorkbooks, SayWhyAStreamCannotBeRead) {
    const std::string good = Stream("", Number(0, 0, 1, 2));
    // Each stream is spoilt in one way, so the message can be tied to its cause. The sheet offset
    // of 90000 points far past the end, and the string table claims 0x7FFFFFFF strings but holds
    // one.
    const struct {
        std::string stream;
        Msg why;
    } refused[] = {
        {"", msg::WorkbookDamaged},
        {Begin(5, 0x0500) + End(), msg::WorkbookTooOld},
        {Begin(5) + Record(0x002F, U16(1)) + End(), msg::WorkbookProtected},
        {Begin(5) + U16(0x0031) + U16(40) + "short", msg::WorkbookDamaged},  // a record longer than the stream
        {Begin(5) + Record(0x0085, U32(90000) + '\0' + '\0' + "\x01\0A"s) + End(), msg::WorkbookDamaged},
        {Begin(5) + Record(0x00FC, U32(1) + U32(0x7FFFFFFF) + NarrowString("A")) + End(), msg::WorkbookDamaged},
        {good.substr(0, good.size() - 3), msg::WorkbookDamaged},  // the sheet's end is cut off
    };
    for (const auto& [stream, why] : refused) {
        const Result<Workbook> book = ReadBiffWorkbook(stream);
        ASSERT_FALSE(book) << GetMsg(why);
        EXPECT_EQ(book.error().text, GetMsg(why));
    }
    // The unspoilt stream has to be read, or the refusals above could come from a mistake in the
    // builders.
    const Result<Workbook> book = ReadBiffWorkbook(good);
    ASSERT_TRUE(book) << book.error().text;
    EXPECT_EQ(book->sheets[0].cells.at({0, 0}).text, "2.00");
    // Every shorter stream is refused or read, never read past.
    for (std::size_t length = 0; length < good.size(); ++length) std::ignore = ReadBiffWorkbook(good.substr(0, length));
}

// The count of 7 covers both records: three characters of one byte in the table, then four of two
// bytes after the continuation's own leading byte, which is 1 for wide.
TEST(BinaryWorkbooks, JoinStringsThatRunOnIntoContinuationsAndLeaveOutCellsThatNameNone) {
    // "Kitchen" begins narrow in the string table and goes on wide in its continuation.
    const std::string table =
        Record(0x00FC, U32(2) + U32(1) + U16(7) + '\0' + "Kit") + Record(0x003C, "\x01"s + "c\0h\0e\0n\0"s);
    const std::string cells = Record(0x00FD, U16(0) + U16(0) + U16(0) + U32(0)) +
                              Record(0x00FD, U16(1) + U16(0) + U16(0) + U32(5)) +  // no such string
                              Record(0x00E5, U16(1) + U16(0) + U16(3) + U16(0) + U16(1)) +
                              Record(0x0204, U16(2) + U16(1) + U16(9) + NarrowString("hidden"));  // under the merge
    const Result<Workbook> book = ReadBiffWorkbook(Stream(table, cells));
    ASSERT_TRUE(book) << book.error().text;
    const Sheet& sheet = book->sheets[0];
    EXPECT_THAT(sheet.cells, ElementsAre(Pair(Pair(0, 0), Field(&SheetCell::text, "Kitchen"))));
    EXPECT_THAT(sheet.merged, ElementsAre(CellRange{0, 3, 0, 1}));
    // The merged range reaches row 3 and column 1, so the sheet has 4 rows and 2 columns although
    // only one cell holds text.
    EXPECT_EQ(sheet.rows, 4);
    EXPECT_EQ(sheet.columns, 2);
}

TEST(BinaryWorkbooks, RefuseDamagedAndCutFilesWithTheirNames) {
    const TempDir folder;
    const std::string whole = BytesOf(WorkbookFile("formatted.xls"));
    // The cuts run from an empty file, through one that ends with the 512 bytes of the compound
    // file's header, to one that lacks only its last 700 bytes.
    for (const std::size_t length :
         {std::size_t{0}, std::size_t{100}, std::size_t{512}, whole.size() / 2, whole.size() - 700}) {
        const FilePath cut(folder.Write("cut.xls", whole.substr(0, length)));
        const Result<Workbook> book = ReadWorkbook(cut, ',');
        ASSERT_FALSE(book) << length;
        EXPECT_THAT(book.error().text, StartsWith(GetMsg(msg::SpreadsheetUnreadable) + cut.string() + ". ")) << length;
    }
    // The compound file's first directory sector set to 0, which once sent the system's library past its buffers.
    std::string damaged = BytesOf(WorkbookFile("two_sheets.xls"));
    damaged.replace(48, 4, std::string(4, '\0'));
    // The result does not matter here; the test holds when the call returns.
    std::ignore = ReadXlsBytes(damaged);
}

}  // namespace
}  // namespace zk::test
