// The shading settings: the dialog of tool 108, and the background picture's switch of tools 1027 and 1028.
#include "view3d/shade/shading_settings.h"

#include <gmock/gmock.h>

#include "base/files/safe_writer.h"
#include "base/settings/paths.h"
#include "display/screen.h"
#include "driver/driver.h"
#include "engine/input/command_code.h"
#include "fileio/document.h"
#include "fileio/documents.h"
#include "kernel/journal/journal.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/canvas/image.h"
#include "view3d/ui/shaded_window.h"

namespace zk::test {
namespace {

TEST(ShadingSettings, TheDialogAddsALampAndSetsTheAmbientLightAndEdgesAsOneStepNamedForIt) {
    Driver app;
    app.InDialog([](OpenDialog& dialog) {
        dialog.Click("Add").Set("Intensity", "60").Set("Z", "8'");
        dialog.Set("Ambient light", "10").Click("Draw the edges").Click("Show the lamps in the drawing");
    });
    app.Code(CodeOf(tool::Shading)).Settle();
    const ShadingSettings settings = ReadShadingSettings(CurrentDrawing());
    ASSERT_EQ(settings.lights.lights.size(), 1u);
    EXPECT_DOUBLE_EQ(settings.lights.lights[0].intensity, 0.6);
    EXPECT_DOUBLE_EQ(settings.lights.lights[0].position.z, 8 * 12 * 32);
    EXPECT_DOUBLE_EQ(settings.lights.ambient, 0.1);
    EXPECT_TRUE(settings.options.edges);
    EXPECT_TRUE(settings.markers);
    EXPECT_THAT(CurrentDrawing().Journal().GetUndoItem().caption, testing::HasSubstr("Shading Settings"));

    app.Undo();
    EXPECT_EQ(ReadShadingSettings(CurrentDrawing()).lights, DrawingLights{});
    EXPECT_FALSE(ReadShadingSettings(CurrentDrawing()).options.edges);
    EXPECT_FALSE(ReadShadingSettings(CurrentDrawing()).markers);
}

TEST(ShadingSettings, TheBackgroundPictureIsSwitchedOnOnlyWhenItsFileExists) {
    Driver app;
    TDrawingVars& vars = CurrentDrawing().Vars();
    vars.viewer.backgroundBitmap = "sky.png";
    app.Code(CodeOf(tool::RenderSettingsAgain)).Settle();
    EXPECT_FALSE(GetShadingOptions(CurrentDrawing()).backdrop);
    EXPECT_EQ(app.ErrorLine(), "The background picture stays off: there is no file sky.png");

    ASSERT_TRUE(
        WriteShadedPicture(Image(4, 4, {0, 0, 200}), GetPathDir(PathEntry::Bitmaps, CreateFolder::Yes) / "sky.png"));
    app.Code(CodeOf(tool::RenderSettingsAgain)).Settle();
    EXPECT_TRUE(GetShadingOptions(CurrentDrawing()).backdrop);
    EXPECT_EQ(app.ErrorLine(), "The background picture is drawn behind the model.");
    app.Code(CodeOf(tool::RenderSettings)).Settle();
    EXPECT_FALSE(GetShadingOptions(CurrentDrawing()).backdrop);
}

// A drawing whose lamps are marked is opened and closed again without a question: the switch of the markers, which
// each regeneration reads from the lamps and no file keeps, came back off from the file and on at the first
// regeneration, so that the drawing counted as changed and its close asked whether to save it.
TEST(ShadingSettings, ADrawingWithItsLampsMarkedOpensUnchanged) {
    Driver app;
    app.InDialog([](OpenDialog& dialog) { dialog.Click("Add").Click("Show the lamps in the drawing"); });
    app.Code(CodeOf(tool::Shading)).Settle();
    app.Line({0, 0}, {10, 0}).Save().Close();
    EXPECT_THAT(app.TakeBoxes(), testing::IsEmpty());

    app.Open(app.PathOf("plan.qaf"));
    ASSERT_TRUE(ReadShadingSettings(CurrentDrawing()).markers);
    EXPECT_FALSE(DocumentOf(CurrentDrawing()).HasUnsavedChanges());
    app.Close();
    EXPECT_THAT(app.TakeBoxes(), testing::IsEmpty());
}

// The lamps' markers in the drawing follow an undo and a redo of the settings that placed them, as they follow the
// settings: they went only at the next redraw, and came back only then.
TEST(ShadingSettings, TheLampsMarkersFollowTheirUndoAndRedo) {
    Driver app;
    const auto picture = [] {
        const auto pixels = ScreenOf().Frame().Pixels();
        return std::vector(pixels.begin(), pixels.end());
    };
    const auto unmarked = picture();
    app.InDialog([](OpenDialog& dialog) {
        dialog.Click("Add").Set("Kind", "From a point").Set("X", "1'").Set("Y", "1'");
        dialog.Click("Show the lamps in the drawing");
    });
    app.Code(CodeOf(tool::Shading)).Settle();
    const auto marked = picture();
    ASSERT_FALSE(marked == unmarked);
    app.InDialog([](OpenDialog& dialog) { dialog.Set("X", "2'"); });
    app.Code(CodeOf(tool::Shading)).Settle();
    ASSERT_FALSE(picture() == marked);

    app.Undo();
    EXPECT_TRUE(picture() == marked) << "the lamp back where it stood";
    app.Undo();
    EXPECT_TRUE(picture() == unmarked);
    app.Redo();
    EXPECT_TRUE(picture() == marked);
}

}  // namespace
}  // namespace zk::test
