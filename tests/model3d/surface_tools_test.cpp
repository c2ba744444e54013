// Meshes, 3D curves and 3D markers, worked as a user would.
#include "base/text/lines.h"
#include "engine/machine/state_id.h"
#include "kernel/vars/drawing_vars.h"
#include "model3d/support/model_tool_test.h"
#include "model3d/tools/messages.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using namespace testing;

// Together with the base of 10 and the top of 100, these two give four heights 30 apart: 10, 40,
// 70 and 100.
class SurfaceTools : public ModelToolTest {
protected:
    SurfaceTools() {
        Vars().model.firstHeight = 40;
        Vars().model.secondHeight = 70;
    }
};

TEST_F(SurfaceTools, AMeshOverARectangleSpreadsItsPointsInThirds) {
    Begin(StateId::MeshSurface);
    Press(Key::F1);
    Pick({0, 0});
    Pick({300, 600});
    ASSERT_THAT(AllEntities(), SizeIs(1));
    const MeshSurfacePart mesh = AllEntities()[0].mesh;
    // The 16 points are stored in four runs of four, with y changing fastest. Index 7 is run 1,
    // place 3, so it lies at x = 300 / 3 = 100 and y = 600. Index 1 is one third of the way up the
    // first run, at y 200.
    EXPECT_THAT(mesh.points[0], IsPoint({0, 0, 10}));
    EXPECT_THAT(mesh.points[1], IsPoint({0, 200, 10}));
    EXPECT_THAT(mesh.points[7], IsPoint({100, 600, 10}));
    EXPECT_THAT(mesh.points[15], IsPoint({300, 600, 10}));
    EXPECT_EQ(mesh.uDivisions, 12);
}

TEST_F(SurfaceTools, AMeshOnFourUprightsHasRowsAtTheFourHeights) {
    Begin(StateId::MeshSurface);
    Press(Key::F2);
    for (const Point p : {Point{0, 0}, Point{100, 0}, Point{100, 100}, Point{0, 100}}) Pick(p);
    ASSERT_THAT(AllEntities(), SizeIs(1));
    const MeshSurfacePart mesh = AllEntities()[0].mesh;
    // Each upright fills four neighbouring points from bottom to top, so indices 4 to 7 all belong
    // to the second pick, (100, 0).
    EXPECT_THAT(
        std::vector(mesh.points.begin() + 4, mesh.points.begin() + 8),
        ElementsAre(IsPoint({100, 0, 10}), IsPoint({100, 0, 40}), IsPoint({100, 0, 70}), IsPoint({100, 0, 100})));
}

TEST_F(SurfaceTools, AMeshPointByPointTakesTheCurrentHeightAsItRises) {
    Vars().model.heightStep = 5;
    Begin(StateId::MeshSurface);
    Press(Key::F9);
    // The key raises the base height of the drawing itself by the step, 10 + 5, and the points
    // picked after it take the new height.
    EXPECT_DOUBLE_EQ(Vars().z.base, 15);
    // The integer division n / 4 gives the row and n % 4 the place in it, so point 5 lies at (10,
    // 10).
    for (int n = 0; n < 16; ++n) Pick({n % 4 * 10.0, n / 4 * 10.0});
    ASSERT_THAT(AllEntities(), SizeIs(1));
    EXPECT_THAT(AllEntities()[0].mesh.points[5], IsPoint({10, 10, 15}));
}

TEST_F(SurfaceTools, ACurveWithDirectionsAsksForTheEndDirectionBeforeItIsStored) {
    Begin(StateId::Contour3d);
    Press(Key::F3);
    // With directions on, the first pick is not a point of the curve but its start direction, so
    // five picks give four curve points.
    Pick({-10, 0});
    for (const Point p : {Point{0, 0}, Point{10, 10}, Point{20, 0}, Point{30, 10}}) Pick(p);
    Press(Key::ShiftF10);
    EXPECT_THAT(AllEntities(), IsEmpty());
    Pick({40, 10});
    ASSERT_THAT(AllEntities(), SizeIs(1));
    const ContourPart curve = AllEntities()[0].contour;
    EXPECT_EQ(curve.count, 4);
    EXPECT_EQ(curve.ends, ContourEnds::Tangent);
    EXPECT_THAT(curve.startTangent, IsPoint({-10, 0, 10}));
    // The clicked point is kept as it is and not as a difference from the last curve point, which
    // would be (10, 0).
    EXPECT_THAT(curve.endTangent, IsPoint({40, 10, 10}));
}

TEST_F(SurfaceTools, ACurveRefusesARepeatedPointAndTypedPointsKeepTheirHeight) {
    Vars().surfaces.flattenCurves = true;
    Begin(StateId::Contour3d);
    Press(Key::F6);
    // Each entry is a step from the point before it. The third is 0, 0, 0, lands on the previous
    // point and is refused, so four of the five are kept. Their heights add up to 1 + 0 + 1 + 0 =
    // 2, even though curves are set to be flattened.
    const char* typed[] = {"0\r0\r1\r", "1\r0\r0\r", "0\r0\r0\r", "1\r1\r1\r", "0\r1\r0\r"};
    std::vector<std::string> errors;
    for (const char* values : typed) {
        Press(Key::Space);
        Type(values);
        // The message is read after each entry, because a later one may replace it.
        errors.push_back(GetErrLineText());
    }
    EXPECT_THAT(errors[2], HasSubstr(GetMsg(msg::CurvePointRepeats)));
    Press(Key::ShiftF10);
    ASSERT_THAT(AllEntities(), SizeIs(1));
    const ContourPart curve = AllEntities()[0].contour;
    EXPECT_EQ(curve.count, 4);
    EXPECT_DOUBLE_EQ(curve.points[3].z, 2 * 384);
}

TEST_F(SurfaceTools, MarkersTakeTheBaseOrTopHeight) {
    Begin(StateId::Marker);
    Pick({5, 5});
    Press(Key::F2);
    Pick({6, 6});
    const auto all = AllEntities();
    ASSERT_THAT(all, SizeIs(2));
    EXPECT_THAT(all[0].marker.position, IsPoint({5, 5, 10}));
    EXPECT_THAT(all[1].marker.position, IsPoint({6, 6, 100}));
}

}  // namespace
}  // namespace zk::test
