// The walls menu: its two faces, and the settings that its keys change.
#include "arch/lines/messages.h"
#include "arch/register.h"
#include "arch/walls/messages.h"
#include "base/text/lines.h"
#include "engine/machine/state_id.h"
#include "engine/menu/function_keys.h"
#include "engine/prompts/ask_point.h"
#include "engine/support/command_test.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using namespace testing;

// The fixture waits at a prompt of its own that offers nothing but F1, so a test can set the
// variables before the menu opens. It also gives the menu somewhere to return to.
class WallsMenu : public CommandTest {
protected:
    WallsMenu() {
        RegisterArch();
        Vars().input.ortho = false;
        Run([] { return AskPoint(Menu().On(Key::F1, [] { return Next::Start(StateId::Architect); }), {}, {}); });
    }

    // The face is chosen before F1 is pressed, because the menu picks its keys from this setting
    // when it opens.
    void Begin(bool objects) {
        Vars().walls.objects = objects;
        Press(Key::F1);
    }

    // The labels are read afresh on each call, so a caption belongs to the menu shown at that
    // moment. The converted key is dereferenced unchecked, so pass function keys only.
    static std::string Caption(Key key) { return ShownLabels().Key(*FnKeyConv(key)).caption; }
    static KeyLook Look(Key key) { return ShownLabels().Key(*FnKeyConv(key)).look; }

    WallVars& Walls() const { return Vars().walls; }
};

// F10 flips the setting and redraws the keys in the same menu, with no need to reopen it.
TEST_F(WallsMenu, ShowsTheFaceOfObjectsOrOfLinesAndSwitchesAtOnce) {
    Begin(true);
    EXPECT_EQ(ShownLabels().title, lbl::WallObjectsTitle.longCaption);
    EXPECT_EQ(Caption(Key::F2), lbl::WallToolsKey.longCaption);
    Press(Key::F10);
    EXPECT_FALSE(Walls().objects);
    EXPECT_THAT(GetErrLineText(), StartsWith(GetMsg(msg::StatusWidth)));  // the face of lines says what it sets
    EXPECT_EQ(Caption(Key::F2), lbl::TwoLineWalls.longCaption);
    Press(Key::F10);
    EXPECT_EQ(Caption(Key::F2), lbl::WallToolsKey.longCaption);
    // Shift-F10 leaves the menu for the prompt of the fixture, which has no F2, hence the empty
    // caption.
    Press(Key::ShiftF10);
    EXPECT_THAT(Caption(Key::F2), IsEmpty());
}

// The kind must be four-line, since F8 has no caption on two-line walls. The side style starts
// off, so that F9 turns it on and opens its menu.
TEST_F(WallsMenu, TheFacesOfInnerLinesAndOfTheSideStyleSayWhatTheySetInOneSentence) {
    Walls().kind = WallKind::FourLine;
    Walls().side.on = false;
    Walls().side.outside = true;
    Begin(false);
    Press(Key::F8);
    EXPECT_THAT(GetErrLineText(), StartsWith("Inner faces: colour "));
    Press(Key::ShiftF10);
    Press(Key::F9);
    EXPECT_THAT(GetErrLineText(),
                StartsWith("Side style on the " + std::string(lbl::OuterFace.longCaption) + ": colour "));
}

// One key changes both the kind and the mode, and the captions of F6 and F8 follow the new kind at
// once.
TEST_F(WallsMenu, ChoosingAKindOfLineWallTurnsWallsOn) {
    Walls().mode = DrawingMode::Lines;
    Begin(false);
    Press(Key::F4);
    EXPECT_EQ(Walls().kind, WallKind::FourLine);
    EXPECT_EQ(Walls().mode, DrawingMode::Walls);
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::DrawingFourLineWalls));
    EXPECT_EQ(Caption(Key::F6), lbl::OuterLeaf.longCaption);
    EXPECT_EQ(Caption(Key::F8), lbl::InnerFaces.longCaption);

    // Inside the menu F1 switches walls on and off; it is not the F1 of the fixture that opened
    // the menu.
    Press(Key::F1);
    EXPECT_EQ(Walls().mode, DrawingMode::Lines);
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::WallsOff));
}

// A key that does not apply loses its caption. F3 changes the kind to one with a centre line,
// which brings F7 back.
TEST_F(WallsMenu, ShowsOnlyTheKeysOfTheKindOfWall) {
    Walls().kind = WallKind::TwoLine;
    Begin(false);
    EXPECT_EQ(Caption(Key::F6), lbl::WallWidth.longCaption);
    EXPECT_THAT(Caption(Key::F7), IsEmpty());
    EXPECT_THAT(Caption(Key::F8), IsEmpty());
    Press(Key::F3);
    EXPECT_EQ(Caption(Key::F7), lbl::CentreLine.longCaption);
}

// Joining and capping share one value, so they exclude each other: from Cap, Shift-F5 goes to Join
// and then to Open, and Shift-F6 returns to Cap.
TEST_F(WallsMenu, TheEndKeysGoFromOneTreatmentToTheOther) {
    Walls().ends = WallEnds::Cap;
    Begin(false);
    Press(Key::ShiftF5);
    EXPECT_EQ(Walls().ends, WallEnds::Join);
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::JoinOn));
    Press(Key::ShiftF5);
    EXPECT_EQ(Walls().ends, WallEnds::Open);
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::JoinOff));
    Press(Key::ShiftF6);
    EXPECT_EQ(Walls().ends, WallEnds::Cap);
}

// The keys of justification act as a group, so choosing one shows its neighbour as off. A typed -6
// is stored as a positive width.
TEST_F(WallsMenu, SetsJustificationAndAWidthWithoutItsSign) {
    Walls().kind = WallKind::TwoLine;
    Begin(false);
    Press(Key::ShiftF2);
    EXPECT_EQ(Walls().justify, WallJustify::Inside);
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::WallsByInnerFace));
    EXPECT_EQ(Look(Key::ShiftF2), KeyLook::SwitchOn);
    EXPECT_EQ(Look(Key::ShiftF3), KeyLook::SwitchOff);

    Press(Key::F6);
    Enter("-6");
    EXPECT_GT(Walls().width, 0);
    EXPECT_EQ(Caption(Key::F6), lbl::WallWidth.longCaption);
}

TEST_F(WallsMenu, TheSideStyleMenuOpensWhenTheSideStyleIsTurnedOn) {
    Walls().side.on = false;
    Begin(false);
    Press(Key::F9);
    EXPECT_TRUE(Walls().side.on);
    EXPECT_EQ(ShownLabels().title, lbl::SideStyle.longCaption);
    Press(Key::F2);
    EXPECT_FALSE(Walls().side.outside);
    Press(Key::F5);
    Enter("3");
    EXPECT_EQ(Walls().side.weight, 3);
    EXPECT_THAT(GetErrLineText(), HasSubstr(std::string(lbl::InnerFace.longCaption)));
    Press(Key::ShiftF10);
    // With the style already on, F9 turns it off and stays in the walls menu, as the caption of F2
    // shows.
    Press(Key::F9);
    EXPECT_FALSE(Walls().side.on);
    EXPECT_EQ(Caption(Key::F2), lbl::TwoLineWalls.longCaption);
}

// Pressing the key of the current mode again clears it: Shift-F3 goes from Mitre to Butt, then
// from Butt to Unjoined. Turning caps on removes both join keys.
TEST_F(WallsMenu, JoinModesAreOfferedOnlyWhilePointsJoinWithoutCaps) {
    Vars().objects = {.joinWalls = true, .capWalls = false, .joinMode = WallJoinMode::Mitre};
    Vars().walls.plainVertexMarks = false;
    Begin(true);
    EXPECT_EQ(Look(Key::ShiftF4), KeyLook::SwitchOn);
    Press(Key::ShiftF3);
    EXPECT_EQ(Vars().objects.joinMode, WallJoinMode::Butt);
    Press(Key::ShiftF3);
    EXPECT_EQ(Vars().objects.joinMode, WallJoinMode::Unjoined);

    Press(Key::ShiftF6);
    EXPECT_TRUE(Vars().objects.capWalls);
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::VertexCapOn));
    EXPECT_THAT(Caption(Key::ShiftF3), IsEmpty());
    EXPECT_THAT(Caption(Key::ShiftF4), IsEmpty());
}

TEST_F(WallsMenu, PlainVertexMarksHideTheKeyOfVertexNumbers) {
    Vars().walls.plainVertexMarks = false;
    Vars().walls.hideVertexNumbers = false;
    Begin(true);
    EXPECT_EQ(Caption(Key::ShiftF1), lbl::VertexNumbers.longCaption);
    Press(Key::ShiftF2);
    EXPECT_TRUE(Vars().walls.plainVertexMarks);
    EXPECT_THAT(Caption(Key::ShiftF1), IsEmpty());
    // The key has no caption now, so pressing it must leave the setting as it was.
    Press(Key::ShiftF1);
    EXPECT_FALSE(Vars().walls.hideVertexNumbers);
}

// Leaving the wall tools leads back to the face of objects, not to the prompt of the fixture.
TEST_F(WallsMenu, StartsTheWallToolsAndComesBack) {
    Begin(true);
    Press(Key::F2);
    EXPECT_EQ(GetMsgLineText(), GetMsg(msg::ChooseWallTool));
    Press(Key::ShiftF10);
    EXPECT_EQ(Caption(Key::F2), lbl::WallToolsKey.longCaption);
}

}  // namespace
}  // namespace zk::test
