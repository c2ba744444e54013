/*
 * Checks the walk over an entity's points, which serves snapping, measuring and listing alike.
 * EntSegmentWalk takes the entity and a placement, follows symbols into their contents and hands
 * each point to a visitor, which can stop it. What is given depends on the shared pipe: its
 * divisions, snap modes, shortcuts and switches for fills and symbols. The first tests compare
 * short lists of points; the last two compare bits, setting GrowByWalkedPoints and the ring
 * arithmetic against the walk. A walk must leave the pipe's nesting state as it found it, even
 * when stopped.
 */
#include "kernel/model/walks/point_walk.h"

#include <fmt/format.h>

#include <cstring>

#include "geometry/curves/curves.h"
#include "geometry/space/transforms.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/outlines/round_outline.h"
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
    // The z of the two ends are the line's base and top, not a slope: both ends are given at 0 and
    // then at 3.
    EXPECT_THAT(Points(LineFigure({0, 0, 0}, {8, 0, 3})),
                ElementsAre(Point{0, 0, 0}, Point{8, 0, 0}, Point{0, 0, 3}, Point{8, 0, 3}));
    TEntityRec hatchLine = LineFigure({0, 0, 0}, {8, 0, 1e-6});
    hatchLine.tag = HatchLineTag;
    // A height of 1e-6 is too small to give a second pair of points. Hatching counts as fill, so
    // with fills off the line gives nothing.
    EXPECT_THAT(Points(hatchLine), SizeIs(2));
    pipe.fillsOn = false;
    EXPECT_THAT(Points(hatchLine), IsEmpty());
}

TEST_F(PointWalk, FiltersByTheSnapModes) {
    const TEntityRec line = LineFigure({0, 0}, {8, 0});
    EXPECT_EQ(Snaps(line, {.endPoint = false, .midPoint = true}), "4:2 ");
    // Offset points lie 1 to either side of the middle, at 4 - 1 and 4 + 1, and bear the negative
    // of the code of the point they are measured from. From an end, as in the next check, there is
    // one, inwards.
    EXPECT_EQ(Snaps(line, {.endPoint = false, .midPoint = true, .offsetPoints = true, .offset = 1}), "4:2 3:-2 5:-2 ");
    EXPECT_EQ(Snaps(line, {.offsetPoints = true, .offset = 1}), "0:1 8:1 1:-1 7:-1 ");
    // By default the line is divided in four: 8 / 4 = 2 gives 2, 4 and 6, the ends left out.
    EXPECT_EQ(Snaps(line, {.endPoint = false, .divisionPoints = true}), "2:12 4:13 6:12 ");
    EXPECT_EQ(Snaps(LineFigure({0, 0}, {8, 0, 4}), {.endPoint = false, .divisionPoints = true, .divisions = 2}),
              "4:12 4:12 8:11 0:12 8:12 8:11 ");
    // The middle mode alone finds nothing on an arc.
    EXPECT_EQ(Snaps(ArcFigure({{}, 1}, {0, Pi}), {.endPoint = false, .midPoint = true}), "");
}

TEST_F(PointWalk, KeepsAFlatArcAtItsElevationAndGivesBothRingsOfARaisedOne) {
    // Four divisions are for a full circle, so half of one has two chords and three points. Base
    // and top are both 5 here, which makes a single ring; a top of 9 below gives a second one and
    // 2 * 3 = 6 points.
    EXPECT_THAT(Points(ArcFigure({{1, 1, 5}, 2}, {0, Pi}, 5)),
                ElementsAre(IsPoint({3, 1, 5}), IsPoint({1, 3, 5}), IsPoint({-1, 1, 5})));
    EXPECT_THAT(Points(ArcFigure({{1, 1, 5}, 2}, {0, Pi}, 9)), AllOf(SizeIs(6), Contains(IsPoint({1, 3, 9}))));
}

TEST_F(PointWalk, TakesAPolylinesArcsVoidsAndMatrix) {
    // A bulge of 1 is a half circle, so the way from (0, 0) to (4, 0) passes (2, -2), and the
    // matrix moves it to (12, -2). The chain is open, so the bulge of its last vertex makes no
    // arc.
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
    // The lowest point is shared by the ring divisions around it but must be given once, not once
    // for each of them.
    EXPECT_THAT(Points(sphere), Contains(IsPoint({0, 0, -1})).Times(1));
}

TEST_F(PointWalk, PlacesNestedSymbolsAndStopsWhenAsked) {
    const TSymbolRec inner = SymbolWith("Inner", {LineFigure({0, 0}, {1, 0})});
    const TSymbolRec outer = SymbolWith("Outer", {ReferenceTo(inner, settran({5, 0})), LineFigure({0, 1}, {1, 1})});
    const TEntityRec turned = ReferenceTo(outer, setrotate(HalfPi, Axis::Z));
    // The inner line runs from (5, 0) to (6, 0) in the outer symbol, and the quarter turn takes
    // these to (0, 5) and (0, 6). Contents come in their stored order, the nested reference before
    // the line.
    EXPECT_THAT(Points(turned), ElementsAre(IsPoint({0, 5}), IsPoint({0, 6}), IsPoint({-1, 0}), IsPoint({-1, 1})));

    std::vector<bool> inSymbol;
    EntSegmentWalk(pipe, turned, {}, [&](const WalkedPoint&) {
        inSymbol.push_back(pipe.inSymbol);
        // The third point belongs to the outer symbol's own line, after the nested one has been
        // left, so the flag must still be true there. Stopping at that place must undo the nesting
        // just as a full walk does.
        return inSymbol.size() == 3 ? Visit::Stop : Visit::GoOn;
    });
    EXPECT_THAT(inSymbol, ElementsAre(true, true, true));
    EXPECT_FALSE(pipe.inSymbol);
    EXPECT_EQ(pipe.nestDepth + pipe.xformDepth, 0);

    pipe.symOrigins = true;
    pipe.symContents = false;
    // With contents off and origins on, a reference gives its own insertion point and nothing from
    // the symbols inside it.
    EXPECT_THAT(Points(ReferenceTo(outer, settran({2, 3}))), ElementsAre(Point{2, 3}));
}

TEST_F(PointWalk, EndsInDeepAndCircularSymbols) {
    TSymbolRec symbol = SymbolWith("Core", {LineFigure({0, 0}, {1, 0})});
    // The loop wraps the core until there are MaxNesting symbols one in another, the deepest that
    // is still walked. One more symbol around them puts the line out of reach, and the walk gives
    // nothing.
    for (int level = 2; level <= MaxNesting; ++level) symbol = SymbolWith(std::to_string(level), {ReferenceTo(symbol)});
    EXPECT_THAT(Points(ReferenceTo(symbol)), Not(IsEmpty()));
    EXPECT_THAT(Points(ReferenceTo(SymbolWith("Too deep", {ReferenceTo(symbol)}))), IsEmpty());

    TSymbolRec circular = SymbolWith("Circular", {LineFigure({0, 0}, {1, 0})});
    // Three references to itself would triple the work at each level if they were followed to the
    // depth limit. They must be passed over, leaving the two ends of the line.
    for (int i = 0; i < 3; ++i) AddToSymbol(circular, ReferenceTo(circular));
    EXPECT_THAT(Points(ReferenceTo(circular)), SizeIs(2));
}

// Makes a round entity with uneven sizes, divisions and angles, so that few coordinates are whole
// numbers and differences in rounding can show. Each assignment replaces the whole group of
// fields, and those not named take that group's defaults.
TEntityRec Round(EntityKind kind, const Matrix& placement) {
    TEntityRec ent = InitEntity(kind);
    ent.matrix = placement;
    switch (kind) {
    case EntityKind::Cylinder: ent.cylinder = {.divisions = 7, .radius = 1.3, .height = 2.1, .startAngle = 0.2}; break;
    case EntityKind::Cone: ent.cone = {.divisions = 9, .radius = 0.7, .apex = {0.1, 0.2, 3}, .endAngle = 4}; break;
    case EntityKind::TruncatedCone: ent.truncatedCone = {.topCentre = {0, 0, 2}, .topRadius = 0.4}; break;
    case EntityKind::Torus: ent.torus = {.radius = 3, .tubeRadius = 0.5, .startAngle = 1, .tubeEndAngle = Pi}; break;
    case EntityKind::Dome: ent.dome = {.elevationDivisions = 5, .radius = 2}; break;
    case EntityKind::Ellipse: ent.ellipse = {.centre = {1, 2}, .radii = {3, 1}, .rotation = 0.6, .heightZ = 1}; break;
    case EntityKind::Arc3d: ent.arc3d = {.radius = 2.5, .startAngle = -1, .endAngle = 2, .closed = true}; break;
    default: break;
    }
    return ent;
}

// Compares bytes, so that -0 and 0 count as different, which == would not show.
bool SameBits(const Box& a, const Box& b) { return std::memcmp(&a, &b, sizeof(Box)) == 0; }

// A measure of a box skips the look for contents where there are none; it must widen the box by the same points, made
// by the same arithmetic, under every placement and in every view.
TEST_F(PointWalk, GrowsABoxByExactlyThePointsOfTheWalk) {
    // Besides turns and moves, the placements hold a mirroring, an uneven scale and a move by -0
    // and 1e-9, where a shortcut in the arithmetic would show first.
    const std::vector<Matrix> placements = {
        {},
        setrotate(0.3, Axis::Z) * settran({5, -2, 1}),
        setscale({-1, 1, 1}),
        setscale({2, 0.5, 3}) * settran({-0.0, 1e-9, -4}),
        setrotate(1.1, Axis::X) * setrotate(0.4, Axis::Y),
    };
    TEntityRec hatchLine = LineFigure({0, 0, 0}, {8, -3, 0});
    hatchLine.tag = HatchLineTag;
    TEntityRec line3d = LineFigure({1, 2, 3}, {-4, 5, -6});
    line3d.kind = EntityKind::Line3d;
    TEntityRec marker = InitEntity(EntityKind::Marker);
    marker.marker.position = {3, -1, 2};
    std::vector<TEntityRec> entities = {LineFigure({0, 0, 0}, {8, -0.0, 3}),
                                        hatchLine,
                                        line3d,
                                        marker,
                                        ArcFigure({{1, 1, 5}, 2}, {0.5, 4}, 9),
                                        ArcFigure({{-1, 0}, 1}, {0, TwoPi}),
                                        AddPolyline({{0, 0}, {9, 0}, {0, 9}})};
    // The polyline is last in the list at this point; its own matrix is combined with each
    // placement below. Entities added afterwards would move back() to another one.
    entities.back().matrix = setrotate(0.7, Axis::Z);
    for (const Matrix& placement : placements) {
        // The seven round kinds under five placements join the seven entities above, 42 in all.
        // Under five views and five outer placements that makes 42 * 25 = 1050 comparisons.
        for (const EntityKind kind : {EntityKind::Cylinder, EntityKind::Cone, EntityKind::TruncatedCone,
                                      EntityKind::Torus, EntityKind::Dome, EntityKind::Ellipse, EntityKind::Arc3d}) {
            entities.push_back(Round(kind, placement));
        }
    }
    const std::vector<std::pair<const char*, FunctionRef<void(DrawPipe&)>>> views = {
        {"plan", [](DrawPipe&) {}},
        {"3d", [](DrawPipe& p) { p.view.projection = ProjectionKind::Isometric; }},
        {"clipped",
         [](DrawPipe& p) {
             p.view.clip = {.on = true, .box = {{-1, -1, -1}, {2, 2, 2}}};
         }},
        {"nested without shortcuts",
         [](DrawPipe& p) {
             p.nestDepth = 1;
             p.planShortcuts = false;
         }},
        {"without fills or extremes",
         [](DrawPipe& p) {
             p.fillsOn = false;
             p.arcExtremes = false;
         }},
    };
    for (const auto& [view, setUp] : views) {
        for (const Matrix& placement : placements) {
            for (std::size_t i = 0; i < entities.size(); ++i) {
                // A new pipe for each comparison keeps one case from reaching the next. The
                // extremes are switched on before setUp, because the last view switches them off
                // again. Both measurements then use this same pipe, so the walk must leave it
                // unchanged for the second.
                DrawPipe measuring;
                measuring.arcExtremes = true;
                setUp(measuring);
                Box walked;
                EntSegmentWalk(measuring, entities[i], placement, [&](const WalkedPoint& at) {
                    walked.Grow(at.Placed());
                    return Visit::GoOn;
                });
                Box grown;
                GrowByWalkedPoints(grown, measuring, entities[i], placement);
                // Where the walk gives no point, as for the hatch line with fills off, both boxes
                // stay as they were made and must still match.
                EXPECT_TRUE(SameBits(grown, walked))
                    << view << ", entity " << i << ", kind " << static_cast<int>(entities[i].kind);
            }
        }
    }
}

// Where PointOn places them in ChordDirections' directions, to the bit, however the unit vectors of those directions
// were kept from the walk before, and while another round entity is being walked; for a snap, the middles of the
// chords and of the meridians between them too.
TEST_F(PointWalk, PlacesRingPointsWherePointOnDoes) {
    TEntityRec cylinder = Round(EntityKind::Cylinder, setrotate(1.1, Axis::X) * settran({3, 0, -2}));
    cylinder.cylinder.closed = true;
    const RoundOutline outline = RoundOutlineOf(pipe, cylinder);
    // The product with the identity is not idle to the bit: adding zeros can turn a -0 into 0.
    const Matrix placed = outline.placement * Matrix{};
    const std::vector<double> directions = ChordDirections(outline.sweep, outline.divisions);
    // Builds the points in the order the walk must give them: the marks, then ring by ring the
    // points, each followed by the middle of the chord that leads to it. The closing chord comes
    // next, and from the second ring on the middles between this ring and the one before. For two
    // rings of n directions that is 2n points, or 5n with middles, besides the marks. Middles are
    // taken before placing, since placing first would round differently.
    const auto expected = [&](bool middles) {
        std::vector<Point> points;
        const auto put = [&](Point p) { points.push_back(xform_pnt(p, placed)); };
        for (const Point mark : outline.marks) put(mark);
        for (std::size_t r = 0; r < outline.rings.size(); ++r) {
            const Circle& ring = outline.rings[r];
            put(PointOn(ring, directions.front()));
            for (std::size_t i = 1; i < directions.size(); ++i) {
                put(PointOn(ring, directions[i]));
                if (middles) put(pnt_mean(PointOn(ring, directions[i - 1]), PointOn(ring, directions[i])));
            }
            if (middles) put(pnt_mean(PointOn(ring, directions.back()), PointOn(ring, directions.front())));
            for (const double direction : directions) {
                if (middles && r > 0) put(pnt_mean(PointOn(outline.rings[r - 1], direction), PointOn(ring, direction)));
            }
        }
        return points;
    };
    const auto walked = [&](bool middles) {
        // The end point mode stays at its default, so the ring points are given along with the
        // middles. The modes are reset after the walk, or the next plain walk would be filtered
        // too.
        if (middles) pipe.snap = SnapVars{.midPoint = true};
        std::vector<Point> points;
        EntSegmentWalk(pipe, cylinder, {}, [&](const WalkedPoint& at) {
            points.push_back(at.Placed());
            return Visit::GoOn;
        });
        pipe.snap.reset();
        return points;
    };
    const auto sameBits = [](const std::vector<Point>& a, const std::vector<Point>& b) {
        // The sizes are compared first, so that memcmp does not read past the shorter list.
        return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Point)) == 0;
    };
    EXPECT_TRUE(sameBits(walked(false), expected(false)));
    // The same walk again: the first may have worked out the unit vectors, and this one may use
    // those kept from it.
    EXPECT_TRUE(sameBits(walked(false), expected(false)));
    EXPECT_TRUE(sameBits(walked(true), expected(true)));

    std::vector<Point> within;
    EntSegmentWalk(pipe, Round(EntityKind::Cone, {}), {}, [&](const WalkedPoint&) {
        // Walks the whole cylinder from inside the cone's visitor, at its first point and not
        // again. The cone has other directions, so vectors kept for one must not be used for the
        // other, neither here nor in the plain walk after the cone is done.
        if (within.empty()) within = walked(false);
        return Visit::GoOn;
    });
    EXPECT_TRUE(sameBits(within, expected(false)));
    EXPECT_TRUE(sameBits(walked(false), expected(false)));
}

}  // namespace
}  // namespace zk::test
