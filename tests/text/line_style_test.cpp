/*
 * Drives the line type command and its submenus through key presses and typed answers, then checks
 * the current style, the drawing's line types and the key labels. Begin puts a point prompt
 * underneath and starts the command from it with F1, so Exit has somewhere to return to. Labels 1
 * to 10 belong to F1 to F10 and 11 to 20 to the shifted keys. A few tests call the stepping,
 * status and name functions directly, without the menu.
 */
#include "base/settings/program_ini.h"
#include "base/text/label_files.h"
#include "base/text/lines.h"
#include "engine/machine/machine.h"
#include "engine/machine/state_id.h"
#include "engine/menu/function_keys.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/messages.h"
#include "engine/selection/messages.h"
#include "engine/support/command_test.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/linetypes/line_type_files.h"
#include "kernel/model/linetypes/line_types.h"
#include "support/fresh_profile.h"
#include "text/linetypes/line_styles.h"
#include "text/messages.h"
#include "text/register.h"

namespace zk::test {
namespace {

using namespace testing;
using enum Key;

// FreshProfile is the first base, so it is set up before CommandTest and torn down after it; the
// settings written by a test stay within that profile.
class LineStyle : FreshProfile, public CommandTest {
protected:
    LineStyle() {
        RegisterText();
        // Set after RegisterText, so that the tests see the library's line types unless they
        // choose otherwise.
        ShowExternalLineTypes() = true;
    }

    void Begin(StateId command = StateId::LineType) {
        // The lambdas copy command, because they are called after this function's argument is
        // gone.
        Run([command] { return AskPoint(Menu().On(F1, [command] { return Next::Start(command); }), {}, {}); });
        Press(F1);
    }

    static std::vector<std::string> Captions(int from, int to) {
        std::vector<std::string> captions;
        for (int key = from; key <= to; ++key) captions.push_back(GetLblCaption(key));
        return captions;
    }

    TEntityStyleRec& Style() const { return Vars().style; }
};

TEST_F(LineStyle, StepsThroughTheLineTypesOfTheDrawingAndWrapsAround) {
    const int fence = LoadLineType(drawing, "Fence");
    ASSERT_EQ(fence, FirstCustomLineType);
    // The fence sits in the first custom slot, directly after the built-in types, so one step
    // forward from dash-dot must reach it.
    Style().lineType = DashDotLineType;
    StepLineType(true);
    EXPECT_EQ(Style().lineType, fence);
    StepLineType(true);
    EXPECT_EQ(Style().lineType, SolidLineType);  // past the empty slots, round to the first
    StepLineType(false);
    EXPECT_EQ(Style().lineType, fence);

    Style().lineType = LastLineTypeSlot;
    StepLineType(true);
    EXPECT_EQ(Style().lineType, SolidLineType);
    EXPECT_THAT(GetErrLineText(), StartsWith(GetMsg(msg::LineTypeIs) + LineTypeOfDrawing(drawing, 1).name + ". "));
}

TEST_F(LineStyle, ShowsTheSpacingThatTheLineTypeGives) {
    // Line types count from 1 and this array from 0, hence the - 1.
    Vars().lineTypes.builtInSpacings[DashedLineType - 1] = 96;
    Style().lineType = DashedLineType;
    // Showing the status also writes to the style: it copies the line type's spacing into it and,
    // below, replaces a line type without a slot by the solid one.
    ShowLineStyleStatus();
    EXPECT_EQ(Style().spacing, 96);
    Style().lineType = 500;  // no slot at all
    ShowLineStyleStatus();
    EXPECT_EQ(Style().lineType, SolidLineType);
    EXPECT_THAT(GetErrLineText(), HasSubstr(GetMsg(msg::PenStyleIs)));
}

TEST_F(LineStyle, KnowsWhichNamesALineTypeMayHave) {
    // An empty name passes too; wildcards, angle brackets and control characters do not.
    for (const char* name : {"Fence", "Dash Dot", "2-4", ""}) EXPECT_TRUE(IsValidLineTypeName(name)) << name;
    for (const char* name : {"F*", "a?", "<x", "y>", "tab\t"}) EXPECT_FALSE(IsValidLineTypeName(name)) << name;
}

TEST_F(LineStyle, OffersTenLineTypesFirstAndTheRestAPageAtATime) {
    Begin();
    const std::vector<std::string> names = GetLoadedLines(drawing, {.sorted = true, .withFiles = true});
    ASSERT_GT(names.size(), 10U);
    EXPECT_THAT(Captions(1, 10), ElementsAreArray(std::span(names).first(10)));
    EXPECT_EQ(GetLblCaption(12), LblGetText(lbl::NextPage));
    EXPECT_EQ(GetLblCaption(13), LblGetText(lbl::LineTypeManager));
    EXPECT_THAT(Captions(15, 20),
                ElementsAre(LblGetText(lbl::PenStyle), LblGetText(lbl::LineWeight), LblGetText(lbl::ByColour),
                            LblGetText(lbl::LineSpacing), LblGetText(lbl::ShowOvershoot), LblGetText(lbl::Exit)));

    // ShiftF2 is the key of label 12, the next page. F1 then stands for the eleventh name,
    // names[10].
    Press(ShiftF2);
    EXPECT_EQ(GetLblCaption(1), names[10]);
    EXPECT_EQ(GetLblCaption(16), LblGetText(lbl::PreviousPage));
    EXPECT_EQ(GetLblCaption(18), LblGetText(lbl::LineTypeManager));
    EXPECT_EQ(GetLblCaption(15), "");  // only Exit among the command's own keys
    EXPECT_EQ(GetLblCaption(20), LblGetText(lbl::Exit));

    Press(F1);  // a line type from the library is loaded when it is chosen
    EXPECT_EQ(LineTypeOfDrawing(drawing, Style().lineType).name, names[10]);
    EXPECT_EQ(GetLblCaption(1), names[0]);  // back on the first page
}

TEST_F(LineStyle, OffersOnlyTheDrawingsLineTypesWhenTheLibraryIsHidden) {
    // The constructor has already switched the library on, so the setting is written first and
    // RegisterText run once more to take it up.
    Write_Ini_Bool("LineTypes", "ShowExternal", false);
    RegisterText();
    Begin();
    const std::vector<std::string> own = GetLoadedLines(drawing, {.sorted = true});
    const std::vector<std::string> all = GetLoadedLines(drawing, {.sorted = true, .withFiles = true});
    std::vector<std::string> shown;
    // Both bounds keep the loop finite even if the next-page label never went away; normally the
    // break ends it on the last page.
    for (int page = 0; page * 10 < static_cast<int>(all.size()) && shown.size() < all.size(); ++page) {
        for (const std::string& caption : Captions(1, 10)) {
            if (!caption.empty()) shown.push_back(caption);
        }
        if (GetLblCaption(12) != LblGetText(lbl::NextPage)) break;
        Press(ShiftF2);
    }
    // Without a library type that the drawing lacks, both lists would be equal and the comparison
    // below would prove nothing.
    ASSERT_LT(own.size(), all.size());
    EXPECT_EQ(shown, own);
}

TEST_F(LineStyle, TakesATypedNameAndAsksAgainForOneThatCannotBe) {
    Begin();
    // The case of a typed name does not matter: "fence" loads the library's "Fence". The wildcard
    // name after it is refused, which leaves the style unchanged and the same prompt open.
    Type("fence\r");
    EXPECT_EQ(LineTypeOfDrawing(drawing, Style().lineType).name, "Fence");
    Type("Fen*\r");
    EXPECT_EQ(LineTypeOfDrawing(drawing, Style().lineType).name, "Fence");
    EXPECT_EQ(GetMenuLevelText(), LblGetText(lbl::LineType));
}

TEST_F(LineStyle, AsksForTheWeightUntilItIsAtLeastOne) {
    Begin();
    Press(ShiftF6);
    // A refused weight keeps the weight prompt open, so the 4 can be typed at once; an accepted
    // one returns to the line type menu.
    Type("0\r");
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::WeightTooSmall));
    EXPECT_EQ(GetMenuLevelText(), LblGetText(lbl::LineWeight));
    Type("4\r");
    EXPECT_EQ(Style().weight, 4);
    EXPECT_EQ(GetMenuLevelText(), LblGetText(lbl::LineType));
}

TEST_F(LineStyle, ChangesTheFactorOfACustomLineTypeWithItsSpacing) {
    Style().lineType = LoadLineType(drawing, "Fence");
    Begin();
    Press(ShiftF8);
    // Lengths are held at 384 units to the foot, so 2 feet give 768. A custom type keeps this as
    // its factor in the drawing, and the style's spacing follows.
    Type("2\r");  // feet
    EXPECT_EQ(LineTypeOfDrawing(drawing, Style().lineType).factor, 768);
    EXPECT_EQ(Style().spacing, 768);

    Type("dashed\r");
    Press(ShiftF8);
    // Digits after the point are read as inches, not as tenths: 0.3 is 3 inches, 3 * 32 = 96. For
    // a built-in type the result goes into the drawing variables instead.
    Type("0.3\r");
    EXPECT_EQ(Vars().lineTypes.builtInSpacings[DashedLineType - 1], 96);
}

TEST_F(LineStyle, GivesTheCurrentLayerTheColour) {
    Begin();
    Press(ShiftF7);
    // F5 picks colour 5, which must reach both the style and the record of the current layer.
    Press(F5);
    EXPECT_EQ(Style().colour, 5);
    EXPECT_EQ(CurrentLayerRec().colour, 5);
}

TEST_F(LineStyle, SetsHowFarLinesOvershoot) {
    Begin();
    Press(ShiftF9);
    EXPECT_EQ(GetLblCaption(6), "");  // the hatches only in the uniform mode
    Press(F2);
    EXPECT_TRUE(Vars().display.useGlobalOvershoot);
    Press(F3);
    // The starting state is not assumed: the message is compared with the switch as it stands
    // after the key press.
    EXPECT_EQ(GetErrLineText(), GetMsg(Vars().display.overshoot ? msg::OvershootOn : msg::OvershootOff));
    Press(F4);
    // 0 feet 1 inch, which is 32 units.
    Type("0.1\r");
    EXPECT_EQ(Vars().display.globalOvershoot, 32);
    const bool hatches = Vars().display.hatchOvershoot;
    Press(F6);
    EXPECT_NE(Vars().display.hatchOvershoot, hatches);
    Press(F1);
    EXPECT_FALSE(Vars().display.useGlobalOvershoot);
    // The first Exit goes back from the overshoot menu to the line type menu, the second leaves
    // the command.
    Press(ShiftF10);
    EXPECT_EQ(GetMenuLevelText(), LblGetText(lbl::LineType));
    Press(ShiftF10);
    EXPECT_EQ(CurrentMachine().StateDepth(), 2U);
}

TEST_F(LineStyle, ChoosesAPenLineTypeFifteenToAPage) {
    Begin();
    Press(ShiftF5);
    const std::vector<std::string> names = GetLoadedWinLines(drawing);
    EXPECT_EQ(GetLblCaption(1), names[0]);
    EXPECT_EQ(GetLblCaption(16), "");
    // Pages hold fifteen here, so the paging keys differ from those of the line type menu. The
    // second page starts at names[15] and has room for the 27th at F12's place, label 12.
    Press(ShiftF7);
    EXPECT_EQ(GetLblCaption(1), names[15]);
    EXPECT_EQ(GetLblCaption(17), "");  // the 27th is on this page
    EXPECT_EQ(GetLblCaption(18), LblGetText(lbl::PenSpacing));
    Press(ShiftF8);
    Type("0.6\r");
    // The second entry of the second page is number 15 + 2 = 17. The spacing typed before it, 0
    // feet 6 inches, is 6 * 32 = 192 and is kept along with the choice.
    Press(F2);
    EXPECT_EQ(Style().penStyle, 17);
    EXPECT_EQ(Style().penFactor, 192);
}

TEST_F(LineStyle, OffersNoPenSpacingWithoutOne) {
    std::optional<int> chosen;
    Run([&] {
        // Asked with empty arguments, the picker has no spacing to change, so label 18 stays
        // blank. The answer comes back through the callback.
        return Ask(StateId::PickPenStyle, PenStyleArgs{}, [&](PenStyleArgs& answer) { chosen = answer.penStyle; });
    });
    EXPECT_EQ(GetLblCaption(18), "");
    Press(F3);
    EXPECT_EQ(chosen, 3);
}

}  // namespace
}  // namespace zk::test
