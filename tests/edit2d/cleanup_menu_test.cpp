/*
 * Drives the cleanup menu by its keys and judges it by the labels shown, the drawing's menuActive
 * flag and the error line, first with its tools at hand and then with linked wall lines.
 */
#include "arch/register.h"
#include "base/text/lines.h"
#include "edit2d/cleanup/messages.h"
#include "edit2d/edit_test.h"
#include "engine/machine/state_id.h"

namespace zk::test {
namespace {

using testing::HasSubstr;

// The menu waits as every menu does, in the drawing of lines and walls.
class CleanupMenu : public EditTest {
protected:
    CleanupMenu() { RegisterArch(); }
};

TEST_F(CleanupMenu, StartsItsToolsAndMarksTheDrawingWhileItRuns) {
    Begin(StateId::Cleanup);
    EXPECT_TRUE(Vars().cleanup.menuActive);
    EXPECT_EQ(ShownLabels().titleTag, lbl::Cleanup.number);
    Press(Key::F4);
    EXPECT_EQ(ShownLabels().titleTag, lbl::OneLineTrim.number);
    Press(Key::ShiftF10);
    EXPECT_EQ(ShownLabels().titleTag, lbl::Cleanup.number);

    Press(Key::F10);
    EXPECT_EQ(ShownLabels().titleTag, lbl::TIntersection.number);
    Press(Key::ShiftF10);
    EXPECT_EQ(ShownLabels().titleTag, lbl::Cleanup.number);
    Press(Key::ShiftF5);
    EXPECT_EQ(ShownLabels().titleTag, lbl::FreeTrim.number);
    Press(Key::ShiftF10);
    // The press before left the free trim; this one leaves the menu itself and clears the flag.
    Press(Key::ShiftF10);
    EXPECT_FALSE(Vars().cleanup.menuActive);
}

TEST_F(CleanupMenu, LinkedWallLinesHideTheCornerTools) {
    Vars().walls.linkLines = true;
    Begin(StateId::Cleanup);
    // Key 1 goes blank, while key 13, which is Shift F3, stays on show and answers a press with a
    // message.
    EXPECT_FALSE(ShownLabels().Key(1).IsShown());
    EXPECT_TRUE(ShownLabels().Key(13).IsShown());
    Press(Key::ShiftF3);  // a tool that is not there says so
    EXPECT_THAT(GetErrLineText(), HasSubstr(lbl::LinkedWallTool.longCaption));
}

}  // namespace
}  // namespace zk::test
