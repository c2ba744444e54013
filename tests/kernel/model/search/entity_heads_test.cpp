/*
 * Checks the list of entity heads against a whole walk of the same drawing, entry by entry, so the
 * walk serves as the reference for order and content. The tests then go on to lists shared within
 * a scope while the drawing changes, to the route kept from such a shared walk, and to chains with
 * a damaged link. The fixture's layers start without entities, and each test fills them with lines
 * before it asks for the heads.
 */
#include "kernel/model/search/entity_heads.h"

#include <functional>

#include "kernel/model/entities/entities.h"
#include "kernel/model/selection/sets.h"
#include "kernel/store/entity_fields.h"
#include "kernel/support/db_error_matcher.h"
#include "kernel/support/sketch.h"
#include "kernel/support/test_drawing.h"

namespace zk::test {
namespace {

using testing::ElementsAre;

class EntityHeadsTest : public DrawingTest {
protected:
    std::vector<lgl_addr> Addresses() const {
        std::vector<lgl_addr> addresses;
        for (const EntityHead& head : EntityHeads(drawing)) addresses.push_back(head.addr);
        return addresses;
    }

    const lgl_addr current = Vars().layers.current;
    // No test puts anything on this layer, so each walk also has to get past a layer without
    // entities.
    const lgl_addr empty = AddLayer();
    const lgl_addr few = AddLayer();
    const lgl_addr many = AddLayer();
};

// Layers of different lengths, whose chains are followed side by side, still come out one after the other.
TEST_F(EntityHeadsTest, MeetWhatAWalkOfTheWholeDrawingMeetsInItsOrder) {
    // Five lines go to many, two to current and one to few, added by turns, so the order of adding
    // differs from the order layer by layer.
    const lgl_addr layers[] = {many, current, many, few, many, many, current, many};
    for (int line = 0; line < std::ssize(layers); ++line) AddLine(line, layers[line]);
    TEntityRec hall = AddText("Hall");
    ssAdd(SelectionSet{3}, hall);

    const std::vector<TEntityRec> walked = Entities(*drawing).ToVector();
    const EntityHeadList heads = EntityHeads(drawing);
    ASSERT_EQ(heads.size(), walked.size());
    for (std::size_t i = 0; i < heads.size(); ++i) {
        EXPECT_EQ(heads[i].addr, walked[i].addr);
        EXPECT_EQ(heads[i].layer, walked[i].layer);
        EXPECT_EQ(heads[i].kind, walked[i].kind);
        EXPECT_EQ(heads[i].selectionBits, walked[i].selectionBits);
    }
    // Looked up by address and compared with fixed values, so that this check does not rest on the
    // walk: set 3 must show as bit 3, which is 8.
    const auto text = std::ranges::find(heads, hall.addr, &EntityHead::addr);
    ASSERT_NE(text, heads.end());
    EXPECT_EQ(text->kind, EntityKind::Text);
    EXPECT_EQ(text->selectionBits, 1U << 3);
}

// What a scope hands out again must still be what a walk would find, whatever changed in between, while a list
// handed out before the change stays as it was found.
TEST_F(EntityHeadsTest, ASharedListFollowsEveryChange) {
    const SharedEntityHeads sharing;
    TEntityRec door = AddLine(0, few);
    TEntityRec wall = AddLine(1, many);
    AddText("Hall");
    // The changes add up, as each is made to the drawing that the one before left; wall has to
    // join its set before it is deleted.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"added", [&] { AddLine(2, current); }},
        {"joined a set", [&] { ssAdd(SelectionSet{2}, wall); }},
        {"set bits written", [&] { stored::SelectionBits.Set(Store(), door.addr, 1U << 5); }},
        {"deleted", [&] { ent_del(wall); }},
        {"layer added", [&] { AddLine(3, AddLayer()); }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        const EntityHeadList before = EntityHeads(drawing);
        // Copies the heads themselves, so that the comparison after the change has values that do
        // not depend on the list.
        const std::vector<EntityHead> found(before.begin(), before.end());
        make();
        ASSERT_EQ(before.size(), found.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(before[i].addr, found[i].addr);
            EXPECT_EQ(before[i].selectionBits, found[i].selectionBits);
        }
        const std::vector<TEntityRec> walked = Entities(*drawing).ToVector();
        const EntityHeadList heads = EntityHeads(drawing);
        ASSERT_EQ(heads.size(), walked.size());
        for (std::size_t i = 0; i < heads.size(); ++i) {
            EXPECT_EQ(heads[i].addr, walked[i].addr);
            EXPECT_EQ(heads[i].layer, walked[i].layer);
            EXPECT_EQ(heads[i].selectionBits, walked[i].selectionBits);
        }
    }
}

// The route that an open keeps leads its first walks while its records are written in place or added to, and is let go
// once a block is freed, whose address may come back as another entity's.
TEST_F(EntityHeadsTest, AnOpenKeepsItsRouteUntilABlockIsFreed) {
    const std::vector lines{AddLine(0, few), AddLine(1, many), AddLine(2, many), AddLine(3, current)};
    KeepEntityRoute(drawing);
    EXPECT_EQ(KeptEntityRoute(drawing), nullptr) << "kept without a walk that the checks shared";

    {
        // The scope closes before the route is asked for, so the route has to outlast the sharing
        // that it was kept from.
        const SharedEntityHeads sharing;
        static_cast<void>(EntityHeads(drawing));
        KeepEntityRoute(drawing);
    }
    const auto route = KeptEntityRoute(drawing);
    ASSERT_NE(route, nullptr);
    ASSERT_EQ(route->heads->size(), 4U);
    // Each start is the index of a layer's first head. With one line on current, one on few and
    // two on many, walked in that order, the starts are 0, 1 and 2; the empty layer has none.
    for (const std::uint32_t first : route->layerStarts) {
        EXPECT_TRUE(first == 0 || (*route->heads)[first].layer != (*route->heads)[first - 1].layer);
    }
    EXPECT_EQ(route->layerStarts.size(), 3U);

    stored::SelectionBits.Set(Store(), lines[2].addr, 1U << 4);
    AddLine(4, few);
    EXPECT_EQ(KeptEntityRoute(drawing), route);

    TEntityRec gone = lines[1];
    ent_del(gone);
    EXPECT_EQ(KeptEntityRoute(drawing), nullptr);
}

TEST_F(EntityHeadsTest, ALinkToAFreeBlockEndsOnlyItsOwnLayer) {
    const std::vector lines{AddLine(0), AddLine(1), AddLine(2), AddLine(3, few)};
    // Allocated and freed at once, to get an address that is known to name a free block.
    const lgl_addr freed = Store().AllocBlock().value();
    Store().FreeBlock(freed);
    stored::Next.Set(Store(), lines[1].addr, freed);
    EXPECT_THAT(Addresses(), ElementsAre(lines[0].addr, lines[1].addr, lines[3].addr));
}

TEST_F(EntityHeadsTest, AChainThatRunsInACircleRaises) {
    const std::vector lines{AddLine(0, many), AddLine(1, many), AddLine(2, few)};
    stored::Next.Set(Store(), lines[1].addr, lines[0].addr);
    EXPECT_THAT([&] { return EntityHeads(drawing); }, RaisesDbError(DbError::ChainLoops));
}

}  // namespace
}  // namespace zk::test
