/*
 * Moves, turns, scales and mirrors entities and compares the results with points sent through the
 * same matrix or with numbers worked out by hand. The broad test takes a sample of each kind there
 * and back by four routes, reading the points from the store through Walked, which is why each
 * change is followed by ent_update. The others take up what a matrix alone does not settle: voids,
 * the sense of arcs, text justification, dimension directions, hatches and attributes.
 */
#include "kernel/derived/transforms/transforms.h"

#include <gmock/gmock.h>

#include "geometry/space/transforms.h"
#include "geometry/space/vectors.h"
#include "kernel/derived/transforms/dimension_transforms.h"
#include "kernel/derived/transforms/text_transforms.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/dimensions/new_dimension.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/hatching/definition.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/search/search.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/walks/point_walk.h"
#include "kernel/support/sample_drawing.h"
#include "kernel/support/sketch.h"
#include "kernel/support/test_drawing.h"
#include "kernel/vars/scales.h"
#include "support/fresh_profile.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using namespace testing;

class Transforms : public DrawingTest {
    FreshProfile profile_;
};

// Negating x alone reverses the sense of rotation, which is what the tests of sweeps and of
// readable texts need.
const Matrix MirrorX = setscale({-1, 1, 1});

// The samples have next to no size.
void GiveShape(TEntityRec& ent) {
    if (IsArcKind(ent.kind)) ent.arc = {{10, 20, 2}, 5, 0.5, 2, 2, 6};
    if (ent.kind == EntityKind::Ellipse) ent.ellipse = {{10, 20, 2}, {8, 3}, 0.5, 2, 0.3, 2, 6};
    if (IsTextKind(ent.kind)) SetTextPlacement(ent, {.position = {3, 4}, .size = 12, .angle = 0.2});
    // Only the dimension part is taken over, so the entity keeps its own address and the rest of
    // its record.
    if (ent.kind == EntityKind::Dimension) ent.dim = calcdim({0, 0}, {96, 20}, {0, 64}).dim;
    // One corner and the ends of the three edges that leave it, of lengths 4, 3 and 3 along x, y
    // and z.
    if (ent.kind == EntityKind::Block) ent.block.corners = {{{1, 1}, {5, 1}, {1, 4}, {1, 1, 3}}};
    // Walked reads the entity by its address, so a shape left only in this record would not be
    // seen.
    ent_update(ent);
}

std::vector<Point> Walked(lgl_addr address) {
    return WalkedPoints(pipe_initview(CurrentDrawing()), GetEntityOrFail(address));
}

// Pointwise hands over a pair, one point from each list. The tolerance leaves room for the
// rounding gathered over several trips there and back.
MATCHER(IsSamePoint, "") { return vec_len(std::get<0>(arg) - std::get<1>(arg)) < 1e-6; }

TEST_F(Transforms, EveryKindGoesWhereItIsSentAndComesBack) {
    struct Case {
        std::string_view name;
        Matrix matrix;
        // A sense of 1 applies the change and -1 undoes it: the shift and the angle change sign,
        // the factor 3 becomes 1/3 through pow, and the matrix gives way to its inverse.
        std::function<void(TEntityRec&, double sense)> apply;
    };
    const Point centre{7, -3};
    // The scale is the same along each axis and the turn is about Z, so circles stay circles.
    const Matrix all = setscale(setpoint(2)) * setrotate(2.5, Axis::Z) * settran({30, -8, 4});
    const Case cases[] = {
        {"move", settran({30, -8, 4}),
         [](auto& ent, double sense) {
             ent_move(ent, Point{30, -8, 4} * sense);
         }},
        {"rotate", setrot_about(centre, Axis::Z, 2.5),
         [&](auto& ent, double sense) { ent_rotate(ent, centre, 2.5 * sense); }},
        {"enlarge", setscale_about(centre, setpoint(3)),
         [&](auto& ent, double sense) { ent_enlarge(ent, centre, setpoint(std::pow(3, sense))); }},
        {"by kind", all,
         [&](auto& ent, double sense) { TransformEntityByKind(ent, sense > 0 ? all : *matinvert(all)); }},
    };
    AddOneOfEverything(drawing);
    for (TEntityRec& ent : Entities(drawing)) {
        GiveShape(ent);
        const std::vector<Point> before = Walked(ent.addr);
        // The cases share one entity and one list of starting points, so each has to bring the
        // entity back before the next begins.
        for (const auto& [name, matrix, apply] : cases) {
            SCOPED_TRACE(fmt::format("{} of kind {}", name, static_cast<int>(ent.kind)));
            apply(ent, 1);
            ASSERT_TRUE(ent_update(ent));

            // A circle's points stay on the axes.
            if (name == "move" || ent.kind != EntityKind::Circle) {
                // The points of a turned circle are taken at the same directions as before, so
                // they are not the old points turned. Circles are therefore compared here only
                // after a move, but like the rest they must come back below.
                std::vector<Point> sent = before;
                for (Point& point : sent) point = xform_pnt(point, matrix);
                EXPECT_THAT(Walked(ent.addr), Pointwise(IsSamePoint(), sent));
            }
            apply(ent, -1);
            ASSERT_TRUE(ent_update(ent));
            EXPECT_THAT(Walked(ent.addr), Pointwise(IsSamePoint(), before));
        }
    }
}

TEST_F(Transforms, VoidsGoAlongExactlyOnce) {
    for (TEntityRec ent : {AddPolyline({{0, 0}, {9, 0}, {9, 9}}), AddPolygon({{0, 0}, {9, 0}, {9, 9}})}) {
        AddVoid(ent, {{4, 1}, {8, 1}, {8, 5}});
        TransformEntityByKind(ent, settran({100, 0}));
        ent_move(ent, {0, 10});
        // The void's first point (4, 1) goes by 100 in x through one route and by 10 in y through
        // the other, which gives (104, 11). Moved twice it would show 204 or 21, left behind 4 or
        // 1.
        EXPECT_THAT(PointsOf(*Voids(ent).begin()).front(), IsPoint({104, 11}));
    }
}

TEST_F(Transforms, MirroredSweepsStillRunAnticlockwise) {
    TEntityRec arc = InitEntity(EntityKind::Arc);
    arc.arc = {.radius = 2, .endAngle = HalfPi};
    TransformEntityByKind(arc, MirrorX);
    // A Point serves here to compare three numbers at once. The ends 0 and pi/2 mirror to pi and
    // pi/2 and change places.
    EXPECT_THAT((Point{arc.arc.radius, arc.arc.startAngle, arc.arc.endAngle}), IsPoint({2, HalfPi, Pi}));

    TEntityRec ellipse = InitEntity(EntityKind::Ellipse);
    ellipse.ellipse = {.radii = {4, 2}, .endAngle = HalfPi};
    TransformEntityByKind(ellipse, MirrorX);
    const EllipsePart& part = ellipse.ellipse;
    // With the axes turned by pi, the old start (4, 0), now at (-4, 0), is at angle 0 and the old
    // end (0, 2) at 3/2 pi. Swapped, the sweep runs from 3/2 pi to a full turn, written as 2 pi
    // rather than 0 so that the end stays above the start.
    EXPECT_THAT((Point{part.rotation, part.startAngle, part.endAngle}), IsPoint({Pi, 3 * HalfPi, TwoPi}));
}

TEST_F(Transforms, ReadableTextsKeepTheirAnchorByChangingJustification) {
    using enum HorizontalAlign;
    struct Case {
        Matrix matrix;
        double angle;
        HorizontalAlign horizontal;
        VerticalAlign vertical;
    };
    const Case cases[] = {
        {MirrorX, 0, Right, VerticalAlign::Bottom},
        {setscale({1, -1, 1}), 0, Left, VerticalAlign::Top},
        {setrotate(radians(100), Axis::Z), radians(280), Right, VerticalAlign::Top},
        {setrotate(radians(80), Axis::Z), radians(80), Left, VerticalAlign::Bottom},
    };
    // Mirrored in x, the text lies to the left of its anchor, so readable letters must be
    // justified right to cover the same place. A turn by 100 degrees would leave it upside down;
    // it is turned by another 180 to 280, and both justifications switch sides. At 80 degrees
    // nothing needs changing.
    for (const Case& each : cases) {
        TEntityRec ent = AddText("Kitchen");
        SetTextPlacement(ent, {.position = {3, 4}, .size = 12});
        TransformEntityByKind(ent, each.matrix, {.keepReadable = true, .layOutTexts = true});
        EXPECT_THAT(ent.text.position, IsPoint(xform_pnt({3, 4}, each.matrix)));
        // Compared as directions, so that angles a whole turn apart are equal.
        EXPECT_THAT(sincos(1, ent.text.angle), IsPoint(sincos(1, each.angle)));
        EXPECT_EQ(ent.text.flags, (TTextFlags{.horizontal = each.horizontal, .vertical = each.vertical}));
    }
}

TEST_F(Transforms, ATurnedDimensionFindsItsDirectionAgain) {
    using enum DimensionDirection;
    const auto turned = [](Point second, double degrees) {
        TEntityRec ent = calcdim({0, 0}, second, {0, 64});
        ent.dim.dmangmode = Horizontal;
        ent_rotate(ent, {}, radians(degrees));
        // The dimension measured 96 along x before the turn and must still do so along the turned
        // direction.
        EXPECT_NEAR(ent.dim.dmdis, 96, RoundingError);
        return DimensionDirection{ent.dim.dmangmode};
    };
    EXPECT_EQ(turned({96, 20}, 30), Rotated);
    // Both points were level, so after the turn the measured direction still runs from one to the
    // other, which makes it aligned. With the second point 20 higher it does not, and the
    // direction is merely rotated, or vertical after 90 degrees.
    EXPECT_EQ(turned({96, 0}, 30), Aligned);
    EXPECT_EQ(turned({96, 20}, 90), Vertical);
}

TEST_F(Transforms, RescalingADimensionMovesItsLineAndNotWhatItMeasures) {
    constexpr double factor = 48;
    SetScaleEntry(Vars().lists.scales, 1, 1 / factor);
    // The new entry counts only if the list reaches it and the plot settings select it.
    Vars().lists.scales.count = Vars().plot.scaleIndex = 1;
    TEntityRec ent = calcdim({10, 5}, {106, 5}, {50, 7});
    ent.dim.dmangmode = DimensionDirection::Horizontal;
    ent.dim.dmtxtsz = 3;
    RescaleDimension(ent);
    // The line was 2 above the measured points and goes to 2 * 48 = 96 above them, at y = 101,
    // with its point now over the first measured one at x = 10. The text grows from 3 to 144.
    EXPECT_THAT(ent.dim.pt3, IsPoint({10, 5 + 2 * factor, ent.dim.disbase}));
    EXPECT_DOUBLE_EQ(ent.dim.dmtxtsz, 3 * factor);
    EXPECT_THAT(ent.dim.pt2, IsPoint({106, 5, ent.dim.pt2.z}));
}

TEST_F(Transforms, AHatchFollowsWhatItIsToldToAndVisibleAttributesGoAlong) {
    TEntityRec ent = AddPolygon({{0, 0}, {9, 0}, {9, 9}});
    ASSERT_TRUE(
        StoreHatchDefinition(ent, {.origin = {1, 0}, .pattern = "Brick"}, HatchFollowsOrigin | HatchFollowsScale));
    TAttribRec label = TextAttrib("ROOM", "Hall");
    label.visible = true;
    label.display = {.position = {1, 0}, .size = 2};
    AddAtrToChain(ent, label);

    ent_rotate(ent, {}, HalfPi);
    ent_enlarge(ent, {}, setpoint(3));
    const THatchDefRec hatch = GetHatchDefinition(ent).value();
    // The turn takes (1, 0) to (0, 1) and the scaling to (0, 3). The hatch was not told to follow
    // the angle, so that stays 0 while its scale becomes 3. The attribute takes part in
    // everything: it turns by a quarter and its size goes from 2 to 6.
    EXPECT_THAT(hatch.origin, IsPoint({0, 3}));
    EXPECT_THAT((Point{hatch.angle, hatch.scale}), IsPoint({0, 3}));
    const AttribDisplay shown = AtrFindInChain(ent, "ROOM").value().display;
    EXPECT_THAT(shown.position, IsPoint({0, 3}));
    EXPECT_THAT((Point{shown.angle, shown.size}), IsPoint({HalfPi, 6}));
}

}  // namespace
}  // namespace zk::test
