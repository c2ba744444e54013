// Writing layers to layer files and reading them back, through the layers menu.
#include <gmock/gmock.h>

#include <filesystem>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/text/code_page.h"
#include "driver/driver.h"
#include "kernel/model/header/settings_block.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/symbols/layer_files.h"
#include "kernel/vars/drawing_vars.h"
#include "layers/layer_views.h"
#include "support/failing_files.h"

namespace zk::test {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

// Writes the layer with its two lines and reads it back in both ways. Answering No adds what the
// file holds, so 2 + 2 = 4 entities. Answering Yes replaces what the layer held with the file's
// content, which brings the count back to 2.
TEST(LayerFiles, WriteAndReadBackIntoTheActiveLayer) {
    Driver app;
    app.Line({0, 0}, {10, 0}).Line({0, 5}, {10, 5});
    const FilePath file = app.PathOf("walls.zly");

    // These keys lead to the command that writes a layer; ChooseFile supplies the file name and F1
    // then picks the layer.
    app.Key("Shift+F10").Key("F3").Key("Shift+F3");
    app.ChooseFile(file).Key("F1");  // the first layer of the layer menu
    ASSERT_TRUE(FileExists(file)) << app.ErrorLine();
    EXPECT_EQ(app.ErrorLine(), "The layer was written to " + file.string() + ".");
    // Kept so that a second write would show as a changed time.
    const auto written = std::filesystem::last_write_time(file);

    // Written again only when asked.
    app.ChooseFile(file).Key("F1").Press("No");
    EXPECT_EQ(std::filesystem::last_write_time(file), written);
    app.Key("Shift+F10");

    app.Key("Shift+F4").ChooseFile(file).Press("No");
    EXPECT_THAT(app.Entities(), SizeIs(4));
    app.Key("Shift+F4").ChooseFile(file).Press("Yes");
    EXPECT_THAT(app.Entities(), SizeIs(2));
    EXPECT_EQ(app.ErrorLine(), "The active layer now holds what was read from " + file.string() + ".");
}

// The lines name a file whose name has accents as it is spelt.
TEST(LayerFiles, AreNamedOnTheLinesAsTheirNamesAreSpelt) {
    // The name goes through FromUtf8 before it is compared, because the program's lines are not
    // taken to be in the encoding of this source text. Both the line after writing and the line
    // after reading are checked.
    Driver app;
    app.Line({0, 0}, {10, 0});
    const FilePath file = app.PathOf("Wände Süd.zly");
    app.Key("Shift+F10").Key("F3").Key("Shift+F3");
    app.ChooseFile(file).Key("F1");
    ASSERT_TRUE(FileExists(file)) << app.ErrorLine();
    EXPECT_THAT(app.ErrorLine(), HasSubstr(FromUtf8("Wände Süd.zly")));
    app.Key("Shift+F10");
    app.Key("Shift+F4").ChooseFile(file).Press("Yes");
    EXPECT_THAT(app.ErrorLine(), HasSubstr(FromUtf8("Wände Süd.zly")));
}

TEST(LayerFiles, BringTheSettingsOfTheDrawingThatWroteThem) {
    Driver app;
    app.Line({0, 0}, {10, 0});
    const FilePath file = app.PathOf("walls.zly");
    CurrentDrawing().Vars().walls.width = 300;
    app.Key("Shift+F10").Key("F3").Key("Shift+F3");
    app.ChooseFile(file).Key("F1").Key("Shift+F10");
    ASSERT_TRUE(FileExists(file)) << app.ErrorLine();

    // The width is changed after the file was written, so the 300 found after reading can have
    // come from the file alone.
    CurrentDrawing().Vars().walls.width = 144;
    app.Key("Shift+F4").ChooseFile(file).Press("Yes");
    EXPECT_EQ(CurrentDrawing().Vars().walls.width, 300);
    EXPECT_THAT(app.Entities(), SizeIs(1));
}

// Whichever file call fails, the line says the layer was written only when the file carries the settings too.
TEST(LayerFiles, SayTheyWereWrittenOnlyWhenTheSettingsAreInThem) {
    Driver app;
    app.Line({0, 0}, {10, 0});
    const FilePath file = app.PathOf("walls.zly");
    app.Key("Shift+F10").Key("F3").Key("Shift+F3");
    int withoutSettings = 0;
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        (void)RemoveFile(file);
        // Held in an optional so that the failures can be ended early: the test's own ReadFile
        // below must not be the call that is struck.
        std::optional<FailingFiles> files(std::in_place, n);
        app.ChooseFile(file).Key("F1");
        // Asked before the reset, which destroys the object that knows the answer.
        const bool struck = files->Struck();
        files.reset();
        const Result<std::string> content = ReadFile(file);
        // The content is looked into only if the file could be read; a round that left no file
        // counts as having no settings.
        const bool settings = content && FindSettingsBlock(std::as_bytes(std::span(*content)));
        if (app.ErrorLine().starts_with("The layer was written to ")) {
            // If a file was left although success was not reported, the line has to say that the
            // settings are missing. If there is no file, nothing is demanded of the line.
            EXPECT_TRUE(settings) << "the file holds the layer without the drawing's settings";
        } else if (content) {
            EXPECT_THAT(app.ErrorLine(), HasSubstr("without the drawing's settings"));
            ++withoutSettings;
        }
        if (!struck) break;
        // Bounds the loop in case every round is struck.
        ASSERT_LT(n, 200);
    }
    // At least one failure has to fall between the layer and its settings, or the branch above
    // would never have been tried.
    EXPECT_GE(withoutSettings, 1);
}

// Layers Walls (two lines), Empty and Notes (one line); the view is at a listed scale, and Walls is written to a file.
class LayerViews : public testing::Test {
protected:
    // The view options are shared by the whole program and are put back to their defaults here, so
    // that a margin or percentage set by one test does not reach the next. EXPECT is used because
    // googletest's ASSERT macros cannot return from a constructor.
    LayerViews() {
        TheLayerViewOptions() = {};
        app.Line({0, 0}, {10, 0}).Line({0, 5}, {10, 5});
        Drawing& drawing = CurrentDrawing();
        TLayerRec walls = CurrentLayerRec();
        EXPECT_TRUE(StoreLayerName(walls, "Walls"));
        for (const char* name : {"Empty", "Notes"}) {
            TLayerRec layer = *CreateLayer(drawing);
            EXPECT_TRUE(StoreLayerName(layer, name));
        }
        // Makes Notes the current layer, so that the next line is drawn there and Walls keeps its
        // two.
        SetCurrentLayer(drawing, DbFindLayer(drawing, "Notes"));
        app.Line({40, 40}, {60, 40});
        EXPECT_EQ(WriteLayerFile(drawing, walls.addr, file), WriteOutcome::Written);
        // Leaves the user in the layers menu, where the tests go on by pressing its entries.
        app.Key("Shift+F10").Key("F3");
    }

    // The order of these two matters: the path is made from the driver, so the driver has to be
    // constructed first.
    Driver app;
    const FilePath file = app.PathOf("walls.zly");
};

TEST_F(LayerViews, AFileIsShownWithoutTouchingItAndTheViewComesBack) {
    const std::string bytes = ReadFile(file).value_or("");
    // The file is dated a day back, so that a rewrite would show even where file times are coarse.
    const auto written = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    std::filesystem::last_write_time(file, written);
    const CurrentViewVars before = CurrentDrawing().Vars().view;

    app.Press("View File").ChooseFile(file).Press("Choose File");
    EXPECT_THAT(app.ErrorLine(), HasSubstr("The view shows the layer file"));
    // The line says that the file is shown, yet the drawing's view variables equal those from
    // before.
    EXPECT_EQ(CurrentDrawing().Vars().view, before);
    EXPECT_EQ(ReadFile(file).value_or(""), bytes);
    EXPECT_EQ(std::filesystem::last_write_time(file), written);
    // Two lines on Walls and one on Notes: what was shown from the file was not added to the
    // drawing.
    EXPECT_THAT(app.Entities(), SizeIs(3));

    // A file that is no layer file is refused by name of the fault and must keep its bytes as
    // well.
    const FilePath other = app.PathOf("notes.zly");
    ASSERT_TRUE(WriteFile(other, "not a layer file"));
    app.ChooseFile(other).Press("Choose File");
    EXPECT_THAT(app.ErrorLine(), HasSubstr("not a layer file"));
    EXPECT_EQ(ReadFile(other).value_or(""), "not a layer file");
}

// Enter goes on to the next layer: Walls, then Empty, which has nothing to show and gets a line of
// its own, then Notes, and round to Walls again. The drawing's three entities stay as they are.
TEST_F(LayerViews, StepThroughTheLayersAndBackToTheFirst) {
    app.Press("View Layer").Press("Choose Layer").Type("Walls");
    EXPECT_THAT(app.ErrorLine(), HasSubstr("layer Walls."));
    app.Key("Enter");
    EXPECT_THAT(app.ErrorLine(), HasSubstr("That layer holds no entities."));
    app.Key("Enter");
    EXPECT_THAT(app.ErrorLine(), HasSubstr("layer Notes."));
    app.Key("Enter");
    EXPECT_THAT(app.ErrorLine(), HasSubstr("layer Walls."));
    EXPECT_THAT(app.Entities(), SizeIs(3));
}

// 50 is set first, so that a refused number can be seen to leave the earlier value in place.
TEST_F(LayerViews, TakeOnlyAPercentageFrom1To100) {
    app.Press("View Layer").Press("Margin").Press("Fill Percent").Type("50");
    for (const char* refused : {"0", "150"}) {
        app.Press("Fill Percent").Type(refused);
        EXPECT_EQ(TheLayerViewOptions().percentage, 50) << refused;
        EXPECT_THAT(app.ErrorLine(), HasSubstr("1 to 100")) << refused;
    }
}

// Each side gets (100 - percentage) hundredths of the extents' size. At 50, a box of 100 by 40
// grows by 50 and 20 on each side, from (-50, -20) to (150, 60); at 90 it grows by 10 and 4. At
// 100 there is nothing to add, and 0 and 0.5 leave the box as it is too.
TEST(LayerViewMargin, LeavesTheExtentsRoomToFillThePercentage) {
    const Box extents{{0, 0, 0}, {100, 40, 0}};
    struct Case {
        double percentage;
        Box widened;
    };
    for (const auto& [percentage, widened] :
         {Case{100, extents}, Case{0, extents}, Case{0.5, extents}, Case{50, {{-50, -20, 0}, {150, 60, 0}}},
          Case{90, {{-10, -4, 0}, {110, 44, 0}}}}) {
        const Box box = WithViewMargin(extents, percentage);
        EXPECT_NEAR(box.min.x, widened.min.x, 1e-9) << percentage;
        EXPECT_NEAR(box.min.y, widened.min.y, 1e-9) << percentage;
        EXPECT_NEAR(box.max.x, widened.max.x, 1e-9) << percentage;
        EXPECT_NEAR(box.max.y, widened.max.y, 1e-9) << percentage;
    }
}

}  // namespace
}  // namespace zk::test
