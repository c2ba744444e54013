#include <QTabBar>
#include <QTimer>
#include <sstream>

#include "arch/openings/door.h"
#include "arch/walls/new_wall.h"
#include "base/files/file_system.h"
#include "drawwindow/draw_form.h"
#include "driver/matchers.h"
#include "driver/script.h"
#include "engine/cursor/rubber_band.h"
#include "fileio/documents.h"
#include "kernel/model/colors/drawing_palette.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/entities/entities.h"
#include "kernel/store/db_error.h"
#include "kernel/vars/drawing_vars.h"
#include "mainwindow/main_window.h"
#include "mainwindow/messages.h"
#include "mainwindow/workspace.h"

namespace zk::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

void ChooseTab(Driver& app, int index) {
    app.Window().Drawings().findChild<QTabBar*>()->setCurrentIndex(index);
    app.Settle();
}

TEST(MainRoad, ALineDrawnLevelToTheLeftIsExactlyLevel) {
    Driver app;
    app.Pick({240, 0}).Pick({0, 3}).Type("10").Type("270");
    ASSERT_THAT(app.Entities(), testing::SizeIs(2));
    EXPECT_EQ(app.Entities()[0].line.to.y, 0);
    EXPECT_EQ(app.Entities()[1].line.to.x, 0);
}

TEST(MainRoad, LinesSurviveUndoRedoSaveAndReopening) {
    Driver app;
    app.Pick({0, 0}).Pick({120, 0}).Pick({120, 96}).Key("Shift+F10");
    const auto both = ElementsAre(IsLine({0, 0}, {120, 0}), IsLine({120, 0}, {120, 96}));
    EXPECT_THAT(app.Entities(), both);
    EXPECT_THAT(app.Key("Ctrl+Z").Entities(), SizeIs(1));
    EXPECT_THAT(app.Redo().Entities(), both);

    app.Save().Close();
    EXPECT_EQ(app.Status(), "title: Zandrik KV\nmenu: \nkeys:\nmessage: " + GetMsg(msg::NoDrawingOpen) + "\nerror: \n");
    EXPECT_THAT(app.Open("plan.qaf").Entities(), both);
    EXPECT_EQ(app.Title(), "plan.qaf - Zandrik KV");
}

TEST(MainRoad, TwoDrawingsEachKeepTheirCommand) {
    Driver app;
    app.Pick({0, 0});
    const std::string waitingForSecondPoint = app.MessageLine();

    app.New("section.qaf").Pick({12, 12}).Key("Space").Key("4");
    const std::string status = app.Status(), typingALength = status.substr(0, status.find("error:"));
    EXPECT_THAT(typingALength, testing::EndsWith("field: 4\n"));

    ChooseTab(app, 0);
    EXPECT_EQ(app.MessageLine(), waitingForSecondPoint);
    EXPECT_THAT(app.Pick({120, 0}).Entities(), ElementsAre(IsLine({0, 0}, {120, 0})));

    ChooseTab(app, 1);
    EXPECT_THAT(app.Status(), testing::StartsWith(typingALength));
    EXPECT_THAT(app.Key("Enter").Type("90").Entities(), ElementsAre(IsLine({12, 12}, {12, 60})));
}

TEST(MainRoad, ADrawingComesBackToTheFrontAtItsSizeAndInItsColours) {
    Driver app;
    const QSize size = app.Window().Drawings().CurrentForm()->size();
    constexpr Rgb Ochre{200, 150, 40};
    ThePalette().SetPaletteColor(2, Ochre);
    ASSERT_TRUE(StorePaletteInDrawing(CurrentDrawing()));

    app.New("section.qaf");
    EXPECT_NE(ThePalette()[2].colour, Ochre);
    EXPECT_EQ(app.Close().Window().Drawings().CurrentForm()->size(), size);
    EXPECT_EQ(ThePalette()[2].colour, Ochre);
}

TEST(MainRoad, CancellingASaveQuestionKeepsTheProgramOpen) {
    Driver app;
    app.Line({0, 0}, {12, 0}).New("section.qaf").Line({0, 0}, {24, 0});
    app.Answer(Button::Yes).Answer(Button::Cancel).Menu("mExit");
    EXPECT_TRUE(app.Window().isVisible());
    EXPECT_THAT(OpenDrawings(), SizeIs(1));
    EXPECT_THAT(app.Line({0, 12}, {12, 12}).Entities(), SizeIs(2));

    app.Answer(Button::No).Menu("mExit");
    EXPECT_FALSE(app.Window().isVisible());
}

// The question on closing is for work that the file lacks: none right after a save, or after opening.
TEST(MainRoad, ClosingAsksToSaveOnlyWhatWasDoneSinceTheLastSave) {
    Driver app;
    app.Line({0, 0}, {12, 0}).Save().Line({0, 12}, {12, 12});
    app.Answer(Button::No).Close();
    EXPECT_THAT(app.TakeBoxes(), ElementsAre("Save changes to 'plan.qaf'?"));

    EXPECT_THAT(app.Open("plan.qaf").Entities(), SizeIs(1));
    ASSERT_TRUE(AddWall(CurrentDrawing(), {.points = {{0, 0}, {200 * 32, 0}}}));
    app.Settle();
    app.Save().Close();  // ending the command closes the open group, which is no work of the user's
    EXPECT_THAT(app.TakeBoxes(), IsEmpty());
    EXPECT_THAT(OpenDrawings(), IsEmpty());
}

// What only looks at the drawing, or works out again what a file lacks, is no change: a copy to the clipboard, a DXF
// export, and the fitting of doors that a program placed without drawing them, as make-plan places them.
TEST(MainRoad, ClosingAsksNothingAfterACopyAnExportOrTheFirstDrawingOfDoors) {
    Driver app;
    app.Line({0, 0}, {12, 0}).Save();
    app.Menu("mEditSelect").Press("Area").Pick({-1, -1}).Pick({13, 1}).Menu("mEditCopy").Key("Shift+F10");
    app.Export("plan.dxf").Close();
    EXPECT_THAT(app.TakeBoxes(), IsEmpty());

    app.New("placed.qaf");
    Drawing& drawing = CurrentDrawing();
    ASSERT_TRUE(AddWall(drawing, {.points = {{0, 0}, {288 * 32, 0}}}));
    TZKDoor door(ObjectOrigin{drawing, EntityKind::Door});
    door.Record() = {.placed = 1, .inWall = 1, .bySill = 1, .open2d = 90};
    door.AddPoint({96 * 32, 0});
    door.AddPoint({132 * 32, 4 * 32});
    TEntityRec ent = DbInitEntity(drawing, EntityKind::Door, door);
    ASSERT_TRUE(AddEntityToLayer(drawing, ent, drawing.Vars().style, drawing.Vars().layers.current));
    app.Save().Close().Open("placed.qaf");
    EXPECT_THAT(app.Entities(), Contains(Field(&TEntityRec::kind, EntityKind::Door)));
    app.Close();
    EXPECT_THAT(app.TakeBoxes(), IsEmpty());

    // A drawing whose doors were fitted still asks after a change of the user's.
    app.Open("placed.qaf").Line({0, 24}, {12, 24}).Answer(Button::No).Close();
    EXPECT_THAT(app.TakeBoxes(), ElementsAre("Save changes to 'placed.qaf'?"));
}

// The first plot keeps the settings' pen table in the drawing for the next, and every plot adds the time that it took
// to the drawing's; neither is work of the user's to save.
TEST(MainRoad, ClosingAsksNothingAfterThePlotsOfASavedDrawing) {
    Driver app;
    app.Line({0, 0}, {12, 0}).Save().PlotToFit("plan.pdf");
    CurrentDrawing().Vars().project.plotSeconds += 40;  // as a plot of some size takes
    app.Close();
    EXPECT_THAT(app.TakeBoxes(), IsEmpty());
}

// An export in other units than inches keeps its scale in the drawing, for the next exchange, but is no work to save.
TEST(MainRoad, ClosingAsksNothingAfterAnExportInMillimetres) {
    Driver app;
    app.Line({0, 0}, {12, 0}).Save();
    app.ChooseFile("plan.dxf").InDialog([](OpenDialog& options) { options.Click("Millimetres"); }).Menu("mDxfAll");
    EXPECT_DOUBLE_EQ(CurrentDrawing().Vars().units.exchangeScale, 32 / 25.4);
    app.Close();
    EXPECT_THAT(app.TakeBoxes(), IsEmpty());
}

TEST(MainRoad, TheSaveQuestionNamesTheFolderOfADrawingWhoseNameIsOpenTwice) {
    Driver app;
    ASSERT_TRUE(ForceDirs(app.PathOf("annex")));
    app.Line({0, 0}, {12, 0}).New("annex/plan.qaf").Line({0, 0}, {24, 0});
    app.Answer(Button::No).Close();
    EXPECT_THAT(app.TakeBoxes(), ElementsAre("Save changes to '" + app.PathOf("annex/plan.qaf").native() + "'?"));

    app.Answer(Button::No).Close();
    EXPECT_THAT(app.TakeBoxes(), ElementsAre("Save changes to 'plan.qaf'?"));
}

TEST(MainRoad, NamedFilesAreOpenedOrCreatedInOrderAndOthersPassedOver) {
    Driver app;
    app.Line({0, 0}, {12, 0}).Save().Close();
    const FilePath names[] = {app.PathOf("new.qaf"), app.PathOf("notes.txt"), app.PathOf("plan.qaf")};
    app.Window().Drawings().OpenNamedFiles(names);
    ASSERT_THAT(OpenDrawings(), SizeIs(2));
    EXPECT_EQ(OpenDrawings().front()->Path(), names[0]);
    EXPECT_THAT(app.Settle().Entities(), SizeIs(1));
}

// A name in a folder that does not exist is refused as the New dialog refuses it: a drawing made there could be
// neither locked nor saved.
TEST(MainRoad, NamedFilesInAFolderThatDoesNotExistAreRefused) {
    Driver app;
    std::ignore = app.TakeBoxes();
    const FilePath names[] = {app.PathOf("missing/plan.qaf")};
    app.Window().Drawings().OpenNamedFiles(names);
    EXPECT_THAT(app.TakeBoxes(), ElementsAre(StartsWith("There is no folder " + app.PathOf("missing").native())));
    EXPECT_EQ(FindOpenDrawing(names[0]), nullptr);
}

// Returns what the driver made of it.
std::string FailInAnEvent(Driver& app, std::function<void()> fail) {
    QTimer::singleShot(0, &app.Window(), fail);
    try {
        app.Settle();
    } catch (const std::runtime_error& reported) {
        return reported.what();
    }
    return {};
}

TEST(Failure, EndsTheCommandAndKeepsTheDrawing) {
    Driver app;
    app.Pick({0, 0}).Pick({12, 0});
    EXPECT_EQ(FailInAnEvent(app, [] { throw std::logic_error("No such wall."); }), "No such wall.");
    EXPECT_THAT(app.TakeBoxes(), ElementsAre(HasSubstr("No such wall.")));
    EXPECT_FALSE(Rubber().line);
    EXPECT_THAT(app.Line({0, 12}, {12, 12}).Entities(), SizeIs(2));
}

TEST(Failure, OfTheStoreClosesTheDrawingAndNamesACopyThatOpens) {
    Driver app;
    app.Line({0, 0}, {12, 0});
    FailInAnEvent(app, [] { RaiseDbError(DbError::ChainLoops); });
    EXPECT_THAT(OpenDrawings(), IsEmpty());

    const std::string box = app.TakeBoxes().back();
    EXPECT_THAT(app.Open(box.substr(box.find('/'))).Entities(), ElementsAre(IsLine({0, 0}, {12, 0})));
}

TEST(Script, PrintsWhatItIsAskedAndStopsAtALineThatCannotBeCarriedOut) {
    Driver app;
    std::istringstream script("# A line\npick 0 0\npick 1.5 0\ndump\nanswer Cancel\nclose\npress Nonsense\nsave\n");
    std::ostringstream out;
    const Result<> ran = RunScript(app, script, out);
    EXPECT_THAT(out.str(), testing::StartsWith(R"({"kind": "line", )"));
    EXPECT_THAT(out.str(), HasSubstr("\"from\": [0, 0, 0], \"to\": [1.5, 0, 96]}\nbox: "));
    ASSERT_FALSE(ran);
    EXPECT_THAT(ran.error().text, testing::StartsWith("line 7: press Nonsense: "));
    EXPECT_FALSE(FileExists(app.PathOf("plan.qaf")));
}

}  // namespace
}  // namespace zk::test
