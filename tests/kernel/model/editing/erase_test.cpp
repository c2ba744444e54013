/*
 * Runs EraseModeEntities over all layers in its two forms: deleting entities for good, and keeping
 * them on the erased layer for recall. The tests fill the fixture's drawing, erase, and then read
 * the draw hook, the store's bytes or the erased layer to see what came of it. The first test
 * relies on journal stop points on both sides of the erase, so that one Undo takes back the erase
 * and leaves the additions before it.
 */
#include "kernel/model/editing/erase.h"

#include "base/text/lines.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/records/hooks.h"
#include "kernel/support/sketch.h"
#include "kernel/support/store_checker.h"
#include "kernel/support/test_drawing.h"

namespace zk::test {
namespace {

using testing::ElementsAre;
using EraseTest = DrawingTest;

// A record that goes for good is read without the font that its attributes complete: one that the screen cannot take
// away by its address is drawn off with its whole font all the same, and undo and redo give back every byte.
TEST_F(EraseTest, TextsAndDimensionsThatGoAreDrawnWithTheirWholeFontsAndComeBackAsTheyWere) {
    drawing->Journal().PlaceStopPoint();
    TEntityRec vector = DbInitEntity(drawing, EntityKind::Text);
    vector.text.fontName = "Architect Hand";
    TEntityRec trueType = DbInitEntity(drawing, EntityKind::Text);
    trueType.text.fontName = "Liberation Serif";
    trueType.text.trueType = true;
    trueType.text.ttf = {true, false, 32, 1000 + 0x202020};
    TEntityRec dimension = DbInitEntity(drawing, EntityKind::Dimension);
    dimension.dim.dimfont = "Liberation Sans";
    dimension.dim.dmwinfont = true;
    for (TEntityRec* ent : {&vector, &trueType, &dimension}) ASSERT_TRUE(ent_add(*ent));
    drawing->Journal().PlaceStopPoint();
    // The stop point just placed closes off the three additions, so Undo has to arrive at exactly
    // these bytes.
    const std::vector<std::byte> before = Store().Image();

    std::vector<std::string> drawnFonts;
    std::vector<TTFProperties> drawnProperties;
    // The replaced hook stays in force until the test ends, so both lists are compared before Undo
    // and Redo run.
    const Override<decltype(KernelHooks::drawEntity)> screen{
        Hooks().drawEntity, [&](const TEntityRec& ent, int, bool) {
            const bool isText = ent.kind == EntityKind::Text;
            drawnFonts.push_back(isText ? ent.text.fontName.str() : ent.dim.dimfont.str());
            if (isText) drawnProperties.push_back(ent.text.ttf);
        }};
    TModeRec all = mode_init();
    mode_lyr(all, Scan::AllLayers);
    EXPECT_EQ(EraseModeEntities(all, {.keepForRecall = false}), 3);
    EXPECT_THAT(drawnFonts, ElementsAre("Architect Hand", "Liberation Serif", "Liberation Sans"));
    // The vector text contributes default properties and the dimension none, hence two entries
    // against three fonts.
    EXPECT_THAT(drawnProperties, ElementsAre(TTFProperties{}, trueType.text.ttf));
    drawing->Journal().PlaceStopPoint();
    const std::vector<std::byte> erased = Store().Image();

    drawing->Journal().Undo();
    EXPECT_EQ(Store().Image(), before);
    drawing->Journal().Redo();
    EXPECT_EQ(Store().Image(), erased);
    EXPECT_TRUE(IsSound(drawing));
}

TEST_F(EraseTest, KeepsOnlyTheLastEraseAndMarksWhereEachRunCameFrom) {
    const lgl_addr first = Vars().layers.current, second = AddLayer(), locked = AddLayer();
    for (int number = 0; const lgl_addr layer : {first, first, second, locked}) AddLine(++number, layer);
    DbLockLayer(drawing, locked);
    TModeRec all = mode_init();
    mode_lyr(all, Scan::AllLayers);

    EXPECT_EQ(EraseModeEntities(all), 3);
    EXPECT_EQ(GetErrLineText(), "3 entities erased.");
    std::vector<lgl_addr> marks;
    for (const TEntityRec& ent : Entities(GetLayerChecked(CurrentDrawing(), Vars().layers.erased))) {
        marks.push_back(ent.attributes.empty() ? lgl_addr{} : atr_get(ent.attributes.first)->address);
    }
    EXPECT_THAT(marks, ElementsAre(first, lgl_addr{}, second));
    EXPECT_THAT(LinesOn(locked), ElementsAre(4));

    AddLine(5);
    EraseModeEntities(all);
    EXPECT_THAT(LinesOn(Vars().layers.erased), ElementsAre(5));
    EXPECT_TRUE(IsSound(drawing));
}

}  // namespace
}  // namespace zk::test
