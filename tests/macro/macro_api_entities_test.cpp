// The entity, search and selection-set entries of the program's interface, reached by name as a library reaches them.
#include <gmock/gmock.h>

#include <numbers>

#include "kernel/support/test_drawing.h"
#include "macro/api/exports.h"
#include "macro/support/api_entries.h"

namespace zk::api {
namespace {

// Exercises the entity, selection set and layer entries on a fresh TestDrawing for each test.
// Entities travel as records owned by the caller: the transforms change the record, and the
// drawing follows only after ent_update. Where an entry returns nothing, a count or a second
// lookup shows its effect.
TEST(MacroApiEntities, MovesAndCopiesTheLibrarysRecord) {
    test::TestDrawing drawing;
    ZkEntityRec line = AddLine({0, 0, 0}, {10, 0, 0});
    EXPECT_EQ(Entry<zk_ent_move_fn>("ent_move")(&line, {5, 5, 0}), 1);
    EXPECT_TRUE(Near(line.part.line.from, {5, 5, 0}));
    ZkEntityRec stored{};
    ASSERT_TRUE(Entry<zk_ent_get_fn>("ent_get")(&stored, line.addr, 0));
    EXPECT_TRUE(Near(stored.part.line.from, {0, 0, 0})) << "the caller writes the record back";
    // Until this call the stored line still starts at the origin; a caller that skips it loses the
    // move.
    Entry<zk_ent_update_fn>("ent_update")(&line);
    ASSERT_TRUE(Entry<zk_ent_get_fn>("ent_get")(&stored, line.addr, 0));
    EXPECT_TRUE(Near(stored.part.line.from, {5, 5, 0}));

    // The moved line runs from (5, 5) to (15, 5). A quarter turn about its start carries the
    // offset (10, 0) to (0, 10), hence the end at (5, 15).
    Entry<zk_ent_rotate_fn>("ent_rotate")(&line, {5, 5, 0}, std::numbers::pi / 2);
    EXPECT_TRUE(Near(line.part.line.to, {5, 15, 0}));
    // Doubling about the same point stretches the offset (0, 10) to (0, 20), which puts the end at
    // (5, 25).
    Entry<zk_ent_enlarge_fn>("ent_enlarge")(&line, {5, 5, 0}, {2, 2, 2});
    EXPECT_TRUE(Near(line.part.line.to, {5, 25, 0}));

    ZkEntityRec copy{};
    ASSERT_TRUE(Entry<zk_ent_copy_fn>("ent_copy")(&line, &copy, 0, 0));
    EXPECT_EQ(CountWalked(), 2);
    // Page and offset together identify an entity, so two different addresses may still agree in
    // one of them.
    EXPECT_FALSE(copy.addr.page == line.addr.page && copy.addr.offset == line.addr.offset);

    // The corners start at a value other than zero, so that an entry that cleared them would be
    // noticed.
    ZkPoint corners[4] = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
    Entry<zk_txtbox_fn>("txtbox")(line, &corners[0], &corners[1], &corners[2], &corners[3]);
    EXPECT_TRUE(Near(corners[3], {1, 1, 1})) << "a line has no text box";

    ZkEntityRec kind{};
    kind.kind = 9;
    EXPECT_FALSE(Entry<zk_ent_tranok_fn>("ent_tranok")(kind));
    kind.kind = 27;
    EXPECT_FALSE(Entry<zk_ent_tranok_fn>("ent_tranok")(kind));
    kind.kind = 11;
    EXPECT_TRUE(Entry<zk_ent_tranok_fn>("ent_tranok")(kind));

    // One call empties the layer of both lines, which also shows that the copy was put on its
    // original's layer.
    Entry<zk_lyr_clear_fn>("lyr_clear")(line.layer);
    EXPECT_EQ(CountWalked(), 0);
}

// Membership is held in bits of the entity, and ssAdd and ssDel also bring the caller's record up
// to date. That is why the same records can be passed on from call to call without being read
// again.
TEST(MacroApiEntities, KeepsSelectionSetsAndRefusesSetsThatDoNotExist) {
    test::TestDrawing drawing;
    ZkEntityRec a = AddLine({0, 0, 0}, {10, 0, 0});
    ZkEntityRec b = AddLine({0, 5, 0}, {10, 5, 0});
    EXPECT_TRUE(Entry<zk_ssAdd_fn>("ssAdd")(3, &a));
    EXPECT_TRUE(Entry<zk_ssAdd_fn>("ssAdd")(3, &b));
    EXPECT_TRUE(Entry<zk_ssAdd_fn>("ssAdd")(4, &b));
    EXPECT_TRUE(Entry<zk_ssMember_fn>("ssMember")(3, &a)) << "the record carries its new bits";
    EXPECT_EQ(Entry<zk_ssLength_fn>("ssLength")(3), 2);
    EXPECT_TRUE(Entry<zk_ssDel_fn>("ssDel")(3, &a));
    EXPECT_FALSE(Entry<zk_ssDel_fn>("ssDel")(3, &a)) << "no member any more";
    // This takes the entity out of its sets without naming one; set 4 held only b and is empty
    // afterwards.
    Entry<zk_ssDelAll_fn>("ssDelAll")(&b);
    EXPECT_EQ(Entry<zk_ssLength_fn>("ssLength")(4), 0);
    EXPECT_FALSE(Entry<zk_ssAdd_fn>("ssAdd")(16, &a));
    EXPECT_FALSE(Entry<zk_ssAdd_fn>("ssAdd")(-1, &a));
    // Asking for the length of a set that does not exist gives 0, the same answer as for an empty
    // set.
    EXPECT_EQ(Entry<zk_ssLength_fn>("ssLength")(99), 0);

    Entry<zk_ssAdd_fn>("ssAdd")(5, &a);
    Entry<zk_ssClear_fn>("ssClear")(5);
    EXPECT_EQ(Entry<zk_ssLength_fn>("ssLength")(5), 0);

    ZkModeRec mode{};
    Entry<zk_mode_init_fn>("mode_init")(&mode);
    // The name has 20 characters and is cut to DOOR_NUMBER_, which is 12.
    Entry<zk_mode_atr_C_fn>("mode_atr_C")(&mode, "DOOR_NUMBER_AND_MORE");
    EXPECT_EQ(mode.attributeLength, 12) << "an attribute name has at most 12 characters";
    ZkAddr at{};
    Entry<zk_ent_first_fn>("ent_first")(&at, &mode);
    EXPECT_TRUE(Entry<zk_isnil_fn>("isnil")(at)) << "no line holds that attribute";
}

}  // namespace
}  // namespace zk::api

namespace zk::api {
namespace {

TEST(MacroApiLayers, CreatesNamedLayersAndDeletesAllButTheCurrentOne) {
    test::TestDrawing drawing;
    const auto count = Entry<zk_numlayer_fn>("numlayer");
    // The count of a new drawing is taken as the base, so the test does not depend on how many
    // layers it starts with.
    const int before = count();
    ASSERT_TRUE(Entry<zk_lyr_create_C_fn>("lyr_create_C")("WALLS", 0));
    EXPECT_EQ(count(), before + 1);
    ZkAddr walls{};
    ASSERT_TRUE(Entry<zk_lyr_find_C_fn>("lyr_find_C")("WALLS", &walls));
    EXPECT_TRUE(Entry<zk_lyr_ison_fn>("lyr_ison")(walls));
    EXPECT_FALSE(Entry<zk_lyr_islocked_fn>("lyr_islocked")(walls));

    ZkAddr current{};
    Entry<zk_getlyrcurr_fn>("getlyrcurr")(&current);
    // The refusal is silent: only the unchanged count tells that nothing was deleted.
    Entry<zk_lyr_del_fn>("lyr_del")(current);
    EXPECT_EQ(count(), before + 1) << "the current layer stays";
    Entry<zk_lyr_del_fn>("lyr_del")(walls);
    EXPECT_EQ(count(), before);
    EXPECT_FALSE(Entry<zk_lyr_find_C_fn>("lyr_find_C")("WALLS", &walls));

    ZkAddr loose{};
    EXPECT_EQ(Entry<zk_lyr_init_fn>("lyr_init")(&loose), 1);
    EXPECT_EQ(count(), before) << "a layer record of its own is in no chain";
    // A record from lyr_init belongs to the caller, who releases it with lyr_term.
    Entry<zk_lyr_term_fn>("lyr_term")(loose);
}

}  // namespace
}  // namespace zk::api
