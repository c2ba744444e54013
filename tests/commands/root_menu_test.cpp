#include "arch/register.h"
#include "base/settings/preferences.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "commands/register.h"
#include "engine/command_flags.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/machine.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_point.h"
#include "engine/support/command_test.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/messages.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

MATCHER_P2(IsLine, from, to, "") { return AtZ(arg.line.from, 0) == from && AtZ(arg.line.to, 0) == to; }

class RootMenuTest : public CommandTest {
protected:
    RootMenuTest() {
        RegisterArch();
        RegisterCommands();
        Start();
    }

    // Stands in for a command, with a title that tells which.
    static void Pretend(StateId id, Label title) {
        struct Waiting final : Command {
            explicit Waiting(Label title) : title(title) {}
            Next Prompt() override { return AskPoint(Menu(title).Exit(), std::string("Where?"), {}); }
            Label title;
        };
        RegisterState(id, [title](const std::any&) { return std::make_unique<Waiting>(title); });
    }

    void DrawCorner() {
        for (const Point p : {Point{10, 10}, {200, 14}, {196, 90}}) Pick(p);
    }
};

TEST_F(RootMenuTest, ClicksDrawLinesThatUndoOneAtATime) {
    DrawCorner();
    Press(Key::ShiftF10);
    EXPECT_EQ(ShownLabels().title, "Edit");
    ASSERT_THAT(AllEntities(),
                ElementsAre(IsLine(Point{10, 10}, Point{200, 10}), IsLine(Point{200, 10}, Point{200, 90})));
    EXPECT_EQ(AllEntities()[0].line.to.z, Vars().z.height);

    PostCommand(tool::Undo);
    EXPECT_THAT(AllEntities(), SizeIs(1));
    PostCommand(tool::Undo);
    EXPECT_THAT(AllEntities(), IsEmpty());
    PostCommand(tool::Redo);
    PostCommand(tool::Redo);
    EXPECT_THAT(AllEntities(), SizeIs(2));
}

TEST_F(RootMenuTest, ARunSurvivesAToolAndEndsOnARepeatedClickOrAnAbort) {
    DrawCorner();
    PostCommand(tool::Undo);
    EXPECT_THAT(AllEntities(), SizeIs(1));
    EXPECT_TRUE(Rubber().line);
    Press(Key::Abort);
    EXPECT_FALSE(Rubber().line);

    DrawCorner();
    FeedPick();
    EXPECT_THAT(AllEntities(), SizeIs(3));
    EXPECT_FALSE(Rubber().line);
}

TEST_F(RootMenuTest, ALockedLayerTakesNoLines) {
    DbLockLayer(drawing, Vars().layers.current);
    DrawCorner();
    EXPECT_THAT(AllEntities(), IsEmpty());
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::LayerLocked));
}

TEST_F(RootMenuTest, APostedCommandHandsTheInterruptedOneItsMenuBack) {
    Pretend(StateId::Layers, {9001, "Layers", "Layers"});
    Pretend(StateId::LineType, {9002, "Types", "Types"});
    Press("Utility");
    Press("Layers");
    PostCommand(tool::LineType);
    EXPECT_EQ(ShownLabels().title, "Types");
    EXPECT_EQ(ShownLabels().contextToolbar, 21);

    Press("Exit");
    EXPECT_EQ(ShownLabels().title, "Layers");
    EXPECT_EQ(ShownLabels().contextToolbar, 25);
    EXPECT_TRUE(CommandActive());

    Press("Exit");
    EXPECT_EQ(ShownLabels().title, "Utility");
    EXPECT_FALSE(CommandActive());
}

TEST_F(RootMenuTest, TheViewChoosesTheFormOfAnEditOnlyWhenAllowed) {
    Pretend(StateId::Move, {9001, "2D", "2D"});
    Pretend(StateId::Move3d, {9002, "3D", "3D"});
    Vars().view.projection = ProjectionKind::Parallel;
    for (const bool forced : {true, false}) {
        const Override force(Prefs().editForceTo2D, forced);
        Press(Key::F1);
        EXPECT_EQ(ShownLabels().title, forced ? "2D" : "3D");
        PostCommand(tool::AbortToRoot);
    }
}

TEST_F(RootMenuTest, SwitchCodesComeInPairs) {
    PostCommand(tool::OrthoOff);
    EXPECT_FALSE(Vars().input.ortho);
    Press(Key{8000 + 1050});
    EXPECT_TRUE(Vars().input.ortho);
}

// A switch of a tool that does not exist yet would change a setting that nothing reads.
TEST_F(RootMenuTest, PostedPolygonAndArrowSwitchesSetWhatTheirToolsRead) {
    struct Case {
        int on;
        bool PolygonVars::*polygon;
    };
    for (const Case c : {Case{1000, &PolygonVars::byVertex}, Case{1002, &PolygonVars::byDiameter},
                         Case{1004, &PolygonVars::inscribed}}) {
        PostCommand(ToolOf(c.on + 1));
        EXPECT_FALSE(Vars().polygons.*c.polygon) << c.on;
        PostCommand(ToolOf(c.on));
        EXPECT_TRUE(Vars().polygons.*c.polygon) << c.on;
    }
    PostCommand(OffOf(tool::ArrowsSwitchOn));
    EXPECT_FALSE(Vars().arrows.asPolyline);
    PostCommand(tool::ArrowsSwitchOn);
    EXPECT_TRUE(Vars().arrows.asPolyline);
    EXPECT_EQ(WaitingState(), StateId::GetPoint);
}

TEST_F(RootMenuTest, QuitAsksToCloseAndLeavesTheDrawingUsable) {
    int asked = 0;
    const auto listening = OnMachine().rootReturned.Listen([&](Drawing&) { ++asked; });
    Press("Utility");
    Press("Quit");
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(WaitingState(), StateId::GetPoint);
}

}  // namespace
}  // namespace zk::test
