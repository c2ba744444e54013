/*
 * Checks polylines from their stored vertex chains up to whole entities with voids and arrowheads.
 * Vertices are linked both ways through block addresses, and a ChainEnds value holds the first and
 * last address, so an edit has to keep the links and both ends in step. The tests change a chain
 * or entity, then read it back from the store to see that the links, the geometry and the number
 * of blocks agree. Damaged chains must raise database errors.
 */
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/polylines/arrow.h"
#include "kernel/model/polylines/polyline.h"
#include "kernel/model/polylines/segments.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/store/chains.h"
#include "kernel/support/db_error_matcher.h"
#include "kernel/support/sketch.h"
#include "kernel/support/test_drawing.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using PolylineTest = DrawingTest;

// The segment kind has to agree with the bulge, so a bulge other than 0 also makes the segment an
// arc.
TPolyvertRec VertexAt(Point point, double bulge = 0) {
    TPolyvertRec vertex = polyvert_init();
    vertex.point = point;
    vertex.bulge = bulge;
    vertex.segment = bulge == 0 ? SegmentKind::Straight : SegmentKind::Arc;
    return vertex;
}

// The x of each vertex, with a failure if the links back disagree.
std::vector<double> XsOf(ChainEnds chain) {
    std::vector<double> xs;
    lgl_addr previous;
    for (const TPolyvertRec& vertex : Vertices(CurrentDrawing(), chain.first)) {
        // The exchange compares the link back with the vertex visited before and steps on in one
        // go; the first vertex must have an empty link.
        EXPECT_EQ(vertex.prev, std::exchange(previous, vertex.addr));
        xs.push_back(+vertex.point.x);
    }
    // For an empty chain both sides are the empty address.
    EXPECT_EQ(chain.last, previous);
    return xs;
}

TEST_F(PolylineTest, VerticesComeAndGoAtEveryPlaceInTheChain) {
    ChainEnds chain;
    std::vector vertices{VertexAt({0}), VertexAt({1}), VertexAt({2}), VertexAt({3})};
    // The second argument is the vertex to insert after, and an empty address means the front. The
    // four calls cover an empty chain, the end, the middle and the front.
    polyvert_ins(vertices[1], {}, chain);
    polyvert_ins(vertices[3], vertices[1].addr, chain);
    polyvert_ins(vertices[2], vertices[1].addr, chain);
    polyvert_ins(vertices[0], {}, chain);
    EXPECT_THAT(XsOf(chain), ElementsAre(0, 1, 2, 3));

    // Middle, first, last and then the sole vertex are removed, so both ends of the chain have to
    // move and finally be cleared.
    polyvert_del(vertices[1], chain);
    EXPECT_THAT(XsOf(chain), ElementsAre(0, 2, 3));
    polyvert_del(vertices[0], chain);
    polyvert_del(vertices[3], chain);
    EXPECT_THAT(XsOf(chain), ElementsAre(2));
    polyvert_del(vertices[2], chain);
    EXPECT_EQ(chain, ChainEnds{});
    // Deleting a vertex that has already gone reports false.
    EXPECT_FALSE(polyvert_del(vertices[2], chain));
}

// After a chain of each length, to the byte of every block and in the same blocks.
TEST(Polyline, VerticesAddedTogetherAreStoredAsEachAddedInTurn) {
    for (const std::size_t before : {0, 1, 3}) {
        SCOPED_TRACE(before);
        TestDrawing inTurn, together;
        const std::vector<TPolyvertRec> added{VertexAt({0, 0, 2}), VertexAt({4, 0}, 0.5), VertexAt({4, 3}),
                                              VertexAt({0, 3}, -0.25)};
        ChainEnds inTurnChain, togetherChain;
        for (std::size_t i = 0; i < before; ++i) {
            TPolyvertRec vertex = VertexAt({-1.0 - static_cast<double>(i), 1});
            TPolyvertRec copy = vertex;
            ASSERT_TRUE(DbPolyvertAdd(inTurn, vertex, inTurnChain));
            ASSERT_TRUE(DbPolyvertAdd(together, copy, togetherChain));
        }
        // The loop copies each vertex, as the line below copies the vector, so both ways start
        // from the same unstored records.
        for (TPolyvertRec vertex : added) ASSERT_TRUE(DbPolyvertAdd(inTurn, vertex, inTurnChain));
        std::vector<TPolyvertRec> vertices = added;
        ASSERT_TRUE(DbPolyvertAddAll(together, vertices, togetherChain));

        EXPECT_EQ(togetherChain, inTurnChain);
        int blocks = 0;
        for (const TPolyvertRec& vertex : Vertices(*inTurn, inTurnChain.first)) {
            // One address serves for both stores, which holds only if both ways took their blocks
            // in the same order.
            const Block& expected = *inTurn->Store().GetBlockPtr(vertex.addr);
            const Block& stored = *together->Store().GetBlockPtr(vertex.addr);
            EXPECT_EQ(stored.next, expected.next);
            EXPECT_EQ(stored.data, expected.data);
            ++blocks;
        }
        // Without this count a walk that ended early would pass.
        EXPECT_EQ(blocks, static_cast<int>(before + added.size()));
    }
}

TEST_F(PolylineTest, AVertexIsReadFromItsPlacesInTheBlock) {
    const TEntityRec polyline = AddPolyline({{1, 2, 3}, {4, 5, 6}});
    const auto [first, last] = polyline.polyline.vertices;
    Block& block = *Store().GetBlockPtr(last, ForWriting);
    EXPECT_EQ(block.Get<lgl_addr>(16), first);
    EXPECT_EQ(block.Get<Point>(40), (Point{4, 5, 6}));
    block.Put<std::uint8_t>(24, 1);
    block.Put<std::uint8_t>(26, 2);
    // A bulge as small as 5e-11 is read as exactly 0, and the segment as straight.
    block.Put(32, 5e-11);

    const TPolyvertRec vertex = Vertices(polyline).ToVector().back();
    EXPECT_TRUE(vertex.last && !vertex.hidden && vertex.segment == SegmentKind::Straight && vertex.bulge == 0);
    // The last vertex takes its next point from the first one, which closes the run.
    EXPECT_EQ(vertex.nextPoint, (Point{1, 2, 3}));
}

TEST_F(PolylineTest, DamagedChainsAreReported) {
    TEntityRec polyline = AddPolyline({{0, 0}, {1, 0}});
    ChainEnds& chain = polyline.polyline.vertices;
    TPolyvertRec vertex = *polyvert_get(chain.last);
    // The last vertex now leads back to the first, so a count that merely followed the links would
    // never end.
    vertex.next = chain.first;
    polyvert_update(vertex);
    EXPECT_THAT([&] { polyvert_count(drawing, chain.first); }, RaisesDbError(DbError::ChainLoops));

    // The end of the chain now names an address with no vertex to read, so there is nothing to
    // link a new one to.
    chain.last = {900, 64};
    EXPECT_THAT([&] { polyvert_add(vertex, chain); }, RaisesDbError(DbError::LastVertexUnreadable));
}

TEST_F(PolylineTest, ABulgeIsAnArcOnEitherSideOfItsChord) {
    struct Case {
        double bulge;
        Point centre;
        double radius, start, end;
    };
    // A bulge is the tangent of a quarter of the angle the arc spans, so tan(Pi / 8) spans 90
    // degrees and its inverse 270. Positive bulges run anticlockwise from the vertex, below this
    // chord. Arc entities run anticlockwise too, so for a negative bulge the start angle belongs
    // to the far end of the chord. The end may pass 360 to stay above the start: 135 + 270 = 405.
    const double quarter = std::tan(Pi / 8);
    for (const Case& c :
         {Case{1, {1, 0}, 1, 180, 360}, Case{-1, {1, 0}, 1, 0, 180}, Case{quarter, {1, 1}, std::sqrt(2), 225, 315},
          Case{-quarter, {1, -1}, std::sqrt(2), 45, 135}, Case{1 / quarter, {1, -1}, std::sqrt(2), 135, 405}}) {
        TPolyvertRec vertex = VertexAt({0, 0}, c.bulge);
        vertex.nextPoint = {2, 0};
        const ArcPart arc = polyvert2ent(vertex).arc;
        EXPECT_THAT(arc.centre, IsPoint(c.centre));
        EXPECT_NEAR(arc.radius, c.radius, RoundingError);
        EXPECT_NEAR(degrees(arc.startAngle), c.start, RoundingError);
        EXPECT_NEAR(degrees(arc.endAngle), c.end, RoundingError);
    }
}

TEST_F(PolylineTest, AnArcBecomesASegmentFromItsStartEitherWayRound) {
    TEntityRec arc = InitEntity(EntityKind::Arc);
    arc.arc = {.centre = {}, .radius = 2, .startAngle = 0, .endAngle = HalfPi, .baseZ = 5};
    EXPECT_NEAR(ent2polyvert(arc)->bulge, std::tan(Pi / 8), RoundingError);

    // Clockwise from 0 to 90 degrees is the long way, 270 degrees, so the bulge is -tan(3 * Pi /
    // 8). The ends keep their order and take their z from the base of the arc.
    const TPolyvertRec theLongWay = *ent2polyvert(arc, Turn::Clockwise);
    EXPECT_NEAR(theLongWay.bulge, -1 / std::tan(Pi / 8), RoundingError);
    EXPECT_THAT(theLongWay.point, IsPoint({2, 0, 5}));
    EXPECT_THAT(theLongWay.nextPoint, IsPoint({0, 2, 5}));
    EXPECT_FALSE(ent2polyvert(InitEntity(EntityKind::Circle)));
}

TEST_F(PolylineTest, TheNearestSegmentMayBeAnArcButNotAHiddenOne) {
    ChainEnds chain;
    std::vector vertices{VertexAt({0, 0}, -1), VertexAt({10, 0})};  // a half circle above its hidden chord
    vertices[1].hidden = true;
    for (TPolyvertRec& vertex : vertices) polyvert_add(vertex, chain);

    const VertexRange outline = Vertices(drawing, chain.first);
    // The distance is squared: the arc has radius 5 about (5, 0), so from (5, 1) it is 4 away,
    // giving 16. The hidden chord is 1 away and wins once hidden segments count.
    EXPECT_NEAR(PlineNearestDistance(outline, {5, 1}), 16, RoundingError);
    EXPECT_EQ(PlineNearestVertex(outline, {5, 1}, HiddenSegments::Include)->addr, chain.last);
}

TEST_F(PolylineTest, AMirroringMatrixFoldsIntoOutlineVoidsAndArrowhead) {
    TEntityRec polyline = AddPolyline({{1, 0}});
    TPolyvertRec curved = VertexAt({3, 1}, 0.5);
    polyvert_add(curved, polyline.polyline.vertices);
    const TEntityRec hole = AddVoid(polyline, {{2, 2}});
    TAttribRec arrow = IntegerAttrib(ArrowAttribName, 0);
    SetArrowhead(arrow, {.style = ArrowStyle::Closed, .textSize = 10, .filled = true});
    AddAtrToChain(polyline, arrow);
    EXPECT_TRUE(EntHasArrows(polyline));

    // Doubles x and y, mirrors x and lifts by 7; the shift stands in the last row. Mirroring
    // reverses the turn of an arc, hence the bulge of -0.5, and the arrowhead's text grows from 10
    // to 20.
    polyline.matrix = {{{-2, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 1, 0}, {0, 0, 7, 1}}};
    PlineApplyMatrix(polyline);
    EXPECT_THAT(PointsOf(polyline), ElementsAre(Point{-2, 0}, Point{-6, 2}));
    EXPECT_THAT(PointsOf(hole), ElementsAre(Point{-4, 4}));
    EXPECT_EQ(+polyvert_get(curved.addr)->bulge, -0.5);
    EXPECT_EQ(+polyline.polyline.baseZ, 7);
    EXPECT_EQ(+ArrowheadOf(*FindArrowAttrib(polyline)).textSize, 20);
    // The matrix is reset once folded in, or the points would be transformed a second time.
    EXPECT_EQ(polyline.matrix, Matrix{});
}

TEST_F(PolylineTest, VoidsOfBothFormsAreLinkedAndUnlinked) {
    for (const auto add : {AddPolygon, AddPolyline}) {
        TEntityRec owner = add({{0, 0}, {9, 0}, {9, 9}});
        // Taken before the voids are added, so that the last check finds any block they leave
        // behind.
        const int bare = Store().BlocksUsed();
        const std::vector holes{AddVoid(owner, {{1}}), AddVoid(owner, {{2}}), AddVoid(owner, {{3}})};
        // The owner is read afresh, so the count comes from the stored chain and not from the
        // record in hand.
        EXPECT_EQ(void_count(*ent_get(owner.addr)), 3);

        void_del(owner, holes[1]);
        const auto left = Voids(owner).ToVector();
        ASSERT_EQ(left.size(), 2);
        EXPECT_THAT(PointsOf(left[1]), ElementsAre(Point{3}));
        // With the middle void gone, the third must link back to the first.
        EXPECT_EQ(left[1].prev, holes[0].addr);

        void_delall(owner);
        EXPECT_EQ(*VoidChainOf(owner), ChainEnds{});
        EXPECT_EQ(Store().BlocksUsed(), bare);
    }
}

TEST_F(PolylineTest, APolygonVoidTakesTheExtrusionAndGrowsByPairsOfVertices) {
    TEntityRec slab = AddPolygon({{1, 1}, {9, 1}, {9, 9}});
    slab.polygon.reference = {1, 1, 3};
    TEntityRec hole = AddVoid(slab, {{5, 2}, {8, 2}, {8, 5}});
    // The void takes x and y from its own first vertex and z from the slab.
    EXPECT_EQ(void_load(drawing, hole.addr)->polygon.reference, (Point{5, 2, 3}));

    // Three blocks and one more for each pair of vertices begun: 5 vertices need 3 + 3 = 6, and 7
    // need 3 + 4 = 7. Going back to 3 must give the spare blocks up.
    for (const auto& [vertices, blocks] : {std::pair{5, 6}, {6, 6}, {7, 7}, {3, 5}}) {
        hole.polygon.count = vertices;
        EXPECT_TRUE(void_update(hole));
        EXPECT_EQ(ChainLength(Store(), hole.addr), blocks);
        EXPECT_EQ(+void_load(drawing, hole.addr)->polygon.count, vertices);
    }

    // Byte 16 of the third block holds the vertex count, and 37 is out of range.
    Store().GetBlockPtr(ChainBlocks(Store(), hole.addr)[2], ForWriting)->Put<std::uint8_t>(16, 37);
    EXPECT_THAT([&] { void_load(drawing, hole.addr); }, RaisesDbError(DbError::CountOutOfRange));
}

}  // namespace
}  // namespace zk::test
