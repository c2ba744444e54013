/*
 * Takes a sample 3DS model through import by command code, undo, redo and export by the menu, and
 * then tries to import a file that is no model. The steps share one drawing, so each count rests
 * on what the steps before it left.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/text/code_page.h"
#include "driver/driver.h"
#include "engine/input/command_code.h"

namespace zk::test {
namespace {

using namespace testing;

// Climbs from the running binary, not the working directory, so the test may be started from any
// folder as long as the binary lies below the source tree.
FilePath ModelFolder() {
    std::filesystem::path at = std::filesystem::read_symlink("/proc/self/exe");
    // The root has no relative path, which ends the climb; its parent is itself.
    for (; at.has_relative_path(); at = at.parent_path())
        if (std::filesystem::exists(at / "tests/view3d/models/files")) return at / "tests/view3d/models/files";
    return {};
}

TEST(ThreeDsModels, ComeInByTheirCodeInTheChosenUnitAsOneStepAndGoOutByTheExportMenu) {
    Driver app;
    ASSERT_TRUE(CopyFile(ModelFolder() / "house.3ds", app.PathOf("house.3ds")));
    app.ChooseFile("house.3ds").Code(CodeOf(cmd::Import3ds));
    EXPECT_EQ(app.MessageLine(), "Choose the unit in which the 3DS model was drawn.");
    app.Press("Millimetres");
    EXPECT_EQ(app.ErrorLine(), "3DS model imported. 3D polygons added: 18. New layers: 2.");
    EXPECT_THAT(app.Entities(), SizeIs(18));
    EXPECT_THAT(app.Entities(), Each(Field(&TEntityRec::kind, EntityKind::Polygon)));
    app.Undo();
    EXPECT_THAT(app.Entities(), IsEmpty());
    // Brings the 18 polygons back, which the export and the last count need.
    app.Redo();

    // Its name is said as it is spelt.
    app.ChooseFile("Süd.3ds").Menu("mExport3ds");
    EXPECT_EQ(app.ErrorLine(), "3DS model written: " + FromUtf8(app.PathOf("Süd.3ds").native()) + ".");
    EXPECT_TRUE(FileExists(app.PathOf("Süd.3ds")));

    // A file that is no model, and a dialog that is cancelled, leave the drawing as it was.
    ASSERT_TRUE(CopyFile(ModelFolder() / "make_files.sh", app.PathOf("script.3ds")));
    app.ChooseFile("script.3ds").Code(CodeOf(cmd::Import3ds)).Press("Metres");
    EXPECT_THAT(app.ErrorLine(), HasSubstr("script.3ds. It is no 3DS file."));
    EXPECT_THAT(app.Entities(), SizeIs(18));
}

}  // namespace
}  // namespace zk::test
