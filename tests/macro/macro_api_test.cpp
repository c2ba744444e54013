// The point, line and matrix entries of the program's interface, reached by name as a library reaches them.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <numbers>
#include <string>

#include "macro/api/exports.h"
#include "macro/support/api_entries.h"

namespace zk::api {
namespace {

// The entries that give a single point write it through their last argument, and one r serves them
// in turn, so each check must stand right behind its call. Subtraction takes the second point from
// the first: 1 - 10 = -9.
TEST(MacroApiPoints, AddSubtractScaleAndAverage) {
    ZkPoint r{};
    Entry<zk_addpnt_fn>("addpnt")({1, 2, 3}, {10, 20, 30}, &r);
    EXPECT_TRUE(Near(r, {11, 22, 33}));
    Entry<zk_subpnt_fn>("subpnt")({1, 2, 3}, {10, 20, 30}, &r);
    EXPECT_TRUE(Near(r, {-9, -18, -27}));
    Entry<zk_mulpnt_fn>("mulpnt")({1, 2, 3}, -2, &r);
    EXPECT_TRUE(Near(r, {-2, -4, -6}));
    Entry<zk_meanpnt_fn>("meanpnt")({0, 0, 0}, {4, 6, 8}, &r);
    EXPECT_TRUE(Near(r, {2, 3, 4}));
    // From (1, 1) a distance of 2 at a quarter turn adds 2 * cos = 0 to x and 2 * sin = 2 to y.
    Entry<zk_polar_fn>("polar")({1, 1, 5}, 2, std::numbers::pi / 2, &r);
    EXPECT_TRUE(Near(r, {1, 3, 5})) << "z is kept";
    EXPECT_DOUBLE_EQ(Entry<zk_distance_fn>("distance")({0, 0, 0}, {3, 4, 12}), 5) << "z is left out";

    EXPECT_DOUBLE_EQ(Entry<zk_distance3_fn>("distance3")({0, 0, 0}, {2, 3, 6}), 7);
    EXPECT_DOUBLE_EQ(Entry<zk_linelen3_fn>("linelen3")({0, 0, 0}, {2, 3, 6}), 49) << "squared";
    EXPECT_DOUBLE_EQ(Entry<zk_degrees_fn>("degrees")(std::numbers::pi / 2), 90);
    EXPECT_DOUBLE_EQ(Entry<zk_radians_fn>("radians")(180), std::numbers::pi);
    EXPECT_NEAR(Entry<zk_tan_fn>("tan")(std::numbers::pi / 4), 1, 1e-12);
    ZkPoint min{0, 0, 0}, max{0, 0, 0};
    // The box grows from what the caller put in, and each coordinate counts by itself: -1 lowers
    // min.x, while 2 and 3 raise max.y and max.z. Both corners must be seeded first, here with the
    // origin.
    Entry<zk_minmax_xyz_fn>("minmax_xyz")(&min, &max, {-1, 2, 3});
    EXPECT_TRUE(Near(min, {-1, 0, 0}) && Near(max, {0, 2, 3}));

    double low = 0, high = 0;
    Entry<zk_order_fn>("order")(3, 1, &low, &high);
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 3);
}

TEST(MacroApiPoints, IntersectsLinesOrSegments) {
    const auto intr = Entry<zk_intr_linlin_fn>("intr_linlin");
    struct Case {
        ZkPoint a, b, c, d;
        ZkBool segments;
        bool found;
        ZkPoint at;
    };
    // The second and third rows hold the same points. The line y = x meets x = 3 at (3, 3), beyond
    // the first segment's end at (1, 1), so the segments flag alone turns the hit into a miss.
    const Case cases[] = {
        {{0, 0, 7}, {2, 2, 7}, {0, 2, 7}, {2, 0, 7}, 0, true, {1, 1, 0}},  // lines: z is 0
        {{0, 0, 0}, {1, 1, 0}, {3, 0, 0}, {3, 5, 0}, 0, true, {3, 3, 0}},
        {{0, 0, 0}, {1, 1, 0}, {3, 0, 0}, {3, 5, 0}, 1, false, {}},  // beyond the end of the first segment
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, 0, false, {}},  // parallel
    };
    for (const Case& c : cases) {
        ZkPoint at{-1, -1, -1};
        EXPECT_EQ(intr(c.a, c.b, c.c, c.d, &at, c.segments) != 0, c.found);
        if (c.found) {
            EXPECT_TRUE(Near(at, c.at)) << at.x << " " << at.y << " " << at.z;
        }
    }
    const auto colinear = Entry<zk_pntscolinear_fn>("pntscolinear");
    // The third point lies about 0.0007 off the line y = x here and about 0.07 off it in the next
    // check, on either side of the tolerance of 0.01.
    EXPECT_TRUE(colinear({0, 0, 0}, {1, 1, 0}, {2, 2.001, 0}, 0.01));
    EXPECT_FALSE(colinear({0, 0, 0}, {1, 1, 0}, {2, 2.1, 0}, 0.01));
}

TEST(MacroApiPoints, TurnsAndScalesAboutACentreAndInvertsWithItsOddAnswer) {
    ZkMatrix m{};
    ZkPoint r{};
    Entry<zk_setrotrel_fn>("setrotrel")(&m, std::numbers::pi / 2, 2, {1, 0, 0});
    Entry<zk_xformpt_fn>("xformpt")({2, 0, 0}, &m, &r);
    EXPECT_TRUE(Near(r, {1, 1, 0}));
    // Adds to the turn already in m instead of replacing it: (1, 1) is one above the centre and
    // ends two above it, at (1, 2).
    Entry<zk_catenlrel_fn>("catenlrel")(&m, 2, 2, 2, {1, 0, 0});
    Entry<zk_xformpt_fn>("xformpt")({2, 0, 0}, &m, &r);
    EXPECT_TRUE(Near(r, {1, 2, 0})) << "turned, then scaled about the same centre";

    ZkMatrix inverse{}, singular{};
    double determinant = -1;
    // Replaces what m held. The quarter turn would have left cell[0][0] near 0, so the 0.5 below
    // shows that a plain scale by 2 was inverted. The determinant is 2 * 2 * 2 = 8.
    Entry<zk_setenlrel_fn>("setenlrel")(&m, 2, 2, 2, {0, 0, 0});
    EXPECT_EQ(Entry<zk_invert_fn>("invert")(&m, &inverse, &determinant), 0) << "false: the inverse was written";
    EXPECT_DOUBLE_EQ(determinant, 8);
    EXPECT_DOUBLE_EQ(inverse.cell[0][0], 0.5);
    // The zero matrix has no inverse, and the 42 put in beforehand would show any write to the
    // result.
    inverse.cell[0][0] = 42;
    EXPECT_EQ(Entry<zk_invert_fn>("invert")(&singular, &inverse, &determinant), 1) << "true: singular";
    EXPECT_EQ(inverse.cell[0][0], 42) << "left as it was";
}

TEST(MacroApiStrings, EditInPlaceAndCutToTheCallersLength) {
    Short text("Door 19");
    Entry<zk_strinc_fn>("strinc")(&text, 255);
    EXPECT_EQ(text.Text(), "Door 20");
    // The whole joined text would be Door 20Door 20, and 8 characters keep just the first D of the
    // second half.
    Entry<zk_strcat_fn>("strcat")(&text, 8, &text);
    EXPECT_EQ(text.Text(), "Door 20D") << "the same buffer as both, cut at 8";
    Entry<zk_strDel_fn>("strDel")(&text, 255, 5, 2);
    EXPECT_EQ(text.Text(), "Door0D");
    Entry<zk_strDel_fn>("strDel")(&text, 255, 9, 2);
    EXPECT_EQ(text.Text(), "Door0D") << "past the end: nothing";
    Short sub(" 1");
    // Inserting before position 5 gives Door 10D, and the limit of 7 drops the D.
    Entry<zk_strIns_fn>("strIns")(&text, 7, &sub, 5);
    EXPECT_EQ(text.Text(), "Door 10");
    Entry<zk_strupcase_fn>("strupcase")(&text, 255, 1);
    EXPECT_EQ(text.Text(), "DOOR 10");
    Entry<zk_strpad_fn>("strpad")(&text, 9, 12, '*');
    EXPECT_EQ(text.Text(), "DOOR 10**");
    Short out;
    Entry<zk_strsub_fn>("strsub")(&text, 6, 2, &out, 255);
    EXPECT_EQ(out.Text(), "10");
    Entry<zk_getZKALVersion_fn>("getZKALVersion")(&out, 7);
    EXPECT_EQ(out.Text(), "VERSION");
}

TEST(MacroApiStrings, CompareAndFind) {
    Short wall("Wall"), walls("Walls"), door("Door");
    const auto comp = Entry<zk_strComp_fn>("strComp");
    EXPECT_FALSE(comp(&wall, &walls, -1));
    EXPECT_TRUE(comp(&wall, &walls, 4));
    EXPECT_TRUE(comp(&wall, &walls, 0)) << "0 compares the first character";
    EXPECT_FALSE(comp(&wall, &door, 0));
    EXPECT_EQ(Entry<zk_strlen_fn>("strlen")(&walls), 5);

    Short text("a wall, a wall"), a("a"), none(""), lower("wall");
    // Positions count from 1, and 0 means not found. A search from 2 passes the first a and stops
    // at the one in wall, at 4. The text has 14 characters, so 15 starts past its end.
    const auto pos = Entry<zk_strpos_fn>("strpos");
    EXPECT_EQ(pos(&lower, &walls, 1), 0) << "case counts";
    EXPECT_EQ(pos(&wall, &walls, 1), 1);
    EXPECT_EQ(pos(&a, &text, 1), 1);
    EXPECT_EQ(pos(&a, &text, 2), 4);
    EXPECT_EQ(pos(&a, &text, 15), 0);
    EXPECT_EQ(pos(&none, &text, 1), 0);
}

}  // namespace
}  // namespace zk::api
