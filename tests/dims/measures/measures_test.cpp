// The measures: entity values by table, and the command worked through its keys.
#include "dims/measures/measures.h"

#include "arch/register.h"
#include "base/text/lines.h"
#include "base/units/angle_text.h"
#include "base/units/distance_text.h"
#include "dims/measures/messages.h"
#include "dims/register.h"
#include "engine/machine/state_id.h"
#include "engine/prompts/ask_key.h"
#include "engine/support/command_test.h"
#include "engine/values/messages.h"
#include "geometry/angles.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/fonts/font_table.h"
#include "support/fresh_profile.h"
#include "text/register.h"

namespace zk::test {
namespace {

using namespace testing;

constexpr double Degree = Pi / 180;

// Builds the arc as a plain value of radius 100 round the origin. It is never added to the
// drawing, because MeasureEntity gets the record itself.
TEntityRec Arc(double start, double end) {
    TEntityRec arc{};
    arc.kind = EntityKind::Arc;
    arc.arc = {{0, 0}, 100, start, end};
    return arc;
}

// The sweep runs from start to end, with a full turn added where the end is the smaller angle.
// From 350 to 10 degrees that is 20 degrees: 100 x 20 x pi / 180 = 34.907 along the arc and 2 x
// 100 x sin(10) = 34.730 across it. From 10 to 350 it is the long way, 340 degrees.
TEST(MeasureEntity, TakesTheSweepOfAnArcTheShortWayRound) {
    struct Case {
        Measure measure;
        double start, end;
        double expected;
    };
    const Case cases[] = {
        {Measure::ArcLength, 350 * Degree, 10 * Degree, 34.907},  // end below start, as read from a file
        {Measure::Chord, 350 * Degree, 10 * Degree, 34.730},
        {Measure::ArcLength, 10 * Degree, 350 * Degree, 593.412},
        {Measure::ArcLength, 0, TwoPi, 628.319},  // a full turn is not none
        {Measure::Radius, 0, HalfPi, 100},
        {Measure::Diameter, 0, HalfPi, 200},
    };
    for (const Case& c : cases) {
        const std::optional<double> value = MeasureEntity(c.measure, Arc(c.start, c.end));
        ASSERT_TRUE(value);
        // The expected figures are rounded to three decimals, which is what the tolerance of half
        // a thousandth allows for.
        EXPECT_NEAR(*value, c.expected, 5e-4) << static_cast<int>(c.measure) << " " << c.start;
    }
    // A measure that does not suit the kind of entity gives no value, rather than zero.
    EXPECT_FALSE(MeasureEntity(Measure::Circumference, Arc(0, 1)));
}

// Starts the measures command from a menu key, as its user would, and reads results from the
// message line or from the texts placed in the drawing.
class Measures : FreshProfile, public CommandTest {
protected:
    Measures() {
        RegisterText();
        RegisterArch();
        RegisterDims();
        EXPECT_TRUE(CheckDefaultFont());
        Vars().input.ortho = false;
        Vars().text.size = 20;
        Run([] { return AskKey(Menu().Start(Key::F7, lbl::Measures, StateId::Measures)); });
        Press(Key::F7);
    }

    void AddLine(Point from, Point to) {
        TEntityRec line = InitEntity(EntityKind::Line);
        line.line = {from, to};
        ASSERT_TRUE(ent_add(line));
    }

    // Formats with the units in force at the time of the call, so the expected text follows any
    // change a test makes to them.
    std::string Turn(double degrees) const {
        return GetMsgText(msg::MeasuredValue) + FormatAngle(degrees * Degree, AngleKind::Relative, Vars().units);
    }

    // The strings come in the order of the entities, so a comparison also covers the order in
    // which the pieces of a split value were placed.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const TEntityRec& ent : AllEntities()) {
            if (ent.kind == EntityKind::Text) texts.push_back(ent.text.content.string.str());
        }
        return texts;
    }
};

// In feet, inches and hundredths a level line is nothing high, and says so.
TEST_F(Measures, TheLengthOfALineGivesBothItsRunsInEngineeringUnits) {
    Vars().units.distance.unitSystem = UnitSystem::FeetInchesHundredths;
    // 384 units are a foot and 48 are an inch and a half, at 32 to the inch, hence 1'-1.50".
    AddLine({0, 100}, {384 + 48, 100});
    Press(Key::F3);
    Pick({200, 100});
    EXPECT_EQ(GetErrLineText(), "Distance: 1'-1.50\"   X: 1'-1.50\"   Y: 0\"   Angle: 0-0'");
}

// The second line rises from (100, 100), a point inside the first line, at 60 degrees: its slope
// is 150 x sqrt(3) / 150. The side of that corner on which the first line is clicked decides
// between 60 and 180 - 60 = 120 degrees. Shift-F2 gives the rest of the full turn, 360 - 60 = 300.
TEST_F(Measures, TakesTheAngleOnTheClickedArmsOrTheOtherWayRound) {
    AddLine({-200, 100}, {400, 100});  // on both sides of the corner
    AddLine({100, 100}, {250, 100 + 150 * std::sqrt(3.0)});
    Press(Key::ShiftF1);
    Pick({300, 100});
    Pick({175, 100 + 75 * std::sqrt(3.0)});
    EXPECT_EQ(GetErrLineText(), Turn(60));

    // Ends the running angle measure, so that the next key is read by the menu of measures.
    Press(Key::ShiftF10);
    Press(Key::ShiftF2);
    Pick({300, 100});
    Pick({175, 100 + 75 * std::sqrt(3.0)});
    EXPECT_EQ(GetErrLineText(), Turn(300));

    // The other arm of the first line, beyond the corner.
    Press(Key::ShiftF10);
    Press(Key::ShiftF1);
    Pick({0, 100});
    Pick({175, 100 + 75 * std::sqrt(3.0)});
    EXPECT_EQ(GetErrLineText(), Turn(120));
}

TEST_F(Measures, RefusesParallelLinesAndOffersNoPlaceUntilAResult) {
    AddLine({100, 100}, {400, 100});
    AddLine({100, 200}, {400, 200});
    Press(Key::ShiftF1);
    Pick({200, 100});
    Pick({200, 200});
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::LinesAreParallel));
    Press(Key::F1);  // nothing to place
    // Still waiting for a pick: the key neither opened the choice of values nor ended the measure.
    EXPECT_EQ(WaitingState(), StateId::GetPoint);
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(Measures, PlacesAFractionalDistanceAsMainSlashMarkAndNumbers) {
    Vars().units.distance.unitSystem = UnitSystem::InchesFractions;
    // Stacking splits the value into separate texts: the whole number, the slash, the inch mark
    // and the two numbers of the fraction.
    Vars().units.distance.stackedFractions = true;
    Press(Key::F4);
    Pick({100, 100});
    Pick({100 + 16 * 32 + 16, 100});  // 16 1/2 inches
    EXPECT_THAT(GetErrLineText(), StartsWith(GetMsgText(msg::DistanceIs)));
    Press(Key::F1);    // place
    Press(Key::F1);    // the distance
    Pick({100, 300});  // where the text settings take it
    EXPECT_THAT(Texts(), ElementsAre("16", "/", "\"", "1", "2"));

    Vars().units.distance.hideUnitMarks = true;
    // The count below stays at five. A second placing would have added more texts.
    Press(Key::F1);  // nothing left to place: the text was placed
    EXPECT_THAT(Texts(), SizeIs(5));
}

TEST_F(Measures, PlacesTheRaisedDigitOfMetresAndMillimetres) {
    Vars().units.distance.unitSystem = UnitSystem::MetresMillimetres;
    // 1264 / 32 = 39.5 inches, or 1003.3 mm. Shown as 1.003 metres, the last digit becomes a text
    // of its own.
    AddLine({100, 100}, {100 + 1264, 100});  // 1003 mm
    Press(Key::F3);
    Pick({300, 100});
    Press(Key::F1);  // a line offers the choice
    Press(Key::F1);  // its length
    Pick({100, 300});
    EXPECT_THAT(Texts(), ElementsAre("1.00", "3"));
}

}  // namespace
}  // namespace zk::test
