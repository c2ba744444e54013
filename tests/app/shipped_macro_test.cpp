// The macro library that a new profile's macro folder holds, run as the guide runs it.
#include <gmock/gmock.h>

#include "base/files/file_system.h"
#include "base/settings/paths.h"
#include "driver/driver.h"
#include "driver/matchers.h"

namespace zk::test {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

FilePath ColumnGrid() { return GetPathDir(PathEntry::Macros) / "column_grid.zmx"; }

// Needs the macro folder of a filled profile: the first assertion stops the test when the macro
// isn't there, since the steps after it would have nothing to run.
TEST(ShippedMacros, TheColumnGridDrawsItsLinesAsOneStep) {
    Driver app;
    ASSERT_TRUE(FileExists(ColumnGrid()));
    EXPECT_TRUE(FileExists(GetPathDir(PathEntry::Macros) / "column_grid.c")) << "its source lies beside it";

    app.ChooseFile(ColumnGrid()).Key("Shift+F9");
    EXPECT_THAT(app.MessageLine(), testing::HasSubstr("Click the corner"));
    // Two bays of 20' and one of 16' put the uprights at x = 0, 240 and 480 and the cross lines at
    // y = 0 and 192 inches, five lines in all.
    app.Pick({0, 0}).Type("2").Type("20'").Type("1").Type("16'");
    EXPECT_THAT(app.Entities(), UnorderedElementsAre(IsLine({0, 0}, {0, 192}), IsLine({240, 0}, {240, 192}),
                                                     IsLine({480, 0}, {480, 192}), IsLine({0, 0}, {480, 0}),
                                                     IsLine({0, 192}, {480, 192})));
    // A single Undo has to take away all five lines.
    app.Undo();
    EXPECT_THAT(app.Entities(), IsEmpty());
}

TEST(ShippedMacros, TheColumnGridDrawsNothingWhenAQuestionIsLeftOrRefused) {
    Driver app;
    app.ChooseFile(ColumnGrid()).Key("Shift+F9").Pick({0, 0}).Type("2").Key("Shift+F10");
    EXPECT_EQ(app.ErrorLine(), "The grid was left. Nothing was drawn.");
    // 51 is one more than the limit and is refused at the first count, before a bay width is
    // typed.
    app.ChooseFile(ColumnGrid()).Key("Shift+F9").Pick({0, 0}).Type("51");
    EXPECT_EQ(app.ErrorLine(), "A grid has 1 to 50 bays each way. Nothing was drawn.");
    EXPECT_THAT(app.Entities(), IsEmpty());
}

}  // namespace
}  // namespace zk::test
