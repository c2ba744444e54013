/*
 * Exercises the model behind an xref manager, which gathers the xrefs of a drawing with their
 * layers, views and highlighting. Edits to layers, highlighting and nesting, and moves between the
 * lists, wait in the model until Apply writes them. Choosing a view, renaming, redefining and
 * repathing reach the drawing without Apply. Tests therefore check both the model and the
 * entities, which they read again by address, and use the journal to see that Undo takes back a
 * whole Apply.
 */
#include "layers/xrefs/xref_manager.h"

#include <gmock/gmock.h>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "geometry/space/transforms.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/model/xrefs/xref_layers.h"
#include "kernel/support/figures.h"
#include "kernel/support/sketch.h"
#include "layers/support/xref_fixture.h"
#include "layers/xrefs/binding.h"
#include "platform/boxes.h"

namespace zk::test {
namespace {

using namespace testing;

// plan.qaf has a line on "Walls" and one on "Furniture", both on, and a view "Walls only" that shows "Walls". The
// host refers to it twice, the second time under the display name "Existing".
class XRefManager : public XRefCommandTest {
protected:
    // The stop point comes last, so an Undo in a test goes back to this state and doesn't remove
    // the xrefs themselves.
    XRefManager() {
        const FilePath file = WritePlanWithView();
        first = AddXRef(file);
        second = AddXRef(file, settran({500, 0, 0}));
        EXPECT_TRUE(AddAtrToChain(second, TextAttrib(XRefDisplayNameAttrib, "Existing")));
        StoreEntityHeader(second);
        drawing->Journal().PlaceStopPoint();
    }

    // Builds the plan so that its view and its layers disagree: Furniture is off while the view is
    // saved with its layers, then on again before the file is written. An xref to the plan thus
    // starts with both layers, and choosing the view has something to switch off.
    FilePath WritePlanWithView() const {
        TestDrawing plan;
        TLayerRec walls = GetLayerChecked(CurrentDrawing(), LyrFirstAddr());
        StoreLayerName(walls, "Walls");
        AddLine(1, walls.addr);
        TLayerRec furniture = *CreateLayer();
        StoreLayerName(furniture, "Furniture");
        AddLine(2, furniture.addr);
        // Fetched again before it is changed, so that lyr_put does not write back a record older
        // than the line just added.
        furniture = GetLayerChecked(CurrentDrawing(), furniture.addr);
        furniture.on = false;
        lyr_put(furniture);
        SavedViewRec view = view_getcurr();
        view.name = std::string_view("Walls only");
        EXPECT_TRUE(AddSavedView(view, plan->Vars().views.saved, WithLayers::Yes));
        furniture.on = true;
        lyr_put(furniture);
        return Write(plan, "plan");
    }

    // Names the layers that the stored xref lists as shown. A layer that is switched off has no
    // such attribute, so a shorter list means hidden layers.
    std::vector<std::string> Listed(const TEntityRec& xref) const {
        std::vector<std::string> names;
        for (const TAttribRec& each : Attributes(*ent_get(xref.addr))) {
            if (each.name == XRefLayerAttrib) names.emplace_back(each.text);
        }
        return names;
    }

    TEntityRec first, second;
};

TEST_F(XRefManager, ListsEachXRefOnceWithItsLayersAndViews) {
    const TEntityRec third = AddXRef(FileOf("plan"));
    XRefManagerModel model(*drawing, third.addr);
    std::vector<std::string> names;
    for (const ManagedXRef& item : model.XRefs()) names.push_back(item.name);
    const std::string plan = FileOf("plan").native();
    // Names are made unique among those displayed. The second xref shows as Existing, so the third
    // is the first to clash with the plan's path and gets (1), placed before the extension.
    EXPECT_THAT(names, ElementsAre(plan, "Existing", FileOf("plan(1)").native()));
    EXPECT_EQ(model.XRefs()[0].hintFile, "");
    EXPECT_EQ(model.XRefs()[1].hintFile, plan) << "a display name shows its file as the hint";
    // The address given to the constructor is that of the third xref, which is row 2.
    EXPECT_EQ(model.Preselected(), 2);
    EXPECT_THAT(model.List(XRefList::XRefs), ElementsAre(0, 1, 2));

    const ManagedXRef& item = model.XRefs()[0];
    ASSERT_THAT(item.layers, SizeIs(2));
    EXPECT_EQ(item.layers[0].fullName, "Walls");
    EXPECT_TRUE(item.layers[0].on && item.layers[1].on);
    EXPECT_EQ(item.hilite.edited.lineType, NoLineTypeName());
    EXPECT_FALSE(item.hilite.Changed());
    ASSERT_THAT(item.views, SizeIs(1));
    EXPECT_EQ(item.views[0].name, "Walls only");
}

TEST_F(XRefManager, ApplyWritesLayersAndHighlightingAsOneStep) {
    XRefManagerModel model(*drawing);
    ManagedXRef& item = model.XRefs()[0];
    item.layers[1].on = false;
    // Spacing is edited as text and stored as a number: "2" becomes 2 * 384 = 768. The xref's own
    // spacing below is not edited and stays 384.
    item.layers[0].hilite.edited = {.on = true, .colour = 3, .lineType = NoLineTypeName(), .spacing = "2"};
    item.hilite.edited.on = true;
    item.hilite.edited.colour = 5;
    model.XRefs()[1].nesting = 1;
    model.Apply();

    // Furniture was switched off and drops out. The stored name is in capitals, yet the lookup by
    // "Walls" below still finds it.
    EXPECT_THAT(Listed(first), ElementsAre("WALLS"));
    const auto walls = FindXRefLayerAttr(*ent_get(first.addr), "Walls");
    ASSERT_TRUE(walls);
    EXPECT_EQ(GetXRefLayerHilite(*walls), (XRefHilite{.on = true, .colour = 3, .lineType = 0, .spacing = 2 * 384}))
        << "typed in the drawing's units, feet";
    EXPECT_EQ(GetXRefHilite(*ent_get(first.addr)),
              (XRefHilite{.on = true, .colour = 5, .lineType = 0, .spacing = 384}));
    EXPECT_TRUE(ent_get(second.addr)->nestingOff);
    EXPECT_FALSE(item.hilite.Changed()) << "what was written counts as stored";

    // One Undo brings back the layers, the highlighting and the nesting of both xrefs, so Apply
    // may not split its work into several steps.
    drawing->Journal().Undo();
    EXPECT_THAT(Listed(first), SizeIs(2));
    EXPECT_FALSE(GetXRefHilite(*ent_get(first.addr)).on);
    EXPECT_FALSE(ent_get(second.addr)->nestingOff);
}

// The two share the plan's drawing; each goes back to it, and forward to the one that the refresh read.
TEST_F(XRefManager, UndoingARefreshOfXRefsThatShareAFileShowsItAsItWas) {
    const auto tops = [this] {
        return std::vector{GetXRefExtents(*ent_get(first.addr)).max.y, GetXRefExtents(*ent_get(second.addr)).max.y};
    };
    {
        // The block ends the life of the changed drawing before the model is made, so that the
        // work below is done in the host.
        TestDrawing changed;
        AddLine(7);
        Write(changed, "plan");
    }
    XRefManagerModel model(*drawing);
    model.Move(XRefList::XRefs, {0, 1}, XRefList::Refresh);
    model.Apply();
    EXPECT_THAT(tops(), ElementsAre(7, 7));

    drawing->Journal().Undo();
    EXPECT_THAT(tops(), ElementsAre(2, 2));
    // Equal extents alone could come from two separate copies; this checks that both xrefs still
    // share one drawing.
    EXPECT_EQ(GetEntityDrawing(*ent_get(first.addr)), GetEntityDrawing(*ent_get(second.addr)));
    drawing->Journal().Redo();
    EXPECT_THAT(tops(), ElementsAre(7, 7));
    EXPECT_EQ(GetEntityDrawing(*ent_get(first.addr)), GetEntityDrawing(*ent_get(second.addr)));
}

TEST_F(XRefManager, AViewShowsItsLayersAndIsRemembered) {
    XRefManagerModel model(*drawing);
    // The arguments are the row of the xref and the row of the view within it. The view's address
    // is stored on the entity at once, before Apply, while the layer list in the drawing is
    // written only by Apply.
    model.ChooseView(0, 0);
    const ManagedXRef& item = model.XRefs()[0];
    EXPECT_TRUE(item.layers[0].on);
    EXPECT_FALSE(item.layers[1].on);
    const auto last = AtrFindInChain(*ent_get(first.addr), XRefLastViewAttrib);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->address, item.views[0].address);

    model.Apply();
    EXPECT_THAT(Listed(first), ElementsAre("WALLS"));
    EXPECT_TRUE(AtrFindInChain(*ent_get(first.addr), XRefLastViewAttrib)) << "kept while the view chose the layers";

    XRefManagerModel again(*drawing);
    again.XRefs()[0].layers[1].on = true;
    // Setting the flag alone doesn't tell the model who changed it. This call reports a change by
    // hand, and Apply then leaves no remembered view.
    again.LayersChangedByHand(0);
    again.Apply();
    EXPECT_FALSE(AtrFindInChain(*ent_get(first.addr), XRefLastViewAttrib)) << "a change by hand forgets the view";
}

TEST_F(XRefManager, MarkedXRefsAreDeletedAndBoundAtApply) {
    XRefManagerModel model(*drawing);
    model.Move(XRefList::XRefs, {0, 1}, XRefList::Delete);
    // Rows count within the list that is moved from. Delete holds 0 and 1 at this point, so its
    // row 1 is the second xref.
    model.Move(XRefList::Delete, {1}, XRefList::Bind);
    EXPECT_THAT(model.List(XRefList::XRefs), IsEmpty());
    EXPECT_THAT(model.List(XRefList::Delete), ElementsAre(0));
    EXPECT_THAT(model.List(XRefList::Bind), ElementsAre(1));

    model.bindMode = BindMode::AllLayers;
    std::vector<std::string> bound;
    model.onBind = [&](const std::string& name) { bound.push_back(name); };
    model.Apply();
    // The callback gets the name of each xref as it is bound, then an empty name once binding is
    // over.
    EXPECT_THAT(bound, ElementsAre("Existing", ""));
    EXPECT_THAT(XRefsOf(*drawing), IsEmpty());
    // The first xref was deleted and adds nothing, so the two lines come from the second alone.
    EXPECT_THAT(AllEntities(), SizeIs(2)) << "the bound xref's two lines stay";
    EXPECT_TRUE(FindCurrentLayerByFullName("Furniture"));
    EXPECT_THAT(model.List(XRefList::Bind), IsEmpty());

    drawing->Journal().Undo();
    EXPECT_THAT(XRefsOf(*drawing), SizeIs(2));
}

TEST_F(XRefManager, RenamingSetsOrDropsTheDisplayName) {
    XRefManagerModel model(*drawing);
    model.Rename(0, "New plan");
    EXPECT_EQ(model.XRefs()[0].name, "New plan");
    // The order of the two renames matters. While the first xref still showed the plan's path,
    // this one would have had to take a numbered name.
    model.Rename(1, "");
    EXPECT_EQ(model.XRefs()[1].name, FileOf("plan").native()) << "the first no longer takes the file's name";
    EXPECT_FALSE(AtrFindInChain(*ent_get(second.addr), XRefDisplayNameAttrib));
}

TEST_F(XRefManager, RedefinesAndRepathsTheChosenOnes) {
    WritePlan("other");
    XRefManagerModel model(*drawing);
    // Queued before the call, because Redefine asks while it runs and changes the drawing without
    // waiting for Apply.
    boxes.WillAnswer(Button::YesToAll);
    model.Redefine({0, 1}, FileOf("other"));
    ASSERT_THAT(boxes.Boxes(), SizeIs(1)) << "Yes to All holds for the second";
    std::vector<FilePath> files;
    for (const TEntityRec& xref : XRefsOf(*drawing)) files.push_back(*GetXRefFileName(xref));
    EXPECT_THAT(files, ElementsAre(FileOf("other"), FileOf("other")));
    EXPECT_EQ(model.XRefs()[1].name, "Existing") << "the lists are filled again, with the display name kept";

    const FilePath moved = FileOf("other").parent_path() / "moved";
    ForceDirs(moved);
    // Repath is given a folder and looks there for the file's present name, so other.qaf has to be
    // in it beforehand.
    ASSERT_TRUE(CopyFile(FileOf("other"), moved / "other.qaf"));
    model.Repath({1}, moved);
    files.clear();
    for (const TEntityRec& xref : XRefsOf(*drawing)) files.push_back(*GetXRefFileName(xref));
    // Only row 1 was repathed; the first xref keeps its file although both had the same one.
    EXPECT_THAT(files, ElementsAre(FileOf("other"), moved / "other.qaf"));
}

}  // namespace
}  // namespace zk::test
