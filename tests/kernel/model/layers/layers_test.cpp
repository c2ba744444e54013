/*
 * Exercises the layers of a drawing: creating, finding, copying, clearing and removing them, and
 * the settings that they carry. Most tests change a layer through one call and then read its
 * record again from the store, since a record in hand is a copy that later additions do not
 * update. Leaks show up as a difference in the number of used blocks before and after. The tests
 * of held layers reopen the drawing, so that they judge what was written and not what was still in
 * memory.
 */
#include "kernel/model/layers/layers.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/layers/removal.h"
#include "kernel/model/layers/visibility.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/layer_storage.h"
#include "kernel/model/switches.h"
#include "kernel/model/texts/attribute_values.h"
#include "kernel/store/store.h"
#include "kernel/support/db_error_matcher.h"
#include "kernel/support/sketch.h"
#include "kernel/support/test_drawing.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LayerTests : public DrawingTest {
protected:
    // With a failure if the links or the numbers disagree with the order.
    std::vector<lgl_addr> Chain() {
        std::vector<lgl_addr> order;
        for (const TLayerRec& layer : Layers()) {
            // The size before the push is the position expected of this layer, counted from 0.
            EXPECT_EQ(+layer.number, std::ssize(order));
            EXPECT_EQ(LayerPosition(layer), std::ssize(order));
            order.push_back(layer.addr);
        }
        EXPECT_EQ(LyrLastAddr(), order.back());
        return order;
    }

    // Read while the fixture is built, so it stays the layer that was current before the test
    // changed anything.
    const lgl_addr first = Vars().layers.current;
};

TEST_F(LayerTests, ADrawingHoldsAThousandLayers) {
    // Counts from 1 because the drawing starts with one layer; MaxLayers - 1 creations fill it,
    // and the next one is refused without changing the number.
    for (int count = 1; count < MaxLayers; ++count) ASSERT_TRUE(CreateLayer());
    EXPECT_EQ(CreateLayer().error(), LayerError::TooMany);
    EXPECT_EQ(numlayer(), MaxLayers);
}

// With the journal recording, each entity is deleted by itself; without, the layer is emptied in one write.
TEST_F(LayerTests, ClearingALayerFreesItsEntitiesWhetherOrNotTheJournalRecords) {
    for (const bool recording : {true, false}) {
        SCOPED_TRACE(recording);
        const lgl_addr layer = AddLayer();
        // Taken after the layer was added, so the blocks of the layer itself belong to the figure
        // that clearing must return to.
        const int blocksOfTheLayer = Store().BlocksUsed();
        for (int i = 0; i < 3; ++i) AddLine(0, layer);
        drawing->Journal().SetRecording(recording);
        // Read only now, because the lines added by address changed the stored record.
        TLayerRec record = GetLayerChecked(CurrentDrawing(), layer);
        ASSERT_TRUE(lyr_clear(record));
        // Switched on again before the checks, so that the next pass builds its layer under the
        // same conditions.
        drawing->Journal().SetRecording(true);
        EXPECT_EQ(record.entCount, 0);
        EXPECT_TRUE(record.entities.empty());
        EXPECT_EQ(GetLayerChecked(CurrentDrawing(), layer).entCount, 0);
        EXPECT_EQ(Store().BlocksUsed(), blocksOfTheLayer);
    }
}

// Without a journal, most entities go with their blocks and those of all that they own; one in a selection set goes the
// general way. Either way nothing is left behind, and nothing is freed twice.
TEST_F(LayerTests, ClearingALayerFreesAllThatItsEntitiesOwnWhetherOrNotTheJournalRecords) {
    for (const bool recording : {true, false}) {
        SCOPED_TRACE(recording);
        const lgl_addr layer = AddLayer();
        // The shapes below are added without naming a layer, so they land on this one; the former
        // current layer returns at the end of each pass.
        const Override current(Vars().layers.current, layer);
        // Less the headers of any pages that it takes.
        const auto records = [&] { return Store().BlocksUsed() - Store().PageCount(); };
        const int blocksOfTheLayer = records();

        TEntityRec polyline = AddPolyline({{0, 0}, {10, 0}, {10, 10}});
        AddVoid(polyline, {{1, 1}, {2, 1}, {2, 2}});
        TEntityRec polygon = AddPolygon({{0, 0}, {10, 0}, {10, 10}});
        AddVoid(polygon, {{1, 1}, {2, 1}, {2, 2}});
        TEntityRec text = AddText("noted");
        ASSERT_TRUE(AddAtrToChain(text, TextAttrib("NOTE", "Existing wall")));
        // The attribute altered the entity's record in hand, which has to be stored for the
        // clearing to find the attribute through it.
        ASSERT_TRUE(UpdateEntityInPlace(text));
        TEntityRec field = InitEntity(EntityKind::AttribText);
        ASSERT_TRUE(ent_add(field));
        // Each text gets a block of its own, noted in the field's record, so the record is stored
        // again after both are written.
        ASSERT_TRUE(WriteTextBlock(*drawing, field.text.field.tag, "WIDTH"));
        ASSERT_TRUE(WriteTextBlock(*drawing, field.text.field.defaultValue, "30"));
        StoreEntityRecord(field);
        TEntityRec selected = AddLine(1, layer);
        ASSERT_TRUE(ssAdd(SelectionSet::Scratch, selected));

        drawing->Journal().SetRecording(recording);
        TLayerRec record = GetLayerChecked(CurrentDrawing(), layer);
        ASSERT_TRUE(lyr_clear(record));
        drawing->Journal().SetRecording(true);
        EXPECT_TRUE(record.entities.empty());
        EXPECT_EQ(record.entCount, 0);
        // The set must forget the deleted line, or it would name a block that is free for other
        // use.
        EXPECT_THAT(Entities(CurrentDrawing(), SelectionSet::Scratch).Addresses(), IsEmpty());
        EXPECT_EQ(records(), blocksOfTheLayer);
    }
}

// A layer outside the chain, as objects generate their entities on, takes all that it holds when it goes, and one that
// holds nothing goes by itself.
TEST_F(LayerTests, DeletingALayerFreesWhatItHolds) {
    struct Held {
        bool attribute;
        bool entity;
    };
    // All four combinations, since a layer that holds nothing and one that holds something are
    // deleted in different ways.
    for (const auto [attribute, entity] :
         {Held{false, false}, Held{true, false}, Held{false, true}, Held{true, true}}) {
        SCOPED_TRACE(testing::Message() << "attribute " << attribute << ", entity " << entity);
        const int before = Store().BlocksUsed();
        TLayerRec layer = DbNewLayer(*drawing).value();
        if (attribute) {
            ASSERT_TRUE(AddAtrToChain(layer, TextAttrib("NOTE", "Kept")));
            // Writes the record with its new attribute chain before a line is added, as that
            // addition works on the stored layer.
            DbPutLayer(layer);
        }
        if (entity) AddLine(0, layer.addr);
        // Fetches the record again, because the line may have changed the layer's entity chain
        // behind the copy in hand.
        layer = GetLayerChecked(CurrentDrawing(), layer.addr);

        ASSERT_TRUE(DeleteLayer(layer, LayerEntities::Delete));
        EXPECT_FALSE(layer.addr);
        EXPECT_EQ(Store().BlocksUsed(), before);
    }
}

TEST_F(LayerTests, RemovingALayerRelinksAndRenumbersTheRest) {
    const lgl_addr kept = AddLayer();
    // Makes the kept layer current, so that the first one can be removed later without being the
    // current layer.
    SetCurrentLayer(kept);
    // Two layers exist here and two remain at the end, though not the same two, so the block
    // counts must agree. The line and the scale range given to one of the removed layers have to
    // be freed as well.
    const int blocksOfTwoLayers = Store().BlocksUsed();
    const std::vector more{AddLayer(), AddLayer(), AddLayer()};
    AddLine(0, more[0]);
    TLayerRec limited = GetLayerChecked(CurrentDrawing(), more[0]);
    SetLayerScaleRange(limited, {5, 2});

    EXPECT_TRUE(lyr_remove(more[0]));
    EXPECT_THAT(Chain(), ElementsAre(first, kept, more[1], more[2]));
    EXPECT_TRUE(lyr_remove(first));
    EXPECT_TRUE(lyr_remove(more[2]));
    EXPECT_THAT(Chain(), ElementsAre(kept, more[1]));
    EXPECT_EQ(Store().BlocksUsed(), blocksOfTwoLayers);
}

// The count and the chain that the additions change are seen at once, and reach the blocks when the hold ends.
TEST_F(LayerTests, AHeldLayerIsWrittenOnceWhenTheHoldEnds) {
    const lgl_addr layer = AddLayer();
    // A copy of the whole block, not a pointer to it, so that it keeps the bytes from before the
    // hold.
    const Block before = *Store().GetBlockPtr(layer);
    {
        const LayerHold hold(*drawing);
        const LayerHold nested(*drawing);
        for (int number = 0; number < 3; ++number) AddLine(number, layer);
        EXPECT_EQ(GetLayerChecked(CurrentDrawing(), layer).entCount, 3);
        // The count already reads 3 while the stored block is unchanged byte for byte: within a
        // hold, reads must go through the layer functions and not straight to the store.
        EXPECT_EQ(std::memcmp(Store().GetBlockPtr(layer), &before, sizeof before), 0);
    }
    EXPECT_NE(std::memcmp(Store().GetBlockPtr(layer), &before, sizeof before), 0);
    // Reopening shows that the count and the chain both reached the stored drawing; the chain is
    // walked to its end because the count alone could be right over a broken chain.
    Reopen();
    EXPECT_EQ(GetLayerChecked(CurrentDrawing(), layer).entCount, 3);
    int chained = 0;
    for ([[maybe_unused]] const TEntityRec& ent :
         EntityChain(*drawing, GetLayerChecked(CurrentDrawing(), layer).entities.first))
        ++chained;
    EXPECT_EQ(chained, 3);
}

// Its blocks may be taken by the next entity, which the end of the hold must leave as it is.
TEST_F(LayerTests, AHeldLayerThatIsRemovedIsNotWrittenBack) {
    const lgl_addr doomed = AddLayer();
    TEntityRec line;
    {
        const LayerHold hold(*drawing);
        AddLine(0, doomed);
        ASSERT_TRUE(lyr_remove(doomed));
        line = AddLine(1, first);
    }
    // The condition that gives the test its meaning: the line really took the removed layer's
    // address. Had the hold written the layer back, it would have overwritten this line.
    ASSERT_EQ(line.addr, doomed);
    Reopen();
    const std::optional<TEntityRec> stored = DbGetEntity(*drawing, line.addr);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->line.to, (Point{100, 1}));
}

// Work that goes round more layers than are kept at hand, and a layer removed and its blocks taken by another, each
// count what was added to it.
TEST_F(LayerTests, HeldLayersTakenInTurnEachKeepTheirOwnCount) {
    std::vector<lgl_addr> layers;
    // Three rounds over twenty layers give each of them 3 lines, with nineteen others touched
    // between two additions to the same layer.
    for (int count = 0; count < 20; ++count) layers.push_back(AddLayer());
    lgl_addr added;
    {
        const LayerHold hold(*drawing);
        for (int round = 0; round < 3; ++round) {
            for (const lgl_addr layer : layers) AddLine(round, layer);
        }
        ASSERT_TRUE(lyr_remove(layers[19]));
        added = AddLayer();
        AddLine(4, added);
        AddLine(5, layers[18]);
    }
    // The new layer has the address of the removed one, whose 3 lines must not be carried over: it
    // counts 1, while layers[18] counts 3 + 1 = 4.
    ASSERT_EQ(added, layers[19]);
    Reopen();
    for (const lgl_addr layer : std::span(layers).first(18)) EXPECT_EQ(GetLayerChecked(*drawing, layer).entCount, 3);
    EXPECT_EQ(GetLayerChecked(*drawing, layers[18]).entCount, 4);
    EXPECT_EQ(GetLayerChecked(*drawing, added).entCount, 1);
}

TEST_F(LayerTests, ALockedLayerOrOneOutsideTheChainIsNotRemoved) {
    const lgl_addr locked = AddLayer();
    AddLine(0, locked);
    EXPECT_TRUE(DbLockLayer(drawing, locked));
    // A second lock reports false, as the layer is locked already.
    EXPECT_FALSE(DbLockLayer(drawing, locked));

    EXPECT_FALSE(lyr_remove(locked));
    // NewLayer makes a layer without linking it into the chain, and the removal is refused for
    // that reason.
    EXPECT_FALSE(lyr_remove(NewLayer()->addr));
    EXPECT_THAT(Chain(), ElementsAre(first, locked));
    EXPECT_THAT(LinesOn(locked), ElementsAre(0));
}

TEST_F(LayerTests, SettingsThatNamedARemovedLayerFollowTheCurrentOne) {
    const std::vector layers{first, AddLayer(), AddLayer(), AddLayer()};
    SetCurrentLayer(layers[3]);
    Vars().openings.wallLayer = layers[1];
    auto& quick = Vars().views.quick;
    for (int slot = 0; slot < 3; ++slot) quick[slot].layerPosition = slot;

    // Removing position 1 moves the later layers down by one. Slot 0 stays at 0, slot 1 named the
    // removed layer and follows the current one from 3 to 2, slot 2 goes from 2 to 1, and the
    // unused slot 3 keeps its -1.
    lyr_remove(layers[1]);
    EXPECT_EQ(Vars().openings.wallLayer, layers[3]);
    EXPECT_THAT(
        (std::array{quick[0].layerPosition, quick[1].layerPosition, quick[2].layerPosition, quick[3].layerPosition}),
        ElementsAre(0, 2, 1, -1));
}

TEST_F(LayerTests, ACopyTakesSettingsButNoEntities) {
    // Gives the source an entity, so that the empty chain of the copy means something.
    AddLine(0);
    TLayerRec source = CurrentLayerRec();
    source.colour = 9;
    SetLayerShow2D3DOnly(source, {.only3d = true});

    const TLayerRec plain = GetLayerChecked(CurrentDrawing(), DbCopyLayerRec(drawing, source)->addr);
    EXPECT_EQ(plain.name, UnnamedLayer);
    EXPECT_EQ(+plain.colour, 9);
    EXPECT_EQ(plain.grid, source.grid);
    EXPECT_TRUE(plain.entities.empty() && plain.attributes.empty());
    EXPECT_FALSE(LayerInStore(drawing, plain.addr));

    const TestDrawing other;
    // Into another drawing and with attributes asked for, the copy keeps its name and also the
    // limit to 3D, which is kept in the attributes.
    const TLayerRec abroad =
        GetLayerChecked(CurrentDrawing(), DbCopyLayerRec(other, source, {.attributes = true})->addr);
    EXPECT_EQ(abroad.name, source.name);
    EXPECT_EQ(GetLayerShow2D3DOnly(abroad), (LayerViews{.only3d = true}));
}

TEST_F(LayerTests, ALayerIsFoundByItsNameInAnyCase) {
    TLayerRec walls = *CreateLayer();
    // Trailing blanks do not count in a search, but the rest of the name must match in full:
    // "Wall" does not find "Walls".
    walls.name = "Walls   ";
    lyr_put(walls);
    EXPECT_EQ(DbFindLayer(drawing, "WALLS"), walls.addr);
    EXPECT_FALSE(DbFindLayer(drawing, "Wall"));
}

TEST_F(LayerTests, SteppingOnClosesTheGroupUnlessRepairsAreSuspended) {
    const lgl_addr second = AddLayer();
    const lgl_addr line = AddLine(0).addr;
    // The suspended pass comes first, because it must leave the group open; after the other pass
    // the group is closed and could no longer show this. DbNextLayer is called here for that side
    // effect as much as for its result.
    for (const bool suspended : {true, false}) {
        drawing->Get<RepairSuspension>().on = suspended;
        EXPECT_EQ(DbNextLayer(CurrentLayerRec())->addr, second);
        EXPECT_EQ(DbIsGroupEnd(drawing, line), !suspended);
    }
}

TEST_F(LayerTests, EachLayerCanKeepItsOwnElevations) {
    ElevationVars& z = Vars().z;
    z = {.base = 0, .height = 96, .byLayer = true};
    // Stores the values for the first layer before another becomes current. A new layer starts
    // with the same elevations, and making a layer current loads its own into the variables.
    StoreCurrentLayerZ();
    const lgl_addr upper = AddLayer();
    SetCurrentLayer(upper);
    EXPECT_EQ(GetLayerZ(GetLayerChecked(CurrentDrawing(), upper)), (LayerZ{0, 96}));

    z.base = 100;
    z.height = 196;
    StoreCurrentLayerZ();
    SetCurrentLayer(first);
    EXPECT_EQ(z, (ElevationVars{0, 96, true}));
    SetCurrentLayer(upper);
    EXPECT_EQ(z, (ElevationVars{100, 196, true}));
}

TEST_F(LayerTests, AskingForBothKindsOfViewLiftsTheLimit) {
    TLayerRec layer = CurrentLayerRec();
    SetLayerShow2D3DOnly(layer, {.only2d = true});
    EXPECT_EQ(GetLayerShow2D3DOnly(CurrentLayerRec()), (LayerViews{.only2d = true}));
    SetLayerShow2D3DOnly(layer, {true, true});
    // Both views together mean no limit, so the attribute is removed instead of being stored with
    // both set.
    EXPECT_TRUE(CurrentLayerRec().attributes.empty());
}

TEST_F(LayerTests, AScaleRangeReachesHalfwayToTheNextScale) {
    ScaleList& scales = Vars().lists.scales;
    scales.count = 4;
    // Gives the zooms 16, 8, 4 and 2, which ranges number from 1.
    for (int entry = 0; entry < scales.count; ++entry) scales.entries[entry].zoom = 16 >> entry;

    struct Case {
        ScaleRange range;
        double zoom;
        bool visible;
    };
    TLayerRec layer = CurrentLayerRec();
    // Range {3, 2} covers zooms 4 and 8 and reaches to (4 + 2) / 2 = 3 below and (8 + 16) / 2 = 12
    // above, both included. {4, 1} covers the whole list and is still limited at its ends, hiding
    // 1.9 and 16.1. Numbers outside the list, as in {99, 0} and {0, 0}, do not hide the layer at
    // the zooms tried.
    for (const Case& c :
         {Case{{3, 2}, 3, true}, Case{{3, 2}, 2.9, false}, Case{{3, 2}, 12, true}, Case{{3, 2}, 12.1, false},
          Case{{4, 1}, 1.9, false}, Case{{4, 1}, 16.1, false}, Case{{99, 0}, 2, true}, Case{{0, 0}, 1000, true}}) {
        SetLayerScaleRange(layer, c.range);
        Vars().view.zoom = c.zoom;
        EXPECT_EQ(LayerVisibleAtScale(CurrentLayerRec()), c.visible) << c.zoom;
    }
}

}  // namespace
}  // namespace zk::test
