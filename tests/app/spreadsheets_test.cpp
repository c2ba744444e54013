// A spreadsheet placed from Insert > Spreadsheet, as a user places one, and kept through a save and a reopen.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "driver/driver.h"
#include "kernel/model/objects/object_walk.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/model/search/search.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/records/drawing.h"

namespace zk::test {
namespace {

using namespace testing;

// The kinds of what the sheet's own drawing shows, by count.
std::map<EntityKind, int> ShownKinds(const TEntityRec& sheet) {
    std::map<EntityKind, int> kinds;
    DrawPipe pipe;
    ForEachWithTransform(sheet, pipe, Representation::Both, {}, [&](TEntityRec& xref, const TWalkContext&) {
        if (Drawing* shown = GetEntityDrawing(xref)) {
            for (const TEntityRec& ent : Entities(*shown)) ++kinds[ent.kind];
        }
    });
    return kinds;
}

// The heights of its texts in the sheet's own drawing, from the top.
std::vector<double> ShownTextHeights(const TEntityRec& sheet) {
    std::vector<double> heights;
    DrawPipe pipe;
    ForEachWithTransform(sheet, pipe, Representation::Both, {}, [&](TEntityRec& xref, const TWalkContext&) {
        if (Drawing* shown = GetEntityDrawing(xref)) {
            for (const TEntityRec& ent : Entities(*shown)) {
                if (ent.kind == EntityKind::Text) heights.push_back(ent.text.position.y);
            }
        }
    });
    std::ranges::sort(heights, std::greater{});
    return heights;
}

// The folder of the workbooks that the tests read, found from the test program upwards.
FilePath WorkbookFolder() {
    std::filesystem::path at = std::filesystem::read_symlink("/proc/self/exe");
    for (; at.has_relative_path(); at = at.parent_path())
        if (std::filesystem::exists(at / "tests/text/spreadsheet/files")) return at / "tests/text/spreadsheet/files";
    return {};
}

TEST(Spreadsheets, ComeInFromTheInsertMenuAndStayThroughAReopen) {
    Driver app;
    ASSERT_TRUE(WriteFile(app.PathOf("cell.csv"), "Kitchen\r\n"));
    app.Menu("mInsertSpreadsheet");
    EXPECT_EQ(app.MessageLine(), "Click the upper left corner of the spreadsheet.");
    app.ChooseFile("cell.csv").Pick({10, 100});
    EXPECT_EQ(app.MessageLine(), "Click a point in the direction of its top edge.");
    app.Pick({40, 100});
    // A workbook of two sheets of a cell each: the second lies a foot below the first.
    ASSERT_TRUE(CopyFile(WorkbookFolder() / "two_sheets.xls", app.PathOf("two_sheets.xls")));
    app.ChooseFile("two_sheets.xls").Pick({10, 200}).Pick({40, 200}).Key("Shift+F10");
    const auto sheets = ElementsAre(Field(&TEntityRec::kind, EntityKind::Spreadsheet),
                                    Field(&TEntityRec::kind, EntityKind::Spreadsheet));
    ASSERT_THAT(app.Entities(), sheets);
    // One cell: its text and the four lines around it.
    const std::map<EntityKind, int> one = {{EntityKind::Line, 4}, {EntityKind::Text, 1}};
    EXPECT_EQ(ShownKinds(app.Entities()[0]), one);
    const std::vector<double> heights = ShownTextHeights(app.Entities()[1]);
    ASSERT_THAT(heights, SizeIs(2));
    const double apart = heights[0] - heights[1];
    EXPECT_NEAR(apart, 320 + 384, 1e-6) << "a row of 320 units, then the gap";

    app.Save().Close().Open("plan.qaf");
    ASSERT_THAT(app.Entities(), sheets);
    EXPECT_EQ(ShownKinds(app.Entities()[0]), one);
    const std::vector<double> again = ShownTextHeights(app.Entities()[1]);
    ASSERT_THAT(again, SizeIs(2));
    EXPECT_NEAR(again[0] - again[1], apart, 1e-6);
}

// With the referenced drawings left out, as the export offers them, a spreadsheet still goes out as what it shows, its
// texts and its grid, where it lies in the drawing: placed at the origin it was left out, and elsewhere its letters
// were strokes.
TEST(Spreadsheets, GoOutToDxfAsTheirCellsAndGrid) {
    Driver app;
    ASSERT_TRUE(WriteFile(app.PathOf("cell.csv"), "Kitchen\r\n"));
    app.Menu("mInsertSpreadsheet").ChooseFile("cell.csv").Pick({0, 0}).Pick({40, 0});
    app.Menu("mInsertSpreadsheet").ChooseFile("cell.csv").Pick({10, 100}).Pick({10, 140});
    ASSERT_THAT(app.Entities(), SizeIs(2));

    app.Export("plan.dxf");
    const auto dxf = ReadFile(app.PathOf("plan.dxf"));
    ASSERT_TRUE(dxf);
    const std::string_view entities = std::string_view(*dxf).substr(dxf->find("\nENTITIES\n"));
    std::map<std::string, int> kinds;
    for (std::size_t at = 0; (at = entities.find("\n  0\n", at)) != std::string_view::npos;) {
        at += 5;
        ++kinds[std::string(entities.substr(at, entities.find('\n', at) - at))];
    }
    EXPECT_EQ(kinds["LINE"], 8);
    EXPECT_EQ(kinds["TEXT"], 2);
    EXPECT_EQ(kinds["INSERT"], 0);
    std::size_t texts = 0;
    for (std::size_t at = 0; (at = entities.find("\n  1\nKitchen\n", at)) != std::string_view::npos; ++at) ++texts;
    EXPECT_EQ(texts, 2);
}

}  // namespace
}  // namespace zk::test
