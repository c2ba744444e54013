/*
 * Checks the shapes that drags draw for a given cursor position, without a screen. The fixture
 * fixes the view, redirects a drag's output into a list of strokes, and lets tests compare either
 * the strokes or their bounding box. Settings in the drawing's variables and the simulated
 * modifier keys steer the drags. The cases run from simple figures through symbols and selections
 * to objects, curves and contours. Several also check that drawing a drag leaves the drawing or
 * the object unchanged.
 */
#include <gmock/gmock.h>

#include "display/output/picture_output.h"
#include "engine/drags/curve_drags.h"
#include "engine/drags/figure_drags.h"
#include "engine/drags/insert_matrix.h"
#include "engine/drags/object_drags.h"
#include "engine/drags/offset_drags.h"
#include "engine/drags/polygon_drags.h"
#include "engine/drags/selection_drags.h"
#include "engine/drags/symbol_drag.h"
#include "engine/hooks.h"
#include "geometry/plan/distance.h"
#include "geometry/space/transforms.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/views/view.h"
#include "kernel/model/xrefs/clip_boundary.h"
#include "kernel/support/figures.h"
#include "kernel/support/sample_object.h"
#include "kernel/support/sketch.h"
#include "kernel/support/test_drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using namespace testing;

// Collects strokes instead of painting them. Heights are set to 0, so tests that use it compare
// the plan only.
class Strokes final : public OutputTarget {
public:
    void AddStroke(const Stroke& stroke) override { all.push_back({AtZ(stroke.from, 0), AtZ(stroke.to, 0)}); }

    std::vector<Segment> all;
};

class Drags : public DrawingTest {
protected:
    // One unit to the pixel, and the origin in the middle.
    Drags() {
        Vars().view.zoom = 1;
        Vars().view.originX = -512;
        Vars().view.originY = -384;
    }

    // The redirection lasts only for this call, so each call returns the strokes of one drag at
    // one cursor position.
    std::vector<Segment> Drawn(const Drag& drag, Point cursor) {
        Strokes strokes;
        const Redirection redirection(drawing, strokes);
        drag.Draw(cursor);
        return strokes.all;
    }

    Box Extent(const Drag& drag, Point cursor) {
        Box box;
        for (const auto& [from, to] : Drawn(drag, cursor)) box.Grow(Box::Around({from, to}));
        return box;
    }

    Modifiers held;
    // Reads the held keys afresh at each call, so a test can change them after the fixture is
    // built.
    const Override<std::function<Modifiers()>> keys_{EngineHooks().heldModifiers, [this] { return held; }};
};

TEST_F(Drags, FiguresFollowTheCursor) {
    const DraggedPolygon box = BoxPolygon({10, 10}, {50, 30});
    const EllipseOffset ellipse({{0, 0}, 40, 20, {0, TwoPi}, HalfPi}, {25, 0});
    // The reference members keep the temporary drags alive as long as the array, because the rows
    // are brace-initialised aggregates. A constructor taking references would leave them dangling.
    const struct {
        const Drag& drag;
        // The boxes follow from the numbers. The radius drag has its centre at (10, 0) and the
        // cursor 30 across and 40 up, so the radius is 50 and x runs from -40 to 60. The bar
        // points upwards, so left and right widen x to 10 - 5 and 10 + 20, while back and front
        // lengthen y to -3 and 107. The turned polygon first spans -10 to 10 and 10 to 50, and its
        // offset (1, 2) is added after the turn, giving -9 to 11 and 12 to 52.
        Point cursor, min, max;
    } cases[] = {
        {TwoLinesDrag({0, 0}, {50, 10}), {20, 90}, {0, 0}, {50, 90}},
        {DiameterDrag({0, 0}), {100, 0}, {0, -50}, {100, 50}},
        {RadiusDrag({10, 0}), {40, 40}, {-40, -50}, {60, 50}},
        {ThreePointCircleDrag({-50, 0}, {50, 0}), {0, 50}, {-50, -50}, {50, 50}},
        {ThreePointCircleDrag({-50, 0}, {50, 0}, {.showLine = true}), {90, 0}, {-50, 0}, {50, 0}},
        {ArcSideDrag({0, 0}, {0, Pi}), {0, 50}, {-50, 0}, {50, 50}},
        {ArcSideDrag({0, 0}, {0, Pi}), {0, -50}, {-50, -50}, {50, 0}},
        {BarDrag({10, 0}, {.left = 5, .right = 20, .back = 3, .front = 7}), {10, 100}, {5, -3}, {30, 107}},
        {TurnedAxesDrag({0, 0}, HalfPi), {100, 60}, {-60, -5}, {5, 100}},
        {OffsetLineDrag({{0, 0}, {100, 0}}), {300, 25}, {0, 25}, {100, 25}},
        {OffsetArcDrag({0, 0}, Sweep{0, HalfPi}), {-30, -40}, {0, 0}, {50, 50}},
        {OffsetEllipseDrag(ellipse), {-40, 300}, {-40, -80}, {40, 80}},
        {MovePolygonDrag(box, {10, 10}), {100, 0}, {100, 0}, {140, 20}},
        {RotatePolygonDrag(box, {.centre = {10, 10}, .offset = {1, 2}}), {10, 99}, {-9, 12}, {11, 52}},
        {TurnPlacedPolygonDrag(box, {10, 10}, {100, 0}), {100, 50}, {80, 0}, {100, 40}},
    };
    for (const auto& [drag, cursor, min, max] : cases) {
        // The tolerance of 1.5 leaves room for curves drawn as chords, whose box can fall a little
        // short of the true one.
        EXPECT_THAT(Extent(drag, cursor), IsBox(min, max, 1.5)) << static_cast<int>(drag.Mode());
    }
    // With the cursor on the starting point the bar has no direction, and nothing is drawn.
    EXPECT_THAT(Drawn(BarDrag({10, 0}, {1, 1, 1, 1}), {10, 0}), IsEmpty());
}

TEST_F(Drags, ASymbolAndItsOutlineArePlacedAlike) {
    const TSymbolRec symbol = SymbolWith("Flag", {LineFigure({10, 10}, {50, 30})});
    // The base point is (10, 10), so the line's far end lies (40, 20) from it.
    const SymbolDrag whole(symbol, {10, 10});
    const PlacePolygonDrag outline({{{10, 10}, {50, 30}}, false}, {10, 10});
    Vars().symbols.scale = {2, 1, 1};
    Vars().symbols.angle = HalfPi;
    held.ctrl = true;

    for (const Drag* drag : std::initializer_list<const Drag*>{&whole, &outline}) {
        Vars().symbols.mirrorWithKeys = true;
        // Scaling makes the far end (80, 20). The held key mirrors it to (-80, 20) before the
        // quarter turn, which gives (-20, -80) from the cursor. Without mirroring the turn gives
        // (-20, 80).
        EXPECT_THAT(Extent(*drag, {100, 0}), IsBox({80, -80}, {100, 0}));
        Vars().symbols.mirrorWithKeys = false;
        EXPECT_THAT(Extent(*drag, {100, 0}), IsBox({80, 0}, {100, 80}));
    }

    Vars().symbols.autoRotate = true;
    // The symbol now stays at (100, 0) and the cursor only gives its direction, 180 degrees. That
    // replaces the stored quarter turn: (80, 20) becomes (-80, -20).
    EXPECT_THAT(Drawn(SymbolDrag(symbol, {10, 10}, Point{100, 0}), {0, 0}), Contains(IsSegment({100, 0}, {20, -20})));
}

TEST_F(Drags, ASymbolLiesOnTheSlopeUnderIt) {
    // The four corners lie in the plane z = x / 2 + 2 * y, which the check below uses.
    AddPolygon({{0, 0, 0}, {100, 0, 50}, {100, 100, 250}, {0, 100, 200}});
    Vars().symbols.onPolygon = Vars().symbols.tiltWithPolygon = true;
    Vars().z.base = 7;

    const Matrix onSlope = BuildInsertMatrix({}, {20, 10}, 0.3);
    // Three corners not in one line fix the whole plane, so the tilt is tested as well as the
    // height.
    for (const Point corner : {Point{0, 0}, Point{5, 0}, Point{0, 5}}) {
        const Point placed = xform_pnt(corner, onSlope);
        EXPECT_NEAR(placed.z, placed.x / 2 + placed.y * 2, 1e-9);
    }
    // Beside the polygon the base height 7 applies, and the 99 of the given point is ignored.
    EXPECT_THAT(BuildInsertMatrix({}, {200, 10, 99}, 0), IsMatrix(settran({200, 10, 7})));
}

TEST_F(Drags, SelectionsAreMovedAndTurned) {
    Added(LineFigure({0, 0}, {20, 0}));
    Added(LineFigure({100, 0}, {120, 0}));

    // The shift runs from the base point (5, 5) to the cursor, so it is (10, 50).
    EXPECT_THAT(Drawn(MoveSelectionDrag(mode_init(), {5, 5}), {15, 55}),
                ElementsAre(IsSegment({10, 50}, {30, 50}), IsSegment({110, 50}, {130, 50})));
    EXPECT_THAT(Extent(RotateSelectionDrag(mode_init(), {}), {0, 9}), IsBox({0, 0}, {0, 120}));
    // Each line turns about its own middle, here (110, 0), instead of about one common centre.
    EXPECT_THAT(Drawn(RotateEachDrag(mode_init(), {}), {0, 9}), Contains(IsSegment({110, -10}, {110, 10})));

    Vars().view.clipOn = true;
    Vars().view.clipMin = {10, -5, -5};
    Vars().view.clipMax = {50, 5, 5};
    // The clip box keeps x from 10 to 20 of the first line and nothing of the second. The rest is
    // turned a quarter and moved by 200.
    EXPECT_THAT(Drawn(MoveClippedDrag(mode_init(), {}, HalfPi), {200, 0}),
                ElementsAre(IsSegment({200, 10}, {200, 20})));
}

TEST_F(Drags, AClipBoundaryGoesAlongWithoutAWriteToTheDrawing) {
    TEntityRec reference = Added(ReferenceTo(SymbolWith("Long", {LineFigure({0, 0}, {100, 0})})));
    SetXClipBox(reference, {{20, -10, -10}, {60, 10, 10}});
    TAttribRec on = atr_init(AttribKind::Integer, XClipOnAttrib);
    on.integer = 1;
    AddAtrToChain(reference, on);
    ent_update(reference);
    // The store's own pages: a save would stamp them with the time as well.
    const auto before = Store().Image();

    // Of the 100 units only 20 to 60 lie inside the clip box, and these are shifted by (100, 50).
    EXPECT_THAT(Extent(MoveSelectionDrag(mode_init(), {}), {100, 50}), IsBox({120, 50}, {160, 50}));
    EXPECT_TRUE(Store().Image() == before);
}

TEST_F(Drags, AnObjectTakesTheCursorAsAPointOnlyWhileItIsDrawn) {
    SampleObject wall({drawing, EntityKind::Wall});
    wall.build = [](SampleObject& self) {
        TEntityRec line = DbInitEntity(self.Geometry().Store(), EntityKind::Line);
        // Point indexes start at 0. The wall itself has only two points, so index 2 exists only
        // while the drag lends it the cursor as a third.
        line.line = {self.Points().GetPoint(1), self.Points().GetPoint(2)};
        self.AddGeometryEntity(line, self.GetStyle());
    };
    wall.AddPoint({0, 0});
    wall.AddPoint({10, 0});
    const TEntityRec ent = InitEntity(EntityKind::Wall, wall);

    const ObjectDrag second(ent, Ortho::No, ObjectDrag::CursorIs::SecondPoint);
    // The cursor goes in between the two points, so indexes 1 and 2 are the cursor and (10, 0).
    EXPECT_THAT(Drawn(second, {5, 40}), ElementsAre(IsSegment({5, 40}, {10, 0})));
    wall.SetPlacement(settran({100, 0}));
    // Without a position given, the cursor is appended. It is still drawn at (5, 40) although the
    // object is shifted by 100, so the drag must take it back into the object's own coordinates.
    EXPECT_THAT(Drawn(ObjectDrag(ent), {5, 40}), ElementsAre(IsSegment({110, 0}, {5, 40})));
    EXPECT_EQ(wall.Points().Count(), 2);
    // An entity without an object behind it draws nothing.
    EXPECT_THAT(Drawn(ObjectDrag(InitEntity(EntityKind::Line)), {}), IsEmpty());
}

// Where a stroke of the curve ends. The marks at its control points end a unit away from them.
bool Reaches(const std::vector<Segment>& strokes, Point p) {
    return std::ranges::any_of(strokes,
                               [p](const Segment& s) { return samepnt2(s.from, p, 1e-9) || samepnt2(s.to, p, 1e-9); });
}

TEST_F(Drags, ACurveTakesTheCursorAsItsLastControlPoint) {
    CurvePart soFar;
    soFar.count = 3;
    soFar.points = {Point{0, 0}, Point{0, 100}, Point{100, 100}};
    const CurveDrag bezier(EntityKind::Bezier, soFar);

    const std::vector<Segment> strokes = Drawn(bezier, {100, 0});
    EXPECT_TRUE(Reaches(strokes, {0, 0}));
    EXPECT_TRUE(Reaches(strokes, {100, 0}));
    EXPECT_FALSE(Reaches(strokes, {100, 100}));  // where a curve of the three points alone would end
    double top = 0;
    for (const auto& [from, to] : strokes) {
        // Stays near the middle of the curve, which keeps out the control points at x = 0 and x =
        // 100 and their marks.
        if (std::abs(from.x - 50) < 20) top = std::max(top, from.y);
    }
    // Halfway along, y is (3 * 100 + 3 * 100) / 8 = 75.
    EXPECT_NEAR(top, 75, 1);  // the cubic through these four control points
}

TEST_F(Drags, AContourIsShownThroughAParallelViewButNotThroughAPlan) {
    ContourPart soFar;
    soFar.count = 2;
    soFar.points = {Point{0, 0}, Point{100, 50}};
    const ContourDrag contour(CurveDrag::Curve, soFar, ContourDrag::CursorIs::NextPoint);
    // The matrix is set before both drawings, so the difference between them comes from the
    // projection alone.
    CurrentMatrices(drawing).full = settran({10, 20, 0});

    const std::vector<Segment> plan = Drawn(contour, {200, 0});
    EXPECT_TRUE(Reaches(plan, {0, 0}));
    EXPECT_TRUE(Reaches(plan, {200, 0}));

    Vars().view.projection = ProjectionKind::Parallel;
    const std::vector<Segment> parallel = Drawn(contour, {200, 0});
    // Equal counts are required before the strokes are compared by index.
    ASSERT_EQ(parallel.size(), plan.size());
    for (std::size_t n = 0; n < plan.size(); ++n) {
        EXPECT_THAT(parallel[n].from, IsPoint(plan[n].from + Point{10, 20}));
        EXPECT_THAT(parallel[n].to, IsPoint(plan[n].to + Point{10, 20}));
    }
}

TEST_F(Drags, AContourCanTakeTheCursorAsItsEndTangent) {
    ContourPart soFar;
    soFar.count = 3;
    soFar.ends = ContourEnds::Tangent;
    soFar.points = {Point{0, 0}, Point{100, 50}, Point{200, 0}};
    soFar.startTangent = {-100, 0};
    const ContourDrag contour(CurveDrag::Curve, soFar, ContourDrag::CursorIs::EndTangent);

    const std::vector<Segment> strokes = Drawn(contour, {300, 300});
    EXPECT_TRUE(Reaches(strokes, {200, 0}));
    EXPECT_FALSE(Reaches(strokes, {300, 300}));       // no point was added
    // Mirroring the cursor changes the strokes, which shows that it acts as a direction.
    EXPECT_NE(Drawn(contour, {300, -300}), strokes);  // but the cursor bends its end
}

}  // namespace
}  // namespace zk::test
