/*
 * Checks how layer names are stored, searched and passed on to references. A record holds eight
 * characters, padded with blanks, and a longer name needs an attribute besides, so the tests
 * compare the record, the full name and the attribute count. Searches must keep up with renaming,
 * undo and unlinking, and a rename changes the layer lists of references to the drawing itself.
 */
#include "kernel/model/layers/names.h"

#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/removal.h"
#include "kernel/support/store_checker.h"
#include "kernel/support/test_drawing.h"

namespace zk {
namespace {

using LayerNamesTest = test::DrawingTest;

TEST_F(LayerNamesTest, KeepsTheRestOfALongNameInAnAttribute) {
    // The cases run in order on one layer: the blank name leaves "Kitchen fittings" standing, and
    // "Doors" must then remove its attribute. Of a hundred characters 88 are kept, 8 in the record
    // and 80 beyond it.
    const struct {
        std::string given;
        LayerNameForm form;
        std::string inRecord;
        std::string full;
    } cases[] = {
        {" Exterior walls ", LayerNameForm::Full, "Exterior", "Exterior walls"},
        {"Kitchen fittings", LayerNameForm::Full, "Kitchen ", "Kitchen fittings"},
        {"  ", LayerNameForm::Full, "Kitchen ", "Kitchen fittings"},
        {"Doors", LayerNameForm::Full, "Doors   ", "Doors"},
        {std::string(100, 'x'), LayerNameForm::Full, "xxxxxxxx", std::string(88, 'x')},
        {"Foundations", LayerNameForm::Short, "Foundati", "Foundati"},
    };
    TLayerRec layer = CurrentLayerRec();
    for (const auto& [given, form, inRecord, full] : cases) {
        StoreLayerName(layer, given, form);
        EXPECT_EQ(layer.name, inRecord);
        EXPECT_EQ(GetLayerNameAt(drawing, layer.addr), full);
        EXPECT_EQ(Attributes(layer).Count(), full.size() > 8 ? 1 : 0);
    }
    EXPECT_TRUE(test::IsSound(drawing));
}

TEST_F(LayerNamesTest, SearchesFollowUndoAndRemoval) {
    const lgl_addr layer = CreateLayer()->addr;
    StoreLayerNameAt(drawing, layer, "Roof");
    // A stop point on either side of the second name makes one Undo return to "Roof".
    drawing->Journal().PlaceStopPoint();
    StoreLayerNameAt(drawing, layer, "Rafters");
    drawing->Journal().PlaceStopPoint();
    EXPECT_EQ(DbFindLayer(drawing, "RAFTERS"), layer);
    EXPECT_FALSE(FindLayerByName(drawing, "Rafters", LayerChain::OfSymbols));

    drawing->Journal().Undo();
    EXPECT_FALSE(FindLayerByName(drawing, "Rafters"));
    EXPECT_EQ(DbFindLayer(drawing, "roof"), layer);
    // The layer keeps its storage but leaves the chain, which is enough for searches to miss it.
    lyr_unlink(drawing, layer, LayerStorage::Keep);
    EXPECT_FALSE(FindLayerByName(drawing, "Roof"));
}

TEST_F(LayerNamesTest, ARenameReachesOnlyReferencesToTheDrawingItself) {
    TLayerRec layer = CurrentLayerRec();
    StoreLayerName(layer, "Exterior walls");
    const auto listedBy = [&](int space) {
        TEntityRec reference = InitEntity(EntityKind::XRef);
        reference.xref.space = space;
        ent_add(reference);
        TAttribRec listed = TextAttrib("XREF-LAYER", "EXTERIOR WALLS");
        AddAtrToChain(reference, listed);
        ent_update(reference);
        // The address is filled in when the attribute joins the chain, so it is returned only
        // after that.
        return listed.addr;
    };
    const lgl_addr own = listedBy(XRefPart::HostDrawing);
    const lgl_addr other = listedBy(XRefPart::Unbound);

    StoreLayerName(layer, "Walls");
    // The listed name is matched regardless of case, and only the host drawing's reference
    // follows.
    EXPECT_EQ(atr_get(own)->text, "Walls");
    EXPECT_EQ(atr_get(other)->text, "EXTERIOR WALLS");
}

}  // namespace
}  // namespace zk
