#include "kernel/model/walks/point_walk.h"

#include <fmt/format.h>

#include "geometry/space/transforms.h"
#include "kernel/model/entities/entities.h"
#include "kernel/support/figures.h"
#include "kernel/support/sketch.h"
#include "kernel/support/test_drawing.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class PointWalk : public DrawingTest {
protected:
    PointWalk() { pipe.arcDivisions = 4; }

    std::vector<Point> Points(const TEntityRec& ent) const { return WalkedPoints(pipe, ent); }

    // "x:code" for each point.
    std::string Snaps(const TEntityRec& ent, const SnapVars& modes) {
        std::string found;
        pipe.snap = modes;
        EntSegmentWalk(pipe, ent, {}, [&](const WalkedPoint& at) {
            found += fmt::format("{}:{} ", +at.point.x, static_cast<int>(at.code));
            return Visit::GoOn;
        });
        return found;
    }

    DrawPipe pipe;
};

TEST_F(PointWalk, GivesALinesEndsAtItsBaseAndTop) {
    EXPECT_THAT(Points(LineFigure({0, 0, 0}, {8, 0, 3})),
                ElementsAre(Point{0, 0, 0}, Point{8, 0, 0}, Point{0, 0, 3}, Point{8, 0, 3}));
    TEntityRec hatchLine = LineFigure({0, 0, 0}, {8, 0, 1e-6});
    hatchLine.tag = HatchLineTag;
    EXPECT_THAT(Points(hatchLine), SizeIs(2));
    pipe.fillsOn = false;
    EXPECT_THAT(Points(hatchLine), IsEmpty());
}

TEST_F(PointWalk, FiltersByTheSnapModes) {
    const TEntityRec line = LineFigure({0, 0}, {8, 0});
    EXPECT_EQ(Snaps(line, {.endPoint = false, .midPoint = true}), "4:2 ");
    EXPECT_EQ(Snaps(line, {.endPoint = false, .midPoint = true, .offsetPoints = true, .offset = 1}), "4:2 3:-2 5:-2 ");
    EXPECT_EQ(Snaps(line, {.offsetPoints = true, .offset = 1}), "0:1 8:1 1:-1 7:-1 ");
    EXPECT_EQ(Snaps(line, {.endPoint = false, .divisionPoints = true}), "2:12 4:13 6:12 ");
    EXPECT_EQ(Snaps(LineFigure({0, 0}, {8, 0, 4}), {.endPoint = false, .divisionPoints = true, .divisions = 2}),
              "4:12 4:12 8:11 0:12 8:12 8:11 ");
    EXPECT_EQ(Snaps(ArcFigure({{}, 1}, {0, Pi}), {.endPoint = false, .midPoint = true}), "");
}

TEST_F(PointWalk, KeepsAFlatArcAtItsElevationAndGivesBothRingsOfARaisedOne) {
    EXPECT_THAT(Points(ArcFigure({{1, 1, 5}, 2}, {0, Pi}, 5)),
                ElementsAre(IsPoint({3, 1, 5}), IsPoint({1, 3, 5}), IsPoint({-1, 1, 5})));
    EXPECT_THAT(Points(ArcFigure({{1, 1, 5}, 2}, {0, Pi}, 9)), AllOf(SizeIs(6), Contains(IsPoint({1, 3, 9}))));
}

TEST_F(PointWalk, TakesAPolylinesArcsVoidsAndMatrix) {
    TEntityRec open = ChainFigure({{{0, 0}, 1}, {{4, 0}, 0.5}});
    open.matrix = settran({10, 0});
    EXPECT_THAT(Points(open), ElementsAre(IsPoint({10, 0}), IsPoint({12, -2}), IsPoint({14, 0})));
    pipe.polyArcsAsArcs = false;
    EXPECT_THAT(Points(open), ElementsAre(IsPoint({10, 0}), IsPoint({14, 0})));

    TEntityRec holed = AddPolyline({{0, 0}, {9, 0}, {0, 9}});
    AddVoid(holed, {{1, 1}, {2, 1}, {1, 2}});
    EXPECT_THAT(Points(holed), Contains(IsPoint({1, 2})));
}

TEST_F(PointWalk, LeavesOutTheLowerHalfOfASphereOnlyInAPlainPlan) {
    const TEntityRec sphere = InitEntity(EntityKind::Dome);
    EXPECT_THAT(Points(sphere), Each(Field(&Point::z, testing::Ge(0))));
    pipe.planShortcuts = false;
    EXPECT_THAT(Points(sphere), Contains(IsPoint({0, 0, -1})).Times(1));
}

TEST_F(PointWalk, PlacesNestedSymbolsAndStopsWhenAsked) {
    const TSymbolRec inner = SymbolWith("Inner", {LineFigure({0, 0}, {1, 0})});
    const TSymbolRec outer = SymbolWith("Outer", {ReferenceTo(inner, settran({5, 0})), LineFigure({0, 1}, {1, 1})});
    const TEntityRec turned = ReferenceTo(outer, setrotate(HalfPi, Axis::Z));
    EXPECT_THAT(Points(turned), ElementsAre(IsPoint({0, 5}), IsPoint({0, 6}), IsPoint({-1, 0}), IsPoint({-1, 1})));

    std::vector<bool> inSymbol;
    EntSegmentWalk(pipe, turned, {}, [&](const WalkedPoint&) {
        inSymbol.push_back(pipe.inSymbol);
        return inSymbol.size() == 3 ? Visit::Stop : Visit::GoOn;
    });
    EXPECT_THAT(inSymbol, ElementsAre(true, true, true));
    EXPECT_FALSE(pipe.inSymbol);
    EXPECT_EQ(pipe.nestDepth + pipe.xformDepth, 0);

    pipe.symOrigins = true;
    pipe.symContents = false;
    EXPECT_THAT(Points(ReferenceTo(outer, settran({2, 3}))), ElementsAre(Point{2, 3}));
}

TEST_F(PointWalk, EndsInDeepAndCircularSymbols) {
    TSymbolRec symbol = SymbolWith("Core", {LineFigure({0, 0}, {1, 0})});
    for (int level = 2; level <= MaxNesting; ++level) symbol = SymbolWith(std::to_string(level), {ReferenceTo(symbol)});
    EXPECT_THAT(Points(ReferenceTo(symbol)), Not(IsEmpty()));
    EXPECT_THAT(Points(ReferenceTo(SymbolWith("Too deep", {ReferenceTo(symbol)}))), IsEmpty());

    TSymbolRec circular = SymbolWith("Circular", {LineFigure({0, 0}, {1, 0})});
    for (int i = 0; i < 3; ++i) AddToSymbol(circular, ReferenceTo(circular));
    EXPECT_THAT(Points(ReferenceTo(circular)), SizeIs(2));
}

}  // namespace
}  // namespace zk::test
