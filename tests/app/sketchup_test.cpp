// SketchUp models through the menus: this system has no SketchUp SDK, and says so before anything else happens.
#include <gmock/gmock.h>

#include "driver/driver.h"

namespace zk::test {
namespace {

using namespace testing;

TEST(SketchUp, ExportSaysThatNoModelCanBeWrittenBeforeAnyDialog) {
    Driver app;
    app.Line({0, 0}, {10, 0}).Menu("mExportskp");
    EXPECT_EQ(app.ErrorLine(), "SketchUp files can't be read or written on this system.");
    EXPECT_THAT(app.TakeBoxes(), IsEmpty());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(app.PathOf("")))
        EXPECT_NE(entry.path().extension(), ".skp") << entry.path();
}

}  // namespace
}  // namespace zk::test
