/*
 * Checks the saved views of a drawing: their stored fields, names, order in the chain, layer lists
 * and links to other views. The fixture's Save copies the current view, adds it to the chain and
 * returns the record with its address, which the tests then change and write back with
 * view_update. A record in hand does not follow the store, so results are read again with view_get
 * or by a search. Several tests end with IsSound, which looks over the store after blocks have
 * been freed or moved between lists.
 */
#include "kernel/model/views/saved_views.h"

#include "base/text/strings.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/layers/removal.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/projections.h"
#include "kernel/model/views/view_layers.h"
#include "kernel/support/sketch.h"
#include "kernel/support/store_checker.h"
#include "kernel/support/test_drawing.h"

namespace zk::test {
namespace {

using testing::ElementsAre;

class SavedViewTest : public DrawingTest {
protected:
    SavedViewRec Save(std::string_view name, WithLayers layers = WithLayers::No, bool hidden = false) {
        SavedViewRec view = view_getcurr();
        view.name = name;
        view.hidden = hidden;
        EXPECT_TRUE(AddSavedView(view, Vars().views.saved, layers));
        return view;
    }

    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const SavedViewRec& view : SavedViews(drawing)) names.emplace_back(TrimRight(view.name));
        return names;
    }
};

TEST_F(SavedViewTest, EveryStoredFieldSurvivesASave) {
    // The view is hidden, has a long name and carries a layer list, so the parts kept outside its
    // plain fields are tested along with them.
    SavedViewRec view = Save("From the north-east corner", WithLayers::Yes, true);
    view_calcpers_tilt(view, {.eye = {1, 2, 3}, .target = {40, 50, 6}, .windowCentre = {7, 8}, .zoomIndex = 3}, -1);
    SetViewClip(view, {true, true, {{1, 2, 3}, {4, 5, 6}}});
    view.spareFlag = true;
    view.ownerNumber = 9;
    view.coneAngle = 0.5;
    ASSERT_TRUE(view_update(view));

    Reopen();
    // Two fields differ by nature after reopening: the drawing is a new object, and the short name
    // is the first eight characters of the full one. With these set, the whole records can be
    // compared.
    view.drawing = *drawing;
    view.shortName = "From the";
    EXPECT_EQ(view_get(view.addr), view);

    // An angle of Pi is not given back as stored; reading the view yields the default instead.
    view.coneAngle = Pi;
    view_update(view);
    EXPECT_EQ(view_get(view.addr)->coneAngle, DefaultConeAngle);
    EXPECT_FALSE(view_get(Vars().layers.current));
}

TEST_F(SavedViewTest, OnlyANameBeyondEightCharactersNeedsAnAttribute) {
    SavedViewRec view = Save("Entrance");
    // "Entrance" has exactly eight characters and fits the record; "Entrances" has nine. Returning
    // to the short name at the end must also remove the attribute, or the long name would come
    // back.
    for (const std::string_view name : {"Entrance", "Entrances", "Entrance hall", "Entrance"}) {
        view.name = name;
        view_update(view);
        EXPECT_EQ(view_get(view.addr)->name, name);
        EXPECT_EQ(Attributes(view).Count(), name.size() > 8 ? 1 : 0);
    }
}

TEST(ViewNames, AreChecked) {
    // 80 characters are the longest name allowed, and a byte above the ASCII range and trailing
    // spaces are accepted.
    for (const std::string& good : {std::string("Plan \xE9 (1)  "), std::string(80, 'a')})
        EXPECT_TRUE(CheckViewName(good));
    for (const char* bad : {"", "   ", "a/b", "a\tb", "a]", "a=b"}) EXPECT_FALSE(CheckViewName(bad)) << bad;
    EXPECT_FALSE(CheckViewName(std::string(81, 'a')));
}

TEST_F(SavedViewTest, TheChainStaysWholeEvenWithStaleRecords) {
    SavedViewRec first = Save("First of the views", WithLayers::Yes);
    SavedViewRec last = Save("Last");
    SavedViewRec copy = CopySavedView(first, WithLayers::Yes).value();
    ASSERT_TRUE(InsertSavedViewBefore(copy, Vars().views.saved, last.addr));
    // The record in hand dates from before the copy and the last view were added, so its links are
    // out of date; deletion has to go by the stored ones. The copy must also own its layer list,
    // since the original's goes with it.
    DeleteSavedView(first, Vars().views.saved);
    EXPECT_THAT(Names(), ElementsAre("First of the views", "Last"));

    DeleteSavedView(last, Vars().views.saved);
    EXPECT_THAT(ViewLayers(*view_get(Vars().views.saved.last)), ElementsAre(Vars().layers.current));
    EXPECT_TRUE(IsSound(drawing));
}

TEST_F(SavedViewTest, AFullStoreKeepsNothingOfTheView) {
    FillStore(11);  // the view and its layers, but not the rest of its name
    // Counted after filling, so that the same number after the failed call shows that the blocks
    // already taken for the view and its layers were given back.
    const int used = Store().BlocksUsed();
    SavedViewRec view = view_getcurr();
    view.name = "A name that is long";
    EXPECT_FALSE(AddSavedView(view, Vars().views.saved, WithLayers::Yes));
    EXPECT_EQ(Store().BlocksUsed(), used);
    EXPECT_TRUE(Vars().views.saved.empty());
}

TEST_F(SavedViewTest, SearchesPassOverHiddenViews) {
    Save("Roof", WithLayers::No, true);
    // The hidden view of the same name comes first in the chain, so a search that did not pass
    // over it would return the wrong address. The visible one counts as number 1, and there is no
    // number 2.
    const lgl_addr roof = Save("Roof").addr;
    EXPECT_EQ(FindSavedViewTrimmed(drawing, "ROOF")->addr, roof);
    EXPECT_EQ(SavedViewNameExists(drawing, "roof ")->addr, roof);
    EXPECT_EQ(FindSavedView(drawing, "roof    ")->addr, roof);
    EXPECT_EQ(SavedViewNumberExists(drawing, 1)->addr, roof);
    EXPECT_FALSE(GotoViewNumber(drawing, 2));
}

TEST_F(SavedViewTest, ALayerListGrowsAndShrinksByBlocks) {
    SavedViewRec view = Save("Plan", WithLayers::Yes);
    const ChainEnds oneBlock = view.layers;
    std::vector<lgl_addr> added;
    // The list starts with the current layer, so six more make seven, one too many for a block.
    // Dropping the seventh below must free the second block and leave the list's ends as they
    // were.
    for (int n = 0; n < 6; ++n) ViewAddLayer(view, added.emplace_back(AddLayer()));
    EXPECT_NE(view.layers.last, oneBlock.last);

    EXPECT_TRUE(ViewDropLayer(view, added.back()));
    EXPECT_EQ(view.layers, oneBlock);
    ViewDropCurrentLayer(view);
    EXPECT_EQ(ViewHasLayer(view, Vars().layers.current), Listed::No);
    // With the first entry gone, the next layer takes its place as the view's current one.
    EXPECT_EQ(ViewHasLayer(view, added.front()), Listed::AsCurrent);
    EXPECT_TRUE(IsSound(drawing));
}

TEST_F(SavedViewTest, RemovingALayerRemovesOnlyTheViewsThatShowedNothingElse) {
    const lgl_addr doomed = AddLayer();
    Save("No list");
    SavedViewRec only = Save("Only");
    ViewAddLayer(only, doomed);
    // The first layer added to a view without a list changes the list's ends in the record, so the
    // record has to be stored again.
    view_update(only);
    Save("Both", WithLayers::Yes);

    ASSERT_TRUE(lyr_remove(doomed));
    // "No list" stays although it has no layers: a view that never had a list is not the same as
    // one whose list has run empty.
    EXPECT_THAT(Names(), ElementsAre("No list", "Both"));
    EXPECT_THAT(ViewLayers(*FindSavedViewTrimmed(drawing, "Both")), ElementsAre(Vars().layers.current));
    EXPECT_TRUE(IsSound(drawing));
}

TEST_F(SavedViewTest, LinkedDetailsFollowTheirViewAndKeepTheirProjection) {
    SavedViewRec master = Save("Stair", WithLayers::Yes);
    master.clipOn = true;
    SavedViewRec detail = Save("Detail", WithLayers::No, true);
    view_calcpara(detail, {}, 1, 0.5, 0);
    // The detail is tied to its master by an attribute named after the checksum of the master's
    // name.
    AddAtrToChain(detail, TextAttrib(StrCrc16Text("Stair"), ""));
    view_update(detail);

    // Linking is still off, so this call must change nothing. The master's clip flag was set in
    // the record alone, which is what is passed on.
    SyncLinkedViews(master);
    EXPECT_FALSE(view_get(detail.addr)->clipOn);
    Vars().views.linkDetails = true;
    SyncLinkedViews(master);
    EXPECT_EQ(ViewLayers(*view_get(detail.addr)), ViewLayers(master));
    EXPECT_EQ(view_get(detail.addr)->clipViewMatrix, detail.entityMatrix);
}

}  // namespace
}  // namespace zk::test
