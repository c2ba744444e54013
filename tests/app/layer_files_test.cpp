// Writing layers to layer files and reading them back, through the layers menu.
#include <gmock/gmock.h>

#include <filesystem>

#include "base/files/file_system.h"
#include "driver/driver.h"
#include "kernel/model/layers/layers.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using testing::SizeIs;

TEST(LayerFiles, WriteAndReadBackIntoTheActiveLayer) {
    Driver app;
    app.Line({0, 0}, {10, 0}).Line({0, 5}, {10, 5});
    const FilePath file = app.PathOf("walls.zly");

    app.Key("Shift+F10").Key("F3").Key("Shift+F3");
    app.ChooseFile(file).Key("F1");  // the first layer of the layer menu
    ASSERT_TRUE(FileExists(file)) << app.ErrorLine();
    const auto written = std::filesystem::last_write_time(file);

    // Written again only when asked.
    app.ChooseFile(file).Key("F1").Press("No");
    EXPECT_EQ(std::filesystem::last_write_time(file), written);
    app.Key("Shift+F10");

    app.Key("Shift+F4").ChooseFile(file).Press("No");
    EXPECT_THAT(app.Entities(), SizeIs(4));
    app.Key("Shift+F4").ChooseFile(file).Press("Yes");
    EXPECT_THAT(app.Entities(), SizeIs(2));
}

TEST(LayerFiles, BringTheSettingsOfTheDrawingThatWroteThem) {
    Driver app;
    app.Line({0, 0}, {10, 0});
    const FilePath file = app.PathOf("walls.zly");
    CurrentDrawing().Vars().walls.width = 300;
    app.Key("Shift+F10").Key("F3").Key("Shift+F3");
    app.ChooseFile(file).Key("F1").Key("Shift+F10");
    ASSERT_TRUE(FileExists(file)) << app.ErrorLine();

    CurrentDrawing().Vars().walls.width = 144;
    app.Key("Shift+F4").ChooseFile(file).Press("Yes");
    EXPECT_EQ(CurrentDrawing().Vars().walls.width, 300);
    EXPECT_THAT(app.Entities(), SizeIs(1));
}

}  // namespace
}  // namespace zk::test
