// The vertex chain entries of the program's interface, reached by name as a library reaches them.
#include <gmock/gmock.h>

#include <numbers>

#include "kernel/support/test_drawing.h"
#include "macro/api/exports.h"
#include "macro/support/api_entries.h"

namespace zk::api {
namespace {

TEST(MacroApiVertices, BuildsAChainAndMeasuresIt) {
    test::TestDrawing drawing;
    ZkAddr first{}, last{};
    // Both ends start as nil, which stands for an empty chain. The adds move them on, so the loop
    // hands the same two variables to every call.
    Entry<zk_setnil_fn>("setnil")(&first);
    Entry<zk_setnil_fn>("setnil")(&last);
    for (const ZkPoint p : {ZkPoint{0, 0, 0}, ZkPoint{10, 0, 0}, ZkPoint{10, 10, 0}}) {
        ZkPolyvertRec v{};
        Entry<zk_polyvert_init_fn>("polyvert_init")(&v);
        v.point = p;
        ASSERT_TRUE(Entry<zk_polyvert_add_fn>("polyvert_add")(&v, &first, &last));
    }
    ZkPolyvertRec corner{};
    Entry<zk_polyvert_init_fn>("polyvert_init")(&corner);
    corner.point = {0, 10, 0};
    ASSERT_TRUE(Entry<zk_polyvert_ins_fn>("polyvert_ins")(&corner, last, &first, &last)) << "behind the last";
    EXPECT_EQ(Entry<zk_polyvert_count_fn>("polyvert_count")(first), 4);
    EXPECT_DOUBLE_EQ(Entry<zk_pline_area_fn>("pline_area")(first, last), 100);
    // The closing side from (0, 10) to (0, 0) counts as well: the three sides between the stored
    // vertices alone would give 30.
    EXPECT_DOUBLE_EQ(Entry<zk_pline_perim_fn>("pline_perim")(first, last), 40);

    ZkPolyvertRec read{};
    // The chain's first vertex is handed in too, since the read of the last vertex takes its next
    // point from there.
    ASSERT_TRUE(Entry<zk_polyvert_get_fn>("polyvert_get")(&read, last, first));
    EXPECT_TRUE(Near(read.point, {0, 10, 0}));
    EXPECT_TRUE(Near(read.nextPoint, {0, 0, 0})) << "the last segment closes on the first vertex";
    // The closing segment lies on x = 0 and the point 3 to the left of it, so the answer 9 is the
    // squared distance.
    EXPECT_DOUBLE_EQ(Entry<zk_disfrompolyvert_fn>("disfrompolyvert")(&read, {-3, 5, 0}), 9);

    ZkEntityRec line{};
    Entry<zk_polyvert2ent_fn>("polyvert2ent")(&read, &line);
    EXPECT_EQ(line.kind, 1);
    EXPECT_TRUE(Near(line.part.line.to, {0, 0, 0}));

    ZkAddr copyFirst{}, copyLast{};
    EXPECT_EQ(Entry<zk_polyvert_copy_fn>("polyvert_copy")(first, last, &copyFirst, &copyLast), 1);
    EXPECT_EQ(Entry<zk_polyvert_count_fn>("polyvert_count")(copyFirst), 4);
    EXPECT_NE(copyFirst.page * 100000 + copyFirst.offset, first.page * 100000 + first.offset);

    ASSERT_TRUE(Entry<zk_polyvert_del_fn>("polyvert_del")(&read, &first, &last));
    EXPECT_EQ(Entry<zk_polyvert_count_fn>("polyvert_count")(first), 3);
    // The triangle (0, 0), (10, 0), (10, 10) is left. The deletion must have moved last back to
    // the third vertex, as the area is measured up to it.
    EXPECT_DOUBLE_EQ(Entry<zk_pline_area_fn>("pline_area")(first, last), 50) << "the last is gone, the ends follow";

    ZkAddr nil{};
    Entry<zk_setnil_fn>("setnil")(&nil);
    EXPECT_EQ(Entry<zk_polyvert_count_fn>("polyvert_count")(nil), 0);
    EXPECT_FALSE(Entry<zk_polyvert_get_fn>("polyvert_get")(&read, nil, first));
}

TEST(MacroApiVertices, TurnsBulgesIntoArcsAndBack) {
    ZkPoint p1{}, p2{}, centre{};
    double bulge = 0, radius = 0, start = 0, end = 0;
    // The bulge is the tangent of a quarter of the arc's angle: tan(pi / 4) = 1 for a half circle.
    Entry<zk_arc_to_bulge_fn>("arc_to_bulge")({0, 0, 0}, 10, 0, std::numbers::pi, 1, &p1, &p2, &bulge);
    EXPECT_TRUE(Near(p1, {10, 0, 0}) && Near(p2, {-10, 0, 0}));
    EXPECT_NEAR(bulge, 1, 1e-12) << "a half circle";
    ZkBool anticlockwise = 0;
    Entry<zk_bulge_to_arc_fn>("bulge_to_arc")(p1, p2, bulge, &centre, &radius, &start, &end, &anticlockwise);
    EXPECT_TRUE(anticlockwise);
    EXPECT_TRUE(Near(centre, {0, 0, 0}));
    EXPECT_NEAR(radius, 10, 1e-9);
    // Checks the span and not the two angles themselves, so a full turn added to both would pass.
    EXPECT_NEAR(end - start, std::numbers::pi, 1e-9);

    // The radius gets a mark that a bulge of 0 must leave alone. The direction flag is still true
    // from the call before, so the false below has to be written by this one.
    radius = -1;
    Entry<zk_bulge_to_arc_fn>("bulge_to_arc")(p1, p2, 0, &centre, &radius, &start, &end, &anticlockwise);
    EXPECT_FALSE(anticlockwise);
    EXPECT_EQ(radius, -1) << "a straight segment has no arc";
}

}  // namespace
}  // namespace zk::api
