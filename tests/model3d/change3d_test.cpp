// The 3D change: which kinds take each value, the clamp of the facets, and the count of what was changed.
#include "model3d/edit/change3d.h"
#include "engine/machine/state_id.h"

#include "base/text/lines.h"
#include "base/text/messages.h"
#include "kernel/support/sketch.h"
#include "model3d/edit/messages.h"
#include "model3d/edit3d_test.h"

namespace zk::test {
namespace {

TEST(Change3dValues, EachKindTakesTheFacetsAndTheClosingThatItHas) {
    Change3d change;
    change.divisions = 12;
    change.secondDivisions = 8;
    change.closed = true;
    change.contourValue = 0.25;
    // All four values are switched on whatever the kind, so a field that stays as it was shows
    // that the kind does not take the value.
    for (const auto v : {Change3d::Value::Divisions, Change3d::Value::SecondDivisions, Change3d::Value::Closed,
                         Change3d::Value::ContourValue}) {
        change.On(v) = true;
    }
    const auto changed = [&](EntityKind kind) {
        TEntityRec ent;
        ent.kind = kind;
        // Starts the part from zeros, so what ApplyChange3d leaves alone can be told from what it
        // sets.
        ent.part = {};
        ApplyChange3d(ent, change);
        return ent;
    };
    const TEntityRec torus = changed(EntityKind::Torus);
    EXPECT_EQ(torus.torus.divisions, 12);
    EXPECT_EQ(torus.torus.tubeDivisions, 8);
    EXPECT_TRUE(torus.torus.closed);
    const TEntityRec cylinder = changed(EntityKind::Cylinder);
    EXPECT_EQ(cylinder.cylinder.divisions, 12);
    EXPECT_TRUE(cylinder.cylinder.closed);
    const TEntityRec mesh = changed(EntityKind::MeshSurface);
    EXPECT_EQ(mesh.mesh.uDivisions, 12);
    EXPECT_EQ(mesh.mesh.vDivisions, 8);
    const TEntityRec surface = changed(EntityKind::RevSurface);
    EXPECT_EQ(surface.revSurface.divisions, 12);
    EXPECT_EQ(surface.revSurface.arcDivisions, 8);
    EXPECT_EQ(surface.revSurface.profile, RevProfile::Capped);
    const TEntityRec curve = changed(EntityKind::Contour);
    EXPECT_EQ(curve.contour.divisions, 12);
    EXPECT_EQ(curve.contour.stiffness, 0.25);
    const TEntityRec polygon = changed(EntityKind::Polygon);
    EXPECT_EQ(polygon.polygon.count, 0);  // untouched: polygons have none of these

    // The lambda holds the change by reference, so the next call sees this. A surface of
    // revolution shows its closing in the profile: Capped when closed, Open when not.
    change.closed = false;
    EXPECT_EQ(changed(EntityKind::RevSurface).revSurface.profile, RevProfile::Open);
}

// The pen's values are the plan change's, switched by the 3D keys; what is not switched on is left alone.
TEST(Change3dValues, ThePenPropertiesAreThoseOfThePlanChange) {
    Change3d change;
    change.pen.colour = 5;
    change.pen.material = 7;
    change.pen.weight = 3;
    // The 3D switch and the pen's switch have to agree: what is set here must show through pen.On
    // as well. The weight has a value but no switch, so the entity keeps its 1.
    change.On(Change3d::Value::Colour) = true;
    change.On(Change3d::Value::Material) = true;
    EXPECT_TRUE(change.pen.On(Property::Colour));
    EXPECT_FALSE(change.On(Change3d::Value::Weight));
    TEntityRec ent;
    ent.kind = EntityKind::Cone;
    ent.weight = 1;
    ApplyChange3d(ent, change);
    EXPECT_EQ(ent.colour, 5);
    EXPECT_EQ(ent.material, 7);
    EXPECT_EQ(ent.weight, 1);
}

class Change3dCommand : public Edit3dTest {};

TEST_F(Change3dCommand, TypedFacetsAreKeptWithinTheFewestAnd36AndEveryEntityIsCounted) {
    // The lower limit of the facets is this setting and the upper one is 36: a typed 2 becomes 4,
    // 40 becomes 36, and 9 is kept.
    Vars().model.minDivisions = 4;
    TEntityRec cylinder = InitEntity(EntityKind::Cylinder);
    cylinder.cylinder.radius = 50;
    cylinder.cylinder.height = 100;
    ASSERT_TRUE(ent_add(cylinder));
    // A square has no facets, yet it counts among the two entities reported.
    Square({300, 300});
    Begin(StateId::Change3d);
    SelectAll();
    EXPECT_EQ(GetErrLineText(), "2 entities" + GetMsg(msg::Changed3dMany));  // nothing switched on

    for (const auto& [typed, kept] : {std::pair{"2", 4}, {"40", 36}, {"9", 9}}) {
        Press(Key::ShiftF3);
        Enter(typed);
        Press(Key::F9);
        Enter("3");
        SelectAll();
        EXPECT_EQ(GetEntityOrFail(cylinder.addr).cylinder.divisions, kept) << typed;
        EXPECT_EQ(GetEntityOrFail(cylinder.addr).weight, 3);
        // The keys toggle. Without this the next round's press would switch the value off and ask
        // nothing, and the typed number would have no prompt to go to.
        Press(Key::ShiftF3);  // both off again, without asking
        Press(Key::F9);
    }
}

}  // namespace
}  // namespace zk::test
