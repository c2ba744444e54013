// The drawing pipe, the polygon walk and the texture entries of the program's interface, reached by name as a library
// reaches them.
#include <gmock/gmock.h>

#include <vector>

#include "kernel/model/hatches/patterns.h"
#include "kernel/support/test_drawing.h"
#include "macro/api/api_records.h"
#include "macro/api/exports.h"
#include "macro/support/api_entries.h"

namespace zk::api {
namespace {

// Gives a record of the kind set up by ent_init. It is not in the drawing, which the entries that
// take a record directly do not need.
ZkEntityRec Record(EntityKind kind) {
    ZkEntityRec ent{};
    Entry<zk_ent_init_fn>("ent_init")(&ent, static_cast<std::int32_t>(kind));
    return ent;
}

// The corners are set in the program's own record and converted back with ToC. The square lies
// flat with a corner at the origin, and nothing is stored until ent_add is called.
ZkEntityRec Square(double side) {
    TEntityRec polygon = FromC(Record(EntityKind::Polygon));
    polygon.polygon.count = 4;
    polygon.polygon.vertices[0] = {0, 0, 0};
    polygon.polygon.vertices[1] = {side, 0, 0};
    polygon.polygon.vertices[2] = {side, side, 0};
    polygon.polygon.vertices[3] = {0, side, 0};
    return ToC(polygon);
}

// What the callback gathers: the ends of each segment, and how many connected pieces they belong
// to.
struct Segments {
    std::vector<std::pair<ZkPoint, ZkPoint>> taken;
    int pieces = 0;
};

TEST(MacroApiPipe, DrawsIntoTheLibrarysSegmentsThroughItsMatrix) {
    test::TestDrawing drawing;
    Segments segments;
    ZkPipe pipe{};
    Entry<zk_pipe_init_fn>("pipe_init")(&pipe, &segments);
    EXPECT_EQ(pipe.user, &segments);
    EXPECT_EQ(pipe.screen, 0);
    // The lambda captures nothing, as a plain function pointer requires, and finds its data
    // through user. pieceStarts marks a segment that begins a new piece. It is added and then
    // cleared, so the further segments of that piece add nothing.
    pipe.segment = [](ZkPipe* p, ZkPoint from, ZkPoint to) {
        auto& s = *static_cast<Segments*>(p->user);
        s.pieces += p->pieceStarts;
        p->pieceStarts = 0;
        s.taken.emplace_back(from, to);
    };

    ZkEntityRec line = Record(EntityKind::Line);
    line.part.line.from = {0, 0, 0};
    line.part.line.to = {10, 0, 0};
    ZkMatrix shift{};
    Entry<zk_setident_fn>("setident")(&shift);
    // Row 3 of the matrix holds the shift, and column 1 is y. The line at y = 0 therefore arrives
    // at y = 5, with its x unchanged.
    shift.cell[3][1] = 5;  // up by 5
    Entry<zk_draw_ent_fn>("draw_ent")(&line, &pipe, 1, &shift);
    ASSERT_EQ(segments.taken.size(), 1u);
    EXPECT_EQ(segments.taken[0].first.y, 5);
    EXPECT_EQ(segments.taken[0].second.x, 10);

    // This empties the object in place. Its address stays the same, so the pointer in pipe.user
    // still holds.
    segments = {};
    const ZkEntityRec square = Square(10);
    // Without a matrix the entity is drawn where it is. The closing side counts too, which makes
    // four segments in one piece.
    Entry<zk_draw_ent_fn>("draw_ent")(&square, &pipe, 1, nullptr);
    EXPECT_EQ(segments.taken.size(), 4u);
    EXPECT_EQ(segments.pieces, 1) << "one closed piece";

    // From here the same pipe draws on the screen, and its callback is no longer called though it
    // is still set.
    Entry<zk_pipe_draw_fn>("pipe_draw")(&pipe);
    EXPECT_EQ(pipe.screen, 1);
    segments = {};
    Entry<zk_draw_ent_fn>("draw_ent")(&line, &pipe, 1, nullptr);
    EXPECT_TRUE(segments.taken.empty()) << "on the screen, not to the library";
}

TEST(MacroApiPipe, WalksPolygonsWholeOrAsTriangles) {
    test::TestDrawing drawing;
    struct Walk {
        ZkPolyWalk walk{};
        std::vector<int> corners;
    } walk;
    // The record points back to the struct that contains it, so walk must not be copied or moved
    // while the pointer is in use.
    walk.walk.user = &walk;
    walk.walk.polygon = [](ZkPolyWalk* w, const ZkEntityRec* polygon, const ZkMatrix*) {
        static_cast<Walk*>(w->user)->corners.push_back(FromC(*polygon).polygon.count);
    };
    const ZkEntityRec square = Square(10);
    const auto poly3 = Entry<zk_poly3_ent_fn>("poly3_ent");
    walk.walk.notTriangulated = 1;
    // The result is the number of polygons handed over: one whole square, or 4 - 2 = 2 triangles
    // once splitting is allowed.
    EXPECT_EQ(poly3(&square, nullptr, &walk.walk), 1);
    EXPECT_THAT(walk.corners, testing::ElementsAre(4)) << "a face of four corners stays whole";
    walk.corners.clear();
    walk.walk.notTriangulated = 0;
    EXPECT_EQ(poly3(&square, nullptr, &walk.walk), 2);
    EXPECT_THAT(walk.corners, testing::ElementsAre(3, 3));
}

TEST(MacroApiPipe, PlainEntitiesGiveNoPartsAndTexturesLieInTheFacesPlane) {
    test::TestDrawing drawing;
    int parts = 0;
    ZkExplodeWalk walk{};
    walk.ent = Record(EntityKind::Line);
    walk.user = &parts;
    walk.part = [](void* user, ZkEntityRec*, const ZkMatrix*) { ++*static_cast<int*>(user); };
    walk.plan = walk.in3d = 1;
    // A line has no parts to be taken into, so the callback is never called, although both plan
    // and 3D parts are asked for.
    Entry<zk_SmartEntity2RegularEntities_fn>("SmartEntity2RegularEntities")(walk);
    EXPECT_EQ(parts, 0);

    ZkPoint origin{9, 9, 9};
    ZkMatrix shift{};
    Entry<zk_setident_fn>("setident")(&shift);
    shift.cell[3][0] = 4;
    const ZkEntityRec square = Square(10);
    // The order shows in the numbers: 0 moved by 4 and then scaled by 2 gives 8, while scaling
    // first would give 4. The nines show that the origin is written.
    Entry<zk_GetEntityTextureOrigin_fn>("GetEntityTextureOrigin")(&square, &shift, 2, &origin);
    EXPECT_EQ(origin.x, 8) << "no stored origin: the entity's, moved, then scaled";
    EXPECT_EQ(origin.y, 0);

    const auto uv = Entry<zk_GetTextureUV_fn>("GetTextureUV");
    struct Case {
        std::vector<ZkPoint> face;
        double size;
        bool ok;
        ZkPoint thirdUv;  // x and y of the third vertex afterwards
    };
    // Each vertex gets its texture place in x and y, divided by the size. In the second case the
    // third vertex (5, 8, 4) gives 8 / 4 = 2 and 4 / 4 = 1. A refused face keeps its points, so
    // the last two cases expect the input again.
    const Case cases[] = {
        {{{0, 0, 0}, {8, 0, 0}, {8, 4, 0}}, 4, true, {2, 1, 0}},     // flat: x and y
        {{{5, 0, 0}, {5, 8, 0}, {5, 8, 4}}, 4, true, {2, 1, 4}},     // in a wall along y: y and z
        {{{0, 3, 0}, {8, 3, 0}, {8, 3, 4}}, 2, true, {4, 2, 4}},     // in a wall along x: x and z
        {{{0, 0, 0}, {8, 0, 0}, {16, 0, 0}}, 4, false, {16, 0, 0}},  // no area
        {{{0, 0, 0}, {8, 0, 0}, {8, 4, 0}}, 0, false, {8, 4, 0}},    // no size
    };
    for (const Case& c : cases) {
        // The entry writes over the vertices it is given, so it works on a copy and the table
        // stays as it is.
        std::vector<ZkPoint> face = c.face;
        EXPECT_EQ(uv(face.data(), static_cast<std::int32_t>(face.size()), c.size, {0, 0, 0}) != 0, c.ok);
        EXPECT_DOUBLE_EQ(face[2].x, c.thirdUv.x);
        EXPECT_DOUBLE_EQ(face[2].y, c.thirdUv.y);
        EXPECT_DOUBLE_EQ(face[2].z, c.thirdUv.z) << "z is left";
    }
    EXPECT_FALSE(uv(nullptr, 3, 1, {0, 0, 0}));
}

TEST(MacroApiPipe, HatchesTheBoundariesOfASearchOnceForTheWholePattern) {
    test::TestDrawing drawing;
    THatchHeader rows = CreateHatchPattern(*drawing, "rows").value();
    // Rows 32 apart across a square of 320 give about ten lines, which the count further down
    // relies on.
    ASSERT_TRUE(AppendHatchPatternLine(rows, {.offset = {0, 32}}));
    ZkEntityRec square = Square(320);
    ASSERT_TRUE(Entry<zk_ent_add_fn>("ent_add")(&square));
    ZkModeRec mode{};
    Entry<zk_mode_init_fn>("mode_init")(&mode);
    ZkHatchLineRec line{};
    // The entry draws the whole pattern while this is 1 and then sets it to 0, so calls for the
    // pattern's later lines add nothing.
    line.isFirstLine = 1;
    const auto hatch = Entry<zk_hatch_mode_C_fn>("hatch_mode_C");
    const auto run = [&](const char* pattern, std::int32_t stop) {
        hatch(&mode, &line, pattern, 0, 0, {0, 0, 0}, 0, 1, 0, square.layer, {}, {}, 0, stop, 0);
    };

    run("no such pattern", 0);
    EXPECT_EQ(CountWalked(), 1);
    // Set again so that the next run starts from a known state, whatever the unknown pattern left
    // behind.
    line.isFirstLine = 1;
    run("rows", 1);
    EXPECT_EQ(CountWalked(), 1) << "the hatch had ended already";
    // A stopped hatch must leave the flag alone. Were it cleared, the next run would take the work
    // as done and draw nothing.
    EXPECT_EQ(line.isFirstLine, 1);

    run("rows", 0);
    EXPECT_EQ(line.isFirstLine, 0);
    const int hatched = CountWalked();
    EXPECT_GT(hatched, 10) << "the lines of the pattern";
    run("rows", 0);
    EXPECT_EQ(CountWalked(), hatched) << "the records of the later lines find the work done";
}

}  // namespace
}  // namespace zk::api
