// What Open and File > Import say of a DXF file: the count of what came into the drawing, and why the rest did not.
#include <gmock/gmock.h>

#include <fstream>

#include "driver/driver.h"

namespace zk::test {
namespace {

using namespace testing;

TEST(ImportReport, AgreesWithWhatWasAddedOnOpenAndOnImport) {
    Driver app({.newDrawing = false});
    const FilePath far = app.PathOf("far.dxf");
    std::ofstream(far) << "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n1e30\n20\n0\n11\n1e30\n21\n1\n"
                          "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n10\n21\n0\n0\nENDSEC\n0\nEOF\n";
    app.Open(far);
    EXPECT_THAT(app.Entities(), SizeIs(1));
    EXPECT_EQ(app.MessageLine(), "Entities imported: 1 of 2.");
    EXPECT_EQ(app.ErrorLine(), "Not imported: 1 beyond the drawing's reach.");

    app.New(app.PathOf("plan.qaf")).ChooseFile(far).Menu("mImport");
    EXPECT_THAT(app.Entities(), SizeIs(1));
    EXPECT_EQ(app.MessageLine(), "Entities imported: 1 of 2.");
    EXPECT_EQ(app.ErrorLine(), "Not imported: 1 beyond the drawing's reach.");
}

}  // namespace
}  // namespace zk::test
