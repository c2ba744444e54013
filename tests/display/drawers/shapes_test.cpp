/*
 * Checks the segments that each kind of shape is drawn as: circles, arcs, ellipses, polygons,
 * slabs, surfaces, curves, polylines and arrows. The tests set up an entity, adjust the fixture's
 * pipe and compare what Draw returns, often by an exact count that follows from the size in
 * pixels. One pipe serves a whole test, so a change of projection, pixel size or flag holds for
 * the steps after it. Two tests leave that path: one sends arcs through StyledSink to a picture,
 * the other has an arrow stored as entities in the drawing.
 */
#include "base/settings/preferences.h"
#include "display/drawers/drawer_fixture.h"
#include "display/list/display_list.h"
#include "display/output/picture_output.h"
#include "display/output/picture_sink.h"
#include "display/support/gallery.h"
#include "geometry/curves/curves.h"
#include "geometry/plan/distance.h"
#include "geometry/space/transforms.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/fills/fill.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/support/sketch.h"
#include "kernel/vars/drawing_vars.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using namespace testing;
using Drawers = DrawerTest;

// A full circle around the origin; with a top above 0 it is a cylinder wall that starts at height
// 0.
TEntityRec CircleOf(double radius, double top = 0) { return ArcFigure({{}, radius}, {0, TwoPi}, top); }

// How far chords around the origin stray from a circle of that radius.
double MostStray(const std::vector<Segment>& chords, double radius) {
    double most = 0;
    // A chord with both ends on the circle is furthest from it at its middle, so the radius less
    // the middle's distance from the centre is the stray.
    for (const Segment& chord : chords) most = std::max(most, radius - vec_len((chord.from + chord.to) / 2));
    return most;
}

TEST_F(Drawers, TheChordsOfACircleFollowItsSizeInPixels) {
    // As few chords as keep within half a pixel of the circle at the display list's reach, the radius in pixels.
    for (const auto& [radius, chords] :
         {std::pair{2.0, 7u}, {3.0, 8u}, {5.0, 10u}, {8.0, 13u}, {100.0, 45u}, {1000.0, 141u}}) {
        const std::vector<Segment> drawn = Draw(CircleOf(radius));
        EXPECT_LE(MostStray(drawn, radius), 0.5 / DisplayListReach + 1e-9) << radius;
        // The exact count guards against needless chords. For a radius of 100, 45 chords stray 100
        // * (1 - cos(Pi / 45)) = 0.244 pixels, while 44 would stray 0.255.
        EXPECT_EQ(drawn.size(), chords) << radius;
    }
    // A circle one pixel across becomes a dot, a single segment of no length at its centre.
    EXPECT_THAT(Draw(CircleOf(0.5)), ElementsAre(IsSegment({}, {})));
    // Size is judged in pixels, not units: 0.005 / 1e-4 is 50 pixels, though the radius in units
    // is far below one.
    pipe.view.pixelSize = 1e-4;
    EXPECT_THAT(Draw(CircleOf(0.005)), SizeIs(32)) << "50 pixels are no dot";
    pipe.view.pixelSize = 1;
    // Twice the divisions halve the step: 2 * Pi / acos(1 - 0.25 / 100) is 88.8, rounded up to 89
    // chords where there were 45.
    pipe.divisionFactor = 2;
    EXPECT_THAT(Draw(CircleOf(100)), SizeIs(89));
    pipe.plotOutput = true;
    pipe.divisionFactor = 1;
    EXPECT_THAT(Draw(CircleOf(100)), SizeIs(45)) << "on paper a chord strays at most a quarter of a dot";
}

// The plain sink takes the chords of an arc in runs: the picture gets the same strokes, in order, as from one at a
// time.
TEST_F(Drawers, APictureGetsThePlainChordsOfAnArcAsTheyAreDrawnOneByOne) {
    struct Picture final : PictureOutput {
        void AddStroke(const Stroke& stroke) override { drawn.push_back({stroke.from, stroke.to}); }
        std::vector<Segment> drawn;
    } picture;
    pipe.output = &picture;
    for (const TEntityRec& arc : {CircleOf(1000), ArcFigure({{3, 4}, 2.5}, {0.5, 2}), CircleOf(8)}) {
        // This goes past pipe.output, because the fixture's sink keeps the segments itself; the
        // picture gets its strokes only from the draw_ent call below.
        const std::vector<Segment> oneByOne = Draw(arc);  // through the fixture's own sink, a chord at a time
        picture.drawn.clear();
        draw_ent({pipe, DrawMode::Draw, Matrix{}, StyledSink()}, arc);
        EXPECT_EQ(picture.drawn, oneByOne) << arc.arc.radius;
    }
    EXPECT_GT(Draw(CircleOf(1000)).size(), 128u) << "more chords than two runs hold";
}

TEST_F(Drawers, ACircleShowsItsHeightInSpaceOrWhenTheModeAsks) {
    // In plan the height of 50 adds nothing, and the count is that of a flat circle. WithSolidArcs
    // brings out the upright edges even without a view in space.
    EXPECT_THAT(Draw(CircleOf(100, 50), DrawMode::Images), SizeIs(45));
    EXPECT_THAT(Draw(CircleOf(100, 50), WithSolidArcs(DrawMode::Drag)), Contains(IsSegment({100, 0}, {100, 0, 50})));
    pipe.view.projection = ProjectionKind::Perspective;
    // In perspective the chords no longer follow the size in pixels: this circle takes 36 where it
    // took 45 in plan.
    EXPECT_THAT(Draw(CircleOf(100)), SizeIs(36));
}

TEST_F(Drawers, BuiltInPatternsRunAlongAnArc) {
    pipe.lineTypesOn = true;
    pipe.view.pixelSize = 2;  // so that each dash is a chord
    TEntityRec arc = ArcFigure({{}, 10}, {0, 1.5});
    // On a radius of 10, a spacing of 10 is one radian, so the angles below are also fractions of
    // the pattern's repeat.
    arc.spacing = 10;
    const auto piece = [](double from, double to) { return IsSegment(sincos(10, from), sincos(10, to)); };

    arc.lineType = 2;
    // Dots are segments of no length, one at the start of each repeat.
    EXPECT_THAT(Draw(arc), ElementsAre(piece(0, 0), piece(1, 1)));
    arc.lineType = 3;
    // The second dash would run to 1 + 1 / 1.7 = 1.588 and is cut off at the arc's end, 1.5.
    EXPECT_THAT(Draw(arc), ElementsAre(piece(0, 1 / 1.7), piece(1, 1.5)));
    arc.lineType = 4;
    EXPECT_THAT(Draw(arc), ElementsAre(piece(0, 0.6), piece(0.8, 0.8), piece(1, 1.5)));
    // The dashes are already cut, so the pen says type 1; passing on type 4 would have the pattern
    // applied again.
    EXPECT_THAT(pens, Each(Field(&PenStyle::lineType, 1)));
    // A type added to the drawing is treated differently: the arc comes as plain chords and the
    // pen carries the type on to the sink.
    arc.lineType = LineTypes(drawing).Add({.segments = {{0.5, 0.1}, {0.5, -0.1}}}).value();
    EXPECT_THAT(Draw(arc), ElementsAre(piece(0, 0.75), piece(0.75, 1.5)));
    EXPECT_THAT(pens, Each(Field(&PenStyle::lineType, +arc.lineType)));

    arc.lineType = 3;
    // A repeat of 5.9 units is 2.95 pixels here, too short to show as dashes. The arc is then
    // solid, each chord starting where the one before ended.
    arc.spacing = 5.9;
    const std::vector<Segment> solid = Draw(arc);
    EXPECT_EQ(solid.at(0).to, solid.at(1).from);
}

TEST_F(Drawers, AnEllipseLiesOnItsEquationHoweverItIsDrawn) {
    TEntityRec ellipse = InitEntity(EntityKind::Ellipse);
    // The quarter turn swaps the axes, so the radius of 400 lies along y and 200 along x, as the
    // equation below has it. Base and top are both 7, which leaves no wall.
    ellipse.ellipse = {{10, 20}, {400, 200}, 0, TwoPi, HalfPi, 7, 7};
    const auto onCurve = Truly([](const Segment& s) {
        return std::abs(std::hypot((s.to.x - 10) / 200, (s.to.y - 20) / 400) - 1) < 1e-9 && s.to.z == 7;
    });
    EXPECT_THAT(Draw(ellipse), AllOf(SizeIs(89), Each(onCurve)));
    const Override other(Prefs().drawEllipseAsArc, false);
    EXPECT_THAT(Draw(ellipse), AllOf(SizeIs(89), Each(onCurve)));
    // Without the shortcuts of a plan view the ellipse takes a fixed 36 chords instead of the 89
    // that its size in pixels calls for.
    pipe.planShortcuts = false;
    EXPECT_THAT(Draw(ellipse), AllOf(SizeIs(36), Each(onCurve)));
    // A radius of 0 gives no curve at all, rather than a line drawn back and forth.
    ellipse.ellipse.radii.y = 0;
    EXPECT_THAT(Draw(ellipse), IsEmpty());
}

// Inside a symbol an ellipse is cut into chords for the size that the symbol's placement gives it, as a circle is:
// 29 chords at any scale strayed 5 pixels from the curve at a scale of 20, and an eightieth of one at 0.05.
TEST_F(Drawers, AnEllipseInASymbolTakesTheChordsOfItsSizeAsPlaced) {
    const Override ellipseOfItsOwn(Prefs().drawEllipseAsArc, false);
    TEntityRec ellipse = InitEntity(EntityKind::Ellipse);
    ellipse.ellipse = {{}, {40, 20}, 0, TwoPi, 0, 0, 0};
    const TSymbolRec oval = SymbolWith("oval", {ellipse});
    const TSymbolRec round = SymbolWith("round", {CircleOf(40)});
    for (const double scale : {20.0, 0.05}) {
        const Matrix placement = setscale({scale, scale, scale});
        const std::vector<Segment> chords = Draw(ReferenceTo(oval, placement));
        double most = 0;
        for (const Segment& chord : chords) {
            const Point middle = (chord.from + chord.to) / 2;
            // Below 1 inside the ellipse and 1 on it. Dividing the middle by it gives the point of
            // the curve on the same ray from the centre, so the next line measures the gap along
            // that ray: 100 pixels out at 0.99, it is 1.01 pixels.
            const double across = std::hypot(middle.x / (40 * scale), middle.y / (20 * scale));
            most = std::max(most, vec_len(middle) * (1 / across - 1));
        }
        // The lower bound catches chords much finer than the placed size needs, the upper one
        // chords too coarse for it.
        EXPECT_THAT(most, AllOf(Gt(0.1), Le(1))) << "pixels at a scale of " << scale;
        EXPECT_EQ(chords.size(), Draw(ReferenceTo(round, placement)).size()) << "at a scale of " << scale;
    }
}

TEST_F(Drawers, PolygonsAndSlabsShowTheirVisibleEdgesAndVoids) {
    TEntityRec polygon = AddPolygon({{0, 0}, {9, 0}, {9, 9}, {0, 9}});
    TEntityRec hole = PolygonFigure({{1, 1}, {2, 1}, {1, 2}});
    void_add(polygon, hole);
    // Edge 2 runs from vertex 2 to vertex 3, here (9, 9) to (0, 9). Three sides and the three of
    // the void make 6; with hideInvisibleEdges off the fourth side returns.
    polygon.polygon.edgeVisible[2] = false;
    EXPECT_THAT(Draw(polygon),
                AllOf(SizeIs(6), Not(Contains(IsSegment({9, 9}, {0, 9}))), Contains(IsSegment({1, 2}, {1, 1}))));
    pipe.hideInvisibleEdges = false;
    EXPECT_THAT(Draw(polygon), SizeIs(7));

    const TEntityRec slab = PolygonFigure({{0, 0}, {9, 0}, {9, 9}}, EntityKind::Slab);
    EXPECT_THAT(Draw(slab), SizeIs(3));
    pipe.view.projection = ProjectionKind::Perspective;
    pipe.showSlabPoints = true;
    // In space the slab has three edges below, three above at a height of 30 and three upright.
    EXPECT_THAT(Draw(slab), AllOf(SizeIs(9), Contains(IsSegment({9, 0, 30}, {9, 9, 30}))));
    EXPECT_THAT(marks, SizeIs(4));
}

TEST_F(Drawers, SurfacesAreWireFramesWhateverTheirDivisions) {
    TEntityRec cone = InitEntity(EntityKind::Cone);
    // The apex is at (0, 0, 9) over a base of radius 5. The matrix moves both by 1, which puts one
    // side between (1, 0, 9) and (6, 0).
    cone.cone = {16, 5, {0, 0, 9}, 0, 3};
    cone.matrix = settran({1, 0});
    EXPECT_THAT(Draw(cone), AllOf(SizeIs(8 + 9), Contains(IsSegment({1, 0, 9}, {6, 0}))));

    TEntityRec mesh = InitEntity(EntityKind::MeshSurface);
    // A net of four by four points, x rising with i / 4 and y with i % 4 in whole-number division;
    // only the inner point 5 is raised, to 576.
    for (int i = 0; i < 16; ++i) mesh.mesh.points[i] = {4.0 * (i / 4), 1.0 * (i % 4), i == 5 ? 64.0 * 9 : 0};
    mesh.mesh.vDivisions = 3;
    // With 4 divisions one way and 3 the other there are 5 lines of 3 segments and 4 lines of 4.
    // At x = 3, y = 1 the raised point weighs 0.421875 * 0.444..., which is 0.1875, and 576 times
    // that is 108.
    EXPECT_THAT(Draw(mesh), AllOf(SizeIs(5 * 3 + 4 * 4), Contains(IsSegment({3, 0}, {3, 1, 108}))));
    mesh.mesh.uDivisions = INT32_MAX;
    mesh.mesh.vDivisions = -1;
    // Extreme divisions are brought into range, here 255 and 1: 256 lines of one segment and 2
    // lines of 255. Taken as they are, they would overflow or never finish.
    EXPECT_THAT(Draw(mesh), SizeIs(256 + 255 * 2));
    pipe.showMeshSurface = false;
    pipe.showControlNet = pipe.showControlPoints = true;
    // The net alone: four rows and four columns of three segments each, with a mark at each of the
    // 16 points.
    EXPECT_THAT(Draw(mesh), SizeIs(24));
    EXPECT_THAT(marks, SizeIs(16));
}

TEST_F(Drawers, ACurveIsFlatInPlanAndAWallInSpace) {
    TEntityRec curve = InitEntity(EntityKind::Bezier);
    // The 99 on the first point must not show: a curve takes its heights from baseZ and heightZ,
    // so its first upright runs from 1 to 4.
    curve.curve = {.count = 3, .points = {{{0, 0, 99}, {5, 9}, {10, 0}}}, .baseZ = 1, .heightZ = 4};
    EXPECT_THAT(Draw(curve), SizeIs(20));
    pipe.view.projection = ProjectionKind::Perspective;
    EXPECT_THAT(Draw(curve), AllOf(SizeIs(80), Contains(IsSegment({0, 0, 1}, {0, 0, 4}))));
}

TEST_F(Drawers, ALargeCurveTakesTheChordsThatKeepItSmooth) {
    TEntityRec curve = InitEntity(EntityKind::Bezier);
    curve.curve = {.count = 4, .points = {{{0, 0}, {300, 1000}, {700, -1000}, {1000, 0}}}};
    // These points serve both kinds, since a clamped cubic B-spline with four control points is
    // the Bezier curve of the same points.
    const std::vector<Point> truth = BezierPoints(curve.curve.Points(), 4000);
    for (const EntityKind kind : {EntityKind::Bezier, EntityKind::BSpline}) {
        curve.kind = kind;
        const std::vector<Segment> chords = Draw(curve);
        EXPECT_THAT(chords.size(), AllOf(Gt(25u), Lt(400u)));
        double most = 0;
        for (const Point& p : truth) {
            double nearest = INFINITY;
            // Measured from the curve to the chords, so that a missing stretch counts as stray
            // too; with no chords at all nearest stays infinite and the test fails.
            for (const Segment& chord : chords) nearest = std::min(nearest, dis_from_seg(chord.from, chord.to, p));
            most = std::max(most, nearest);
        }
        EXPECT_LE(most, 0.5 / DisplayListReach) << "pixels off the curve of kind " << static_cast<int>(kind);
    }
}

TEST_F(Drawers, APolylineClosesHidesEdgesAndHighlightsVoids) {
    TEntityRec polyline = AddPolyline({{0, 0}, {9, 0}, {9, 9}});
    polyline.polyline.closed = false;
    polyline.polyline.baseZ = polyline.polyline.heightZ = 0;
    polyline.matrix = settran({0, 1});
    EXPECT_THAT(Draw(polyline), ElementsAre(IsSegment({0, 1}, {9, 1}), IsSegment({9, 1}, {9, 10})));

    polyline.polyline.closed = true;
    TPolyvertRec first = *Vertices(polyline).begin();
    // Vertex 0 hides the edge that leaves it, (0, 1) to (9, 1). The flag is in the stored vertex,
    // so it takes effect through polyvert_update, and only once visibleOutput is on.
    first.hidden = true;
    polyvert_update(first);
    EXPECT_THAT(Draw(polyline), SizeIs(3));
    pipe.visibleOutput = true;
    EXPECT_THAT(Draw(polyline), ElementsAre(IsSegment({9, 1}, {9, 10}), IsSegment({9, 10}, {0, 1})));

    TEntityRec hole = AddVoid(polyline, {{5, 1}, {8, 1}, {8, 4}});
    // Each selection set is one bit, at the position of its enum value.
    hole.selectionBits = 1 << static_cast<int>(SelectionSet::Highlight);
    void_update(hole);
    const Override colour(HighlightColour(), 13);
    // The two visible edges come first, then the three of the void. Only the void is highlighted,
    // so the outline keeps its own colour.
    ASSERT_THAT(Draw(polyline), SizeIs(5));
    EXPECT_EQ(pens.front().colour, polyline.colour);
    EXPECT_EQ(pens.back().colour, 13);
}

// A text size of 10 times a size of 1 makes a head 10 long; the ratio of 2 puts its corners 10 / 2
// = 5 to either side.
Arrowhead Head(ArrowStyle style) {
    return {.style = style, .textSize = 10, .weight = 1, .colour = 5, .size = 1, .ratio = 2};
}
// Runs along x to the origin, where the head sits unless it is put at the start.
TEntityRec Shaft() { return ChainFigure({{{-100, 0}}, {{0, 0}}}); }

TEST_F(Drawers, AnArrowsLineEndsAtItsHead) {
    const auto left = IsSegment({}, {-10, 5});
    const auto right = IsSegment({}, {-10, -5});
    const auto shortened = IsSegment({-100, 0}, {-10, 0});
    // An open head lets the line run on to its tip, while a closed one ends the line at the base,
    // 10 units short.
    EXPECT_THAT(Draw(WithArrowhead(Shaft(), Head(ArrowStyle::Open))),
                ElementsAre(right, left, IsSegment({-100, 0}, {})));
    EXPECT_THAT(Draw(WithArrowhead(Shaft(), Head(ArrowStyle::Closed))),
                ElementsAre(right, left, IsSegment({-10, -5}, {-10, 5}), shortened));
    EXPECT_EQ(pens.front().colour, 5);
    EXPECT_EQ(pens.back().colour, Shaft().colour);
    for (const ArrowStyle style : {ArrowStyle::HalfCircle, ArrowStyle::Circle, ArrowStyle::EndSegment}) {
        EXPECT_THAT(Draw(WithArrowhead(Shaft(), Head(style))), AllOf(SizeIs(Gt(1)), Contains(shortened)));
    }

    SymbolWith("tick", {LineFigure({-4, 1}, {0, 0})});
    Arrowhead tick = Head(ArrowStyle::Symbol);
    // At the start the symbol is turned half round and doubled: (-4, 1) becomes (8, -2) from the
    // tip at (-100, 0), thus (-92, -2). The line then begins at the symbol's far end, x = -92.
    tick.scale = 2;
    tick.atStart = true;
    EXPECT_THAT(Draw(WithArrowhead(Shaft(), tick, "tick")),
                ElementsAre(IsSegment({-92, -2}, {-100, 0}), IsSegment({-92, 0}, {})));
    // A symbol that is not found shortens nothing, and a path of a single point has neither line
    // nor head.
    EXPECT_THAT(Draw(WithArrowhead(Shaft(), tick, "missing")), ElementsAre(IsSegment({-100, 0}, {})));
    EXPECT_THAT(Draw(WithArrowhead(ChainFigure({{{1, 1}}}), tick, "tick")), IsEmpty());
}

TEST_F(Drawers, AHeadFollowsTheTangentOfAnArcAndCutsIt) {
    for (const double bulge : {1.0, -1.0}) {
        for (const bool atStart : {false, true}) {
            Arrowhead head = Head(ArrowStyle::Closed);
            head.atStart = atStart;
            // A bulge of 1 or -1 makes a half circle of radius 50 around the origin, so the
            // tangent at either end is upright and the middle of the head's base lies 10 above or
            // below the tip.
            const std::vector<Segment> drawn = Draw(WithArrowhead(ChainFigure({{{50, 0}, bulge}, {{-50, 0}}}), head));
            EXPECT_THAT(pnt_mean(drawn[2].from, drawn[2].to), IsPoint({atStart ? 50.0 : -50.0, 10 * bulge}));
            // The three lines of the head come first, then the arc's chords, which run
            // anticlockwise whatever the bulge. The cut is thus at the first chord for a positive
            // bulge with its head at the start, or a negative one with its head at the end, and at
            // the last chord otherwise.
            const Point cut = (bulge > 0) == atStart ? drawn[3].from : drawn.back().to;
            // The arc is cut where it crosses the height of the base: x is sqrt(50 * 50 - 10 *
            // 10), about 48.99.
            EXPECT_THAT(cut, IsPoint({(atStart ? 1 : -1) * std::sqrt(2400), 10 * bulge}));
        }
    }
}

TEST_F(Drawers, AnArrowCanBeStoredAsPlainEntities) {
    Arrowhead head = Head(ArrowStyle::Circle);
    head.filled = true;
    TEntityRec arrow = WithArrowhead(Shaft(), head);
    arrow.matrix = settran({0, 7});
    // With a target layer set, Draw adds the parts to the drawing and sends nothing to the sink.
    pipe.arrowTargetLayer = Vars().layers.current;
    EXPECT_THAT(Draw(arrow), IsEmpty());

    const std::vector<TEntityRec> parts = Entities(*drawing).ToVector();
    // Stops here on a wrong count, because the lines below index both parts.
    ASSERT_THAT(parts, SizeIs(2));
    EXPECT_EQ(parts[0].kind, EntityKind::Circle);
    // The parts have no placement of their own to rely on, so the arrow's matrix is already worked
    // into their points.
    EXPECT_THAT(parts[0].arc.centre, IsPoint({0, 7}));
    EXPECT_EQ(TZKFillData::CreateFromText(FindFillAttribute(parts[0]).value().text).fillColour, 5);
    EXPECT_THAT(parts[1].line.to, IsPoint({-10, 7}));
}

}  // namespace
}  // namespace zk::test
