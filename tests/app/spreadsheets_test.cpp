// A spreadsheet placed from Insert > Spreadsheet, as a user places one, and kept through a save and a reopen.
#include <gmock/gmock.h>

#include <map>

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

TEST(Spreadsheets, ComeInFromTheInsertMenuAndStayThroughAReopen) {
    Driver app;
    ASSERT_TRUE(WriteFile(app.PathOf("cell.csv"), "Kitchen\r\n"));
    app.Menu("mInsertSpreadsheet");
    EXPECT_EQ(app.MessageLine(), "Click the upper left corner of the spreadsheet.");
    app.ChooseFile("cell.csv").Pick({10, 100});
    EXPECT_EQ(app.MessageLine(), "Click a point in the direction of its top edge.");
    app.Pick({40, 100}).Key("Shift+F10");
    ASSERT_THAT(app.Entities(), ElementsAre(Field(&TEntityRec::kind, EntityKind::Spreadsheet)));
    // One cell: its text and the four lines around it.
    const std::map<EntityKind, int> one = {{EntityKind::Line, 4}, {EntityKind::Text, 1}};
    EXPECT_EQ(ShownKinds(app.Entities()[0]), one);

    app.Save().Close().Open("plan.qaf");
    ASSERT_THAT(app.Entities(), ElementsAre(Field(&TEntityRec::kind, EntityKind::Spreadsheet)));
    EXPECT_EQ(ShownKinds(app.Entities()[0]), one);
}

}  // namespace
}  // namespace zk::test
