/*
 * Builds small drawings in memory, runs ApplyLoadFixups over them and reads the records back to
 * see what changed in attributes, layers, dimensions, saved views, texts, symbol references and
 * image references. The tests run the fixups more than once on one drawing, so that a later pass
 * shows what a repeat, another version number or a changed setting does. Settings come from the
 * fixture's profile and have to be written before the pass that is to see them, and records are
 * fetched again by address after it.
 */
#include "fileio/load/fixups.h"

#include "base/files/safe_writer.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/strings.h"
#include "fileio/messages.h"
#include "geometry/space/transforms.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/fills/fill.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/storage/layer_storage.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/model/views/view_storage.h"
#include "kernel/support/sketch.h"
#include "kernel/support/store_checker.h"
#include "kernel/support/test_drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/scales.h"
#include "support/fresh_profile.h"

namespace zk::test {
namespace {

using namespace testing;

class Fixups : public Test {
protected:
    // The version is set anew on each call, so what an earlier pass left there does not matter. A
    // message box fails the check here, which is why the test that expects one calls
    // ApplyLoadFixups itself.
    void Apply(int version = CurrentVarsVersion) {
        drawing->Vars().version = version;
        ASSERT_TRUE(ApplyLoadFixups(drawing));
        EXPECT_THAT(boxes.Texts(), IsEmpty());
    }

    // Walks the whole chain in its order and keeps repeats, so that a duplicate shows as a second
    // element, where a lookup by name would give a single attribute.
    std::vector<int> ValuesOf(std::string_view name) {
        std::vector<int> values;
        for (const TAttribRec& each : Attributes(*drawing)) {
            if (each.name.view() == name) values.push_back(+each.integer);
        }
        return values;
    }

    // Members are built in this order and destroyed in reverse: the profile is in place before the
    // drawing is made and outlives it.
    FreshProfile profile;
    BoxRecorder boxes;
    TestDrawing drawing;
};

TEST_F(Fixups, ConvertLightsOnceAndDropDuplicateAttributes) {
    AddAtrToChain(*drawing, IntegerAttrib("glLtIntsty1", 50));
    for (const int value : {1, 2}) {
        AddAtrToChain(*drawing, IntegerAttrib("ZK_o2cGTV", value));
        AddAtrToChain(*drawing, IntegerAttrib("NOTE", value));
    }
    AddAtrToChain(*drawing, TextAttrib("ZK-PrnName", "Plotter"));
    Apply();
    // Added between the passes, this light tells a conversion done once per drawing from one done
    // once per attribute: it keeps its 50, while the first became 8421504, which is 128 * 65536 +
    // 128 * 256 + 128.
    AddAtrToChain(*drawing, IntegerAttrib("glLtIntsty2", 50));
    Apply();
    EXPECT_THAT(ValuesOf("glLtIntsty1"), ElementsAre(8421504));
    EXPECT_THAT(ValuesOf("glLtIntsty2"), ElementsAre(50));
    // This name is exempt from the dropping of duplicates and keeps both values in order; NOTE
    // keeps the first.
    EXPECT_THAT(ValuesOf("ZK_o2cGTV"), ElementsAre(1, 2));
    EXPECT_THAT(ValuesOf("NOTE"), ElementsAre(1));
    EXPECT_EQ(AtrFindInChain(*drawing, "ZK-Printer").value().text.view(), "Plotter");
    EXPECT_TRUE(IsSound(drawing));
}

// A layer is stored again only where that changes it: for an attribute that it gives up, or for the byte that its
// record clears. A drawing that is tidy already is left unwritten.
TEST_F(Fixups, StoreOnlyTheLayersThatTheTidyChanges) {
    const lgl_addr address = LyrFirstAddr(drawing);
    TLayerRec layer = GetLayerChecked(drawing, address);
    for (const int value : {1, 2}) AddAtrToChain(layer, IntegerAttrib("NOTE", value));
    DbPutLayer(layer);
    Apply();
    std::vector<int> notes;
    for (const TAttribRec& each : Attributes(GetLayerChecked(drawing, address))) notes.push_back(+each.integer);
    EXPECT_THAT(notes, ElementsAre(1));
    EXPECT_TRUE(IsSound(drawing));

    // An equal count of changes shows that the pass wrote nothing, which comparing the layer's
    // contents could not: storing the same record again would leave them equal.
    const std::uint64_t tidy = drawing->Store().Changes();
    Apply();
    EXPECT_EQ(drawing->Store().Changes(), tidy);

    // The duplicates are gone by now, so this byte, put straight into the layer's block, is the
    // one reason left to store the layer again.
    constexpr std::size_t ClearedByte = 8 + 2 * sizeof(lgl_addr) + 1;
    drawing->Store().GetBlockPtr(address, ForWriting)->Put(ClearedByte, std::uint8_t{7});
    Apply();
    EXPECT_EQ(drawing->Store().GetBlockPtr(address)->Get<std::uint8_t>(ClearedByte), 0);
}

TEST_F(Fixups, OnlyOlderDrawingsAreMeasuredAndLinkedAgainAlsoOnLockedLayers) {
    TEntityRec dimension = InitEntity(EntityKind::Dimension);
    dimension.dim.pt2 = {30, 40};
    ent_add(dimension);
    DbLockLayer(drawing, dimension.layer);

    SavedViewRec view = view_init(), detail = view_init();
    view.name = "Kitchen plan";
    detail.hidden = true;
    // The detail refers to its view by an attribute named after a checksum of the view's name. The
    // name itself is not in the detail; the fixup has to find the saved view to write it into
    // DetailLinked.
    AddAtrToChain(detail, IntegerAttrib(StrCrc16Text("Kitchen plan"), 0));
    ASSERT_TRUE(NewSavedView(view, drawing->Vars().views.saved, WithLayers::No));
    ASSERT_TRUE(NewSavedView(detail, drawing->Vars().views.saved, WithLayers::No));

    Apply();
    EXPECT_EQ(+ent_get(dimension.addr)->dim.dmdis, 0);
    EXPECT_FALSE(AtrFindInChain(*view_get(detail.addr), "DetailLinked"));
    Apply(110600);
    // This is the x of pt2, not 50, the length of the slanted line from the origin to (30, 40).
    EXPECT_DOUBLE_EQ(+ent_get(dimension.addr)->dim.dmdis, 30);
    EXPECT_EQ(AtrFindInChain(*view_get(detail.addr), "DetailLinked").value().text.view(), "Kitchen plan");
}

// A detail whose zoom an older version left out of step with its plot scale takes the zoom of its view again, and the
// view that the drawing opens in stays current.
TEST_F(Fixups, DetailsAreRefittedToTheirViewsUntilTheSwitchIsOff) {
    ScaleList& scales = drawing->Vars().lists.scales;
    // The list has to reach entry 2 before that entry is set and its zoom asked for.
    scales.count = std::max(scales.count, 2);
    SetScaleEntry(scales, 2, 1.0 / 50);
    const double listed = ListedZoom(scales, 2).value();
    SavedViewRec view = view_init(), detail = view_init();
    view.spareFlag = true;
    detail.hidden = true;
    detail.scaleIndex = 2;
    detail.scale = listed * 3;
    detail.originX = 640;
    ASSERT_TRUE(NewSavedView(view, drawing->Vars().views.saved, WithLayers::No));
    ASSERT_TRUE(NewSavedView(detail, drawing->Vars().views.saved, WithLayers::No));

    Write_Ini_Bool("General", "FixMSPDetails", false);
    Apply();
    EXPECT_DOUBLE_EQ(view_get(detail.addr)->scale, listed * 3);
    // Taken before the refit, so that the comparison below shows whether refitting a detail
    // disturbed the current view.
    const CurrentViewVars current = drawing->Vars().view;

    Write_Ini_Bool("General", "FixMSPDetails", true);
    Apply();
    const SavedViewRec refitted = *view_get(detail.addr);
    EXPECT_DOUBLE_EQ(refitted.scale, listed);
    EXPECT_EQ(refitted.scaleIndex, 2);
    EXPECT_DOUBLE_EQ(refitted.originX, 640);
    EXPECT_TRUE(refitted.hidden);
    EXPECT_EQ(drawing->Vars().view, current);
    EXPECT_TRUE(view_get(view.addr)->spareFlag) << "a flag that only older drawings may have wrongly";
    Apply(110700);
    EXPECT_FALSE(view_get(view.addr)->spareFlag);
}

TEST_F(Fixups, RepairsWaitForTheirKeys) {
    TEntityRec text = AddText("Hall");
    text.matrix = settran({10, 20, 0});
    ent_update(text);
    const TSymbolRec gone = AddSymbolToDrawing(drawing, "Gone").value();
    TEntityRec reference = InitEntity(EntityKind::SymbolRef);
    reference.symbolRef.name = "Gone";
    ASSERT_TRUE(ent_add(reference));
    // Deleting the symbol after its reference was stored leaves a reference to a name that the
    // drawing no longer has.
    DeleteSymbol(gone);

    // "1" does not switch this check on, so the text and the dangling reference both stay; "true"
    // below does, and the text alone is left.
    Write_Ini_String("General", "CHECK_SYM", "1");
    Apply();
    EXPECT_EQ(Entities(*drawing).Count(), 2);

    Write_Ini_String("General", "CHECK_SYM", "true");
    Write_Ini_Bool("General", "Fix Text Matrix", true);
    Apply();
    EXPECT_EQ(Entities(*drawing).Count(), 1);
    EXPECT_EQ(ent_get(text.addr)->matrix, Matrix());
    // The shift moves from the matrix into the position: y grows by the matrix's 20. The local
    // record still holds the position from before the fixup.
    EXPECT_DOUBLE_EQ(ent_get(text.addr)->text.position.y - text.text.position.y, 20);
}

TEST_F(Fixups, AnImageThatIsFoundNowhereIsReported) {
    const auto addCircle = [](TAttribRec attribute) {
        TEntityRec circle = InitEntity(EntityKind::Circle);
        circle.arc.radius = 10;
        ASSERT_TRUE(ent_add(circle));
        AddAtrToChain(circle, attribute);
        ASSERT_TRUE(ent_update(circle));
    };
    AddLine(1);
    addCircle(TextAttrib("NOTE", "brick.bmp"));
    // Of the two circles this one causes the message: the same file name under NOTE is mere text.
    addCircle(TextAttrib(ProportionalImageAttrib, "brick.bmp"));
    AddLine(2);

    ASSERT_TRUE(ApplyLoadFixups(drawing));
    EXPECT_THAT(boxes.Texts(), ElementsAre(GetMsg(msg::ImagesMissing)));
    // Two bytes are enough here, as the file has to be found. The recorder keeps the earlier box,
    // so a size of 1 means that the second pass added none.
    ASSERT_TRUE(WriteFile(GetPathDir(PathEntry::Bitmaps, CreateFolder::Yes) / "brick.bmp", "BM"));
    ASSERT_TRUE(ApplyLoadFixups(drawing));
    EXPECT_THAT(boxes.Texts(), SizeIs(1));
}

}  // namespace
}  // namespace zk::test
