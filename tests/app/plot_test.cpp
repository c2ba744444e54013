#include <gmock/gmock.h>

#include <sstream>

#include "driver/driver.h"
#include "driver/script.h"
#include "plot/support/plot_test.h"

namespace zk::test {
namespace {

TEST(Plot, TakesTheAutoLoadedSettingsAndLeavesNothingToUndo) {
    const TempDir folder;
    const FilePath settings = folder.Write("a4.DPS", "[Printer]\nLast Paper Size=6\nLast Plot Scale=10\n");
    Driver app({.settings = "[Printer]\nSettings Auto Load=" + settings.native()});
    app.Line({0, 0}, {120, 0}).Plot("scale.pdf");

    std::istringstream script("plot " + app.PathOf("whole plan.pdf").native() + " fit");
    std::ostringstream out;
    ASSERT_TRUE(RunScript(app, script, out));
    const auto inkedWidth = [&](const char* name) {
        return PdfPicture(app.PathOf(name), {{0, 290}, {842, 305}}, 4).Inked().Size().x;
    };
    EXPECT_NEAR(inkedWidth("scale.pdf"), 181, 1);
    EXPECT_NEAR(inkedWidth("whole plan.pdf"), 801, 1);
    EXPECT_THAT(app.Undo().Entities(), testing::IsEmpty());
}

}  // namespace
}  // namespace zk::test
