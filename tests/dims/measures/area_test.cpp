// The areas command: sums with their signs by table, and outlines drawn and clicked through its keys.
#include "dims/measures/area.h"

#include <numbers>

#include "arch/register.h"
#include "base/text/label_files.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "dims/measures/messages.h"
#include "dims/register.h"
#include "engine/machine/state_id.h"
#include "engine/polyline/vertex_list.h"
#include "engine/prompts/ask_key.h"
#include "engine/support/command_test.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/polylines/vertices.h"
#include "support/fresh_profile.h"
#include "text/messages.h"
#include "text/register.h"

namespace zk::test {
namespace {

using namespace testing;

// Four ways of adding the same second outline to the same first one. A sign of None on both sums
// replaces every total; a sign on just one of them sums that one and leaves the other at its
// earlier value.
TEST(AreaTotals, ReplaceAddOrSubtractByTheirSigns) {
    const OutlineMeasure big{.perimeter = 40, .area = 100, .volume = 1000, .moments = AreaMoments{100, {500, 500}}};
    // The area is negative on purpose: its size counts, not its sign. Added to 100 it gives 125,
    // and subtracted it gives 75.
    const OutlineMeasure small{.perimeter = 10, .area = -25, .volume = 250, .moments = AreaMoments{25, {25, 25}}};
    struct Case {
        SumSign perimeter, area;
        double perimeterSum, areaSum, volumeSum;
        Point centroid;
    };
    // The centroid is the summed moment over the summed moment area: (500 + 25) / (100 + 25) = 4.2
    // when added, (500 - 25) / (100 - 25) when subtracted. In the last case it is that of the
    // second outline, 25 / 25 = 1, although the area stays at 100.
    const Case cases[] = {
        {SumSign::None, SumSign::None, 10, 25, 250, {1, 1}},  // each outline replaces the last
        {SumSign::Add, SumSign::Add, 50, 125, 1250, {4.2, 4.2}},
        {SumSign::Add, SumSign::Subtract, 50, 75, 750, {475.0 / 75, 475.0 / 75}},
        {SumSign::Subtract, SumSign::None, 30, 100, 1000, {1, 1}},  // only the perimeter is summed
    };
    for (const Case& c : cases) {
        // Fresh totals for each case, so that no sum carries over from the case before.
        AreaTotals totals;
        totals.Add(big, SumSign::None, SumSign::None);
        totals.Add(small, c.perimeter, c.area);
        EXPECT_NEAR(totals.perimeter, c.perimeterSum, 1e-9) << static_cast<int>(c.perimeter);
        EXPECT_NEAR(totals.area, c.areaSum, 1e-9) << static_cast<int>(c.area);
        EXPECT_NEAR(totals.volume, c.volumeSum, 1e-9);
        // The moments are equal in x and y, so comparing x is enough for these figures.
        EXPECT_NEAR(totals.centroid.Centroid().x, c.centroid.x, 1e-9);
    }

    AreaTotals fresh;  // the first outline is always added, whatever the sign
    fresh.Add(small, SumSign::Subtract, SumSign::Subtract);
    EXPECT_EQ(fresh.area, 25);
    fresh.Add(big, SumSign::Subtract, SumSign::Subtract);
    // The first outline went in as +10, so taking 40 off leaves 10 - 40 = -30. The perimeter is
    // not cut off at zero.
    EXPECT_EQ(fresh.perimeter, -30);  // shown with a "-"
}

// Starts the areas command from a menu key and works it by presses and picks. FreshProfile is the
// first base, so it is constructed before CommandTest and before the settings below are written.
class Areas : FreshProfile, public CommandTest {
protected:
    Areas() {
        RegisterText();
        RegisterArch();
        RegisterDims();
        // EXPECT rather than ASSERT, since ASSERT returns from the function and cannot be used in
        // a constructor.
        EXPECT_TRUE(CheckDefaultFont());
        Vars().input.ortho = false;
        // Fixed decimals make the expected texts exact, such as "100.000". Fields not named here
        // go back to their defaults.
        Vars().areas = {.unitSystem = UnitSystem::DecimalInches, .fixedDecimals = true, .decimalPlaces = 3};
        Vars().units.distance.unitSystem = UnitSystem::DecimalInches;
        Run([] { return AskKey(Menu().Start(Key::F7, lbl::Areas, StateId::Area)); });
        // The first press starts the command; from here on F7 has the meaning that the command's
        // own menu gives it.
        Press(Key::F7);
    }

    void AddCircle(Point centre, double radius) {
        TEntityRec circle = InitEntity(EntityKind::Circle);
        // Lengths are in drawing units, 32 to the inch: a radius of 320 is 10 inches.
        circle.arc = {centre, radius, 0, TwoPi};
        ASSERT_TRUE(ent_add(circle));
    }

    // Keeps the order of AllEntities, which lets a test take the last entry as the newest entity.
    std::vector<TEntityRec> Kind(EntityKind kind) const {
        std::vector<TEntityRec> found;
        for (const TEntityRec& ent : AllEntities()) {
            if (ent.kind == kind) found.push_back(ent);
        }
        return found;
    }
};

TEST_F(Areas, SubtractsASecondCircleFromTheFirst) {
    AddCircle({600, 400}, 320);  // 10 inches
    AddCircle({130, 150}, 160);
    Press(Key::F9);  // click entities
    // The picks lie on the circles themselves: 600 + 320 = 920 here, and 130 + 160 = 290 for the
    // second one.
    Pick({920, 400});
    EXPECT_THAT(GetErrLineText(), StartsWith(GetMsgText(msg::NetAreaValue) + "314.159"));
    Press(Key::ShiftF6);
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::AreaSumSet) + GetMsgText(msg::SubtractedFromSum));
    Pick({290, 150});
    // The first circle has 100 pi = 314.159 square inches and the second 25 pi = 78.540, which
    // leaves 235.619. The perimeter has no sign set, so it stays at 20 pi = 62.832 from the first
    // circle.
    EXPECT_THAT(GetErrLineText(), StartsWith(GetMsgText(msg::NetAreaValue) + "235.619"));
    EXPECT_THAT(GetErrLineText(), HasSubstr(GetMsgText(msg::PerimeterValue) + "62.832"));  // not summed

    Press(Key::ShiftF6);  // the same sign again switches the sum off
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::AreaSumCleared) + GetMsgText(msg::SubtractedFromSum));
    EXPECT_EQ(Vars().areas.areaSum, SumSign::None);
}

TEST_F(Areas, RefusesAClickBesideAnyOutlineAndAnOpenPolylineAndMeasuresAClosedOne) {
    // Stores a square of 10 by 10 inches with its lower side at y. An ASSERT in here leaves only
    // the lambda, not the test that calls it.
    const auto add = [](bool closed, double y) {
        const std::optional<ChainEnds> chain = StoreVertices({{{0, y}}, {{320, y}}, {{320, y + 320}}, {{0, y + 320}}});
        ASSERT_TRUE(chain);
        TEntityRec ent = InitEntity(EntityKind::Polyline);
        ent.polyline.vertices = *chain;
        ent.polyline.closed = closed;
        ent.polyline.baseZ = 0;
        // One inch high, so that the volume in cubic inches has the same figure as the area: 100 x
        // 1 = 100.
        ent.polyline.heightZ = 32;
        ASSERT_TRUE(ent_add(ent));
    };
    // The open square covers y from 0 to 320 and the closed one from 400 to 720, so a pick on a
    // lower side can only mean one of them.
    add(false, 0);
    add(true, 400);
    Press(Key::F9);
    Pick({2000, 2000});
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::NoOutlineThere));
    Pick({160, 0});
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::OutlineNotClosed));
    Pick({160, 400});
    // The whole line is compared, so the spaces between the values and the unit marks count as
    // well.
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::NetAreaValue) + "100.000 in\xB2   " + GetMsgText(msg::PerimeterValue) +
                                    "40.000\"   " + GetMsgText(msg::VolumeValue) + "100.000 in\xB3");
}

TEST_F(Areas, DrawsAnOutlineAndMarksItsCornersAndCentroid) {
    // Must be switched on before the first corner is picked, for all four corners to get a marker.
    Press(Key::ShiftF2);
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::MarkVerticesOn));
    for (Point p : {Point{0, 0}, Point{320, 0}, Point{320, 320}, Point{0, 320}}) Pick(p);
    // Only three sides have been drawn by now. Closing adds the fourth, which brings the perimeter
    // to 4 x 10 = 40 inches.
    Press(Key::ShiftF10);  // close the outline
    EXPECT_THAT(GetErrLineText(), StartsWith(GetMsgText(msg::NetAreaValue) + "100.000"));
    EXPECT_THAT(GetErrLineText(), HasSubstr(GetMsgText(msg::PerimeterValue) + "40"));
    EXPECT_THAT(Kind(EntityKind::Marker), SizeIs(4));
    EXPECT_THAT(Kind(EntityKind::Polyline), IsEmpty());  // the outline itself is not kept

    Press(Key::F7);  // centroid
    Press(Key::F2);  // mark it
    const std::vector<TEntityRec> markers = Kind(EntityKind::Marker);
    ASSERT_THAT(markers, SizeIs(5));
    // The middle of a square from 0 to 320 is 160 in both directions. It is the fifth marker,
    // after those of the four corners.
    EXPECT_NEAR(markers.back().marker.position.x, 160, 1e-6);
    EXPECT_NEAR(markers.back().marker.position.y, 160, 1e-6);
    // Leaves the centroid keys, so that the next F6 is the one of the areas menu.
    Press(Key::ShiftF10);

    Press(Key::F6);  // place
    EXPECT_EQ(GetMsgLineText(), GetMsgText(msg::ChooseTotalToPlace));
    Press(Key::F1);  // the area
    EXPECT_EQ(GetMsgLineText(), GetMsgText(msg::PickTextStart));
    Pick({100, 500});
    const std::vector<TEntityRec> texts = Kind(EntityKind::Text);
    ASSERT_THAT(texts, SizeIs(1));
    EXPECT_THAT(texts[0].text.content.string.str(), StartsWith(GetMsgText(msg::NetAreaValue) + "100.000"));
}

// Placing a total interrupts the request for the next rectangle. While it does, F1 must mean the
// area to place and not rectangles, and the pick must set the text and not a corner.
TEST_F(Areas, GivesItsOwnKeysBackAfterARectangle) {
    Press(Key::F1);  // rectangles
    Pick({0, 0});
    Pick({320, 160});
    // The two picks are opposite corners, 320 by 160 units: 10 x 5 = 50 square inches.
    EXPECT_THAT(GetErrLineText(), StartsWith(GetMsgText(msg::NetAreaValue) + "50.000"));
    Press(Key::F6);  // place, asked while the next rectangle's first corner is
    EXPECT_EQ(ShownLabels().Key(1).caption, LblGetText(lbl::PlaceTotalArea));
    Press(Key::F1);
    Pick({100, 500});
    ASSERT_THAT(Kind(EntityKind::Text), SizeIs(1));
    EXPECT_THAT(Kind(EntityKind::Text)[0].text.content.string.str(),
                StartsWith(GetMsgText(msg::NetAreaValue) + "50.000"));
}

TEST_F(Areas, KeepsTheDecimalsBetweenNoneAndTwelve) {
    Press(Key::F8);
    // Figures outside the range are brought to its nearer end instead of being refused: 15 becomes
    // 12 and -3 becomes 0, while 4 is kept.
    for (const auto& [typed, stored] : {std::pair{"15", 12}, std::pair{"-3", 0}, std::pair{"4", 4}}) {
        Press(Key::ShiftF4);
        Enter(typed);
        EXPECT_EQ(Vars().areas.decimalPlaces, stored) << typed;
    }
    Press(Key::F7);  // metres
    Press(Key::ShiftF10);
    // Set by hand so that the check below starts from a known value; the key must then leave it
    // alone.
    Vars().areas.acres = false;
    Press(Key::ShiftF1);  // no acres in a metric system
    EXPECT_FALSE(Vars().areas.acres);
}

}  // namespace
}  // namespace zk::test
