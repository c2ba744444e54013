// The symbol and attribute entries of the program's interface, reached by name as a library reaches them.
#include <gmock/gmock.h>

#include "kernel/model/attributes/attributes.h"
#include "kernel/model/layers/layers.h"
#include "kernel/support/test_drawing.h"
#include "macro/api/api_records.h"
#include "macro/api/exports.h"
#include "macro/support/api_entries.h"

namespace zk::api {
namespace {

// Drives the attribute entries for entities, the drawing and layers the way a library does,
// finding each one by name through Entry or FindExport. AddLine stores a line in the current
// drawing and hands back its record, so a test creates its TestDrawing first. The record that a
// find fills in is passed on to the delete entries, which makes the order of finds matter.
ZkEntityRec AddLine() {
    ZkEntityRec line{};
    Entry<zk_ent_init_fn>("ent_init")(&line, 1);
    line.part.line.to = {10, 0, 0};
    EXPECT_TRUE(Entry<zk_ent_add_fn>("ent_add")(&line));
    return line;
}

TEST(MacroApiAttributes, AddsFindsAndRemovesAnEntitysAttributesOnlyOnAnUnlockedLayer) {
    test::TestDrawing drawing;
    ZkEntityRec line = AddLine();
    ZkAttribRec note = Copy<ZkAttribRec>(TextAttrib("NOTE", "fire door"));
    ASSERT_TRUE(Entry<zk_atr_add2ent_fn>("atr_add2ent")(&line, &note));

    ZkAttribRec found{};
    ASSERT_TRUE(Entry<zk_atr_entfind_C_fn>("atr_entfind_C")(line, "note", &found)) << "in any case";
    char text[256];
    Entry<zk_atr_2str_C_fn>("atr_2str_C")(&found, text);
    EXPECT_STREQ(text, "fire door");
    ZkAddr first{};
    Entry<zk_atr_entfirst_C_fn>("atr_entfirst_C")(line, &first);
    ZkAttribRec read{};
    EXPECT_TRUE(Entry<zk_atr_get_fn>("atr_get")(&read, first));
    EXPECT_TRUE(Entry<zk_atr_find_C_fn>("atr_find_C")(first, "NOTE", &read));

    // The lock is set through the kernel, not the interface, and lyr_put stores the changed layer
    // so that the entries meet it. The same pointer serves to unlock it below.
    auto layer = DbGetLayer(*drawing, FromC(line.layer));
    layer->lock = LayerLock::Locked;
    lyr_put(*layer);
    ZkAttribRec other = Copy<ZkAttribRec>(TextAttrib("FLOOR", "2"));
    EXPECT_FALSE(Entry<zk_atr_add2ent_fn>("atr_add2ent")(&line, &other)) << "the layer is locked";
    EXPECT_FALSE(Entry<zk_atr_entfind_fn>("atr_entfind")(line, nullptr, &read));
    // The call reports nothing here, so the find that follows shows that the attribute survived.
    // After unlocking, the same record in found deletes it.
    Entry<zk_atr_delent_fn>("atr_delent")(&line, &found);
    EXPECT_TRUE(Entry<zk_atr_entfind_C_fn>("atr_entfind_C")(line, "NOTE", &read)) << "nor removed";

    layer->lock = LayerLock::Unlocked;
    lyr_put(*layer);
    Entry<zk_atr_delent_fn>("atr_delent")(&line, &found);
    EXPECT_FALSE(Entry<zk_atr_entfind_C_fn>("atr_entfind_C")(line, "NOTE", &read));
}

TEST(MacroApiAttributes, KeepsTheDrawingsAndTheLayersAttributes) {
    test::TestDrawing drawing;
    ZkAttribRec job = Copy<ZkAttribRec>(TextAttrib("JOB", "Mill house"));
    ASSERT_TRUE(Entry<zk_atr_add2sys_fn>("atr_add2sys")(&job));
    ZkAttribRec found{};
    // The name has 19 characters and must simply not be found, although JOB is stored.
    EXPECT_TRUE(Entry<zk_atr_sysfind_C_fn>("atr_sysfind_C")("JOB_NUMBER_TOO_LONG", &found) == 0);
    EXPECT_TRUE(Entry<zk_atr_sysfind_C_fn>("atr_sysfind_C")("job", &found));

    ZkAddr layer{};
    reinterpret_cast<zk_getlyrcurr_fn>(FindExport("getlyrcurr"))(&layer);
    ZkAttribRec height = Copy<ZkAttribRec>(TextAttrib("HEIGHT", "2.6 m"));
    Entry<zk_atr_add2lyr_fn>("atr_add2lyr")(&layer, &height);
    EXPECT_TRUE(Entry<zk_atr_lyrfind_C_fn>("atr_lyrfind_C")(layer, "HEIGHT", &found));
    // Starting from {1, 1} shows that the entry itself writes nil for an address without a layer.
    ZkAddr first{1, 1};
    Entry<zk_atr_lyrfirst_C_fn>("atr_lyrfirst_C")(ZkAddr{-1, 0}, &first);
    EXPECT_TRUE(reinterpret_cast<zk_isnil_fn>(FindExport("isnil"))(first)) << "no layer there";
    // By now found holds HEIGHT, since the layer's find replaced the JOB record read earlier.
    Entry<zk_atr_dellyr_fn>("atr_dellyr")(&layer, &found);
    EXPECT_FALSE(Entry<zk_atr_lyrfind_C_fn>("atr_lyrfind_C")(layer, "HEIGHT", &found));
}

}  // namespace
}  // namespace zk::api
