/*
 * Drives the Divide and Intersect commands with keys, typed values and clicks, then reads back the
 * marker entities they leave in the drawing. The fixture sets decimal inches, so a typed spacing
 * has a known unit. A test begins a command, sets its options with function keys, picks points or
 * entities, and compares Markers() with points worked out by hand. Markers pile up within a test,
 * so later checks count the earlier ones too.
 */
#include <numbers>

#include "base/text/lines.h"
#include "edit2d/edit_test.h"
#include "edit2d/geometry/messages.h"
#include "engine/machine/state_id.h"
#include "engine/values/messages.h"
#include "kernel/support/sketch.h"

namespace zk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;

// Compares the pairs that Pointwise hands over by their distance, since divided points are
// computed and need not match to the last bit.
MATCHER(NearlyEqual, "") { return vec_len(std::get<0>(arg) - std::get<1>(arg)) < 1e-9; }

class Geometry : public EditTest {
protected:
    Geometry() { Vars().units.distance.unitSystem = UnitSystem::DecimalInches; }

    std::vector<Point> Markers() const {
        std::vector<Point> markers;
        for (const TEntityRec& ent : AllEntities()) {
            if (ent.kind == EntityKind::Marker) markers.push_back(ent.marker.position);
        }
        return markers;
    }

    // Needs the Divide command to be running, as F1 is pressed there to ask for the count.
    void Parts(int count) {
        Press(Key::F1);
        Enter(std::to_string(count));
    }
};

TEST_F(Geometry, DivideMarksTheInnerPointsOrTheEndsAtAFixedSpacing) {
    Begin(StateId::Divide);
    Parts(1);
    Picks({{100, 100}, {200, 100}});
    // One part has no inner points, so nothing is marked.
    EXPECT_THAT(Markers(), IsEmpty());

    Parts(0);
    // Zero is not taken: the count stays at the 1 entered before.
    EXPECT_EQ(Vars().geometry.divisions, 1);
    Parts(4);
    Picks({{100, 100}, {200, 300}});
    // The step is (100, 200) / 4 = (25, 50), which gives three inner points and leaves both ends
    // unmarked.
    EXPECT_THAT(Markers(), Pointwise(NearlyEqual(), {Point{125, 150}, Point{150, 200}, Point{175, 250}}));

    Parts(3);
    Press(Key::F4);
    Enter("2");  // inches
    // Two inches are 64 drawing units. With a fixed spacing three parts give four markers, since
    // both ends are marked, and the rest of the 1000 units stays bare.
    Picks({{0, 500}, {1000, 500}});
    const std::vector<Point> all = Markers();
    // Skips the three markers left by the division into four.
    EXPECT_THAT(std::vector(all.begin() + 3, all.end()),
                Pointwise(NearlyEqual(), {Point{0, 500}, Point{64, 500}, Point{128, 500}, Point{192, 500}}));
}

TEST_F(Geometry, DivideFollowsCirclesFromTheClickAndArcsToBothEnds) {
    TEntityRec circle = InitEntity(EntityKind::Circle);
    circle.arc.centre = {300, 300};
    circle.arc.radius = 100;
    ent_add(circle);
    TEntityRec arc = InitEntity(EntityKind::Arc);
    arc.arc.centre = {700, 300};
    arc.arc.radius = 100;
    arc.arc.startAngle = 0;
    arc.arc.endAngle = std::numbers::pi;
    ent_add(arc);

    Begin(StateId::Divide);
    Parts(4);
    Press(Key::F3);
    Pick({300, 400});
    // A full circle has no ends, so four parts give four markers, a quarter turn apart and
    // anticlockwise from the click at the top.
    EXPECT_THAT(Markers(),
                Pointwise(NearlyEqual(), {Point{300, 400}, Point{200, 300}, Point{300, 200}, Point{400, 300}}));
    Pick({700, 400});
    // Four parts of the half circle have five division points with both ends, added to the four on
    // the circle.
    EXPECT_EQ(Markers().size(), 9u);
}

TEST_F(Geometry, TheGoldenSectionOfALineIsMeasuredFromTheEndNearerTheClick) {
    Line({100, 100});  // to (120, 100)
    Begin(StateId::Divide);
    Press(Key::F6);
    Press(Key::F3);
    Pick({119, 100});
    // The click at x = 119 is nearer to the end at 120, so the mark falls at about 107.64.
    // Measured from the other end it would be 112.36.
    EXPECT_THAT(Markers(), Pointwise(NearlyEqual(), {Point{120 - 20 * 0.6180339887498949, 100}}));
}

// The reason stays on the error line while the command asks for the next entity.
TEST_F(Geometry, AnArcHasNoGoldenSectionAndTheUserIsTold) {
    TEntityRec circle = InitEntity(EntityKind::Circle);
    circle.arc.centre = {300, 300};
    circle.arc.radius = 100;
    ent_add(circle);
    Begin(StateId::Divide);
    Press(Key::F6);
    Press(Key::F3);
    Pick({300, 400});
    EXPECT_EQ(GetErrLineText(), "An arc or circle has no golden section. Switch it off to divide it.");
    EXPECT_THAT(Markers(), testing::IsEmpty());
}

TEST_F(Geometry, IntersectMarksWhereTheExtensionsCross) {
    TEntityRec across = InitEntity(EntityKind::Line);
    across.line = {{100, 100}, {200, 100}};
    ent_add(across);
    TEntityRec up = InitEntity(EntityKind::Line);
    up.line = {{300, 200}, {300, 300}};
    ent_add(up);
    Begin(StateId::Intersect);
    Picks({{150, 100}, {300, 250}});
    // The crossing lies on neither line: the first stops at x = 200 and the second starts at y =
    // 200.
    EXPECT_THAT(Markers(), ElementsAre(Point{300, 100}));
}

}  // namespace
}  // namespace zk::test
