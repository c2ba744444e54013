/*
 * Draws rails as polylines or a 3D curve, picks them in the ruled surface tool and examines the
 * triangles it stores. The fixture starts the tool from a key of a waiting point prompt, collects
 * the polygons from the store and adds up their area in plan. Since the rails stay in the same
 * store, results are counted by kind and not by the number of entities. Rails have to be stored
 * before the tool is started and picked at a point that lies on them. The tests cover matching,
 * reversed, closed and repeated rails, a single point in place of the second rail, and the
 * division size.
 */
#include <gmock/gmock.h>

#include "base/text/lines.h"
#include "engine/machine/state_id.h"
#include "engine/prompts/ask_point.h"
#include "engine/support/command_test.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/storage/new_entity.h"
#include "model3d/register.h"
#include "model3d/terrain/ruled_rails.h"

namespace zk::test {
namespace {

using testing::Each;
using testing::SizeIs;

class RuledSurface : public CommandTest {
protected:
    RuledSurface() {
        RegisterModel3d();
        Vars().selection.allLayers = true;
    }

    // The record is stored before its vertices, which are then added to the chain it holds, and
    // the final update writes the record back as the adding left it. The checks are EXPECT and not
    // ASSERT because a fatal assertion cannot be used in a function that returns a value.
    TEntityRec Polyline(std::initializer_list<Point> points, bool closed = false) {
        TEntityRec polyline = InitEntity(EntityKind::Polyline);
        polyline.polyline.closed = closed;
        EXPECT_TRUE(ent_add(polyline));
        for (const Point p : points) {
            TPolyvertRec vertex = polyvert_init();
            vertex.point = p;
            EXPECT_TRUE(polyvert_add(vertex, polyline.polyline.vertices));
        }
        EXPECT_TRUE(ent_update(polyline));
        return polyline;
    }

    // The F1 pressed here belongs to the prompt underneath and starts the tool. An F1 pressed
    // later in a test goes to the tool itself, where it asks for a point instead of a second rail.
    void Begin() {
        Run([] { return AskPoint(Menu().On(Key::F1, [] { return Next::Start(StateId::RuledSurface); }), {}, {}); });
        Press(Key::F1);
    }

    std::vector<TEntityRec> Triangles() const {
        std::vector<TEntityRec> found;
        for (const TEntityRec& ent : AllEntities()) {
            if (ent.kind == EntityKind::Polygon) found.push_back(ent);
        }
        return found;
    }

    // Takes half the absolute cross product of two sides, so the winding does not matter and
    // heights are ignored. For (0, 0), (100, 0), (0, 100) that is 100 * 100 / 2 = 5000. It reads
    // just the first three vertices, and triangles that overlap are counted twice.
    static double PlanArea(const std::vector<TEntityRec>& triangles) {
        double area = 0;
        for (const TEntityRec& t : triangles) {
            const auto v = t.polygon.Vertices();
            area += std::abs((v[1].x - v[0].x) * (v[2].y - v[0].y) - (v[1].y - v[0].y) * (v[2].x - v[0].x)) / 2;
        }
        return area;
    }
};

TEST_F(RuledSurface, JoinsTwoPolylinesOfOneBuildSegmentBySegment) {
    Polyline({{100, 100}, {200, 100}, {300, 100}});
    Polyline({{100, 200}, {200, 200}, {300, 200}});
    Begin();
    Pick({150, 100});
    Pick({150, 200});
    const auto triangles = Triangles();
    // Each rail has two segments, and each pair of facing segments is filled with two triangles.
    ASSERT_THAT(triangles, SizeIs(4));
    EXPECT_EQ(triangles[0].polygon.count, 3);
    EXPECT_NEAR(PlanArea(triangles), 200 * 100, 1e-6);
    EXPECT_EQ(WaitingState(), StateId::GetPoint);  // back at the first rail
    // One undo must take away all four triangles, so the tool has to store them as a single step.
    GetUndoBuf().Undo();
    EXPECT_THAT(Triangles(), SizeIs(0));
}

TEST_F(RuledSurface, TurnsASecondRailThatRunsTheOtherWay) {
    for (const bool even : {true, false}) {
        SCOPED_TRACE(even);
        // The second pair of rails lies at y 400 and 500, clear of the first at 100 and 200, so
        // the picks of the second pass cannot find a rail of the first. Both passes leave their
        // triangles in the store, hence 8 in all.
        const double y = even ? 100 : 400;
        Polyline({{100, y}, {200, y}, {300, y}});
        Polyline({{300, y + 100}, {200, y + 100}, {100, y + 100}});
        Begin();
        if (!even) Press(Key::F10);
        Pick({150, y});
        Pick({150, y + 100});
        Press(Key::ShiftF10);
    }
    const auto triangles = Triangles();
    ASSERT_THAT(triangles, SizeIs(8));
    EXPECT_NEAR(PlanArea(triangles), 2 * 200 * 100, 1e-6);
}

TEST_F(RuledSurface, FansFromAPointAtTheHeightThatIsChosen) {
    Polyline({{100, 100}, {200, 100}, {300, 100}, {400, 100}});
    Vars().z.height = 500;
    Begin();
    Pick({150, 100});
    Press(Key::F1);
    Press(Key::F4);  // at the top height
    Pick({250, 300});
    const auto fan = Triangles();
    // One triangle for each of the rail's three segments, all meeting at the clicked point raised
    // to the top height of 500.
    ASSERT_THAT(fan, SizeIs(3));
    for (const TEntityRec& triangle : fan) {
        const auto v = triangle.polygon.Vertices();
        EXPECT_TRUE(std::any_of(v.begin(), v.end(), [](Point p) { return p == Point{250, 300, 500}; }));
    }
}

TEST_F(RuledSurface, SamplesA3dCurveToTheDivisionSize) {
    TEntityRec curve = InitEntity(EntityKind::Contour);
    curve.contour.count = 3;
    curve.contour.points[0] = {100, 100};
    curve.contour.points[1] = {300, 200};
    curve.contour.points[2] = {500, 100};
    ASSERT_TRUE(ent_add(curve));
    TRuledSurfSettings settings = ReadRuledSurfSettings(CurrentDrawing());
    settings.divSize = 40;
    // The tool reads its division size from the drawing, so the changed settings must be stored
    // before it starts. The direct call below uses the same size, which lets the two results be
    // compared.
    StoreRuledSurfSettings(CurrentDrawing(), settings);
    const RailPoints rail = RailToPoints(curve, settings.divSize);
    ASSERT_THAT(rail, SizeIs(testing::Gt(10)));
    // The last piece is left out, as it takes what remains of the curve and may be shorter. The
    // others may miss 40 by a fiftieth, that is 0.8.
    for (std::size_t i = 1; i + 1 < rail.size(); ++i) {
        EXPECT_NEAR(std::hypot(rail[i].x - rail[i - 1].x, rail[i].y - rail[i - 1].y), 40, 40.0 / 50 + 1e-9);
    }

    Begin();
    Pick({300, 200});
    Press(Key::F1);
    Pick({300, 400});
    // A fan has one triangle between each two neighbouring rail points, so n points give n - 1
    // triangles.
    EXPECT_THAT(Triangles(), SizeIs(rail.size() - 1));
}

TEST_F(RuledSurface, RefusesTheFirstRailAsTheSecondAndASmallDivisionSize) {
    Polyline({{100, 100}, {200, 100}, {300, 100}});
    Begin();
    Press(Key::ShiftF3);
    // Zero is not accepted and the question stays open, so the 12 that follows answers the same
    // question.
    Enter("0");
    EXPECT_NE(WaitingState(), StateId::GetPoint);  // asked again
    Enter("12");
    EXPECT_EQ(ReadRuledSurfSettings(CurrentDrawing()).divSize, 12 * 384);  // feet
    Pick({150, 100});
    Pick({150, 100});
    EXPECT_THAT(Triangles(), SizeIs(0));
}

TEST_F(RuledSurface, JoinsARidgeToBothHalvesOfItsOutline) {
    Polyline({{100, 100}, {500, 100}, {500, 300}, {100, 300}}, true);
    Polyline({{200, 200, 96}, {400, 200, 96}});
    Begin();
    Pick({300, 100});
    Press(Key::F1);  // no: a point; go back and take the ridge
    Press(Key::ShiftF10);
    Pick({300, 200});
    const auto roof = Triangles();
    EXPECT_THAT(roof, SizeIs(testing::Gt(4)));
    // The outline measures 400 by 200. As heights are left out of the area, the sloping faces must
    // add up to exactly that, which joining the ridge to one half of the outline could not reach.
    EXPECT_NEAR(PlanArea(roof), 400 * 200, 1e-6);
}

}  // namespace
}  // namespace zk::test
