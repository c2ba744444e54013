/*
 * Runs the prompts for angles, turns, colours and yes-or-no answers, and checks what each hands to
 * its callback. Prompts are asked again after an answer, so a test sends a series of picks, keys
 * and text and compares either the latest value or everything gathered so far. The angle test also
 * reads the error line for reports and refusals.
 */
#include "base/text/lines.h"
#include "display/regenerate.h"
#include "engine/input/key_buffer.h"
#include "engine/prompts/ask_answer.h"
#include "engine/prompts/ask_colour.h"
#include "engine/support/command_test.h"
#include "engine/values/messages.h"
#include "geometry/angles.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/selection/sets.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ChoiceTest : public CommandTest {
protected:
    // With ortho on, picks could be pulled level with an earlier point, and the two-point angle
    // needs a slanting pair.
    ChoiceTest() { Vars().input.ortho = false; }

    void DrawLine(Point from, Point to, int colour = 1) {
        // Set before InitEntity, so that the new line takes this colour from the drawing's style.
        Vars().style.colour = colour;
        TEntityRec line = InitEntity(EntityKind::Line);
        line.line = {from, to};
        ASSERT_TRUE(ent_add(line));
        RedrawAll(drawing);
    }

    const std::string prompt = "Which?";
};

TEST_F(ChoiceTest, AnAngleIsMeasuredInTheDrawingWhateverTheBaseAngle) {
    DrawLine({400, 400}, {100, 100});
    DrawLine({0, 100}, {600, 100});
    DrawLine({0, 600}, {600, 600});
    Vars().units.angle = {.baseAngle = HalfPi, .clockwise = true};
    double answer = 0;
    const auto keep = [&](double value) { answer = degrees(WrapAngle(value)); };
    Run([&] { return AskAngle(prompt, 0, keep); });

    // On the line through {100, 100} and {400, 400}, which gives 45 although it was drawn
    // downwards. Inverted below, it gives 225.
    Pick({300, 301}, InputKind::Released);
    EXPECT_NEAR(answer, 45, 1e-9);

    Press("Match");
    Pick({300, 301});
    Press("Invert");
    Press("Exit");
    Press("Exit");
    EXPECT_NEAR(answer, 225, 1e-9);

    Press("Match");
    Press("Two Points");
    // From here to the next pick the direction is 135 degrees, and its supplement is 45.
    Pick({700, 300});
    Pick({600, 400});
    Press("Supplement");
    EXPECT_THAT(GetErrLineText(), testing::AllOf(testing::StartsWith(GetMsg(msg::AngleIs)), testing::EndsWith(".")))
        << "the report is a sentence";
    Press("Exit");
    Press("Exit");
    EXPECT_NEAR(answer, 45, 1e-9);

    Run([&] { return AskTurn(prompt, 0, keep); });
    Press("Match");
    Press("Outside Angle");
    // Left of {100, 100}, where this line meets the slanting one, so this arm points to 180
    // degrees and the other to 45: 135 between them, 225 outside. The parallel line is refused,
    // but this first pick is kept.
    Pick({30, 100});
    Pick({300, 600});
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::LinesAreParallel));
    Pick({300, 300});
    Press("Exit");
    EXPECT_NEAR(answer, 225, 1e-9);
    EXPECT_THAT(SsMembers(drawing, SelectionSet::Highlight), IsEmpty());
}

TEST_F(ChoiceTest, AColourComesFromAKeyANumberAnEntityOrAMacro) {
    DrawLine({0, 100}, {600, 100}, 77);
    std::vector<int> colours;
    Run([&] { return AskColour(prompt, 9, [&](int colour) { colours.push_back(colour); }); });

    Press(Key::ShiftF5);
    Press("No Change");
    Press("By Number");
    // Refused, and the field stays open for the 200.
    Enter("256");
    Enter("200");
    // Nothing is drawn here, so no colour is added; the next pick hits the line of colour 77.
    Pick({300, 500});
    Pick({300, 100});
    // Queued before Custom is pressed, so the text is there when it asks. The outer blank and the
    // case do not matter: the answer is 10.
    for (const char typed : std::string_view(" light RED\r")) KeyBufferPushBack(KeyOf(typed));
    Press("Custom");
    EXPECT_THAT(colours, ElementsAre(15, 9, 200, 77, 10));
}

TEST_F(ChoiceTest, AnAnswerIsAFunctionKeyOrAFirstLetter) {
    std::string given;
    const auto note = [&](bool yes) { given += yes ? '1' : '0'; };
    Run([&] { return AskAnswer(prompt, note); });
    // The y and N give 1 and 0 whatever their case, and x gives nothing. The four keys after them
    // add only two answers, 0 and 1.
    Type("yNx");
    for (const Key key : {Key::ShiftF10, Key::F1, Key::F6, Key::F5}) Press(key);
    Run([&] { return AskAnswer(prompt, note, AnswerKind::EnableDisable); });
    Type("dE");
    Run([&] { return AskAnswerOrExit(prompt, note, [&] { given += '-'; }); });
    Press("Exit");
    Run([&] { return AskAnswerOrAll(prompt, [&](Answer answer) { given += answer == Answer::All ? 'A' : '?'; }); });
    Press(Key::F1);
    EXPECT_EQ(given, "100101-A");
}

}  // namespace
}  // namespace zk::test
