/*
 * Drives the text command with menu keys, picked points and typed characters, and then checks the
 * entities in the drawing, the settings in Vars() and the lines shown to the user. Most tests set
 * what they need in Vars() first and then call Begin(), which starts the command from a waiting
 * root. A picked point places the text, a return stores a line, and ShiftF10 steps back one level
 * at a time. The dialog for attributes is replaced by a hook, so no test waits for a user.
 */
#include "base/scoped.h"
#include "base/settings/program_ini.h"
#include "base/text/label_files.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "engine/machine/machine.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/function_keys.h"
#include "engine/prompts/ask_point.h"
#include "engine/status/input_field.h"
#include "engine/support/command_test.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/messages.h"
#include "kernel/model/views/plot_sizes.h"
#include "kernel/vars/scales.h"
#include "support/fresh_profile.h"
#include "support/geometry_matchers.h"
#include "text/command/states.h"
#include "text/command/text_lettering.h"
#include "text/hooks.h"
#include "text/messages.h"
#include "text/register.h"

namespace zk::test {
namespace {

using namespace testing;
using enum Key;

auto IsNear(Point expected) { return IsWithinDistanceOf(1e-9, expected); }

// FreshProfile is the first base, so it is built before CommandTest and outlives it. The size of
// 20 is the measure for the line distances and the refused entries in the tests.
class TextCommand : FreshProfile, public CommandTest {
protected:
    TextCommand() {
        EXPECT_TRUE(CheckDefaultFont());
        RegisterText();
        Vars().text.size = 20;
        Vars().text.dynamicEntry = true;
        // The slanting picks, such as {100, 100} to {200, 200}, need free directions.
        Vars().input.ortho = false;
    }

    // From a root that waits for a point, and to which the command returns.
    void Begin(StateId command = StateId::Text) {
        // Both lambdas hold their own copy of the command, because the root may ask again after
        // Begin() has returned.
        Run([command] { return AskPoint(Menu().On(F1, [command] { return Next::Start(command); }), {}, {}); });
        Press(F1);
    }

    std::vector<std::string> Strings() const {
        std::vector<std::string> strings;
        for (const TEntityRec& ent : AllEntities()) strings.emplace_back(ent.text.content.string);
        return strings;
    }

    // With any other count the expectation fails but the test runs on, so an empty drawing gives a
    // blank entity instead of calling front() on an empty vector.
    TEntityRec OnlyText() const {
        const auto all = AllEntities();
        EXPECT_THAT(all, SizeIs(1));
        return all.empty() ? TEntityRec{} : all.front();
    }
};

TEST_F(TextCommand, TypesLinesIntoTheDrawingOneBelowTheOther) {
    Begin();
    Pick({100, 300});
    Type("Ground floor\r");
    // The two backspaces take "an" off "Plan", and "ot" then makes it "Plot".
    Type("Plan\b\bot");
    // The second line has had no return; stepping back stores it all the same.
    Press(ShiftF10);

    const auto texts = AllEntities();
    ASSERT_THAT(texts, SizeIs(2));
    EXPECT_EQ(std::string(texts[0].text.content.string), "Ground floor");
    EXPECT_EQ(std::string(texts[1].text.content.string), "Plot");
    EXPECT_THAT(texts[0].text.position, IsNear({100, 300}));
    EXPECT_NEAR(texts[1].text.position.x, 100, 1e-9);
    // Y grows upwards, so the next line must start more than one letter height of 20 below the
    // first.
    EXPECT_LT(texts[1].text.position.y, 300 - 20);
    EXPECT_EQ(texts[0].text.size, 20);
    EXPECT_EQ(GetMenuLevelText(), LblGetText(lbl::Text));
}

TEST_F(TextCommand, PlacesNothingForAnEmptyLineAndSaysWhenThereIsNothingToDelete) {
    Begin();
    Pick({100, 300});
    // Nothing has been typed on this line yet, so the backspace finds no character and gives the
    // message.
    Type("\b");
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::NothingToDelete));
    Type("\r");
    Press(ShiftF10);
    EXPECT_THAT(AllEntities(), IsEmpty());
}

TEST_F(TextCommand, TakesALineFromTheInputFieldWhenNotTypingInTheDrawing) {
    Vars().text.dynamicEntry = false;
    // Changes the letters of what is entered; digits and the colon come through as they are.
    Vars().text.allCaps = true;
    Begin();
    Pick({100, 300});
    ASSERT_TRUE(ShownInputField().visible);
    Enter("north elevation");
    Enter("scale 1:50");
    Press(ShiftF10);
    EXPECT_THAT(Strings(), ElementsAre("NORTH ELEVATION", "SCALE 1:50"));
}

TEST_F(TextCommand, RefusesToStartOnALockedLayer) {
    DbLockLayer(drawing, Vars().layers.current);
    Begin();
    Pick({100, 300});
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::LayerLocked));
    // Typing after the refusal must not reach the drawing either.
    Type("x\r");
    EXPECT_THAT(AllEntities(), IsEmpty());
}

TEST_F(TextCommand, UndoesOneLineAtATime) {
    Begin();
    Pick({100, 300});
    Type("one\rtwo\r");
    // The first ShiftF10 ends the typing of lines, the second steps back from the command's own
    // menu.
    Press(ShiftF10);
    Press(ShiftF10);
    ASSERT_THAT(Strings(), ElementsAre("one", "two"));
    // Each return made a step of its own in the undo buffer, so a single undo takes back "two" and
    // leaves "one".
    GetUndoBuf().Undo();
    EXPECT_THAT(Strings(), ElementsAre("one"));
}

TEST_F(TextCommand, KeepsSettingsOnlyWithinTheirRange) {
    Begin();
    struct Case {
        Key key;
        const char* typed;
        double TextVars::*field;
        double expected;
    };
    // The cases run in order on the same settings, so a refused entry shows the value from before
    // it: size 0 leaves 20. The entry 0.6 is 0 feet 6 inches, which at 32 units to the inch is
    // 192. An aspect of 0.001 has a square of 1e-6, below the limit of 1e-5, so the 1 stays.
    const Case cases[] = {
        {F1, "0", &TextVars::size, 20},         // not above 0
        {F1, "0.6", &TextVars::size, 192},      // typed in feet and inches
        {F5, "0.001", &TextVars::aspect, 1},    // narrower than the square root of 1e-5
        {F5, "-0.5", &TextVars::aspect, -0.5},  // mirrored letters are kept
        {F6, "0", &TextVars::lineFactor, 1},   {F6, "1.5", &TextVars::lineFactor, 1.5},
    };
    for (const Case& c : cases) {
        Press(c.key);
        Enter(c.typed);
        EXPECT_EQ(Vars().text.*c.field, c.expected) << c.typed;
    }
    // Weight follows the same rule: 0 is refused and leaves 1, while 2 is taken.
    Press(F3);
    Enter("0");
    EXPECT_EQ(Vars().text.weight, 1);
    Press(F3);
    Enter("2");
    EXPECT_EQ(Vars().text.weight, 2);
    // After an accepted change the line reports the lettering in force, with the file name of its
    // font.
    EXPECT_THAT(GetErrLineText(), StartsWith(GetMsg(msg::TextSizeIs)));
    EXPECT_THAT(GetErrLineText(), HasSubstr("RomanS.shx"));
}

TEST_F(TextCommand, RunsAnAlignedLineAlongTwoPointsAndThenRestoresTheAngle) {
    Vars().text.flags.horizontal = HorizontalAlign::Aligned;
    Begin();
    Pick({100, 100});
    Pick({100, 100});  // the same point gives no direction, and is ignored
    // The line runs 100 across and 100 up, so its angle is Pi / 4.
    Pick({200, 200});
    EXPECT_NEAR(Vars().text.angle, Pi / 4, 1e-12);
    Type("ramp\r");
    EXPECT_NEAR(Vars().text.angle, Pi / 4, 1e-12);  // for the next line along it
    Press(ShiftF10);
    // Stepping back ends the use of the picked direction, and the setting returns to the 0 that it
    // had before.
    EXPECT_EQ(Vars().text.angle, 0);

    const TEntityRec text = OnlyText();
    EXPECT_NEAR(text.text.angle, Pi / 4, 1e-12);
    EXPECT_THAT(text.text.second, IsNear({200, 200}));
    EXPECT_EQ(text.text.flags.horizontal, HorizontalAlign::Aligned);
}

TEST_F(TextCommand, FitsALineBetweenTwoPointsAtAPickedHeight) {
    Vars().text.flags.horizontal = HorizontalAlign::Fit;
    Begin();
    Pick({100, 100});
    Pick({300, 100});
    // This point is on the base line at y 100, which would make letters of height 0. It is
    // refused, and the command goes on asking for a height.
    Pick({200, 100});
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::HeightOnBaseLine));
    // The height is measured from the base line: 140 - 100 = 40. The point need not be above
    // either end.
    Pick({250, 140});
    Type("hall");
    Press(ShiftF10);
    // The picked height belongs to this text alone, so the setting is back at 20.
    EXPECT_EQ(Vars().text.size, 20);
    EXPECT_EQ(OnlyText().text.size, 40);
}

TEST_F(TextCommand, ChoosesTheJustificationOfNewTexts) {
    Begin();
    // Opens the menu for justification, where F3 means right, F5 top and ShiftF2 backwards
    // letters.
    Press(ShiftF5);
    Press(F3);
    Press(F5);
    Press(ShiftF2);
    // Comparing the whole record also catches a flag that changed without being asked for.
    EXPECT_EQ(Vars().text.flags,
              (TTextFlags{.backwards = true, .horizontal = HorizontalAlign::Right, .vertical = VerticalAlign::Top}));
    // Leaves the menu but not the command, so the next pick places a text.
    Press(ShiftF10);
    Pick({500, 300});
    Type("Right\r");
    Press(ShiftF10);
    EXPECT_EQ(OnlyText().text.flags.horizontal, HorizontalAlign::Right);
}

// The text command and the text objects justify with the same keys, each lit while its justification holds.
TEST_F(TextCommand, JustifiesWithKeysThatShowTheJustificationInForce) {
    // Centre lights label 2. The base line has no label of its own and lights 7, the one for the
    // bottom.
    TTextFlags flags{.horizontal = HorizontalAlign::Centre, .vertical = VerticalAlign::BaseLine};
    int changes = 0;
    Menu menu;
    AddJustifyKeys(menu, flags, [&] { ++changes; });
    menu.Show();
    EXPECT_TRUE(LblIsOn(2));
    EXPECT_TRUE(LblIsOn(7)) << "a text on its base line shows as justified at the bottom";
    for (const int other : {1, 3, 5, 6}) EXPECT_FALSE(LblIsOn(other)) << other;

    struct Case {
        Key key;
        HorizontalAlign horizontal;
        VerticalAlign vertical;
    };
    // The keys work one after another on the same flags, and each changes one direction only. F1
    // and F3 therefore keep the base line until F5 sets the top, and F2 at the end keeps the
    // bottom that F7 has set.
    const Case cases[] = {
        {F1, HorizontalAlign::Left, VerticalAlign::BaseLine}, {F3, HorizontalAlign::Right, VerticalAlign::BaseLine},
        {F5, HorizontalAlign::Right, VerticalAlign::Top},     {F6, HorizontalAlign::Right, VerticalAlign::Middle},
        {F7, HorizontalAlign::Right, VerticalAlign::Bottom},  {F2, HorizontalAlign::Centre, VerticalAlign::Bottom},
    };
    for (const Case& c : cases) {
        std::ignore = menu.Handle(c.key);
        EXPECT_EQ(flags.horizontal, c.horizontal) << static_cast<int>(c.key);
        EXPECT_EQ(flags.vertical, c.vertical) << static_cast<int>(c.key);
    }
    // The callback runs once for each key handled.
    EXPECT_EQ(changes, std::ssize(cases));

    // A text entity is also aligned or fitted between two points, and then stands on its bottom line.
    Menu lines;
    AddTextJustifyKeys(lines, flags);
    // Starting from the top, and from the middle further down, shows that F10 and F9 really set
    // the bottom line and do not just find it there.
    flags.vertical = VerticalAlign::Top;
    std::ignore = lines.Handle(F10);
    EXPECT_EQ(flags, (TTextFlags{.horizontal = HorizontalAlign::Fit, .vertical = VerticalAlign::Bottom}));
    flags.vertical = VerticalAlign::Middle;
    std::ignore = lines.Handle(F9);
    EXPECT_EQ(flags, (TTextFlags{.horizontal = HorizontalAlign::Aligned, .vertical = VerticalAlign::Bottom}));
}

TEST_F(TextCommand, GivesTextsOnPaperTheirSizeAtTheDrawingScale) {
    Vars().text.sizeOnPaper = true;
    Vars().text.size = 4;
    Begin();
    Pick({100, 300});
    Type("A\r");
    // The size of 4 is converted when the text is stored. The entity holds a size in the drawing,
    // so it must not be marked as plot sized, or it would be scaled twice.
    EXPECT_EQ(OnlyText().text.size, ScaleByDrawingScale(drawing, 4));
    EXPECT_FALSE(OnlyText().plotSized);
}

TEST_F(TextCommand, StepsTheDrawingScaleWithPageKeysAsFarAsTheList) {
    Vars().text.sizeOnPaper = true;
    // Gives the scales 1/48, 1/96 and 1/144. Entries count from 1.
    for (const int entry : {1, 2, 3}) SetScaleEntry(Vars().lists.scales, entry, 1.0 / (entry * 48));
    Vars().lists.scales.count = 3;
    SetPlotScaleIndex(drawing, 1);
    Begin();
    // Entry 1 is the first, so there is nothing to step down to.
    Press(PageDown);
    EXPECT_EQ(Vars().plot.scaleIndex, 1);
    Press(PageUp);
    EXPECT_EQ(Vars().plot.scaleIndex, 2);
    EXPECT_THAT(GetErrLineText(), StartsWith(GetMsg(msg::PaperSizeIs)));
    // At the last entry PageUp stays where it is and does not go round to the first.
    SetPlotScaleIndex(drawing, Vars().lists.scales.count);
    Press(PageUp);
    EXPECT_EQ(Vars().plot.scaleIndex, Vars().lists.scales.count);
}

TEST_F(TextCommand, OffersTheScaleOnAKeyOnlyWhereThePageKeysMayNotStepIt) {
    Vars().text.sizeOnPaper = true;
    for (const int entry : {1, 2}) SetScaleEntry(Vars().lists.scales, entry, 1.0 / (entry * 48));
    Vars().lists.scales.count = 2;
    SetPlotScaleIndex(drawing, 1);
    // In the first pass label 13 is blank and PageUp steps from entry 1 to 2. In the second the
    // page keys are switched off, so the label offers the scale and PageUp leaves entry 1 in
    // force.
    for (const bool pageKeysOff : {false, true}) {
        Write_Ini_String("General", "TxtScale", pageKeysOff ? "false" : "");
        Begin();
        EXPECT_EQ(GetLblCaption(13), pageKeysOff ? LblGetText(lbl::DrawingScale) : "") << pageKeysOff;
        Press(PageUp);
        EXPECT_EQ(Vars().plot.scaleIndex, pageKeysOff ? 1 : 2) << pageKeysOff;
        // Begin() needs a fresh root, and the first pass has moved the scale, so both are put back
        // before the next.
        CurrentMachine().AbortToRoot();
        SetPlotScaleIndex(drawing, 1);
    }
}

TEST_F(TextCommand, LeavesNothingTypedBehindWhenAborted) {
    Begin();
    Pick({100, 300});
    Type("unfinished");
    // Stepping back with ShiftF10 would store the unfinished line, but an abort drops it.
    CurrentMachine().AbortToRoot();
    EXPECT_THAT(AllEntities(), IsEmpty());
    EXPECT_TRUE(Vars().display.text);
}

TEST_F(TextCommand, SaysWhenAKeyLeadsToACommandThatIsNotThere) {
    Begin();
    // In the command's own menu this key leads to another command; in the justification menu it
    // turns the letters backwards.
    Press(ShiftF2);
    EXPECT_THAT(GetErrLineText(), StartsWith(GetMsg(msg::NotAvailable)));
}

TEST_F(TextCommand, DefinesAttributesALineApartWhileTheUserAsksForMore) {
    // The dialog's answers: the first two go on to another, the third is cancelled.
    struct Pass {
        bool confirmed;
        bool more;
        std::uint32_t chosen;
    };
    const std::vector<Pass> passes{{true, true, AttribField::Hidden}, {true, true, AttribField::Constant}, {false}};
    std::vector<std::uint32_t> offered;
    // Plays the part of the attribute dialog: it notes the flags that it is offered and answers
    // with the pass for this call.
    const Override hook(GetTextHooks().defineAttribute, [&](TEntityRec& ent, const TEntityStyleRec& style) {
        EXPECT_EQ(ent.kind, EntityKind::AttribText);
        EXPECT_EQ(GetMsgLineText(), GetMsg(msg::FillInAttribute));
        offered.push_back(ent.text.field.flags);
        // The vector already counts this call, so the first call gets index 0. Calls beyond the
        // third stay on the cancelled pass, which ends the round instead of reading past the end.
        const Pass& pass = passes[std::min(offered.size(), passes.size()) - 1];
        if (!pass.confirmed) return AttributeDefined{};
        ent.text.field.flags = pass.chosen;
        // Storing the entity is the hook's task; the command learns the outcome from the answer.
        const bool stored = AddEntityToLayer(ent, style, Vars().layers.current);
        return AttributeDefined{.confirmed = true, .stored = stored, .more = pass.more};
    });
    Begin();
    Press(ShiftF9);
    EXPECT_EQ(GetMenuLevelText(), LblGetText(lbl::Attributes));
    Pick({100, 300});

    // Every definition is offered the flags chosen in the one before it. The third was cancelled,
    // so the drawing holds two attributes for three calls.
    EXPECT_THAT(offered, ElementsAre(0, AttribField::Hidden, AttribField::Constant));
    const auto all = AllEntities();
    ASSERT_THAT(all, SizeIs(2));
    EXPECT_THAT(all[0].text.position, IsNear({100, 300}));
    EXPECT_EQ(all[0].text.size, 20);
    EXPECT_NEAR(all[1].text.position.x, 100, 1e-9);
    EXPECT_LT(all[1].text.position.y, 300 - 20);
    EXPECT_EQ(all[1].text.field.flags, AttribField::Constant);
    EXPECT_EQ(GetMenuLevelText(), LblGetText(lbl::Attributes));  // back at the start, for the next place

    // The next definition offers the flags last chosen.
    offered.clear();
    // Clearing the list also sent the hook back to its first pass, so this pick runs a whole round
    // and the front entry is what the round began with.
    Pick({500, 300});
    ASSERT_THAT(offered, Not(IsEmpty()));
    EXPECT_EQ(offered.front(), AttribField::Constant);
}

TEST_F(TextCommand, SettingsMenuReturnsThePointOrTheKeyThatEndedIt) {
    TextSettingsArgs args;
    std::optional<TextSettingsArgs> answer;
    // Runs the settings menu without the text command around it. The answer is filled only when
    // the menu ends.
    Run([&] { return Ask(StateId::TextSettings, args, [&](TextSettingsArgs& done) { answer = done; }); });
    // Changing a setting does not end the menu, so the pick below still reaches it.
    Press(F1);
    Enter("0.6");
    EXPECT_EQ(Vars().text.size, 192);
    Pick({40, 50});
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->key);
    EXPECT_THAT(answer->point, IsNear({40, 50}));

    // Emptied so that the first answer cannot pass for the second. The menu is asked for again
    // after each answer, and F9 ends it with a key.
    answer.reset();
    Press(F9);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->key, F9);
}

}  // namespace
}  // namespace zk::test
