#include "kernel/model/fills/fill.h"

#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/support/sketch.h"
#include "kernel/support/store_checker.h"
#include "kernel/support/test_drawing.h"

namespace zk::test {
namespace {

using namespace std::string_view_literals;

using FillTest = DrawingTest;

TEST_F(FillTest, AFillReplacesAnImageAndIsStoredByteForByte) {
    TEntityRec floor = AddPolygon({{0, 0}, {9, 0}, {9, 9}});
    TFillRec fill{.fillColour = 5, .patternColour = 7, .isImage = true, .keepAspect = false, .imageFile = "oak.png"};
    ASSERT_TRUE(SetEntityFill(floor, FillAttributeFromSettings(drawing, fill)));
    EXPECT_EQ(AtrFindInChain(floor, "ZK_IMG_2").value().text, "oak.png");

    fill.isImage = false;
    fill.fillColourFromEntity = true;
    fill.pattern = FillPattern::Cross;
    ASSERT_TRUE(SetEntityFill(floor, FillAttributeFromSettings(drawing, fill)));
    Reopen();
    floor = *ent_get(floor.addr);
    EXPECT_EQ(Attributes(floor).Count(), 1);
    const TAttribRec stored = AtrFindInChain(floor, "ZK_FILL").value();
    EXPECT_EQ(stored.text.view(), "\1\0\0\0\xFF\xFF\xFF\xFF\5\0\0\0\7\0\0\0"sv);
    EXPECT_EQ(TZKFillData::CreateFromText(stored.text.str() + "more").patternColour, 7);
}

// Of several, whatever their order in the chain, a fill wins over an image and a kept aspect over a stretch, and of one
// name the first counts.
TEST_F(FillTest, AFillComesBeforeAnImageWhereverItStands) {
    TEntityRec floor = AddPolygon({{0, 0}, {9, 0}, {9, 9}});
    for (const auto& [name, text] :
         {std::pair{"note", "a"}, {"zk_img_2", "stretched"}, {"ZK_IMG_1", "kept"}, {"ZK_IMG_1", "later"}}) {
        ASSERT_TRUE(AddAtrToChain(floor, TextAttrib(name, text)));
    }
    ASSERT_TRUE(ent_update(floor));
    EXPECT_EQ(FindFillAttribute(*ent_get(floor.addr)).value().text, "kept");
    ASSERT_TRUE(AddAtrToChain(floor, TextAttrib("zk_fill", "fill")));
    ASSERT_TRUE(ent_update(floor));
    EXPECT_EQ(FindFillAttribute(*ent_get(floor.addr)).value().text, "fill");
    EXPECT_FALSE(FindFillAttribute(AddLine(1)));
}

TEST_F(FillTest, TheToolsSettingsAreSavedWithTheDrawing) {
    const TFillRec chosen{.patternColour = 9,
                          .pattern = FillPattern::Vertical,
                          .isImage = true,
                          .keepAspect = false,
                          .imageFile = "oak.png"};
    CurrentFill(drawing) = chosen;
    Reopen();
    EXPECT_EQ(CurrentFill(drawing), chosen);
}

TEST_F(FillTest, OnlyFlatOutlinesOnUnlockedLayersAreFilled) {
    const lgl_addr flat = AddPolyline({{0, 0}, {9, 0}, {9, 9}}).addr;
    const lgl_addr sloped = AddPolygon({{0, 0}, {9, 0}, {9, 9, 1}}).addr;
    const TEntityRec line = AddLine(1);
    const auto isFilled = [](lgl_addr address) { return FindFillAttribute(*ent_get(address)).has_value(); };

    FillSelection(mode_init(), CurrentFillAttribute(drawing));
    EXPECT_FALSE(isFilled(sloped) || isFilled(line.addr));

    DbLockLayer(drawing, line.layer);
    FillSelection(mode_init(), std::nullopt);
    EXPECT_TRUE(isFilled(flat));
    DbUnlockLayer(drawing, line.layer);
    FillSelection(mode_init(), std::nullopt);
    EXPECT_FALSE(isFilled(flat));
}

// A polygon whose record has been sent to an unlocked layer while it lies on a locked one cannot be written back, so
// it keeps its fill: the old one is not deleted from a record that could not let go of it.
TEST_F(FillTest, AFillStaysOnAnEntityThatCannotBeWrittenBack) {
    TEntityRec floor = AddPolygon({{0, 0}, {9, 0}, {9, 9}});
    ASSERT_TRUE(SetEntityFill(floor, InitSolidFillAttribute(drawing, 5, FillPattern::Solid, 0)));
    DbLockLayer(drawing, floor.layer);
    floor.layer = AddLayer();

    EXPECT_FALSE(SetEntityFill(floor, InitSolidFillAttribute(drawing, 7, FillPattern::Cross, 0)));
    EXPECT_FALSE(SetEntityFill(floor, std::nullopt));
    EXPECT_TRUE(IsSound(drawing));
    const std::optional<TAttribRec> kept = FindFillAttribute(DbGetEntityOrFail(drawing, floor.addr));
    ASSERT_TRUE(kept);
    EXPECT_EQ(TZKFillData::CreateFromText(kept->text.str()).fillColour, 5);
}

}  // namespace
}  // namespace zk::test
