// A new drawing is made in a folder that exists, as the New dialog asks for one.
#include <gmock/gmock.h>

#include "base/files/file_system.h"
#include "driver/driver.h"
#include "fileio/documents.h"

namespace zk::test {
namespace {

using namespace testing;

// The dialog refuses the name with one message, and nothing is made: no drawing that cannot be locked or saved, and
// no empty folder that its Save As made.
TEST(NewDrawings, AreRefusedInAFolderThatDoesNotExist) {
    Driver app;
    std::ignore = app.TakeBoxes();
    app.ChooseFile("missing/plan.qaf").Menu("mNew");
    EXPECT_THAT(app.TakeBoxes(), ElementsAre(StartsWith("There is no folder ")));
    EXPECT_EQ(FindOpenDrawing(app.PathOf("missing/plan.qaf")), nullptr);
    app.Menu("mSave");
    EXPECT_FALSE(FolderExists(app.PathOf("missing")));
}

}  // namespace
}  // namespace zk::test
