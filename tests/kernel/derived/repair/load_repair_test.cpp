/*
 * Builds small drawings, damages them by hand and looks at what LoadRepair puts right. One test
 * runs it without questions and varies the rebuild mode; the others go through Answering, which
 * lines up the replies to the message boxes before the repair starts. Most of the damage is
 * written straight into the store, past the calls that keep links and counts in step.
 */
#include "kernel/derived/repair/load_repair.h"

#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/store/entity_fields.h"
#include "kernel/support/store_checker.h"
#include "kernel/support/test_drawing.h"

namespace zk {
namespace {

using testing::ElementsAre;

class LoadRepairTest : public test::DrawingTest {
protected:
    static TEntityRec AddCircle(double radius = 1) {
        TEntityRec circle = InitEntity(EntityKind::Circle);
        circle.arc.radius = radius;
        ent_add(circle);
        return circle;
    }

    RepairOutcome Answering(std::string_view answers) {
        // Any letter but y counts as No. The check on the number of boxes makes a test fail when a
        // question is added or dropped, and it counts every box of the test so far, so it suits
        // one call per test.
        for (const char answer : answers) boxes.WillAnswer(answer == 'y' ? Button::Yes : Button::No);
        const RepairOutcome outcome = LoadRepair(drawing, SetRebuild::Check, RepairQuestions::Ask);
        EXPECT_EQ(boxes.Boxes().size(), answers.size());
        return outcome;
    }
};

TEST_F(LoadRepairTest, ChecksRebuildOnlyTheSetsThatDisagree) {
    TEntityRec a = AddCircle();
    TEntityRec b = AddCircle();
    ssAdd(SelectionSet{0}, b);
    ssAdd(SelectionSet{0}, a);
    ssAdd(SelectionSet{1}, b);
    // The bits now put a in sets 0 and 1, while the list of set 1 holds only b. Set 0 has the
    // right members in the order b, a, so its order tells later whether it was rebuilt.
    stored::SelectionBits.Set(Store(), a.addr, 0b11);
    const auto repair = [&](std::string_view mode) {
        LoadRepair(drawing, ParseSetRebuild(mode), RepairQuestions::Skip);
    };

    repair("none");
    EXPECT_THAT(SsMembers(drawing, SelectionSet{1}), ElementsAre(b.addr));
    repair("");
    EXPECT_THAT(SsMembers(drawing, SelectionSet{1}), ElementsAre(a.addr, b.addr));
    EXPECT_THAT(SsMembers(drawing, SelectionSet{0}), ElementsAre(b.addr, a.addr));

    Store().heads.sets[2].first = {4000, 64};
    repair("Full");
    EXPECT_THAT(SsMembers(drawing, SelectionSet{0}), ElementsAre(a.addr, b.addr));
    EXPECT_TRUE(test::IsSound(drawing));
    EXPECT_THAT(boxes.Boxes(), testing::IsEmpty());
}

TEST_F(LoadRepairTest, RelinksLayersEntitiesAndSymbols) {
    AddCircle();
    const TEntityRec second = AddCircle();
    TLayerRec first = CurrentLayerRec();
    TLayerRec middle = *CreateLayer();
    ASSERT_TRUE(CreateLayer());
    middle = GetLayerChecked(CurrentDrawing(), middle.addr);
    middle.prev = {};
    lyr_put(middle);
    // Read again because the earlier copy dates from before the other layers were created, and
    // lyr_put would write its old links back.
    first = GetLayerChecked(CurrentDrawing(), first.addr);
    first.entCount = 9;
    first.entities.last = {};
    lyr_put(first);
    Store().heads.layers.last = {};
    stored::Prev.Set(Store(), second.addr, {});
    stored::Layer.Set(Store(), second.addr, middle.addr);
    const TSymbolRec door = AddSymbolToDrawing(drawing, "Door").value();
    const TSymbolRec sink = AddSymbolToDrawing(drawing, "Sink").value();
    Store().GetBlockPtr(door.addr, ForWriting)->Put(16, sink.addr);
    Store().GetBlockPtr(sink.addr, ForWriting)->Put(16, lgl_addr{});

    EXPECT_TRUE(Answering("yyyyyyynny").skipRegeneration);
    EXPECT_TRUE(test::IsSound(drawing));
    EXPECT_TRUE(numlayer() == 3 && Symbols().Count() == 2);
}

TEST_F(LoadRepairTest, PurgesInvalidEntitiesAndNoOthers) {
    TEntityRec good = AddCircle();
    AddCircle(0);
    ssAdd(SelectionSet::Scratch, good);
    // The seventh question, Texts()[6], is the one about invalid entities, here the circle of
    // radius 0.
    Answering("nnnnnyynn");
    EXPECT_EQ(boxes.Texts()[6], "1 invalid entities found, would you like to delete them?");
    EXPECT_THAT(Entities(drawing).Addresses(), ElementsAre(good.addr));
}

}  // namespace
}  // namespace zk
