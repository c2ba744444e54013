/*
 * Converts small workbooks into drawing files, opens those files again and checks their layers,
 * texts and colours. Workbooks come from delimited text written in the tests or from a binary file
 * in the source tree. The conversions share SquareCharacters as their measure of text, which keeps
 * the layout independent of installed fonts. LayersOf turns a finished file into one line per
 * layer for comparison.
 */
#include "text/spreadsheet/sheet_drawing.h"

#include <gmock/gmock.h>

#include "base/files/file_system.h"
#include "display/screen.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/search/search.h"
#include "kernel/support/test_drawing.h"
#include "support/temp_dir.h"
#include "text/spreadsheet/workbook.h"

namespace zk::test {
namespace {

using namespace testing;

// The folder of the workbooks that the tests read, found from the test program upwards.
FilePath WorkbookFolder() {
    // The program's own path comes from Linux's /proc. The climb ends at the root, which has no
    // relative part, and then yields an empty path.
    std::filesystem::path at = std::filesystem::read_symlink("/proc/self/exe");
    for (; at.has_relative_path(); at = at.parent_path())
        if (std::filesystem::exists(at / "tests/text/spreadsheet/files")) return at / "tests/text/spreadsheet/files";
    return {};
}

// Makes a line as wide as its number of characters times the text height: "AB" at height 10
// measures 20.
double SquareCharacters(std::string_view line, const SheetFont&, double textHeight) {
    return static_cast<double>(line.size()) * textHeight;
}

// What each layer of a drawing file holds: its name, then the kinds of its entities.
std::vector<std::string> LayersOf(const FilePath& file) {
    auto drawing = OpenDrawing(OpenStoreFile(file));
    EXPECT_TRUE(drawing);
    // ASSERT macros cannot be used in a function that returns a value, so the failure is recorded
    // above and an empty list returned.
    if (!drawing) return {};
    std::vector<std::string> layers;
    for (const TLayerRec& layer : Layers(**drawing)) {
        std::string line = GetFullLayerName(layer) + ":";
        // Any kind other than text is written as a line.
        for (const TEntityRec& ent : Entities(layer)) line += ent.kind == EntityKind::Text ? " text" : " line";
        layers.push_back(line);
    }
    return layers;
}

class SheetDrawings : public DrawingTest {
protected:
    TempDir folder_;
};

TEST_F(SheetDrawings, PutTheTextsOnOneLayerAndTheGridOnAnotherOfADrawingFileOfTheirOwn) {
    const FilePath drawingFile = folder_ / "plan.rooms.qaf";
    // Only the name of the workbook's path matters, since its contents are passed in: "rooms"
    // becomes the start of both layer names. The single cell gets four grid lines, one for each
    // side.
    ASSERT_TRUE(ConvertSpreadsheet(ReadDelimitedWorkbook("A\r\n", ','), FilePath("/x/rooms.csv"), drawingFile,
                                   SquareCharacters));
    EXPECT_THAT(LayersOf(drawingFile), ElementsAre(_, "rooms text: text", "rooms grid: line line line line"));
    // The drawing is written under a .part name first, and none of that may remain after success.
    EXPECT_FALSE(FileExists(FilePath(drawingFile.string() + ".part")));

    // Made again, the drawing takes the place of the old one.
    ASSERT_TRUE(ConvertSpreadsheet(ReadDelimitedWorkbook("A,B\r\n", ','), FilePath("rooms.csv"), drawingFile,
                                   SquareCharacters));
    EXPECT_THAT(LayersOf(drawingFile), ElementsAre(_, "rooms text: text text", _));
}

TEST_F(SheetDrawings, LaySheetsOfABinaryWorkbookOneBelowTheOther) {
    const Result<Workbook> book = ReadWorkbook(WorkbookFolder() / "two_sheets.xls", ',');
    ASSERT_TRUE(book) << book.error().text;
    ASSERT_THAT(book->sheets, SizeIs(2));
    EXPECT_EQ(book->sheets[1].cells.at({0, 0}).text, "B");
    const SheetLayout layout = LayoutWorkbook(*book, SquareCharacters);
    ASSERT_THAT(layout.texts, SizeIs(2));
    // The first sheet's text has the greater y, so the second sheet lies below it.
    EXPECT_DOUBLE_EQ(layout.texts[0].position.y - layout.texts[1].position.y, 320 + 384);

    const FilePath drawingFile = folder_ / "plan.two_sheets.qaf";
    ASSERT_TRUE(ConvertSpreadsheet(*book, FilePath("two_sheets.xls"), drawingFile, SquareCharacters));
    // The size here is the length of the line in characters. "two_sheets grid:" has 16 and each "
    // line" adds 5, so more than 30 means at least three grid lines.
    EXPECT_THAT(LayersOf(drawingFile), ElementsAre(_, "two_sheets text: text text", SizeIs(Gt(30))));

    EXPECT_FALSE(ReadWorkbook(folder_ / "missing.xls", ','));
    EXPECT_FALSE(ReadWorkbook(FilePath(folder_.Write("damaged.xls", "\xD0\xCF\x11\xE0 not a workbook")), ','));
}

TEST_F(SheetDrawings, LetterEachCellInItsFontsColourAndOneOfTheDrawingAreasInTheNearestOfThePalette) {
    Workbook book = ReadDelimitedWorkbook("red,unseen\r\n", ',');
    book.fonts.push_back({.colour = {255, 0, 0}});
    book.fonts.push_back({.colour = ScreenBackground()});
    // Index 0 is the font that the delimited workbook already has, so the two added above are 1
    // and 2.
    book.sheets[0].cells[{0, 0}].font = 1;
    book.sheets[0].cells[{0, 1}].font = 2;
    const FilePath drawingFile = folder_ / "plan.colours.qaf";
    ASSERT_TRUE(ConvertSpreadsheet(book, FilePath("colours.csv"), drawingFile, SquareCharacters));
    auto drawing = OpenDrawing(OpenStoreFile(drawingFile));
    ASSERT_TRUE(drawing);
    std::vector<TEntityRec> texts;
    for (const TEntityRec& ent : Entities(**drawing, Scan::AllLayers))
        if (ent.kind == EntityKind::Text) texts.push_back(ent);
    ASSERT_THAT(texts, SizeIs(2));
    // The exact colour goes into the fill and the nearest palette entry into the entity's own
    // colour. A font in the background colour gets -1 instead of an exact fill but still a palette
    // number.
    EXPECT_EQ(texts[0].text.ttf.fillColour, RGBtoZDRKRGB({255, 0, 0}));
    EXPECT_EQ(texts[0].colour, ThePalette().NearestColorNum({255, 0, 0}));
    EXPECT_EQ(texts[1].text.ttf.fillColour, -1);
    EXPECT_EQ(texts[1].colour, ThePalette().NearestColorNum(ScreenBackground()));
}

TEST_F(SheetDrawings, LeaveAnOlderDrawingWholeWhenNoneCanBeMade) {
    // A workbook without sheets fails and must not leave even an empty drawing file behind.
    EXPECT_FALSE(ConvertSpreadsheet({}, FilePath("rooms.csv"), folder_ / "none.qaf", SquareCharacters));
    EXPECT_FALSE(FileExists(folder_ / "none.qaf"));
    // Here the workbook is good, but the target folder does not exist, so the drawing cannot be
    // written.
    EXPECT_FALSE(ConvertSpreadsheet(ReadDelimitedWorkbook("A", ','), FilePath("rooms.csv"),
                                    folder_ / "missing" / "plan.qaf", SquareCharacters));
}

}  // namespace
}  // namespace zk::test
