// The angle that the cursor follows, taken from entities, points and bisectors.
#include "arch/register.h"
#include "base/text/lines.h"
#include "display/picking/messages.h"
#include "engine/cursor/cursor.h"
#include "engine/machine/state_id.h"
#include "engine/prompts/ask_key.h"
#include "engine/support/command_test.h"
#include "engine/values/messages.h"
#include "geometry/angles.h"
#include "kernel/model/entities/entities.h"
#include "tools2d/figures/messages.h"
#include "tools2d/register.h"

namespace zk::test {
namespace {

using namespace testing;

// The menu offers nothing but F1, so the first F1 in a test opens the command and later keys are
// answered by the command itself.
class AngleSetting : public CommandTest {
protected:
    AngleSetting() {
        RegisterArch();
        RegisterTools2d();
        Vars().input.ortho = false;
        Run([] { return AskKey(Menu().Start(Key::F1, lbl::AngleSetting, StateId::Tangents)); });
    }

    void AddLine(Point from, Point to) {
        TEntityRec line = InitEntity(EntityKind::Line);
        line.line = {from, to};
        // A failed ASSERT_TRUE returns from this helper alone; the calling test goes on without
        // the line.
        ASSERT_TRUE(ent_add(line));
    }

    const WorkingPlane& Plane() { return drawing->Get<WorkingPlane>(); }
};

TEST_F(AngleSetting, FollowsLinesCirclesAndTwoPoints) {
    AddLine({300, 300}, {200, 400});  // at 135 degrees
    TEntityRec circle = InitEntity(EntityKind::Circle);
    circle.arc = {{600, 300}, 50};
    ASSERT_TRUE(ent_add(circle));

    Press(Key::F1);
    Pick({250, 350});
    EXPECT_TRUE(Plane().on);
    // An angle taken from an entity is brought into the first quarter turn: the line's 135 degrees
    // less 90 gives 45.
    EXPECT_NEAR(Plane().angle, Pi / 4, 1e-9);
    Pick({600, 350});  // the top of the circle, where it runs level
    EXPECT_NEAR(Plane().angle, 0, 1e-9);
    Pick({2000, 2000});  // nothing there, which it says, and the angle stays
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::NothingPicked));
    EXPECT_NEAR(Plane().angle, 0, 1e-9);

    Press(Key::F4);
    Pick({100, 100});
    Pick({0, 200});
    EXPECT_NEAR(Plane().angle, 3 * Pi / 4, 1e-9);  // as given, not turned into a quarter

    Press(Key::F3);
    EXPECT_FALSE(Plane().on);
}

// The first two lines do not touch. Their extensions meet at (500, 100), one at 0 degrees and the
// other at 90, so the bisector lies at 45.
TEST_F(AngleSetting, BisectsTwoLinesThatMeet) {
    AddLine({100, 100}, {300, 100});
    AddLine({500, 200}, {500, 400});
    AddLine({100, 600}, {300, 600});
    Press(Key::F1);
    Press(Key::F1);
    Pick({200, 100});
    Pick({500, 300});
    EXPECT_NEAR(Plane().angle, Pi / 4, 1e-9);
    // The bisector is chosen again for the next pair, without leaving the command in between.
    Press(Key::F1);
    Pick({200, 100});
    Pick({200, 600});
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::LinesAreParallel));
}

TEST_F(AngleSetting, DividesATurnIntoAtMost36Parts) {
    Press(Key::F1);
    Press(Key::F2);
    // An answer of 0 ends as 4 divisions, while the 40 given further down is cut to 36 and
    // reported.
    Enter("0");
    EXPECT_EQ(Vars().input.angleDivisions, 4);
    Press(Key::F2);
    Enter("40");
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::TooManyDivisions));
    EXPECT_EQ(Vars().input.angleDivisions, 36);
}

}  // namespace
}  // namespace zk::test
