/*
 * Works the mirror, rotate and enlarge commands on shapes that can be checked by hand, and the
 * calculation that finds an ellipse's axes. A command gets its line or centre by picks and then
 * its entities by area; the centre and the settings stay in force for further selections. A kind
 * that a transformation cannot keep is either left out of the change and of the count, or becomes
 * another kind, as a stretched circle does.
 */
#include <numbers>

#include "base/text/lines.h"
#include "base/text/messages.h"
#include "engine/machine/state_id.h"
#include "kernel/model/objects/kind_names.h"
#include "model3d/edit/messages.h"
#include "model3d/edit/plain_enlarge.h"
#include "model3d/edit3d_test.h"

namespace zk::test {
namespace {

using std::numbers::pi;
using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::UnorderedElementsAre;

constexpr double Near = 1e-9;

class Edits3d : public Edit3dTest {
protected:
    TEntityRec Circle(Point centre, double radius, EntityKind kind = EntityKind::Circle) {
        TEntityRec circle = InitEntity(kind);
        circle.arc.centre = centre;
        circle.arc.radius = radius;
        if (kind == EntityKind::Arc) circle.arc.endAngle = pi / 2;
        EXPECT_TRUE(ent_add(circle));
        return circle;
    }

    // The reference points into entities_, which the next call fills anew, so it must be used
    // before calling again.
    const TEntityRec& Only(EntityKind kind) {
        for (const TEntityRec& ent : entities_ = AllEntities()) {
            if (ent.kind == kind) return ent;
        }
        ADD_FAILURE() << "none of that kind";
        return entities_.front();
    }

    std::vector<TEntityRec> entities_;
};

TEST_F(Edits3d, MirrorReflectsOnlyWhatAMatrixKeepsWholeAndOffersItsLineAgain) {
    Square({100, 100});
    Line({300, 100});
    Begin(StateId::Mirror3d);
    Pick({0, 200});
    Pick({10, 200});
    // Reflected in y = 200, the square's corner at (100, 100) goes to (100, 300). The plain line
    // stays where it is and is not counted.
    SelectAll();
    EXPECT_THAT(Only(EntityKind::Polygon).polygon.Vertices(), Contains(IsPoint({100, 300})));
    EXPECT_THAT(Only(EntityKind::Line).line.from, IsPoint({300, 100}));
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::Mirrored3dOne) + GetEntTypeName(Only(EntityKind::Polygon)));

    Press(Key::ShiftF10);
    Press(Key::ShiftF10);
    Begin(StateId::Mirror3d);
    LookFromTheFront();  // the stored matrix is used as it is, in any view
    Press("Last Line");
    // A second reflection in the same line brings the corner back to its start.
    SelectAll();
    EXPECT_THAT(Only(EntityKind::Polygon).polygon.Vertices(), Contains(IsPoint({100, 100})));
}

TEST_F(Edits3d, RotateTurnsPlainCirclesOnlyAboutZAndAsThePolygonsAlsoWhenAnglesRunClockwise) {
    Square({200, 100});
    Circle({300, 100}, 10);
    Vars().units.angle.clockwise = true;
    // Both x and z have an angle, but a run turns about the chosen axis only. About x the circle
    // would leave its plane, so it stays while the square turns.
    Vars().edit3d.rotateAngles = {pi / 2, 0, pi / 2};
    Vars().edit3d.rotateAxis = 0;
    Begin(StateId::Rotate3d);
    Pick({100, 100});
    SelectAll();
    EXPECT_THAT(Only(EntityKind::Circle).arc.centre, IsPoint({300, 100}));
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::Rotated3dOne) + GetEntTypeName(Only(EntityKind::Polygon)));

    Press(Key::ShiftF4);  // about z
    SelectAll();
    // Clockwise by a quarter turn about (100, 100): +x goes to -y.
    EXPECT_THAT(Only(EntityKind::Circle).arc.centre, IsPoint({100, -100}));
    EXPECT_EQ(GetErrLineText(), "2 entities" + GetMsg(msg::Rotated3dMany));
}

TEST_F(Edits3d, EnlargeStretchesACircleIntoAnEllipseAndAFactorOfOneChangesNothing) {
    Circle({100, 100}, 10);
    Circle({300, 100}, 10, EntityKind::Arc);
    Vars().edit3d.enlargeFactors = {2, 1, 1};
    Begin(StateId::Enlarge3d);
    Pick({0, 0});
    SelectAll();
    std::vector<EllipsePart> ellipses;
    for (const TEntityRec& ent : AllEntities()) ellipses.push_back(ent.ellipse);
    ASSERT_EQ(AllEntities()[0].kind, EntityKind::Ellipse);
    const EllipsePart full = ellipses[0];
    EXPECT_THAT(full.centre, IsPoint({200, 100}));
    // Doubling x makes the radii 20 along x and 10 along y. The first axis is the one along y
    // here, so the radii read 10, then 20, with a rotation of a quarter turn.
    EXPECT_NEAR(full.rotation, pi / 2, Near);
    EXPECT_NEAR(full.radii.x, 10, Near);
    EXPECT_NEAR(full.radii.y, 20, Near);
    EXPECT_EQ(full.startAngle, 0);
    EXPECT_EQ(full.endAngle, 2 * pi);
    // The arc from (310, 100) to (300, 110) runs from (620, 100) to (600, 110): a quarter, from the second axis.
    EXPECT_NEAR(ellipses[1].startAngle, 3 * pi / 2, Near);
    // Counted from the first axis, +x lies at 3 pi / 2 and +y at a full turn; the end is 2 pi and
    // not 0, so it stays above the start.
    EXPECT_NEAR(ellipses[1].endAngle, 2 * pi, Near);

    Press(Key::ShiftF5);  // 1, 1, 1
    // The same ellipse can be written with its radii swapped and its rotation a quarter turn off.
    // A factor of one has to find the same form again, or the arc's angles would change too.
    SelectAll();
    for (std::size_t n = 0; n < ellipses.size(); ++n) {
        const EllipsePart after = AllEntities()[n].ellipse;
        EXPECT_THAT(after.centre, IsPoint(ellipses[n].centre));
        EXPECT_NEAR(after.rotation, ellipses[n].rotation, Near);
        EXPECT_THAT(after.radii, IsPoint(ellipses[n].radii));
        EXPECT_NEAR(after.startAngle, ellipses[n].startAngle, Near);
        EXPECT_NEAR(after.endAngle, ellipses[n].endAngle, Near);
    }
}

TEST_F(Edits3d, EnlargeRefusesAFactorOfNothing) {
    Begin(StateId::Enlarge3d);
    Press(Key::ShiftF1);
    Enter("0");
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::FactorTooSmall));
    EXPECT_EQ(Vars().edit3d.enlargeFactors.x, 1);
}

struct AxesCase {
    Point a, b;
    // Chooses which axis comes first. It is a position t on the curve a cos t + b sin t, not an
    // angle in the drawing: the third case has near 0 and gets the axis along a, at pi / 2.
    double near;
    EllipseAxes expected;
};

TEST(ConjugateAxes, FindTheAxesOfAnEllipseFromAnyTwoConjugateRadii) {
    const AxesCase cases[] = {
        {{20, 0}, {0, 10}, 0, {0, 20, 10}},
        {{20, 0}, {0, 10}, pi / 2, {pi / 2, 10, 20}},
        {{0, 10}, {-20, 0}, 0, {pi / 2, 10, 20}},
        // A circle of radius 1 sheared by x += y: its axes lie at 31.72 and 121.72 degrees, radii 1.618 and 0.618.
        {{1, 0}, {1, 1}, pi / 2, {0.5535743588970452, 1.6180339887498949, 0.6180339887498949}},
    };
    for (const AxesCase& c : cases) {
        // In the last case the axes are met at t = 58.28 and 148.28 degrees. A near of 90 is
        // closer to 58.28, and the point there lies at 31.72 degrees in the drawing.
        const EllipseAxes axes = ConjugateAxes(c.a, c.b, c.near);
        EXPECT_NEAR(axes.angle, c.expected.angle, Near);
        EXPECT_NEAR(axes.first, c.expected.first, Near);
        EXPECT_NEAR(axes.second, c.expected.second, Near);
    }
}

}  // namespace
}  // namespace zk::test
