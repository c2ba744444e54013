/*
 * Covers templates from their file format to the pane that shows them: parsing entries, numbering
 * and measuring cells, editing by command, and drawing. The fixture writes a template of 3 by 2
 * cells to a fresh profile and makes it the current one through its path variable. Commands are
 * started from a point prompt and change the file, which the tests then read again. The drawing
 * tests first turn a line into a symbol and then look at pixels, results or the coordinate bar.
 */
#include "base/files/file_system.h"
#include "base/settings/messages.h"
#include "base/settings/paths.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "display/output/device_mapping.h"
#include "display/screen.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_point.h"
#include "engine/status/coordinates.h"
#include "engine/support/command_test.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/search/search.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/model/symbols/symbols.h"
#include "platform/canvas/image_canvas.h"
#include "support/fresh_profile.h"
#include "symbols/create/create_symbol.h"
#include "symbols/messages.h"
#include "symbols/register.h"
#include "symbols/templates/template_display.h"
#include "symbols/templates/template_files.h"
#include "symbols/templates/template_page.h"
#include "symbols/templates/template_pane.h"

namespace zk::test {
namespace {

using namespace testing;
using enum Key;

// Builds the file line by line: signature, free text, columns, rows, one field, a star that ends
// the fields, then the entries. An empty entry becomes an empty line and so keeps its place as a
// blank cell.
std::string TemplateText(std::initializer_list<std::string_view> entries) {
    std::string text = GetMsg(msg::TemplateSignature) + "\r\nKitchen\r\n3\r\n2\r\nSOwner\r\n*\r\n";
    for (const std::string_view entry : entries) text += std::string(entry) + "\r\n";
    return text;
}

TEST(TemplateFiles, SplitEntriesAtTheirFirstBarWithinEightyOneCharacters) {
    struct Case {
        std::string line, display, insertion;
    };
    // The bar after 90 letters lies beyond the range searched, so the whole line serves as both
    // names. An entry without a bar does the same, and a second bar stays in the insertion name.
    const std::string far(90, 'a');
    const Case cases[] = {
        {"chair", "chair", "chair"}, {"plan|model|extra", "plan", "model|extra"}, {far + "|b", far + "|b", far + "|b"}};
    for (const Case& c : cases) {
        const TemplateEntry entry = ParseTemplateEntry(c.line);
        EXPECT_EQ(entry.display, c.display) << c.line;
        EXPECT_EQ(entry.insertion, c.insertion) << c.line;
        EXPECT_FALSE(entry.displayFound);
    }
}

TEST(TemplateFiles, NumberCellsRowByRowFromTheTopAndUseTheirInnerEightyPercent) {
    // The position is a fraction of the page with y counted from the bottom. Here 0.5 of 3 columns
    // is column 1 and 0.25 is the lower row, so the cell is 1 * 3 + 1 = 4.
    EXPECT_EQ(TemplateCellAt({0.5, 0.25}, 3, 2), 4);  // the second cell of the bottom row
    EXPECT_EQ(TemplateCellAt({0.1, 0.9}, 3, 2), 0);
    EXPECT_EQ(TemplateCellAt({-0.1, 0.5}, 3, 2), -1);
    EXPECT_EQ(TemplateCellAt({0.7, 0.7}, 0, 0), 0);  // no divisions count as one
    // Cell 4 covers 100 to 200 both ways on a page of 300 by 200. A tenth is taken off at each
    // side, which leaves 110 to 190. In this call y grows downwards, so top is less than bottom.
    const CellRectangle cell = CellRect(4, 3, 2, 0, 0, 300, 200);
    EXPECT_DOUBLE_EQ(cell.left, 110);
    EXPECT_DOUBLE_EQ(cell.right, 190);
    EXPECT_DOUBLE_EQ(cell.top, 110);
    EXPECT_DOUBLE_EQ(cell.bottom, 190);
    EXPECT_EQ(CellCount(0, 4), 4);
}

// FreshProfile comes first among the bases, so it is set up before CommandTest and torn down after
// it.
class Templates : protected FreshProfile, public CommandTest {
protected:
    Templates() {
        RegisterSymbols();
        Vars().input.ortho = false;
        path = Write("kitchen.ztm", TemplateText({"sink", "", "oven|oven-3d", "hob"}));
        Vars().templates.path = path.string();
    }

    void Begin(StateId command) {
        Run([command] { return AskPoint(Menu().On(F1, [command] { return Next::Start(command); }), {}, {}); });
        Press(F1);
    }

    // The point picked is the same for all cells, so the cell comes from the pane's pick, which
    // has to be set beforehand. Clearing it afterwards keeps it from acting on a later pick.
    void ClickCell(int cell) {
        TemplatePaneOf().pick = CellPick{cell};
        Pick({500, 500});
        TemplatePaneOf().pick.reset();
    }

    FilePath path;
};

TEST_F(Templates, ReadTheirHeaderFieldsAndEntries) {
    const auto file = ReadTemplateFile(path);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->freeText, "Kitchen");
    EXPECT_EQ(file->divisionsX, 3);
    EXPECT_EQ(file->divisionsY, 2);
    EXPECT_THAT(file->fields, ElementsAre("SOwner"));
    EXPECT_THAT(file->entries, ElementsAre("sink", "", "oven|oven-3d", "hob"));
    // The lookup gives the insertion name, the part after the bar. A blank entry and an index past
    // the end both give nothing.
    EXPECT_EQ(FindTemplateEntryAt(2), "oven-3d");
    EXPECT_EQ(FindTemplateEntryAt(1), std::nullopt);
    EXPECT_EQ(FindTemplateEntryAt(4), std::nullopt);

    Write("other.ztm", "Not a template\r\n");
    EXPECT_FALSE(ReadTemplateFile(Path() / "other.ztm"));
}

TEST_F(Templates, ChangeTheirDivisionsAndLoseAnEntryByRewritingTheFileWhole) {
    Begin(StateId::TemplateDivisions);
    // The columns are asked first, then the rows.
    Type("4\r");
    Type("1\r");
    EXPECT_EQ(ReadTemplateFile(path)->divisionsX, 4);
    EXPECT_EQ(ReadTemplateFile(path)->divisionsY, 1);
    EXPECT_TRUE(TemplatePaneOf().shown);

    Begin(StateId::RemoveTemplateEntry);
    // The blank cell is passed over and the command keeps asking, so the next click chooses the
    // oven entry. Removing it moves hob from index 2 + 1 to 2, while the blank at 1 stays.
    ClickCell(1);  // a blank one
    ClickCell(2);
    Press(F5);  // yes
    EXPECT_THAT(ReadTemplateFile(path)->entries, ElementsAre("sink", "", "hob"));
    EXPECT_EQ(ReadTemplateFile(path)->freeText, "Kitchen");
}

TEST_F(Templates, DrawEachSymbolWithinTheInnerEightyPercentOfItsCell) {
    TEntityRec line = InitEntity(EntityKind::Line);
    line.line = {{0, 0, 0}, {100, 50, 0}};
    ASSERT_TRUE(ent_add(line));
    TModeRec all = mode_init();
    mode_lyr(all, Scan::AllLayers);
    ASSERT_TRUE(CreateSymbolFromEntities(all, {}, "Bench", {.deleteSources = true}));

    ImageCanvas canvas(300, 200, {255, 255, 255});
    const PageLayout layout{.columns = 3, .rows = 2};
    const auto captions = DrawPage(canvas, layout, drawing, {"", "Bench"});
    EXPECT_THAT(captions, ElementsAre("", "Bench"));
    EXPECT_EQ(GetMsgLineText(), GetMsg(msg::DrawingCellSymbol) + "Bench" + GetMsg(msg::EndAfterName));
    const DeviceRect inner = InnerCellRect(canvas.Bounds(), 1, layout);
    int inked = 0;
    // Bench is the second entry, so it falls in the second cell of the top row: x and y both from
    // 100 to 200, with y growing upwards on the canvas. White and mid-grey pixels are not counted
    // as the symbol's ink.
    for (int x = 100; x < 200; ++x) {
        for (int y = 100; y < 200; ++y) {
            if (canvas.ColourAt({x, y}) == Rgb{255, 255, 255} || canvas.ColourAt({x, y}) == Rgb{128, 128, 128})
                continue;
            ++inked;
            EXPECT_TRUE(inner.left <= x && x <= inner.right && inner.bottom <= y && y <= inner.top) << x << " " << y;
        }
    }
    // Without this the loop would also pass when nothing had been drawn.
    EXPECT_GT(inked, 50);
}

TEST_F(Templates, DrawOneCellOfThePaneForACommandAndSayWhetherTheSymbolShowed) {
    TEntityRec line = InitEntity(EntityKind::Line);
    line.line = {{0, 0, 0}, {100, 50, 0}};
    ASSERT_TRUE(ent_add(line));
    TModeRec all = mode_init();
    mode_lyr(all, Scan::AllLayers);
    const auto bench = CreateSymbolFromEntities(all, {}, "Bench", {.deleteSources = true});
    ASSERT_TRUE(bench);
    TemplatePaneOf().shown = true;
    ShowTemplatePane(drawing, true);

    ASSERT_TRUE(HasState(StateId::DrawTemplateCell));
    // The template has four entries, so cell 4 is empty by itself and what shows there comes from
    // the symbol given in the arguments.
    DrawCellArgs cell{.symbol = bench->addr, .cell = 4};
    EXPECT_TRUE(DrawPaneCell(drawing, cell));
    EXPECT_TRUE(cell.drawn);
    // Erasing goes the same way but leaves no symbol showing, so the result is false.
    DrawCellArgs wipe{.symbol = bench->addr, .cell = 4, .mode = DrawMode::Erase};
    EXPECT_FALSE(DrawPaneCell(drawing, wipe));
}

TEST_F(Templates, NameTheCellUnderTheCursorInTheCoordinateBar) {
    TEntityRec line = InitEntity(EntityKind::Line);
    line.line = {{0, 0, 0}, {100, 50, 0}};
    ASSERT_TRUE(ent_add(line));
    TModeRec all = mode_init();
    mode_lyr(all, Scan::AllLayers);
    const auto sink = CreateSymbolFromEntities(all, {}, "sink", {.deleteSources = true});
    ASSERT_TRUE(sink);
    ASSERT_EQ(WriteSymbolFile(
                  *sink, GetPathDir(PathEntry::Symbols, CreateFolder::Yes) / ("sink" + GetMsg(msg::SymbolExtension))),
              WriteOutcome::Written);
    TemplatePaneOf().shown = true;
    ShowTemplatePane(drawing, true);

    const Screen& screen = ScreenOf(drawing);
    const DeviceRect pane = *screen.TemplateArea();
    const int columns = TemplatePaneOf().divisionsX;
    const int rows = TemplatePaneOf().divisionsY;
    // Gives the world point at the middle of a cell. Device y grows upwards, so rows are
    // subtracted from the top: in a pane 200 high with 2 rows, row 0 lies 50 below the top.
    const auto centreOf = [&](int column, int rowFromTop) {
        return screen.Mapping().DeviceToWorld({pane.left + (column + 0.5) * (pane.right - pane.left) / columns,
                                               pane.top - (rowFromTop + 0.5) * (pane.top - pane.bottom) / rows, 0});
    };
    struct Case {
        int column, rowFromTop;
        std::string text;
    };
    // With three columns these are cells 0, 1 and 3. Cell 1 is blank, and cell 3 holds hob, for
    // which the test makes no symbol, so neither shows a name.
    for (const Case& c : {Case{0, 0, "sink"}, Case{1, 0, ""}, Case{0, 1, ""}}) {
        Move(centreOf(c.column, c.rowFromTop));
        EXPECT_EQ(ShownCoordinates().Get().text, c.text) << c.column << " " << c.rowFromTop;
    }
}

}  // namespace
}  // namespace zk::test
