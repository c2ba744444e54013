// The grid, extents, screen line and break entries of the program's interface, reached by name as a library does.
#include <gmock/gmock.h>

#include <string>

#include "driver/driver.h"
#include "driver/matchers.h"
#include "kernel/records/drawing.h"
#include "macro/api/exports.h"
#include "macro/support/api_entries.h"

namespace zk::test {
namespace {

using api::Entry;

// Calls the interface entries straight from the test, each found by its name and cast to its type,
// with the C records that a library would pass. A record is first filled by its init entry, then
// narrowed or computed by further entries that change it in place, so the order of calls matters.
// The driver draws in its own units and the entries answer in drawing units, 32 to one of the
// driver's. Refusals show on the driver's error line.
TEST(MacroApiDisplay, MeasuresEntitiesAndSearches) {
    Driver app;
    app.Line({0, 0}, {3, 4});
    ZkModeRec mode;
    Entry<zk_mode_init_fn>("mode_init")(&mode);
    Entry<zk_mode_lyr_fn>("mode_lyr")(&mode, 2);
    ZkAddr at;
    // The search gives an address, and ent_get turns it into a record that the measuring entries
    // can take.
    Entry<zk_ent_first_fn>("ent_first")(&at, &mode);
    ZkEntityRec line;
    ASSERT_TRUE(Entry<zk_ent_get_fn>("ent_get")(&line, at, 1));

    ZkPoint min, max;
    ASSERT_TRUE(Entry<zk_ent_extent_fn>("ent_extent")(&line, &min, &max));
    // The line ends at (3, 4) in the driver's units: 3 * 32 = 96 and 4 * 32 = 128.
    EXPECT_EQ(max.x, 96);
    EXPECT_EQ(max.y, 128);
    const auto incirc = Entry<zk_ent_incirc_fn>("ent_incirc");
    // From (48, 64) to either end is the root of 48 * 48 + 64 * 64 = 6400, which is 80. Radius 81
    // takes in both ends. With 79 the middle of the line still lies inside, so an entity counts
    // when the whole of it is within the circle.
    EXPECT_TRUE(incirc(&line, ZkPoint{48, 64, 0}, 81));
    EXPECT_FALSE(incirc(&line, ZkPoint{48, 64, 0}, 79)) << "the ends lie 80 from the middle";

    Entry<zk_extents_mode_fn>("extents_mode")(mode, &min, &max);
    EXPECT_EQ(min.y, 0);
    EXPECT_EQ(max.y, 128);
    Entry<zk_mode_enttype_fn>("mode_enttype")(&mode, 2);  // circles only: there are none
    Entry<zk_extents_mode_fn>("extents_mode")(mode, &min, &max);
    // A search that finds nothing gives a box turned inside out, with its minimum above its
    // maximum. A caller has to test for that before using the corners.
    EXPECT_GT(min.x, max.x) << "the empty box";
}

TEST(MacroApiDisplay, WorksOutADimensionWithoutStoringIt) {
    Driver app;
    ZkEntityRec dimension;
    Entry<zk_calcdim_fn>("calcdim")(&dimension, ZkPoint{0, 0, 0}, ZkPoint{96, 0, 0}, ZkPoint{0, 32, 0});
    // Page -1 is the address of nothing, the same mark that ends a walk through entities or
    // layers. The record is filled in, as its kind shows, while the drawing stays empty.
    EXPECT_EQ(dimension.addr.page, -1) << "not stored";
    EXPECT_NE(dimension.kind, 0);
    EXPECT_TRUE(app.Entities().empty());
}

TEST(MacroApiDisplay, SnapsToATurnedGrid) {
    Driver app;
    ZkMatrix inverse, matrix;
    // The two matrices are results here and inputs of gridsnapto, which takes them in the same
    // order.
    Entry<zk_gridCalc_fn>("gridCalc")(ZkPoint{10, 0, 0}, 0, &inverse, &matrix);
    ZkPoint p{23, 19, 5};
    Entry<zk_gridsnapto_fn>("gridsnapto")(&p, 6, 0, &inverse, &matrix);
    // 23 lies 13 from the origin at 10. The nearest multiple of 6 is 12, which gives 22; a grid
    // that began at 0 would give 24.
    EXPECT_DOUBLE_EQ(p.x, 22) << "from the grid's origin";
    EXPECT_DOUBLE_EQ(p.y, 19) << "an axis without a spacing is free";
    EXPECT_DOUBLE_EQ(p.z, 5);
}

TEST(MacroApiDisplay, FindsAnImageBesideTheDrawing) {
    Driver app;
    const FilePath folder = CurrentDrawing().Path().parent_path();
    ZkShortString name[256];
    const std::string given = "/no/such/folder/roof.png";
    // A short string keeps its length in element 0 and its characters from element 1, with no
    // terminator. Here that is 24 characters in a buffer with room for 255.
    name[0] = static_cast<ZkShortString>(given.size());
    std::copy(given.begin(), given.end(), name + 1);
    EXPECT_FALSE(Entry<zk_ImgFileExists_fn>("ImgFileExists")(name));
    // The answer is false, yet the entry has rewritten the name in place to point beside the
    // drawing. The length is therefore read again from element 0.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(name + 1), name[0]), (folder / "roof.png").string());
    EXPECT_EQ(Entry<zk_brkprss_fn>("brkprss")(), 0);
}

TEST(MacroApiDisplay, MovesWhatASearchFindsAndRefusesPolygonsBeyondTheirPoints) {
    Driver app;
    app.Line({0, 0}, {1, 0}).Line({0, 1}, {1, 1});
    ZkModeRec mode;
    Entry<zk_mode_init_fn>("mode_init")(&mode);
    Entry<zk_mode_lyr_fn>("mode_lyr")(&mode, 2);
    // Gives the number of entities moved. The shift of 32 is one unit of the driver, so both lines
    // go from 0..1 to 1..2 in x.
    EXPECT_EQ(Entry<zk_movemode_fn>("movemode")(&mode, ZkPoint{32, 0, 0}), 2);
    EXPECT_THAT(app.Entities(), testing::ElementsAre(IsLine({1, 0}, {2, 0}), IsLine({1, 1}, {2, 1})));

    // Has room for 37 points, so the calls below that pass 37 stay inside the array. The points
    // not listed are zero.
    ZkPoint square[37] = {{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}};
    ZkPoint min, max;
    Entry<zk_poly_fix_fn>("poly_fix")(square, 4, &min, &max);
    EXPECT_EQ(max.x, 10);
    EXPECT_EQ(max.y, 10);
    Entry<zk_poly_fix_fn>("poly_fix")(square, 37, &min, &max);
    EXPECT_THAT(app.ErrorLine(), testing::HasSubstr("36 points"));
    // Both refusals mention 36 points. Without a key between them, the message of the first could
    // satisfy the check of the second.
    app.Key("Escape");
    Entry<zk_drawlines_fn>("drawlines")(1, 37, 0, square, 1, 1);
    EXPECT_THAT(app.ErrorLine(), testing::HasSubstr("36 points"));
}

TEST(MacroApiDisplay, MakesTheViewsOfTheProjections) {
    Driver app;
    ZkViewRec view;
    Entry<zk_view_init_fn>("view_init")(&view);
    Entry<zk_view_calcpara_fn>("view_calcpara")(&view, ZkPoint{100, 100, 0}, 0.5, 0.3, 9);
    EXPECT_EQ(view.kind, 1) << "parallel";
    // Works on the same record, so the kind has to go from 1 back to 0. That 0 is also what the
    // refused call below must leave behind.
    Entry<zk_view_calcorth_fn>("view_calcorth")(&view, ZkPoint{100, 100, 0}, 9);
    EXPECT_EQ(view.kind, 0) << "plan";
    ZkPoint target{0, 0, 0};
    // Eye and target differ in height alone, which gives the view no direction in the plan.
    Entry<zk_view_calcpers_fn>("view_calcpers")(&view, ZkPoint{0, 0, 500}, &target, 1, ZkPoint{}, 9);
    EXPECT_EQ(view.kind, 0) << "straight above: the view is left as it was";
    Entry<zk_view_calcpers_fn>("view_calcpers")(&view, ZkPoint{-500, -500, 200}, &target, 1, ZkPoint{}, 9);
    EXPECT_EQ(view.kind, 3) << "perspective";
}

}  // namespace
}  // namespace zk::test
