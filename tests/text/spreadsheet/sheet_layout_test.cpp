#include <gmock/gmock.h>

#include "text/spreadsheet/sheet_layout.h"
#include "text/spreadsheet/workbook.h"

namespace zk::test {
namespace {

using namespace testing;

// Every character as wide as the text is high, as a fixed-pitch font of square cells would be.
double SquareCharacters(std::string_view line, const SheetFont&, double textHeight) {
    return static_cast<double>(line.size()) * textHeight;
}

Workbook OneSheet(std::string_view csv) { return ReadDelimitedWorkbook(csv, ','); }

TEST(SheetLayout, GiveOneCellATextAndItsFourGridLines) {
    const SheetLayout layout = LayoutWorkbook(OneSheet("A\r\n"), SquareCharacters);
    ASSERT_THAT(layout.texts, SizeIs(1));
    const SheetText& text = layout.texts[0];
    EXPECT_EQ(text.text, "A");
    EXPECT_DOUBLE_EQ(text.size, 160);                             // half of 10 points times 32
    EXPECT_THAT(text.position, Eq(Point{8 + 80, -320 + 80, 0}));  // a quarter of 320 in from the left and bottom
    EXPECT_EQ(text.align, TextAlign::Left);
    const double right = 8 + 320 + 8;  // the measured width beats the narrowest column
    EXPECT_THAT(layout.lines, ElementsAre(Segment{{0, -320, 0}, {right, -320, 0}},  // the row's bottom
                                          Segment{{0, 0, 0}, {right, 0, 0}},        // the top
                                          Segment{{0, 0, 0}, {0, -320, 0}},         // the left
                                          Segment{{right, 0, 0}, {right, -320, 0}}));
}

TEST(SheetLayout, StartTheNextSheetBelowAndLeaveAnEmptyOneOut) {
    Workbook book = OneSheet("A\r\n");
    book.sheets.push_back({});  // empty: nothing, and no move
    book.sheets.push_back(book.sheets[0]);
    const SheetLayout layout = LayoutWorkbook(book, SquareCharacters);
    ASSERT_THAT(layout.texts, SizeIs(2));
    EXPECT_DOUBLE_EQ(layout.texts[1].position.y, layout.texts[0].position.y - 320 - 384);
    EXPECT_THAT(layout.lines, SizeIs(8));
    EXPECT_DOUBLE_EQ(layout.lines[5].from.y, -320 - 384);  // the second sheet's top
}

TEST(SheetLayout, AlignTextsInTheirColumnsAndGrowRowsForLinesAndColumnsForTheWidest) {
    Workbook book = OneSheet("wide text,x\r\n,y\r\n");
    book.sheets[0].cells[{1, 0}] = {.text = "one\ntwo", .alignment = CellAlignment::Right};
    book.sheets[0].cells[{0, 1}].alignment = CellAlignment::Centre;
    book.sheets[0].cells[{1, 1}].alignment = static_cast<CellAlignment>(7);  // from a file: left
    const SheetLayout layout = LayoutWorkbook(book, SquareCharacters);
    ASSERT_THAT(layout.texts, SizeIs(5));
    const double wide = 9 * 320;
    // The right-aligned lines end a quarter text height before the column's right edge, one below the other.
    EXPECT_THAT(layout.texts[2].position, Eq(Point{8 + wide - 80, -320 - 240, 0}));
    EXPECT_THAT(layout.texts[3].position, Eq(Point{8 + wide - 80, -960 + 80, 0}));
    EXPECT_EQ(layout.texts[2].align, TextAlign::Right);
    EXPECT_THAT(layout.texts[1].position.x, 8 + wide + 8 + 8 + 160);  // centred in a column of 320
    EXPECT_EQ(layout.texts[1].align, TextAlign::Centre);
    EXPECT_EQ(layout.texts[4].align, TextAlign::Left);
    EXPECT_DOUBLE_EQ(layout.lines[1].from.y, -960);  // the second row holds two lines
}

TEST(SheetLayout, TakeTheEntitysOwnFontWhenAsked) {
    const SheetFont own{.name = "Serif", .points = 20};
    const SheetLayout layout = LayoutWorkbook(OneSheet("A\r\n"), SquareCharacters, {.ownFont = own});
    ASSERT_THAT(layout.texts, SizeIs(1));
    EXPECT_EQ(layout.texts[0].font.name, "Serif");
    EXPECT_DOUBLE_EQ(layout.texts[0].size, 320);
}

TEST(Workbooks, BoundWhatAFileGives) {
    std::string csv;
    for (int row = 0; row < MostSheetRows + 5; ++row) csv += "a\n";
    csv += std::string(300, 'b') + "," + std::string(MostSheetColumns + 10, ',') + "c\n";
    const Workbook book = ReadDelimitedWorkbook(csv, ',');
    ASSERT_THAT(book.sheets, SizeIs(1));
    EXPECT_EQ(book.sheets[0].rows, MostSheetRows);
    EXPECT_EQ(book.sheets[0].columns, 1);

    const Workbook wide =
        ReadDelimitedWorkbook(std::string(300, 'b') + std::string(MostSheetColumns + 10, ',') + "c", ',');
    EXPECT_EQ(wide.sheets[0].columns, 1);  // the last cell lies beyond the columns
    EXPECT_EQ(wide.sheets[0].cells.at({0, 0}).text.size(), MostCellCharacters);
    EXPECT_EQ(ReadDelimitedWorkbook("", ',').sheets[0].rows, 0);

    SheetCell outside{.font = 9};
    EXPECT_EQ(&book.FontOf(outside), &book.fonts.front());
}

// A sheet saved as text with TABs keeps each cell in its column, the empty ones too.
TEST(Workbooks, KeepTheEmptyCellsOfATabbedSheet) {
    const Workbook book = ReadDelimitedWorkbook("\tRoom\tArea\r\nHall\t\t12,5\r\n", '\t');
    const Sheet& sheet = book.sheets[0];
    EXPECT_THAT(sheet.cells, SizeIs(4));
    EXPECT_EQ(sheet.cells.at({0, 1}).text, "Room");
    EXPECT_EQ(sheet.cells.at({0, 2}).text, "Area");
    EXPECT_EQ(sheet.cells.at({1, 0}).text, "Hall");
    EXPECT_EQ(sheet.cells.at({1, 2}).text, "12,5");
    EXPECT_EQ(sheet.columns, 3);
}

// A spreadsheet program saves a cell of several lines between quotes, its line breaks in them; the cell keeps its
// lines and the rows after it their places. A quote left open takes the rest of the file into its cell.
TEST(Workbooks, KeepACellOfSeveralLinesInItsRow) {
    const Workbook book = ReadDelimitedWorkbook("Room,Note\r\n101,\"North wall,\r\nsee \"\"A3\"\"\"\r\n102,x\r\n", ',');
    const Sheet& sheet = book.sheets[0];
    EXPECT_EQ(sheet.rows, 3);
    EXPECT_EQ(sheet.cells.at({1, 1}).text, "North wall,\nsee \"A3\"");
    EXPECT_EQ(sheet.cells.at({2, 0}).text, "102");
    EXPECT_EQ(sheet.cells.at({2, 1}).text, "x");

    const Workbook open = ReadDelimitedWorkbook("a,\"b\r\nc,d\r\n", ',');
    EXPECT_EQ(open.sheets[0].rows, 1);
    EXPECT_EQ(open.sheets[0].cells.at({0, 1}).text, "b\nc,d\n");
}

// A sheet saved as UTF-8 reads its accents in the program's code page, with a byte-order mark or without one, as the
// desktop's spreadsheet programs save it; a sheet in the program's own code page reads as it stands.
TEST(Workbooks, ReadTheAccentsOfAUtf8SheetInTheProgramsCodePage) {
    const struct {
        const char* saved;
        const char* read;
    } cases[] = {
        {"\xEF\xBB\xBFPi\xC3\xA8"
         "ce,S\xC3\xA9jour 24 m\xC2\xB2\r\n",
         "Pi\xE8"
         "ce"},
        {"Pi\xC3\xA8"
         "ce,S\xC3\xA9jour 24 m\xC2\xB2\r\n",
         "Pi\xE8"
         "ce"},
        {"Pi\xE8"
         "ce,S\xE9jour 24 m\xB2\r\n",
         "Pi\xE8"
         "ce"},
    };
    for (const auto& c : cases) {
        const Workbook book = ReadDelimitedWorkbook(c.saved, ',');
        EXPECT_EQ(book.sheets[0].cells.at({0, 0}).text, c.read) << c.saved;
        EXPECT_EQ(book.sheets[0].cells.at({0, 1}).text, "S\xE9jour 24 m\xB2") << c.saved;
    }
}

TEST(Workbooks, RefuseKindsThatCannotBeReadHere) {
    for (const char* name : {"plan.xlsx", "plan.ods"}) EXPECT_FALSE(ReadWorkbook(FilePath(name), ',')) << name;
}

}  // namespace
}  // namespace zk::test
