// What a newcomer meets on a first walk through the guide: the menus lead to the commands that the keys start.
#include <gmock/gmock.h>

#include "base/files/file_system.h"
#include "base/scoped.h"
#include "base/units/angle_text.h"
#include "driver/driver.h"
#include "driver/matchers.h"
#include "engine/hooks.h"
#include "engine/input/feed.h"
#include "engine/navigation/pan_zoom.h"
#include "engine/status/coordinates.h"
#include "engine/status/status_line.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/current_vars.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/scales.h"
#include "plot/plot_files.h"
#include "widgets/file_dialog.h"
#include "widgets/reference_file.h"

namespace zk::test {
namespace {

// Create > Polyline starts what Curves > Polyline starts, and draws a polyline.
TEST(NewcomerWalk, PolylineFromTheCreateMenu) {
    Driver app;
    app.Menu("mPolyline");
    EXPECT_EQ(app.MessageLine(), "Click the first point of the polyline.");
    app.Pick({0, 0}).Pick({24, 0}).Pick({24, 12}).Key("Shift+F10").Key("Ctrl+C");
    const std::vector<TEntityRec> drawn = app.Entities();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].kind, EntityKind::Polyline);
}

// The Ctrl of Ctrl+V, still down as the paste begins, mirrors nothing; let go and pressed again, it mirrors.
TEST(NewcomerWalk, TheCtrlOfThePasteShortcutIsNoMirrorSwitch) {
    Driver app;
    app.Line({0, 0}, {24, 0});
    app.Menu("mEditSelect").Press("Area").Pick({-1, -1}).Pick({25, 1}).Menu("mEditCopy");
    Modifiers held{.ctrl = true};
    const Override keys(EngineHooks().heldModifiers, std::function<Modifiers()>([&] { return held; }));
    const auto pasteAt = [&](Inches at, bool letGo) {
        app.Menu("mEditPaste").Move({at.x - 6, at.y});
        if (letGo) {
            held.ctrl = false;
            app.Move({at.x - 3, at.y});
            held.ctrl = true;
        }
        app.Pick(at).Key("Shift+F10");
        const TEntityRec pasted = app.Entities().back();
        EXPECT_EQ(pasted.kind, EntityKind::Line);
        return pasted.line;
    };
    const auto asHeld = pasteAt({100, 100}, false);
    EXPECT_GT(asHeld.to.x - asHeld.from.x, 0) << "not mirrored";
    const auto pressedAgain = pasteAt({200, 100}, true);
    EXPECT_LT(pressedAgain.to.x - pressedAgain.from.x, 0) << "mirrored";
}

// The area that a mirror was selected by is not what the next command asks for, while a command that asks again keeps
// its mode, and a mode chosen between commands holds for the next.
TEST(NewcomerWalk, EachCommandStartsInTheDefaultSelectionMode) {
    Driver app;
    app.Line({0, 0}, {24, 0});
    app.Menu("mZKMirror").Pick({0, 50}).Pick({100, 50}).Press("Area");
    EXPECT_EQ(app.MessageLine(), "Select the first corner of the area to mirror.");
    app.Pick({-10, -10}).Pick({30, 30});
    EXPECT_EQ(app.MessageLine(), "Select the first corner of the area to mirror.") << "the same command asks again";
    app.Key("Shift+F10").Key("Shift+F10");

    app.Menu("mZKMove").Pick({0, 0}).Pick({10, 10});
    EXPECT_EQ(app.MessageLine(), "Select the entity to move.");
    app.Key("Shift+F10").Key("Shift+F10");

    CurrentDrawing().Vars().selection.mode = SelectionMode::Fence;  // as a toolbar button chooses it
    app.Menu("mZKErase");
    EXPECT_EQ(app.MessageLine(), "Select the 1st point of the fence to erase.");
}

// The arrays and the fillet are in the Edit menu, beside the other edits.
TEST(NewcomerWalk, ArraysAndFilletFromTheEditMenu) {
    Driver app;
    app.Menu("mZKArrayRect");
    EXPECT_EQ(app.MessageLine(), "Click the first point of the distance between copies.");
    app.Key("Ctrl+C").Menu("mZKArrayCirc");
    EXPECT_EQ(app.MessageLine(), "Click the centre of the array.");
    app.Key("Ctrl+C").Menu("mZKFillet");
    EXPECT_EQ(app.MenuTitle(), "Fillet");
}

// After the first click of a line X and Y still say where the cursor is, unless relative x and y are what is typed.
TEST(NewcomerWalk, TheCoordinatesStayWhereTheCursorIs) {
    Driver app;
    CurrentVars().input.ortho = false;
    app.Pick({10, 10}).Move({40, 20});
    const auto shown = [] { return ShownCoordinates().Get().x + " " + ShownCoordinates().Get().y; };
    EXPECT_EQ(shown(), "3'-4\" 1'-8\"");
    EXPECT_EQ(ShownCoordinates().Get().angle,
              FormatAngle(std::atan2(10, 30), AngleKind::Absolute, CurrentVars().units));

    CurrentVars().input.style = InputStyle::RelativeCartesian;
    app.Move({50, 20});
    EXPECT_EQ(shown(), "3'-4\" 10\"");
}

// Between the listed scales the view's scale reads as the units say: inches to the foot in feet and inches, a ratio in
// millimetres; never the zoom's raw number, nor a listed scale that the view is not at.
TEST(NewcomerWalk, TheViewScaleReadsAsTheUnitsSay) {
    Driver app;
    const auto shown = [] { return ShownStatus().scale.Get(); };
    const auto free = [&](double scale) {
        CurrentVars().view.zoom = scale / ScreenUnitSize();
        CurrentVars().view.scaleIndex = 0;
        ShowScaleField(0);
        return shown();
    };
    const std::pair<double, const char*> inFeet[] = {
        {1.0 / 50, "1/4\""},   {1.25 / 96, "5/32\""}, {1.25 / 48, "5/16\""},  {0.8 / 48, "13/64\""},
        {1.5 / 12, "1 1/2\""}, {2.3 / 12, "2 1/4\""}, {1.0 / 1000, "1:1000"}, {2, "2:1"},
    };
    for (const auto& [scale, text] : inFeet) EXPECT_EQ(free(scale), text) << scale;

    // A turn of the wheel in from a listed scale never reads as that scale.
    ZoomToScale(CurrentDrawing(), ClosestScaleIndex(CurrentVars().lists.scales, 1 / (96 * ScreenUnitSize()),
                                                    CurrentVars().units.distance.unitSystem));
    ASSERT_EQ(shown(), "1/8\"");
    SendMenuKey(Key::WheelForward);
    EXPECT_EQ(shown(), "5/32\"");

    CurrentVars().units.distance.unitSystem = UnitSystem::Millimetres;
    EXPECT_EQ(free(1.0 / 327), "1:327");
    EXPECT_EQ(free(4.106652e-4), "1:2435");
    EXPECT_EQ(free(2.5), "3:1");

    SendMenuKey(Key::WheelForward);
    EXPECT_THAT(shown(), testing::MatchesRegex("1:[0-9]+|[0-9]+:1"));
}

// A rectangle measured for its area leaves the next polyline drawn by vertices, as the guide draws the wall in section;
// a polyline after a polyline keeps the rectangle that the tool was switched to.
TEST(NewcomerWalk, EachCommandStartsItsOutlineByVertices) {
    Driver app;
    const std::string byVertices = "Click the first point of the polyline.";
    const std::string byCorners = "Click a corner of the rectangle.";
    app.Menu("mMeasAreaPerim").Press("Rectangle");
    ASSERT_EQ(app.MessageLine(), byCorners);
    app.Pick({0, 0}).Pick({240, 288}).Key("Ctrl+C").Key(";");
    app.Press("Curves").Press("Polyline");
    EXPECT_EQ(app.MessageLine(), byVertices);

    app.Press("Rectangle").Pick({0, 0}).Pick({48, 24});
    EXPECT_EQ(app.MessageLine(), byCorners);
    EXPECT_THAT(app.Entities(), testing::SizeIs(1));
}

// Dimensions lie at the base, so the Dimensions menu lowers the top while it is up; the coordinate line shows the top
// as it is again once the menu is left.
TEST(NewcomerWalk, TheTopReadsAsItIsAfterTheDimensions) {
    Driver app;
    app.Key("z").Type("0").Type("3");
    ASSERT_EQ(ShownCoordinates().Get().zHeight, "3'-0\"");
    app.Press("Utility").Press("Dimensions").Press("Linear");
    EXPECT_EQ(ShownCoordinates().Get().zHeight, "0\"");
    app.Key("Ctrl+C");
    EXPECT_EQ(CurrentVars().z.height, 3 * 12 * 32);
    EXPECT_EQ(ShownCoordinates().Get().zHeight, "3'-0\"");
}

// New, Open, Save As, Export DXF, External Reference and Save as PDF start beside the drawing in front, wherever the
// last of their files went; in a fresh profile that is not the documents folder.
TEST(NewcomerWalk, FileDialogsStartBesideTheDrawing) {
    Driver app;
    const FilePath job = app.PathOf("Jobs/Harbour House");
    ASSERT_TRUE(ForceDirs(job));
    app.New(job / "plan.qaf");
    std::vector<FilePath> folders;
    const ScopedFileChooser chooser([&](const FileRequest& request) {
        folders.push_back(request.folder);
        return FileChoice{};
    });
    app.Menu("mNew");
    app.Menu("mOpen");
    app.Menu("mSaveAs");
    app.Menu("mDxfAll");
    (void)ChooseFileForState(InsertedFile::Reference);
    // The message line asks in a sentence, where the dialog has its title.
    EXPECT_EQ(app.MessageLine(), "Choose the drawing, or the DWG or DXF file, to refer to.");
    (void)AskPlotFileName(CurrentDrawing(), PlotFileKind::Pdf);
    ASSERT_EQ(folders.size(), 6u);
    for (const FilePath& folder : folders) EXPECT_EQ(FilePath(folder).lexically_normal(), job.lexically_normal());
}

}  // namespace
}  // namespace zk::test
