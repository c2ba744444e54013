// What File > Import brings into a drawing is a step of undo of its own, as what a command does is.
#include <gmock/gmock.h>

#include <fstream>

#include "driver/driver.h"
#include "driver/matchers.h"

namespace zk::test {
namespace {

using namespace testing;

// Edit > Undo could not be chosen after an import until another command had been given, and then took the import back
// under that command's name, or with what the command had done since.
TEST(ImportUndo, TakesTheImportBackAtOnceAndBringsItAgain) {
    Driver app;
    app.Line({0, 0}, {120, 0});
    const FilePath file = app.PathOf("lines.dxf");
    std::ofstream(file) << "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n5\n11\n10\n21\n5\n0\nENDSEC\n0\nEOF\n";
    app.ChooseFile(file).Menu("mImport");
    ASSERT_THAT(app.Entities(), SizeIs(2));

    app.Undo();
    EXPECT_THAT(app.Entities(), ElementsAre(IsLine({0, 0}, {120, 0})));
    EXPECT_EQ(app.ErrorLine(), "Undo complete (Import a Drawing)");
    app.Redo();
    EXPECT_THAT(app.Entities(), SizeIs(2));
    app.Undo().Undo();
    EXPECT_THAT(app.Entities(), IsEmpty());
}

}  // namespace
}  // namespace zk::test
