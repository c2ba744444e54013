/*
 * Poses the engine's questions for points, texts, numbers, distances, text sizes and angles,
 * answers them through simulated keys, and checks the values that come back. A test sets the
 * drawing variables, starts its question with Run, which returns while the question still waits,
 * and then types, presses function keys or edits the input field. Answers arrive through
 * callbacks, in the fixture's list or in a local. One question can take several answers in a row,
 * so the order of the keys decides what a sum starts from.
 */
#include "base/text/lines.h"
#include "base/units/messages.h"
#include "engine/cursor/cursor.h"
#include "engine/cursor/rubber_band.h"
#include "engine/input/key_buffer.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "engine/status/input_field.h"
#include "engine/support/command_test.h"
#include "engine/values/messages.h"
#include "geometry/angles.h"
#include "geometry/space/vectors.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using enum Key;

// An inch is 32 units, which makes a foot 12 * 32 = 384, so lengths typed in any unit system can
// be compared on one scale.
constexpr double Foot = 384, Inch = 32, Millimetre = 32 / 25.4;

class TypedValueTest : public CommandTest {
protected:
    void PressAll(std::initializer_list<Key> keys) {
        for (const Key key : keys) Press(key);
    }
    static std::string Field() { return ShownInputField().text; }

    std::vector<double> answers;
    // Called after Run has returned, so what it writes to must live as long as the test does.
    const Action<double> keep = [this](double value) { answers.push_back(value); };
    const std::string prompt = "How much?";
};

TEST_F(TypedValueTest, APointLandsWhereItIsTypedInEveryEntryModeAndUnitSystem) {
    using enum UnitSystem;
    // Each text is written in the manner of its system: 12.6.1/2 is 12 feet 6 1/2 inches, or 150.5
    // inches, and 3.4567 metres are 3456.7 millimetres.
    const struct {
        UnitSystem system;
        std::string text;
        double length;
    } units[] = {
        {FeetInchesFractions, "12.6.1/2", 150.5 * Inch}, {FeetInchesHundredths, "12.6.25", 150.25 * Inch},
        {DecimalFeet, "12.345", 12.345 * Foot},          {Metres, "3.4567", 3456.7 * Millimetre},
        {InchesFractions, "54.3/8", 54.375 * Inch},      {DecimalInches, "54.321", 54.321 * Inch},
        {Centimetres, "121.9", 1219 * Millimetre},       {Millimetres, "1219.5", 1219.5 * Millimetre},
        {AutomaticMetric, "1.25", 1250 * Millimetre},    {MetresMillimetres, "1.219", 1219 * Millimetre},
        {GroupedMillimetres, "1219", 1219 * Millimetre},
    };
    constexpr Point Last{100, 200};
    // The cosine and sine of the 30 degrees that the polar modes take as their second answer.
    const Point slope{std::sqrt(3.0) / 2, 0.5};
    std::optional<Point> entered;
    Run([&] {
        SetLastPoint(drawing, Last);
        SetRubberLine(Last);
        return AskPoint({}, prompt, [&](Point p) { entered = p; });
    });

    for (const auto& [system, text, length] : units) {
        // The second answer is an angle in the polar modes and y in the Cartesian ones. With
        // direction and distance the cursor supplies the direction, so one answer is enough.
        const struct {
            InputStyle style;
            std::string second;
            Point expected;
        } modes[] = {
            {InputStyle::RelativePolar, "30", Last + slope * length},
            {InputStyle::AbsolutePolar, "30", slope * length},
            {InputStyle::RelativeCartesian, "-" + text, Last + Point{length, -length}},
            {InputStyle::AbsoluteCartesian, "-" + text, {length, -length}},
            {InputStyle::DirectionDistance, "", Last + Point{0, length}},
        };
        for (const auto& [style, second, expected] : modes) {
            SCOPED_TRACE(text + " in mode " + std::to_string(static_cast<int>(style)));
            Vars().units.distance.unitSystem = system;
            Vars().input.style = style;
            // Otherwise the point of the round before would pass for an answer in this one.
            entered.reset();
            // Both positions lie straight above Last, hence the expected offset of (0, length) for
            // direction and distance.
            Move({100, 300});
            Move({100, 400});
            // The first character opens the field and must not stay selected, or the next one
            // typed would replace it.
            Type(text.substr(0, 1));
            EXPECT_EQ(Field(), text.substr(0, 1));
            EXPECT_FALSE(ShownInputField().selected);
            Enter(text);
            if (!second.empty()) Enter(second);
            ASSERT_TRUE(entered);
            EXPECT_LT(vec_len(*entered - expected), 1e-6);
        }
    }
}

TEST_F(TypedValueTest, ATextIsEditedKeyByKeyWithinItsLength) {
    std::vector<std::string> texts;
    Run([&] { return AskText(prompt, "offer", 5, [&](std::string text) { texts.push_back(text); }); });

    Press(Key::Enter);
    Enter("");
    Enter("abcdefg");
    Type("ac");
    // From "ac", x inserted at the front gives "xac", Delete takes the a, Backspace at the end
    // takes the c, and y makes "xy". Had x overwritten the a, only "y" would be left.
    PressAll({Home, Insert, KeyOf('x'), Delete, End, Backspace, KeyOf('y'), Escape});
    EXPECT_EQ(Field(), "xy");
    // Escape has answered nothing, so the question still takes this edit as its fourth answer.
    InputFieldEdited("field");
    Press(ShiftF10);
    EXPECT_THAT(texts, ElementsAre("offer", "", "abcde", "field"));
}

TEST_F(TypedValueTest, AKeyMacroTypesAWholeAnswer) {
    Run([this] { return AskPoint(Menu().On(F1, [this] { return AskReal(prompt, 0, keep); }), prompt, {}); });
    // The keys are in the buffer before F1 opens the question, which must then read them as if
    // typed: 1, 2 and Enter answer 12.
    for (const Key key : {KeyOf('1'), KeyOf('2'), Key::Enter}) KeyBufferPushBack(key);
    Press(F1);
    EXPECT_THAT(answers, ElementsAre(12));
    EXPECT_FALSE(ShownInputField().visible);
}

TEST_F(TypedValueTest, DistancesAddUpFromThePresets) {
    Vars().lists.distances = {{10 * Foot, 2 * Foot}, 2};
    Run([this] { return AskDistance(prompt, Foot, keep, Sign::Dropped); });

    // The first preset replaces the offered foot, and Shift+F8 makes the next one count as
    // negative: 10 + 10 - 2 = 18 feet.
    PressAll({F1, F1, ShiftF8, F2, ShiftF10});
    // Shift+F9 clears the 10 feet, so the sum is -2, which Sign::Dropped turns into 2.
    PressAll({F1, ShiftF9, ShiftF8, F2, ShiftF10});
    PressAll({F1, F3, ShiftF10});
    // The edited text replaces the 2 feet already summed, and the next preset adds to it: 5 + 2 =
    // 7 feet, and below 1.5 + 2 = 3.5.
    Press(F2);
    InputFieldEdited("5");
    PressAll({F2, ShiftF10});
    Press(F2);
    InputFieldEdited("1'-6\"");
    PressAll({F2, ShiftF10});
    EXPECT_THAT(answers, ElementsAre(18 * Foot, 2 * Foot, Foot, 7 * Foot, 3.5 * Foot));
}

TEST_F(TypedValueTest, AnExpressionIsConfirmedAndNonsenseIsAskedAgain) {
    Run([this] { return AskReal(prompt, 1.0 / 3, keep); });
    Enter("x");
    EXPECT_EQ(Field(), "0.3333333");
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::NotANumber));
    Enter("=1/0");
    EXPECT_EQ(Field(), "=1/0");
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::ExprDivisionByZero));
    // The result of an expression is put in the field for confirmation; it becomes an answer only
    // when entered again.
    Enter("=2*3");
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(GetMsgLineText(), prompt);
    Enter(Field());
    // The field shows 0.3333333, yet the answer equals 1.0 / 3 exactly: an offer entered unchanged
    // keeps its full precision.
    Enter(Field());
    EXPECT_THAT(answers, ElementsAre(6, 1.0 / 3));
}

TEST_F(TypedValueTest, AFullListOfNumbersLeavesRoomForTheSignKey) {
    Vars().lists.numbers.entries.fill(2.5);
    Vars().lists.numbers.count = MaxListEntries;
    Run([this] { return AskReal(prompt, 9, keep); });
    // Shift+F7 still adds a preset and Shift+F8 is still the sign: 2.5 + 2.5 - 2.5 = 2.5.
    PressAll({F1, ShiftF7, ShiftF8, F1, ShiftF10});
    EXPECT_THAT(answers, ElementsAre(2.5));
}

TEST_F(TypedValueTest, AnIntegerKeepsToItsLength) {
    std::optional<Tone> hint;
    // In place before Run, because the hint is written as the question is posed.
    const LineObserver lines([&hint](const LineWrite& write) {
        if (write.text == GetMsg(msg::TypeOrAddUp)) hint = write.tone;
    });
    Run([this] { return AskInteger(prompt, 7, 1, [this](int value) { answers.push_back(value); }); });
    EXPECT_EQ(hint, Tone::Report);  // how to answer is no warning
    // F10 would take the sum past one digit, so it is refused and the 5 stands.
    PressAll({F5, F10});
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::SumTooLong));
    Press(ShiftF10);
    // With the sign key first, the sum starts from the offer: 7 - 1 = 6.
    PressAll({ShiftF8, F1, ShiftF10});
    // Too long for one digit, so it gives no answer; the 9 from 18/2 waits for the Enter after it.
    Enter("12");
    Enter("=18/2");
    Enter("9");
    EXPECT_THAT(answers, ElementsAre(5, 6, 9));
}

TEST_F(TypedValueTest, ASizeOnPaperIsConvertedBothWays) {
    // One inch on paper stands for 48 in the drawing, so the offered 12 inches show as 0.25, and
    // 0.5 typed comes back as 24.
    Vars().lists.scales = {{ScaleEntry{.zoom = 1, .factor = 48 * Inch}}, 1};
    Vars().plot.scaleIndex = 1;
    Vars().units.distance.unitSystem = UnitSystem::DecimalInches;
    Run([this] { return AskTextSize(prompt, 12 * Inch, TypedSize::OnPaper, keep); });
    EXPECT_THAT(Field(), testing::EndsWith(".25"));
    Enter("0.5");
    EXPECT_THAT(answers, ElementsAre(24 * Inch));
}

TEST_F(TypedValueTest, DirectionsCountFromTheBaseAngleAndTurnsDoNot) {
    using enum AngleStyle;
    // With the base at 90 degrees and counting clockwise, 60 degrees show as 90 - 60 = 30, and a
    // typed 90 means 0. A turn ignores base, sense and bearings: 60 stays 60.
    const struct {
        AngleFormat format;
        AngleKind kind;
        std::string offered, typed;
        double degrees;
    } cases[] = {
        {{DegreesMinutesSeconds}, AngleKind::Absolute, "60.0.0", "10.30", 10.5},
        {{DegreesMinutesSeconds, HalfPi, true}, AngleKind::Absolute, "30.0.0", "90", 0},
        {{Bearings, HalfPi}, AngleKind::Absolute, "N30.0.0E", "S45W", 225},
        {{Bearings, HalfPi}, AngleKind::Relative, "60.0.0", "15", 15},
        {{DecimalDegrees, HalfPi, true}, AngleKind::Relative, "60.0", "22.5", 22.5},
    };
    for (const auto& [format, kind, offered, typed, expected] : cases) {
        SCOPED_TRACE(typed);
        Vars().units.angle = format;
        const auto ask = kind == AngleKind::Absolute ? AskAngle : AskTurn;
        Run([this, ask] { return ask(prompt, radians(60), keep); });
        EXPECT_EQ(Field(), offered);
        // Asking for a turn must leave the user's own angle format as it was.
        EXPECT_EQ(Vars().units.angle, format);
        Enter(typed);
        // The remainder makes angles a full turn apart equal, such as 0 and 360.
        EXPECT_NEAR(std::remainder(degrees(answers.back()) - expected, 360), 0, 1e-9);
    }
}

TEST_F(TypedValueTest, PresetAnglesWrapAfterAFullTurn) {
    Vars().lists.angles = {{Pi}, 1};
    Run([this] { return AskTurn(prompt, 1, keep); });
    // Two half turns stay a full turn and do not become 0; a third makes 3 Pi, which wraps to Pi
    // with a little rounding.
    PressAll({F1, F1, ShiftF10, F1, F1, F1, ShiftF10});
    EXPECT_THAT(answers, ElementsAre(TwoPi, DoubleNear(Pi, 1e-12)));
}

}  // namespace
}  // namespace zk::test
