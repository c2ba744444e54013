// Freehand sketches, drawn with the mouse.
#include "arch/register.h"
#include "base/text/lines.h"
#include "engine/machine/machine.h"
#include "engine/machine/state_id.h"
#include "engine/prompts/ask_key.h"
#include "engine/support/command_test.h"
#include "kernel/support/sketch.h"
#include "kernel/support/store_checker.h"
#include "support/geometry_matchers.h"
#include "tools2d/figures/messages.h"
#include "tools2d/register.h"

namespace zk::test {
namespace {

using namespace testing;

class Freehand : public CommandTest {
protected:
    Freehand() {
        RegisterArch();
        RegisterTools2d();
        Vars().input.ortho = false;
        Run([] { return AskKey(Menu().Start(Key::F1, lbl::Freehand, StateId::Freehand)); });
    }

    // Clicks at (100, 100), moves through the points and clicks again on the last one. The list
    // must not be empty, because its last element is read.
    void Sketch(std::initializer_list<Point> moves) {
        Pick({100, 100});
        for (const Point p : moves) Move(p);
        Pick(std::data(moves)[moves.size() - 1]);
    }
};

// The starting click and three moves give four vertices; the closing click falls on the last move
// and adds none.
TEST_F(Freehand, EveryCursorPositionBecomesAVertex) {
    Press(Key::F1);
    Press(Key::F3);
    Press(Key::F5);
    Sketch({{110, 105}, {120, 100}, {130, 110}});
    const auto all = AllEntities();
    ASSERT_THAT(all, SizeIs(1));
    EXPECT_EQ(all[0].kind, EntityKind::Polyline);
    EXPECT_TRUE(all[0].polyline.closed);
    EXPECT_THAT(PointsOf(all[0]), SizeIs(4));
}

TEST_F(Freehand, MakesLinesAndCountsThem) {
    Press(Key::F1);
    Press(Key::F1);
    // Each move ends one line, so two moves make two.
    Sketch({{110, 105}, {120, 100}});
    EXPECT_THAT(AllEntities(), SizeIs(2));
    EXPECT_EQ(GetErrLineText(), "2" + GetMsgText(msg::SketchLinesAdded));

    // Two clicks without moving make no line.
    Pick({300, 300});
    // The first of these clicks starts a new sketch without another key, and the second ends it
    // where it began.
    Pick({300, 300});
    EXPECT_EQ(GetErrLineText(), "0" + GetMsgText(msg::SketchLinesAdded));
}

// The abort comes after a move, when a first piece has been sketched but the closing click is
// still to come.
TEST_F(Freehand, LeavesNothingBehindWhenAbandoned) {
    Press(Key::F1);
    Pick({100, 100});
    Move({110, 110});
    drawing->Get<Machine>().AbortToRoot();
    EXPECT_THAT(AllEntities(), IsEmpty());
    EXPECT_TRUE(IsSound(*drawing));
}

}  // namespace
}  // namespace zk::test
