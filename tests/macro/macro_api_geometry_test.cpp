// The geometry entries of the program's interface, reached by name as a library reaches them.
#include <gmock/gmock.h>

#include <numbers>

#include "kernel/support/test_drawing.h"
#include "macro/api/exports.h"
#include "macro/support/api_entries.h"

namespace zk::api {
namespace {

// Checks the geometry entries against figures small enough to work out by hand: intersections,
// positions, angles, matrices and coordinates. Points pass by value and results come back through
// pointers, so many results start at a value that no right answer has, which shows whether the
// entry wrote them. The meaning of a return value differs from entry to entry: a number of
// crossings, a position code, a truth value or a measure.
constexpr double Pi = std::numbers::pi;

TEST(MacroApiGeometry, CrossesLinesWithCirclesAndCirclesWithEachOther) {
    test::TestDrawing drawing;
    ZkPoint r1{9, 9, 9}, r2{9, 9, 9};
    const auto lincrc = Entry<zk_intr_lincrc_fn>("intr_lincrc");
    // At height 3 a circle of radius 5 is crossed at x = ±4, because 25-9 = 16.
    EXPECT_EQ(lincrc({0, 0, 0}, 5, {-10, 3, 0}, {10, 3, 0}, &r1, &r2, 0), 2);
    EXPECT_TRUE(Near(r1, {4, 3, 0})) << "the point farther along the line comes first";
    EXPECT_TRUE(Near(r2, {-4, 3, 0}));
    // With the last argument 1 only crossings within the segment count. It starts at x = 0, so the
    // one at x = -4 drops out.
    EXPECT_EQ(lincrc({0, 0, 0}, 5, {0, 3, 0}, {10, 3, 0}, &r1, &r2, 1), 1) << "one end inside the circle";
    EXPECT_TRUE(Near(r1, {4, 3, 0}));
    EXPECT_EQ(lincrc({0, 0, 0}, 5, {-10, 7, 0}, {10, 7, 0}, &r1, &r2, 0), 0);
    EXPECT_TRUE(Near(r1, {0, 0, 0}) && Near(r2, {0, 0, 0})) << "both results start at the origin";

    // Seen from the centre, (4, 3) lies at about 37 degrees and (-4, 3) at about 143, beyond the
    // arc's end at 90.
    EXPECT_EQ(Entry<zk_intr_linarc_fn>("intr_linarc")({0, 0, 0}, 5, 0, Pi / 2, {-10, 3, 0}, {10, 3, 0}, &r1, &r2, 0), 1)
        << "only the crossing on the arc";
    EXPECT_TRUE(Near(r1, {4, 3, 0}));
    EXPECT_EQ(Entry<zk_intr_crccrc_fn>("intr_crccrc")({0, 0, 0}, {8, 0, 0}, 5, 5, &r1, &r2), 2);
    // The circles meet halfway between their centres, at x = 4 and y = ±3. Which of the two comes
    // first is left open, hence the absolute value.
    EXPECT_NEAR(std::abs(r1.y), 3, 1e-9);
    EXPECT_NEAR(r1.x, 4, 1e-9);
    EXPECT_EQ(Entry<zk_intr_crccrc_fn>("intr_crccrc")({0, 0, 0}, {0, 0, 0}, 5, 5, &r1, &r2), 0) << "concentric";

    ZkPoint centre{};
    double radius = 0;
    EXPECT_TRUE(Entry<zk_circ3pt_fn>("circ3pt")({5, 0, 0}, {0, 5, 0}, {-5, 0, 0}, &centre, &radius));
    EXPECT_TRUE(Near(centre, {0, 0, 0}));
    EXPECT_DOUBLE_EQ(radius, 5);
    // Three points on one line have no circle through them.
    EXPECT_FALSE(Entry<zk_circ3pt_fn>("circ3pt")({0, 0, 0}, {1, 1, 0}, {2, 2, 0}, &centre, &radius));
}

TEST(MacroApiGeometry, PlacesPointsAgainstSegmentsPolygonsAndBoxes) {
    test::TestDrawing drawing;
    const auto between = Entry<zk_between_fn>("between");
    EXPECT_EQ(between({0, 0, 0}, {10, 0, 0}, {0, 0, 0}, 0), 1);
    EXPECT_EQ(between({0, 0, 0}, {10, 0, 0}, {10, 0, 0}, 0), 2);
    // The point lies 3 off the line and still counts as between: only its place along the segment
    // matters. The ends themselves give 1 and 2, places before the start -1 and beyond the end -2.
    EXPECT_EQ(between({0, 0, 0}, {10, 0, 0}, {5, 3, 0}, 0), 0);
    EXPECT_EQ(between({0, 0, 0}, {10, 0, 0}, {12, 0, 0}, 0), -2);
    EXPECT_EQ(between({0, 0, 0}, {10, 0, 0}, {-2, 0, 0}, 0), -1);

    const ZkPoint square[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    const auto inPoly = Entry<zk_pnt_in_poly_fn>("pnt_in_poly");
    // The answer is 1 inside, 0 on the edge and -1 outside. The last two points are the corners of
    // the polygon's bounding box.
    EXPECT_EQ(inPoly({5, 5, 0}, square, 4, {0, 0, 0}, {10, 10, 0}), 1);
    EXPECT_EQ(inPoly({10, 5, 0}, square, 4, {0, 0, 0}, {10, 10, 0}), 0);
    EXPECT_EQ(inPoly({15, 5, 0}, square, 4, {0, 0, 0}, {10, 10, 0}), -1);
    EXPECT_EQ(inPoly({5, 5, 0}, square, 0, {0, 0, 0}, {10, 10, 0}), -1) << "a count of no polygon is refused";
    // The array holds only 4 points, so the count of 37 has to be refused before any point is
    // read.
    EXPECT_EQ(inPoly({5, 5, 0}, square, 37, {0, 0, 0}, {10, 10, 0}), -1);

    ZkPoint a{-5, 5, 7}, b{15, 5, 7};
    const auto clip = Entry<zk_clip_fn>("clip");
    EXPECT_TRUE(clip(&a, &b, 0, 0, 0, 10, 10, 0, 0));
    EXPECT_TRUE(Near(a, {0, 5, 7}) && Near(b, {10, 5, 7})) << "in plan, z is kept";
    // The call above cut both points to the box, so they are set again. With the last argument 1
    // height counts too, and z = 7 lies above the box's top at 1.
    a = {-5, 5, 7};
    b = {15, 5, 7};
    EXPECT_FALSE(clip(&a, &b, 0, 0, 0, 10, 10, 1, 1)) << "above the box in space";

    ZkPoint p{5, 5, 3};
    Entry<zk_project_fn>("project")({0, 0, 0}, {10, 0, 0}, &p);
    EXPECT_TRUE(Near(p, {5, 0, 3}));
    // The nearest point of the segment is its end (10, 0), so the result is 3*3+4*4 = 25. The
    // endless line below gives 4*4 = 16, and the arc gives (8-5) squared = 9. Callers compare
    // squares or take the root themselves.
    EXPECT_DOUBLE_EQ(Entry<zk_dis_from_seg_fn>("dis_from_seg")({0, 0, 0}, {10, 0, 0}, {13, 4, 0}), 25) << "squared";
    EXPECT_DOUBLE_EQ(Entry<zk_dis_from_line_fn>("dis_from_line")({0, 0, 0}, {10, 0, 0}, {13, 4, 0}), 16);
    EXPECT_DOUBLE_EQ(Entry<zk_dis_from_arc_fn>("dis_from_arc")({0, 0, 0}, 5, 0, Pi, {0, 8, 0}), 9);
}

TEST(MacroApiGeometry, NormalisesAngles) {
    double a = -Pi;
    Entry<zk_angnormalize_fn>("angnormalize")(&a);
    EXPECT_DOUBLE_EQ(a, Pi);
    // Both angles first become 3π/2, by adding 2π to -π/2. The end then gets another 2π, so that
    // it lies after the start.
    double start = -Pi / 2, end = -Pi / 2;
    Entry<zk_fixangs_fn>("fixangs")(&start, &end);
    EXPECT_DOUBLE_EQ(start, 3 * Pi / 2);
    EXPECT_DOUBLE_EQ(end, 3 * Pi / 2 + 2 * Pi) << "equal angles make a full circle";
    start = 1;
    // A difference of 1e-13 counts as equal, and the pair is replaced by the full circle from 0 to
    // 2π.
    end = 1 + 1e-13;
    Entry<zk_chkangs_fn>("chkangs")(&start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_DOUBLE_EQ(end, 2 * Pi);
    const auto betweenang = Entry<zk_betweenang_fn>("betweenang");
    // The range runs from 3π/2 up through 0 to π/2. It therefore holds 0.1 but not π, although π
    // lies between the two numbers.
    EXPECT_TRUE(betweenang(0.1, 3 * Pi / 2, Pi / 2)) << "across zero";
    EXPECT_FALSE(betweenang(Pi, 3 * Pi / 2, Pi / 2));
}

TEST(MacroApiGeometry, BuildsAndCombinesMatrices) {
    ZkMatrix m{}, t{};
    ZkPoint r{};
    const auto xform = reinterpret_cast<zk_xformpt_fn>(FindExport("xformpt"));
    Entry<zk_settran_fn>("settran")(&m, 1, 2, 3);
    // Axis 2 is z. The point (1, 0, 0) is moved to (2, 2, 3), and the quarter turn then makes it
    // (-2, 2, 3). The other order would give a different point.
    Entry<zk_catrotate_fn>("catrotate")(&m, Pi / 2, 2);
    xform({1, 0, 0}, &m, &r);
    EXPECT_TRUE(Near(r, {-2, 2, 3})) << "moved first, then turned about z";
    Entry<zk_setscale_fn>("setscale")(&t, 2, 3, 4);
    // The scaling is applied after what m already does: (-2, 2, 3) times (2, 3, 4) is (-4, 6, 12).
    Entry<zk_catmat_fn>("catmat")(&m, &t);
    xform({1, 0, 0}, &m, &r);
    EXPECT_TRUE(Near(r, {-4, 6, 12}));
    ZkMatrix product{};
    Entry<zk_matmmat_fn>("matmmat")(&t, &t, &product);
    EXPECT_DOUBLE_EQ(product.cell[1][1], 9);

    Entry<zk_settran_fn>("settran")(&m, 1, 2, 3);
    Entry<zk_transpose_fn>("transpose")(&m);
    // A move is kept in the last row, cell[3][0] to cell[3][2]; transposing brings its x to
    // cell[0][3].
    EXPECT_EQ(m.cell[0][3], 1);
    EXPECT_EQ(m.cell[3][0], 0);
    reinterpret_cast<zk_setident_fn>(FindExport("setident"))(&m);
    Entry<zk_catpers_fn>("catpers")(&m, 0);
    EXPECT_EQ(m.cell[2][3], 1) << "a distance of 0 puts 1, not an infinity";
}

TEST(MacroApiGeometry, ConvertsCoordinatesAndVectors) {
    double x = 0, y = 0, z = 0, r = 0, az = 0, el = 0;
    Entry<zk_sphere_cart_fn>("sphere_cart")(2, Pi / 2, 0, &x, &y, &z);
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(y, 2, 1e-12);
    Entry<zk_cart_sphere_fn>("cart_sphere")(0, 0, -3, &r, &az, &el);
    // The elevation stays at +π/2 and the negative radius points it downwards, so radius and angle
    // have to be read together.
    EXPECT_EQ(r, -3) << "on the z axis the radius has the sign of z";
    EXPECT_DOUBLE_EQ(el, Pi / 2);
    Entry<zk_cart_cylind_fn>("cart_cylind")(3, 4, 7, &r, &az, &z);
    EXPECT_DOUBLE_EQ(r, 5);
    EXPECT_EQ(z, 7);

    ZkPoint unit{9, 9, 9};
    // The square of 1e200 overflows a double, so a length taken directly from the squares would be
    // infinite and the result zero.
    Entry<zk_unitvec_fn>("unitvec")(1e200, 1e200, 0, &unit);
    EXPECT_NEAR(unit.x, std::sqrt(0.5), 1e-12);
    unit = {9, 9, 9};
    Entry<zk_unitvec_fn>("unitvec")(1e-13, 0, 0, &unit);
    EXPECT_TRUE(Near(unit, {9, 9, 9})) << "no direction leaves the result as it was";

    ZkPlane plane{};
    Entry<zk_calcplane_fn>("calcplane")(0, 0, 5, 1, 0, 5, 0, 1, 5, &plane);
    EXPECT_DOUBLE_EQ(plane.c, 1);
    // The three points lie at z = 5. The plane is stored as ax+by+cz+d = 0 with the normal (0, 0,
    // 1), which gives d = -5.
    EXPECT_DOUBLE_EQ(plane.d, -5);
    // The dot product is 1*4+2*5+3*6 = 32.
    EXPECT_DOUBLE_EQ(Entry<zk_skalarProdukt_fn>("skalarProdukt")(1, 2, 3, 4, 5, 6), 32);
    ZkPoint cross{};
    Entry<zk_kreuzProdukt_fn>("kreuzProdukt")(&cross, 1, 0, 0, 0, 1, 0);
    EXPECT_TRUE(Near(cross, {0, 0, 1}));
    EXPECT_DOUBLE_EQ(Entry<zk_crossz_fn>("crossz")({0, 0, 0}, {1, 0, 0}, {1, 1, 0}), 1) << "a left turn";

    ZkPoint a{1, 2, 3}, b{4, 5, 6};
    Entry<zk_SwapPnt_fn>("SwapPnt")(&a, &b);
    EXPECT_TRUE(Near(a, {4, 5, 6}) && Near(b, {1, 2, 3}));
    EXPECT_EQ(Entry<zk_maximum3_fn>("maximum3")(1, 7, 3), 7);
}

}  // namespace
}  // namespace zk::api
