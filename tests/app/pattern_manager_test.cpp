// The hatch pattern manager, opened from the hatch command: loading, editing, saving and purging patterns.
#include <gmock/gmock.h>

#include <QListWidget>
#include <fstream>

#include "base/files/file_system.h"
#include "base/text/code_page.h"
#include "driver/driver.h"
#include "geometry/angles.h"
#include "kernel/model/hatches/pattern_files.h"
#include "kernel/model/hatches/patterns.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using namespace testing;

// The dialog helper finds its controls by these captions, so they have to match the labels that
// the manager shows for its two lists.
constexpr std::string_view Internal = "In this drawing", External = "In the library";

// Each test starts with the hatch command already running, because F7 opens the manager from
// within it. The drawing holds no brick pattern until a test loads it.
class PatternManaging : public Test {
protected:
    PatternManaging() { app.Menu("mHatch"); }
    // The body runs before app is destroyed, so the key still reaches a live driver.
    ~PatternManaging() override { app.Key("Shift+F10"); }

    // The user's steps are queued before F7 is pressed, as the dialog runs them while it is open.
    // Steps that end without Cancel leave the dialog to be closed with OK, which also applies
    // edits still pending.
    void Manage(std::function<void(OpenDialog&)> user) { app.InDialog(std::move(user)).Key("F7"); }
    // Looks in the drawing, not in the library or the dialog's own list, so it can be called
    // inside the steps to see whether a change has got through yet.
    static bool Holds(std::string_view name) { return HatchPatternExists(CurrentDrawing(), name); }

    Driver app;
};

TEST_F(PatternManaging, LoadTakesEffectOnApplyAndCancelLeavesTheDrawingAsItWas) {
    Manage([](OpenDialog& dialog) {
        dialog.Set(External, "brick").Click("Load");
        // Load has only changed the dialog's list so far; Apply is what carries it to the drawing,
        // and Save stays disabled until then.
        EXPECT_FALSE(Holds("brick"));
        EXPECT_FALSE(dialog.IsEnabled("Save"));
        dialog.Cancel();
    });
    EXPECT_FALSE(Holds("brick"));

    Manage([](OpenDialog& dialog) {
        dialog.Set(External, "brick").Click("Load").Click("Apply");
        EXPECT_TRUE(Holds("brick"));
        EXPECT_TRUE(dialog.IsEnabled("Save"));
        EXPECT_TRUE(dialog.IsEnabled("Save As"));
    });
    // OK makes the selected pattern the one that new hatches use.
    EXPECT_EQ(CurrentDrawing().Vars().hatch.pattern, "brick");
}

TEST_F(PatternManaging, TypedValuesFallBackToTheirDefaultsAndAnglesAreReadAsDegrees) {
    (void)LoadHatchPattern(CurrentDrawing(), "brick");
    Manage([](OpenDialog& dialog) {
        dialog.Set(Internal, "brick").Set("Scale", "").Set("Angle", "30");
        EXPECT_FALSE(dialog.IsEnabled("Save"));  // until it is applied
        dialog.Click("Apply");
        EXPECT_TRUE(dialog.IsEnabled("Save"));
        // Left without Apply on purpose: the 30 degrees applied above must give way to 0 when the
        // dialog closes with OK.
        dialog.Set("Angle", "");
    });
    const std::optional<THatchHeader> brick = FindHatchPattern(CurrentDrawing(), "brick");
    ASSERT_TRUE(brick);
    EXPECT_DOUBLE_EQ(brick->defaults.scale, 200);
    EXPECT_DOUBLE_EQ(brick->defaults.angle, 0);

    // Text that is no number falls back just as an empty field does. The angle goes from 0 to 30
    // degrees, which the drawing stores in radians, about 0.5236.
    Manage([](OpenDialog& dialog) { dialog.Set(Internal, "brick").Set("Scale", "abc").Set("Angle", "30"); });
    EXPECT_NEAR(FindHatchPattern(CurrentDrawing(), "brick")->defaults.angle, radians(30), 1e-9);
    EXPECT_DOUBLE_EQ(FindHatchPattern(CurrentDrawing(), "brick")->defaults.scale, 200);
}

TEST_F(PatternManaging, SavingUnderANewNameListsAndSelectsItAndReloadReadsTheFileAgain) {
    Drawing& drawing = CurrentDrawing();
    ASSERT_TRUE(LoadHatchPattern(drawing, "brick"));
    std::optional<THatchHeader> brick = FindHatchPattern(drawing, "brick");
    // The rename touches the drawing's pattern only. No library file is called mybrick yet, so the
    // first Save has nothing to ask.
    ASSERT_TRUE(RenameHatchPattern(*brick, "mybrick"));
    Manage([](OpenDialog& dialog) {
        dialog.Set(Internal, "mybrick").Click("Save");
        const auto& library = static_cast<QListWidget&>(dialog.Control(External));
        // A failed ASSERT returns from the lambda alone, which keeps front() off an empty list;
        // the test itself goes on after Manage.
        ASSERT_EQ(library.selectedItems().size(), 1);
        EXPECT_EQ(library.selectedItems().front()->text(), "mybrick");
        // The 7 reaches the drawing but not the file, so Reload brings back 1, and the second
        // Apply puts that into the drawing.
        dialog.Set("Scale", "7").Click("Apply").Click("Reload").Click("Apply");
        EXPECT_EQ(dialog.Text("Scale"), "1.0");  // the file's
    });
    EXPECT_TRUE(FileExists(HatchPatternLibrary().FileOf("mybrick")));
    EXPECT_DOUBLE_EQ(FindHatchPattern(drawing, "mybrick")->defaults.scale, 1);

    // Has to be queued before the dialog opens, since the question comes up in the middle of Save.
    // After No the file keeps 1, although 9 was applied to the drawing.
    app.Answer(Button::No);
    Manage([](OpenDialog& dialog) { dialog.Set(Internal, "mybrick").Set("Scale", "9").Click("Apply").Click("Save"); });
    EXPECT_THAT(app.TakeBoxes(), ElementsAre(HasSubstr("mybrick.zhp exists already")));
    EXPECT_EQ(ReadHatchPatternFile(HatchPatternLibrary().FileOf("mybrick"))->defaults.scale, 1);
}

// Saving over a library file changes its pattern and keeps the rest of the file: the line that says what the
// pattern is for, and any key that the manager does not write.
TEST_F(PatternManaging, SavingOverAFileKeepsWhatItSaysOfItsPattern) {
    const FilePath brick = HatchPatternLibrary().FileOf("brick");
    const std::string before = *ReadFile(brick);
    ASSERT_THAT(before, StartsWith("; Modular brick"));
    // The temporary stream closes at the end of the statement, so the added section is on disk
    // before the manager reads the file.
    std::ofstream(brick, std::ios::app) << "\n[Office]\nChecked by=JM\n";

    app.Answer(Button::Yes);
    Manage([](OpenDialog& dialog) {
        dialog.Set(External, "brick").Click("Load").Click("Apply");
        dialog.Set(Internal, "brick").Set("Scale", "2").Click("Apply").Click("Save");
    });
    const std::string after = *ReadFile(brick);
    EXPECT_THAT(after, StartsWith("; Modular brick"));
    EXPECT_THAT(after, HasSubstr("Checked by=JM"));
    EXPECT_EQ(ReadHatchPatternFile(brick)->defaults.scale, 2);
    // The rewritten file must still hold the pattern's two lines, neither lost nor written twice.
    EXPECT_EQ(ReadHatchPatternFile(brick)->lines.size(), 2U);
}

TEST_F(PatternManaging, SaveAsWritesWhereTheUserChoosesAndConvertTakesAnOldFile) {
    (void)LoadHatchPattern(CurrentDrawing(), "brick");
    // The name is given without an extension; the file is expected with .zhp added.
    app.ChooseFile("copy of brick");
    Manage([](OpenDialog& dialog) { dialog.Set(Internal, "brick").Click("Save As"); });
    const FilePath copy = app.PathOf("copy of brick.zhp");
    ASSERT_TRUE(FileExists(copy));
    EXPECT_EQ(ReadHatchPatternFile(copy)->lines.size(),
              HatchPatternLines(*FindHatchPattern(CurrentDrawing(), "brick")).size());

    std::ofstream(app.PathOf("old.pat")) << "*Stripes, for a test\n0,0,0,0,0,0,8\n\n";
    app.ChooseFile("old.pat");
    Manage([](OpenDialog& dialog) {
        dialog.Click("Convert File");
        const auto& library = static_cast<QListWidget&>(dialog.Control(External));
        EXPECT_FALSE(library.findItems("stripes", Qt::MatchStartsWith).empty());
        // Cancel does not undo the conversion: the new pattern is still in the library afterwards.
        dialog.Cancel();
    });
    const std::vector<std::string> names = HatchPatternLibrary().Names();
    EXPECT_TRUE(std::ranges::any_of(names, [](const std::string& name) { return StartsWithNoCase(name, "stripes"); }));
}

TEST_F(PatternManaging, PurgeRemovesWhatNothingUses) {
    (void)LoadHatchPattern(CurrentDrawing(), "brick");
    // Answers the question that Purge asks. No hatch has been drawn, so brick is unused and goes,
    // and the button is disabled once nothing is left to purge.
    app.Answer(Button::Yes);
    Manage([](OpenDialog& dialog) {
        EXPECT_TRUE(dialog.IsEnabled("Purge"));
        dialog.Click("Purge");
        EXPECT_FALSE(dialog.IsEnabled("Purge"));
    });
    EXPECT_FALSE(Holds("brick"));
}

}  // namespace
}  // namespace zk::test
