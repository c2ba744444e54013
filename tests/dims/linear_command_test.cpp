// The linear dimension command: its four directions, runs, entity and fence points, loose dimensions and own units.
#include "base/text/lines.h"
#include "base/units/distance_text.h"
#include "dims/linear/messages.h"
#include "dims/parts/messages.h"
#include "dims/position/position_states.h"
#include "dims/runs/messages.h"
#include "dims/support/dim_command_test.h"
#include "engine/cursor/cursor.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/state_id.h"
#include "engine/status/coordinates.h"
#include "geometry/angles.h"
#include "kernel/derived/transforms/stretch.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/dimensions/dimension_scale.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/messages.h"

namespace zk::test {
namespace {

using namespace testing;

// Starts each test inside the linear command. Automatic placing is switched on first, so that a
// text which fits needs no further pick; the tests about placing by hand switch it off again.
class LinearDimension : public DimCommandTest {
protected:
    LinearDimension() {
        Vars().dims.text.placeAutomatically = true;
        StartLinear();
    }

    // The order is that of the prompts: the two measured points, then a point that the dimension
    // line passes through.
    void Dimension(Point first, Point second, Point onLine) {
        Pick(first);
        Pick(second);
        Pick(onLine);
    }

    bool HasAttrib(const TEntityRec& ent, std::string_view name) const { return AtrFindInChain(ent, name).has_value(); }
};

TEST_F(LinearDimension, MeasuresInEachDirection) {
    struct Case {
        Key key;
        // From (100, 100) to (400, 500) is 300 across and 400 up, hence 500 along the slope.
        double expected;
    } const cases[] = {{Key::F1, 300}, {Key::F2, 400}, {Key::F3, 500}};
    for (const Case& c : cases) {
        Press(c.key);
        Dimension({100, 100}, {400, 500}, {100, 700});
    }
    Press(Key::F4);
    Enter("90");  // straight up: only the rise counts
    Dimension({100, 100}, {400, 500}, {700, 100});

    const auto dims = OfKind(EntityKind::Dimension);
    ASSERT_THAT(dims, SizeIs(4));
    // The entities come back in the order they were drawn, so the first three match the cases by
    // index and the fourth is the rotated one.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(dims[i].dim.dmdis, cases[i].expected, 1e-9) << i;
    EXPECT_NEAR(dims[3].dim.dmdis, 400, 1e-9);
    EXPECT_EQ(dims[3].dim.dmangmode, DimensionDirection::Rotated);
}

TEST_F(LinearDimension, RefusesPointsThatMeasureNothing) {
    Press(Key::F1);
    Pick({200, 100});
    Pick({200, 600});  // straight above: nothing horizontally
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::PointsTooClose));
    EXPECT_EQ(WaitingState(), StateId::GetPoint);
    // The refusal drops only the second point. This pick replaces it, giving 300 from x = 200, and
    // the next one places the line. Had the command begun anew, these two picks would again have
    // measured nothing and no dimension would exist.
    Pick({500, 600});
    Pick({500, 700});
    EXPECT_THAT(OfKind(EntityKind::Dimension), SizeIs(1));
}

// Each link starts where the last one ended: 100 to 300, 300 to 450 and 450 to 700 give 200, 150
// and 250. The overall dimension spans the whole run, 700 - 100 = 600, and needs just one pick,
// for the place of its line.
TEST_F(LinearDimension, ChainsCarryTheFirstDimensionsPointsAndTheOverallOneItsStart) {
    Press(Key::F1);
    Dimension({100, 100}, {300, 100}, {100, 300});
    Press(Key::F10);  // chain
    Pick({450, 100});
    Pick({700, 100});
    Press(Key::ShiftF10);
    Press(Key::ShiftF1);  // overall
    Pick({100, 500});

    const auto dims = OfKind(EntityKind::Dimension);
    ASSERT_THAT(dims, SizeIs(4));
    std::vector<double> lengths;
    for (const TEntityRec& d : dims) lengths.push_back(d.dim.dmdis);
    EXPECT_THAT(lengths, ElementsAre(DoubleNear(200, 1e-9), DoubleNear(150, 1e-9), DoubleNear(250, 1e-9),
                                     DoubleNear(600, 1e-9)));
    for (std::string_view name : RunPointAttribs) {
        EXPECT_FALSE(HasAttrib(dims[0], name));
        EXPECT_TRUE(HasAttrib(dims[1], name));
        EXPECT_TRUE(HasAttrib(dims[2], name));
    }
    // The second of the attributes holds the second point of the first dimension, x = 300, even on
    // the third dimension, which itself starts at 450.
    EXPECT_NEAR(AtrFindInChain(dims[2], RunPointAttribs[1])->point.x, 300, 1e-9);
    EXPECT_TRUE(HasAttrib(dims[3], "ZKDIM-OALL"));
    // The run is one group; the overall dimension, begun after it, another.
    EXPECT_FALSE(DbIsGroupEnd(*drawing, dims[0].addr));
    EXPECT_FALSE(DbIsGroupEnd(*drawing, dims[1].addr));
}

// Every length counts from x = 100: 500 - 100 = 400 and 800 - 100 = 700. Each further line lies
// one increment of 200 beyond the one before, so that the lines do not cover each other. No exit
// is pressed before the check, since each pick stores its dimension at once.
TEST_F(LinearDimension, BaselineRunsStackTheirLinesAndMeasureFromTheFirstPoint) {
    Press(Key::F1);
    Vars().dims.lines.increment = 200;
    Dimension({100, 100}, {300, 100}, {100, 300});
    Press(Key::F9);
    Pick({500, 100});
    Pick({800, 100});

    const auto dims = OfKind(EntityKind::Dimension);
    ASSERT_THAT(dims, SizeIs(3));
    EXPECT_NEAR(dims[1].dim.dmdis, 400, 1e-9);
    EXPECT_NEAR(dims[2].dim.dmdis, 700, 1e-9);
    EXPECT_NEAR(dims[1].dim.pt3.y - dims[0].dim.pt3.y, 200, 1e-9);
    EXPECT_NEAR(dims[2].dim.pt3.y - dims[1].dim.pt3.y, 200, 1e-9);
}

TEST_F(LinearDimension, LooseDimensionsTakeTheTextAsTyped) {
    Press(Key::F1);
    Press(Key::F5);
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::KeepAsEntityOff));
    Dimension({100, 100}, {700, 100}, {100, 300});
    // A loose dimension asks for its text before it is written, and what is typed replaces the
    // measured value.
    Enter("Hall");

    EXPECT_THAT(OfKind(EntityKind::Dimension), IsEmpty());
    const auto texts = OfKind(EntityKind::Text);
    ASSERT_THAT(texts, SizeIs(1));
    EXPECT_EQ(texts[0].text.content.string, "Hall");
    // The dimension line and two extension lines make three; the bound leaves open how many more
    // the terminators add.
    EXPECT_THAT(OfKind(EntityKind::Line), SizeIs(Ge(3U)));
}

// The lines of a loose dimension are one group, and a text with a stacked fraction another.
TEST_F(LinearDimension, LooseStackedFractionsAreAGroupOfTheirOwn) {
    Vars().units.distance.unitSystem = UnitSystem::InchesFractions;
    Vars().units.distance.stackedFractions = true;
    Press(Key::F1);
    Press(Key::F5);
    // 436 - 100 = 336 units, at 32 to the inch, is 10.5 inches, a value that needs a fraction.
    Dimension({100, 100}, {436, 100}, {100, 300});  // 10 1/2 inches
    AcceptOffered();

    const std::vector<TEntityRec> all = AllEntities();
    const auto firstText = std::ranges::find(all, EntityKind::Text, &TEntityRec::kind);
    ASSERT_NE(firstText, all.end());
    // The texts must exist and must not come first, because the checks below step back from the
    // first text to the last of the lines.
    ASSERT_NE(firstText, all.begin());
    EXPECT_THAT(std::vector(firstText, all.end()), Each(Field(&TEntityRec::kind, EntityKind::Text)));
    EXPECT_GE(all.end() - firstText, 4);  // the value, the stroke and the two figures
    EXPECT_TRUE(DbIsGroupEnd(*drawing, (firstText - 1)->addr));
    EXPECT_TRUE(DbIsGroupEnd(*drawing, all.back().addr));
}

// While the line is being placed, the preview turns the cursor's direction to that of the
// dimension line, and the pick has to restore it. Otherwise the next typed distance would run in a
// direction that the user never chose.
TEST_F(LinearDimension, TheLinePreviewTurnsTheTypedDirectionAndLeavesItAsItWas) {
    Vars().input.style = InputStyle::DirectionDistance;
    Press(Key::F1);
    Pick({100, 100});
    Pick({400, 400});
    const double before = Cursor().direction;
    ASSERT_EQ(Rubber().Mode(), DimLineDrag);
    // Draws the preview by hand, as no cursor moves in a test.
    Rubber().drag->Draw({100, 500});
    EXPECT_NEAR(Cursor().direction, 0, 1e-12);  // along the horizontal line
    Pick({100, 500});
    EXPECT_EQ(Cursor().direction, before);
    // Had the direction been 0 from the start, the checks above would pass even if nothing were
    // turned or restored.
    EXPECT_NE(before, 0);
}

// With the layer locked beforehand, the picks still run through to the line's place, and the
// dimension is then refused with a message instead of being stored.
TEST_F(LinearDimension, LockedLayersRefuseTheDimension) {
    TLayerRec layer = CurrentLayerRec();
    layer.lock = LayerLock::Locked;
    lyr_put(layer);
    Press(Key::F1);
    Dimension({100, 100}, {700, 100}, {100, 300});
    EXPECT_THAT(OfKind(EntityKind::Dimension), IsEmpty());
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::LayerLocked));
}

TEST_F(LinearDimension, CirclesGiveTheirDiameterInTheDirectionOfMeasurement) {
    AddCircle({500, 400}, 100);
    Press(Key::F2);
    Press(Key::F6);
    // One click on the rim gives both measured points, and the next pick already places the line.
    // The click is at the circle's right, but measuring vertically takes the diameter through the
    // centre, so both points have x = 500 and lie 2 * 100 = 200 apart.
    Pick({600, 400});
    Pick({800, 400});
    const auto dims = OfKind(EntityKind::Dimension);
    ASSERT_THAT(dims, SizeIs(1));
    EXPECT_NEAR(dims[0].dim.dmdis, 200, 1e-9);
    EXPECT_NEAR(dims[0].dim.pt1.x, 500, 1e-9);
    EXPECT_NEAR(dims[0].dim.pt2.x, 500, 1e-9);
}

TEST_F(LinearDimension, FencesDimensionEveryLineTheyCross) {
    // Two lines share x = 250. They must count as one point, or the chain would hold a dimension
    // of length 0 between them.
    for (const double x : {100.0, 250.0, 250.0}) AddLine({x, 0}, {x, 300});
    AddLine({600, 0, 0}, {600, 300, 96});  // a plan line with a height, as new lines are drawn
    Vars().dims.automatic.run = DimensionRun::Chain;
    Press(Key::F1);
    Press(Key::F7);
    // A fence takes three picks: its start, its end, and the place of the dimension line.
    Pick({50, 150});
    Pick({700, 150});
    Pick({50, 400});
    Press(Key::ShiftF10);

    std::vector<double> lengths;
    for (const TEntityRec& d : OfKind(EntityKind::Dimension)) lengths.push_back(d.dim.dmdis);
    // 250 - 100 = 150 and 600 - 250 = 350. The last line rises from 0 to 96 and is 48 high where
    // the fence meets it, which neither hides the crossing nor adds to the length.
    EXPECT_THAT(lengths, ElementsAre(DoubleNear(150, 1e-9), DoubleNear(350, 1e-9)));
}

// Three lines leave two gaps, so the command stops twice for a text, in the order of the gaps
// along the fence. After the last answer it asks for the start of another fence.
TEST_F(LinearDimension, LooseFenceDimensionsAskForEachText) {
    for (const double x : {100.0, 400.0, 900.0}) AddLine({x, 0}, {x, 300});
    Press(Key::F5);
    Press(Key::F7);
    Pick({50, 150});
    Pick({950, 150});
    Pick({50, 400});
    Enter("Hall");
    Enter("Kitchen");
    std::vector<std::string> texts;
    for (const TEntityRec& text : OfKind(EntityKind::Text)) texts.push_back(text.text.content.string.str());
    EXPECT_THAT(texts, ElementsAre("Hall", "Kitchen"));
    EXPECT_THAT(OfKind(EntityKind::Dimension), IsEmpty());
    EXPECT_EQ(GetMsgLineText(), GetMsgText(msg::ClickFenceStart));
}

// From the marker at 100, a baseline run gives 400 - 100 = 300 and 900 - 100 = 800, with the
// second line one increment beyond the first.
TEST_F(LinearDimension, FencesTakeMarkersUnlessTheyAreIgnored) {
    for (const double x : {100.0, 400.0, 900.0}) {
        TEntityRec marker = InitEntity(EntityKind::Marker);
        marker.marker.position = {x, 150};
        ASSERT_TRUE(ent_add(marker));
    }
    Vars().dims.automatic.run = DimensionRun::Baseline;
    Press(Key::F7);
    Pick({50, 150});
    Pick({950, 150});
    Pick({50, 400});
    std::vector<double> lengths;
    for (const TEntityRec& d : OfKind(EntityKind::Dimension)) lengths.push_back(d.dim.dmdis);
    EXPECT_THAT(lengths, ElementsAre(DoubleNear(300, 1e-9), DoubleNear(800, 1e-9)));
    const auto dims = OfKind(EntityKind::Dimension);
    EXPECT_NEAR(dims[1].dim.pt3.y - dims[0].dim.pt3.y, Vars().dims.lines.increment, 1e-9);  // stacked

    Vars().dims.automatic.ignoreMarkers = true;
    // The same fence over the same markers now finds no points. All three picks are taken before
    // it is refused, and the command is then ready for a new fence; the count of 2 is that of the
    // first one.
    Pick({50, 150});
    Pick({950, 150});
    Pick({50, 400});
    EXPECT_THAT(OfKind(EntityKind::Dimension), SizeIs(2));  // no points, no dimension
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::NothingAlongFence));
    EXPECT_EQ(GetMsgLineText(), GetMsgText(msg::ClickFenceStart));
}

TEST_F(LinearDimension, FencesSayWhyTheirPointsGiveNoDimension) {
    for (const double x : {100.0, 110.0}) AddLine({x, 0}, {x, 300});
    Press(Key::F7);
    Pick({50, 150});
    Pick({950, 150});  // along the fence past both lines, which lie 10 apart
    // Set between the second and third picks, and it still counts: the points are weighed against
    // the least distance only when the line is placed. They lie 10 apart, which is less than 20,
    // and the message differs from that for a fence that meets nothing.
    Vars().dims.automatic.minDistance = 20;
    Pick({50, 400});
    EXPECT_THAT(OfKind(EntityKind::Dimension), IsEmpty());
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::FencePointsTooClose));

    // Without a least distance the same two lines give their one dimension of 10.
    Vars().dims.automatic.minDistance = 0;
    Pick({50, 150});
    Pick({950, 150});
    Pick({50, 400});
    EXPECT_THAT(OfKind(EntityKind::Dimension), SizeIs(1));
}

TEST_F(LinearDimension, ExplodesDimensionsIntoTheirLinesAndTexts) {
    Press(Key::F1);
    Dimension({100, 100}, {700, 100}, {100, 300});
    Press(Key::ShiftF7);
    Press(Key::F3);  // an area, which takes only what lies wholly within it
    // The box has to hold the whole dimension, here from x = 100 to 700 and up to its line at y =
    // 300.
    Pick({5, 5});
    Pick({1000, 700});
    EXPECT_THAT(OfKind(EntityKind::Dimension), IsEmpty());
    EXPECT_THAT(OfKind(EntityKind::Line), SizeIs(Ge(3U)));
    ASSERT_THAT(OfKind(EntityKind::Text), SizeIs(1));
    // The loose text has to read as the dimension did, the length of 600 in the drawing's current
    // units.
    EXPECT_EQ(OfKind(EntityKind::Text)[0].text.content.string, cvdisst(600, Vars().units.distance));
    EXPECT_THAT(GetErrLineText(), HasSubstr(GetMsgText(msg::DimensionsExploded)));
}

TEST_F(LinearDimension, OwnUnitsClampTheirDecimalsAndEndWithTheCommand) {
    Press(Key::F8);
    Press(Key::F7);  // metres
    Press(Key::ShiftF5);
    // The number of decimals is held between 0 and 12: 20 becomes 12 and -3 becomes 0, without a
    // refusal or a second prompt.
    Enter("20");
    EXPECT_EQ(Vars().dims.ownUnits.decimalPlaces, 12);
    Press(Key::ShiftF5);
    Enter("-3");
    EXPECT_EQ(Vars().dims.ownUnits.decimalPlaces, 0);
    for (const bool fixed : {false, true}) {  // the count is shown, or that they are free, and the coordinates anew
        // Emptied before each press, so that a distance found afterwards must have been written by
        // that press.
        ClearCoordFields();
        Press(Key::ShiftF4);
        EXPECT_EQ(Vars().dims.ownUnits.fixedDecimals, fixed);
        EXPECT_THAT(ShownCoordinates().Get().distance, Not(IsEmpty()));
    }
    Press(Key::ShiftF10);
    Dimension({100, 100}, {700, 100}, {100, 300});
    EXPECT_EQ(OfKind(EntityKind::Dimension).at(0).dim.dmunits, 103);

    // Leaving the command clears its own units, so that starting again falls back on none of them.
    Press(Key::ShiftF10);
    Press(Key::F1);
    EXPECT_EQ(Vars().dims.ownUnits.unitSystem, 0);
}

TEST_F(LinearDimension, TextsThatFitAreNotPlacedByHand) {
    Vars().units.distance.unitSystem = UnitSystem::Millimetres;
    Press(Key::F1);
    // 1920 / 32 = 60 inches, and 60 * 25.4 = 1524. The text fits, so the command goes straight on
    // to the next first point.
    Dimension({0, 100}, {1920, 100}, {0, 300});  // 1524 mm, a text of four digits
    EXPECT_EQ(GetMsgLineText(), GetMsgText(msg::ClickFirstDimPoint));
    // Only 100 units, about 79 mm, is too short for its text, so the command stops and says that
    // there is no room.
    Dimension({0, 100}, {100, 100}, {0, 300});
    EXPECT_EQ(GetMsgLineText(), GetMsgText(msg::NoRoomForText));
}

TEST_F(LinearDimension, TextsArePlacedByHandWhenTheSettingsSaySo) {
    Vars().dims.text.placeAutomatically = false;
    // This is the general text angle, not one of the dimension settings, and the command must
    // neither change it nor leave it changed.
    Vars().text.angle = 0.5;  // which the stored dimension leaves alone
    Press(Key::F1);
    Dimension({100, 100}, {700, 100}, {100, 300});
    EXPECT_EQ(GetMsgLineText(), GetMsgText(msg::ClickDimTextPlace));
    // The pick becomes the text's point, and the record is marked as placed by hand.
    Pick({400, 500});
    const auto dims = OfKind(EntityKind::Dimension);
    ASSERT_THAT(dims, SizeIs(1));
    EXPECT_TRUE(dims[0].dim.dmtxtfix);
    EXPECT_NEAR(dims[0].dim.txtpt.x, 400, 1e-9);
    EXPECT_EQ(Vars().text.angle, 0.5);
}

TEST_F(LinearDimension, ALooseTextOnALeaderIsWrittenOnceAtItsEnd) {
    Vars().dims.text.placeAutomatically = false;
    Press(Key::F1);
    Press(Key::F5);
    Dimension({100, 100}, {700, 100}, {100, 300});
    Enter("Hall");
    EXPECT_EQ(GetMsgLineText(), GetMsgText(msg::ClickDimTextPlace));
    // At the prompt for the text's place, F3 begins a leader instead. Its two points are enough
    // for the leader to write the text itself.
    Press(Key::F3);
    Pick({400, 300});
    Pick({600, 500});
    Press(Key::ShiftF10);

    const auto texts = OfKind(EntityKind::Text);
    // Both the leader and the dimension could write this text, so a count of one shows that the
    // dimension leaves it to the leader. It starts beyond the leader's last point at x = 600.
    ASSERT_THAT(texts, SizeIs(1));
    EXPECT_EQ(texts[0].text.content.string, "Hall");
    EXPECT_GT(texts[0].text.position.x, 600);
    EXPECT_EQ(GetMsgLineText(), GetMsgText(msg::ClickFirstDimPoint));
}

// The overall dimension changes the first offset while it is being placed. Starting anew in the
// middle of that must not leave the changed offset in the user's settings.
TEST_F(LinearDimension, AnAbortPutsBackTheOffsets) {
    const double offset = Vars().dims.lines.firstOffset;
    Press(Key::F1);
    Dimension({100, 100}, {300, 100}, {100, 300});
    Press(Key::F10);
    Pick({450, 100});
    Press(Key::ShiftF10);
    Press(Key::ShiftF1);
    // Shows that there is something to put back; without it the last check could pass for nothing.
    EXPECT_NE(Vars().dims.lines.firstOffset, offset);
    Start();  // as an abort does
    EXPECT_EQ(Vars().dims.lines.firstOffset, offset);
}

// A text that has no room, left where the dimension puts it, stands as it would after a stretch to that length: turned
// along the extension lines below the room it needs, level on the line above it.
TEST_F(LinearDimension, ADimensionStretchedToALengthLaysOutItsTextAsOneDrawnAtThatLength) {
    Press(Key::F1);
    // The lengths lie on both sides of the limits: at 100 the text is turned, at 120 it is level,
    // and at 600 there is ample room.
    for (const auto& [length, textAngle] : {std::pair{100.0, HalfPi}, {120.0, 0.0}, {600.0, 0.0}}) {
        Dimension({0, 100}, {length, 100}, {0, 300});
        // Leaving the prompt accepts the place that the dimension itself gives the text. A text
        // that fits brings no such prompt, and an exit there would end the command.
        if (GetMsgLineText() == GetMsgText(msg::NoRoomForText)) Press(Key::ShiftF10);
        const TEntityRec drawn = OfKind(EntityKind::Dimension).back();
        EXPECT_NEAR(drawn.dim.dmtang, textAngle, 1e-9) << length;
        // Drawn 2000 long and 5000 to the right, so its text has room at first and the layout has
        // to be worked out anew by the stretch.
        Dimension({5000, 100}, {7000, 100}, {5000, 300});
        TEntityRec stretched = OfKind(EntityKind::Dimension).back();
        // The box holds the second measured point at (7000, 100) but not the first, nor the line
        // at y = 300. Moving it by length - 2000 gives the wanted length: for 100 that is -1900,
        // from 7000 to 5100.
        ASSERT_TRUE(StretchEntity(stretched, StretchArea::InBox({6900, 0}, {7100, 200}), {length - 2000, 0}));
        EXPECT_EQ(stretched.dim.dmtxtfix, drawn.dim.dmtxtfix) << length;
        EXPECT_NEAR(stretched.dim.dmtang, drawn.dim.dmtang, 1e-9) << length;
        // The second dimension starts at x = 5000 and the first at 0, so that shift is taken off
        // before the two are compared.
        EXPECT_NEAR(stretched.dim.txtpt.x - 5000, drawn.dim.txtpt.x, 1e-6) << length;
        EXPECT_NEAR(stretched.dim.txtpt.y, drawn.dim.txtpt.y, 1e-6) << length;
    }
}

}  // namespace
}  // namespace zk::test
