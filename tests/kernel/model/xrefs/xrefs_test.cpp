/*
 * Exercises references from one drawing to others with real files: plans are written to a
 * temporary profile, referenced from the host drawing, loaded, and then changed, moved, undone or
 * deleted. The tests judge the outcome by which store an xref leads to, by its layer attributes
 * and extents, and by how many reference spaces stay open. Entity records are copies, so after an
 * operation on the whole drawing the tests read them again, by XRefsOf or ent_get, before looking
 * at them.
 */
#include <gmock/gmock.h>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/settings/paths.h"
#include "base/settings/preferences.h"
#include "base/text/code_page.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/copy.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/storage/layer_storage.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/xrefs/address_spaces.h"
#include "kernel/model/xrefs/loading.h"
#include "kernel/model/xrefs/xref_layers.h"
#include "kernel/model/xrefs/xref_upkeep.h"
#include "kernel/support/sketch.h"
#include "kernel/support/store_checker.h"
#include "kernel/support/test_drawing.h"
#include "support/fresh_profile.h"
#include "support/geometry_matchers.h"
#include "support/temp_dir.h"

namespace zk::test {
namespace {

using namespace testing;

// Keeps the host and the plans side by side in the profile's plans folder, where a reference whose
// recorded path leads nowhere can still be found beside the host. AddXRef only records a file
// name; Place also loads the file and lists its layers.
class XRefs : public DrawingTest {
protected:
    // The host gets a file and a path of its own, so that a plan can refer back to it by the name
    // "host" and close a circle.
    XRefs() { drawing->SetPath(Save(drawing, "host")); }

    FilePath FileOf(std::string_view name) const { return profile / ("plans/" + std::string(name) + ".qaf"); }

    FilePath Save(TestDrawing& source, std::string_view name) const {
        const std::vector<std::byte> bytes = source.Save();
        // The name may hold folders, as "sub/../b" does, so the parent is taken from the whole
        // path.
        ForceDirs(FileOf(name).parent_path());
        EXPECT_TRUE(WriteFile(FileOf(name), {reinterpret_cast<const char*>(bytes.data()), bytes.size()}));
        return FileOf(name);
    }

    static TEntityRec AddXRef(const FilePath& file) {
        // The file need not exist: nothing is opened here, which lets plans refer to each other
        // before both are written.
        TEntityRec xref = InitEntity(EntityKind::XRef);
        EXPECT_TRUE(ent_add(xref) && AddAtrToChain(xref, XRefFileAttribute(file)) && ent_update(xref));
        return xref;
    }

    // A drawing with one line, and xrefs to others.
    void WritePlan(std::string_view name, std::initializer_list<std::string_view> shown = {}, int line = 5) const {
        // AddLine and AddXRef name no drawing and go to the one made last, so the plan must be
        // made before them; once it ends, the host receives entities again. The number given to
        // AddLine comes back as the top of the drawing's extents, by which tests tell versions of
        // a file apart.
        TestDrawing plan;
        AddLine(line);
        for (const std::string_view other : shown) AddXRef(FileOf(other));
        Save(plan, name);
    }

    TEntityRec Place(std::string_view name) const {
        TEntityRec xref = AddXRef(FileOf(name));
        // Loading comes first, since the layers to list are those of the drawing it opens.
        LoadXRef(xref);
        AddAllXRefLayerAttrs(xref);
        return xref;
    }

    // Needs an xref whose drawing is loaded, as the result of GetEntityDrawing is dereferenced
    // unchecked; hence the IsEntityDrawingLoaded assertions before some calls.
    static std::vector<TEntityRec> Within(const TEntityRec& xref) { return XRefsOf(*GetEntityDrawing(xref)); }

    int OpenSpaces() {
        int open = 0;
        // Space numbers run from 1 without a gap as far as this walk goes, and a space may have no
        // store; only those with one count as open.
        for (int number = 1; XRefSpaces(drawing).SpaceOf(number); ++number) {
            open += XRefSpaces(drawing).StoreOf(number) != nullptr;
        }
        return open;
    }

    FreshProfile profile;
};

TEST_F(XRefs, ShareADrawingUntilTheLastOneGoes) {
    WritePlan("core");
    WritePlan("site", {"core"});
    TEntityRec first = Place("site");
    TEntityRec bound = ent_copy(first).value();
    TEntityRec shared = ent_copy(first, CopyTo::OwnLayer, {.bindXRef = false}).value();
    EXPECT_EQ(GetEntityDrawing(bound), GetEntityDrawing(first));
    // The copies share the open drawing and leave no host.* file in the swap folder.
    EXPECT_THAT(ListFolder(GetPathDir(PathEntry::Swap), "host.*"), IsEmpty());

    // Each copy keeps the drawing open by itself: with two of the three gone, site and the core
    // nested in it must still be loaded. Deleting the last one has to close both, not just site.
    ent_del(first);
    ent_del(bound);
    ASSERT_TRUE(IsEntityDrawingLoaded(shared));
    EXPECT_TRUE(IsEntityDrawingLoaded(Within(shared).at(0)));
    ent_del(shared);
    EXPECT_EQ(OpenSpaces(), 0);
}

TEST_F(XRefs, UndoGivesADeletedOneItsDrawingBack) {
    WritePlan("site");
    TEntityRec xref = Place("site");
    // Stop points on both sides of the deletion make it a step of its own, so Undo brings the xref
    // back without also taking away its placement.
    drawing->Journal().PlaceStopPoint();
    ent_del(xref);
    drawing->Journal().PlaceStopPoint();

    drawing->Journal().Undo();
    EXPECT_TRUE(XRefShowsEntities(XRefsOf(drawing).at(0)));
    drawing->Journal().Redo();
    // Redo deletes the xref again, and must let go of the drawing that Undo gave back.
    EXPECT_EQ(OpenSpaces(), 0);
}

TEST_F(XRefs, OpeningReportsEveryTroubleAndMarksOnlyWhatClosesACircle) {
    WritePlan("a", {"gone", "b"});
    WritePlan("b", {"a", "host", "leaf"});
    WritePlan("leaf");
    AddXRef(FileOf("a"));
    AddXRef(FileOf("b"));
    AddXRef(FileOf("host"));

    // Only "gone" is missing. The chain host, a, b comes back to a and to the host, and those two
    // references inside b are marked circular, while leaf beside them still loads.
    EXPECT_EQ(LoadAllXRefs(drawing), (XRefTrouble{.missing = true, .circular = {FileOf("a"), FileOf("b")}}));
    std::vector<TEntityRec> top = XRefsOf(drawing);
    // The b inside a and the b placed in the host lead to one store, not two.
    EXPECT_EQ(GetEntityDrawing(Within(top[0])[1]), GetEntityDrawing(top[1]));
    EXPECT_EQ(+Within(top[1])[0].xref.space, XRefPart::Circular);
    EXPECT_EQ(+Within(top[1])[1].xref.space, XRefPart::Circular);
    EXPECT_TRUE(IsEntityDrawingLoaded(Within(top[1])[2]));
    // The host's direct reference to itself is no circle: it leads to the host's own store.
    EXPECT_EQ(GetEntityDrawing(top[2]), &*drawing);

    // Releasing the three top references must also close what is nested in them.
    for (TEntityRec& xref : top) ReleaseXRefStore(xref);
    EXPECT_EQ(OpenSpaces(), 0);
}

// Two spellings of a file's name are one file: for the drawing that its xrefs share, and for a circle.
TEST_F(XRefs, KnowAFileByEitherSpellingOfItsName) {
    // The folder has to exist, since some systems resolve "sub/.." only through a real folder.
    ForceDirs(profile / "plans/sub");
    WritePlan("a", {"sub/../b"});
    WritePlan("b", {"sub/../a"});
    AddXRef(FileOf("a"));
    AddXRef(FileOf("b"));

    LoadAllXRefs(drawing);
    const std::vector<TEntityRec> top = XRefsOf(drawing);
    const TEntityRec bWithinA = Within(top[0]).at(0);
    EXPECT_EQ(GetEntityDrawing(bWithinA), GetEntityDrawing(top[1]));
    EXPECT_EQ(+Within(bWithinA).at(0).xref.space, XRefPart::Circular);
    // One space each for a and b: a second spelling opens no third.
    EXPECT_EQ(OpenSpaces(), 2);
}

TEST_F(XRefs, AReferencedDrawingShowsItselfOnce) {
    WritePlan("tower", {"tower"});
    // The placed tower opens, the tower inside it opens once more, and only the one inside that is
    // marked circular, which ends the descent.
    const TEntityRec inner = Within(Place("tower")).at(0);
    ASSERT_TRUE(IsEntityDrawingLoaded(inner));
    EXPECT_EQ(+Within(inner).at(0).xref.space, XRefPart::Circular);
}

TEST_F(XRefs, NestingCanBeSwitchedOff) {
    WritePlan("core");
    WritePlan("site", {"core"});
    // Set before Place, because a nested reference is refused while its parent loads.
    const Override off(Prefs().allowXRefNesting, false);
    EXPECT_EQ(+Within(Place("site")).at(0).xref.space, XRefPart::NestingRefused);
}

TEST_F(XRefs, AMovedFileIsFoundBesideTheHostAndAnUnreadableOneIsMissing) {
    WritePlan("site");
    // The recorded path leads nowhere, so the name is looked for in the host's folder without
    // regard to case: SITE.QAF finds site.qaf, and the path found is kept in an attribute of its
    // own.
    AddXRef("C:\\OLD\\SITE.QAF");
    // This file exists but holds no drawing, and it alone makes the load report something missing,
    // as the first reference is found.
    AddXRef(profile.Write("junk.qaf", std::string(PageSize, 'x')));

    EXPECT_TRUE(LoadAllXRefs(drawing).missing);
    const std::vector<TEntityRec> top = XRefsOf(drawing);
    EXPECT_EQ(AtrFindInChain(top[0], XRefLocatedAttrib).value().text.str(), FileOf("site"));
    EXPECT_FALSE(IsEntityDrawingLoaded(top[1]));
}

// The project's folder is copied elsewhere, with the plan that shows its site, which shows the core beside it and the
// trees in a folder beside its own: each is found where it lies in the copy.
TEST_F(XRefs, ACopiedProjectFindsEveryDrawingThatItsDrawingsShowWhereTheyLieInTheCopy) {
    const TempDir place;
    // Does what WritePlan does, but under the office folder, which is to be copied and then
    // removed.
    const auto write = [&](std::string_view name, std::initializer_list<std::string_view> shown, int line) {
        TestDrawing plan;
        AddLine(line);
        for (const std::string_view other : shown) AddXRef(place / ("office/" + std::string(other) + ".qaf"));
        const std::vector<std::byte> bytes = plan.Save();
        place.Write("office/" + std::string(name) + ".qaf",
                    {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    };
    write("site/core", {}, 5);
    write("trees/oaks", {}, 6);
    write("site/site", {"site/core", "trees/oaks"}, 7);
    AddXRef(place / "office/site/site.qaf");
    std::filesystem::copy(place / "office", place / "home", std::filesystem::copy_options::recursive);
    // With the originals gone, each recorded path under office is dead, so a drawing that loads
    // can only come from the copy.
    std::filesystem::remove_all(place / "office");
    // No file is written at this path; it only tells the search where the host now lies. From
    // there office/trees/oaks.qaf has to lead to home/trees/oaks.qaf.
    drawing->SetPath(place / "home/plan.qaf");

    EXPECT_FALSE(LoadAllXRefs(drawing).missing);
    const TEntityRec site = XRefsOf(drawing).at(0);
    ASSERT_TRUE(IsEntityDrawingLoaded(site));
    EXPECT_TRUE(IsSameFile(GetEntityDrawing(site)->Path(), place / "home/site/site.qaf"));
    std::vector<FilePath> nested;
    for (const TEntityRec& inner : Within(site)) {
        ASSERT_TRUE(IsEntityDrawingLoaded(inner));
        // Full names put both sides in one spelling, as a file may be reached by a roundabout
        // path.
        nested.push_back(FullFileName(GetEntityDrawing(inner)->Path()));
    }
    EXPECT_THAT(nested, UnorderedElementsAre(FullFileName(place / "home/site/core.qaf"),
                                             FullFileName(place / "home/trees/oaks.qaf")));
}

TEST_F(XRefs, SkippedOnesWaitForAReload) {
    WritePlan("site");
    Place("site");
    // The xref was loaded by Place; skipping closes it and marks it, so that neither LoadXRef nor
    // a plain reload opens it again. Only evenSkipped overrides the mark.
    LoadAllXRefs(drawing, XRefLoading::Skip);
    TEntityRec xref = XRefsOf(drawing).at(0);
    LoadXRef(xref);
    ReloadXRef(xref);
    EXPECT_FALSE(IsEntityDrawingLoaded(xref));
    ReloadXRef(xref, {.evenSkipped = true});
    EXPECT_TRUE(XRefShowsEntities(xref));
}

// The user hid Walls and listed a layer that the drawing never had; the drawing then gained Trees, and Shed, which
// is off in it.
TEST_F(XRefs, ARefreshKeepsTheChoiceOfLayersAndShowsTheLayersGainedAsAResetShowsThem) {
    const auto layerWithLine = [](TestDrawing& plan, std::string_view name, int line, bool on = true) {
        // The layer is added first and its record changed and stored after, as the name and the
        // line both need its address.
        TLayerRec layer = *DbGetLayer(plan, AddLayer());
        layer.on = on;
        DbPutLayer(layer);
        StoreLayerNameAt(plan, layer.addr, name);
        AddLine(line, layer.addr);
    };
    {
        // The block ends the plan before Place runs, so that the xref is added to the host.
        TestDrawing plan;
        AddLine(5);
        layerWithLine(plan, "Walls", 6);
        Save(plan, "site");
    }
    TEntityRec xref = Place("site");
    // The attributes list the layers shown, so taking one away hides that layer.
    DelAtrFromChain(xref, *FindXRefLayerAttr(xref, "Walls"));
    AddAtrToChain(xref, TextAttrib(XRefLayerAttrib, "DEMOLISHED"));
    ent_update(xref);
    {
        TestDrawing changed;
        AddLine(7);
        layerWithLine(changed, "Walls", 10);
        layerWithLine(changed, "Trees", 9);
        layerWithLine(changed, "Shed", 11, false);
        Save(changed, "site");
    }

    RefreshAllXRefs(drawing);
    xref = XRefsOf(drawing).at(0);
    EXPECT_FALSE(FindXRefLayerAttr(xref, "Demolished"));
    EXPECT_FALSE(FindXRefLayerAttr(xref, "Walls"));
    // Layer names match whatever their case and the spaces around them.
    EXPECT_TRUE(FindXRefLayerAttr(xref, " trees "));
    EXPECT_FALSE(FindXRefLayerAttr(xref, "Shed"));
    // The tops are 7 for the plain line, 9 for Trees, 10 for Walls and 11 for Shed. With Walls
    // hidden and Shed off, 9 is the highest that shows.
    EXPECT_EQ(+StoredXRefExtents(xref).value().max.y, 9);

    RefreshAllXRefs(drawing);
    xref = XRefsOf(drawing).at(0);
    EXPECT_FALSE(FindXRefLayerAttr(xref, "Walls")) << "a second refresh knows the layers that the first found";

    // A reset drops the user's choice: Walls shows again and gives 10, while Shed stays out
    // because it is off in its own drawing.
    ReloadXRef(xref, {.layers = LayerList::Reset});
    EXPECT_TRUE(FindXRefLayerAttr(xref, "Walls"));
    EXPECT_EQ(+StoredXRefExtents(xref).value().max.y, 10);
    EXPECT_TRUE(IsSound(drawing));
}

// The file has changed since the refresh was undone, yet each walk shows what the step it comes to showed, so that a
// measure after it finds the box it keeps and writes no step that would end the redo.
TEST_F(XRefs, UndoingARefreshShowsTheDrawingAsItWasAndRedoShowsTheRefreshedOne) {
    WritePlan("site", {}, 5);
    TEntityRec xref = Place("site");
    // Stores the box of the first version before the stop point, so that undoing the refresh has a
    // 5 to return to.
    UpdateXRefExtents(xref);
    TZKUndoBuf& journal = drawing->Journal();
    journal.PlaceStopPoint();
    WritePlan("site", {}, 7);
    RefreshAllXRefs(drawing);
    // A third version, never refreshed: a 9 below would mean that the walk had read the file again
    // instead of the drawing kept for that step.
    WritePlan("site", {}, 9);

    const auto shownTop = [this] {
        TEntityRec shown = XRefsOf(drawing).at(0);
        const double stored = StoredXRefExtents(shown).value().max.y;
        UpdateXRefExtents(shown);
        drawing->Journal().PlaceStopPoint();
        // The measure must agree with the stored box; a difference would be written to the journal
        // and cut off the redo checked below.
        EXPECT_EQ(StoredXRefExtents(shown).value().max.y, stored);
        return GetXRefExtents(shown).max.y;
    };
    journal.Undo();
    EXPECT_EQ(shownTop(), 5);
    ASSERT_TRUE(journal.GetRedoItem().enabled);
    journal.Redo();
    EXPECT_EQ(shownTop(), 7);
    journal.Undo();
    EXPECT_EQ(shownTop(), 5);
    EXPECT_TRUE(IsSound(drawing));

    // The journal can still bring back both versions of the drawing, so it is emptied before the
    // spaces are counted.
    journal.Clear();
    ReleaseXRefStore(xref = XRefsOf(drawing).at(0));
    EXPECT_EQ(OpenSpaces(), 0);
}

TEST_F(XRefs, NamesakesAreNumbered) {
    std::vector<FilePath> names;
    for (const std::string_view name : {"plan", "plan", "site", "PLAN", "Κ", "Ί"}) {
        // The name is asked for as soon as each xref is added, so its number counts the namesakes
        // before it: "PLAN" is the third plan whatever its case and gets (2), while the two Greek
        // names differ and get none.
        names.push_back(FilePath(GetXRefDisplayName(AddXRef(FileOf(name)))).filename());
    }
    EXPECT_THAT(names, ElementsAre("plan.qaf", "plan(1).qaf", "site.qaf", "PLAN(2).qaf", "Κ.qaf", "Ί.qaf"));
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

std::vector<std::string> TextsNamed(const TEntityRec& ent, std::string_view name) {
    std::vector<std::string> texts;
    // Read anew by address, so a caller may pass a record from before the attributes changed. The
    // texts come in the order of the chain.
    for (const TAttribRec& attribute : Attributes(*ent_get(ent.addr))) {
        if (EqualNoCase(attribute.name, name)) texts.emplace_back(attribute.text.view());
    }
    return texts;
}

void ListLayers(TEntityRec xref, std::initializer_list<std::string_view> layers) {
    // Works on the current record, as writing back an old one could undo later changes to its
    // attributes. The old list goes first, so the call replaces it rather than adding to it.
    xref = *ent_get(xref.addr);
    DelAtrsNamed(xref, XRefLayerAttrib);
    for (const std::string_view layer : layers) AddAtrToChain(xref, TextAttrib(XRefLayerAttrib, layer));
    ent_update(xref);
}

TEST_F(XRefs, FollowTheirDrawingToItsNewName) {
    WritePlan("site");
    const TEntityRec other = Place("site");
    TEntityRec own = AddXRef(drawing->Path());
    // The new name comes before the old one. The reference to the old name is also marked as
    // showing the host, with no load in between.
    RepathXRefsInStore(drawing, FileOf("renamed"), drawing->Path());
    own = *ent_get(own.addr);
    EXPECT_THAT(GetXRefFileName(own), Optional(FileOf("renamed")));
    EXPECT_EQ(own.xref.space, XRefPart::HostDrawing);
    EXPECT_EQ(own.xref.name.str(), "renamed.qaf");
    EXPECT_THAT(GetXRefFileName(*ent_get(other.addr)), Optional(FileOf("site"))) << "others stay as they are";
}

// A drawing saved under a new name takes along its references to itself, found in any case of their ASCII letters,
// and leaves those to a drawing whose name differs in a Greek letter.
TEST_F(XRefs, FollowTheirDrawingToItsNewNameOnlyWhenTheyNameIt) {
    const FilePath host = FileOf("Κ plan");
    // Neither file is written, so the match rests on the names alone.
    const FilePath other = FileOf("Ί plan");
    const TEntityRec own = AddXRef(FileOf("Κ PLAN"));
    const TEntityRec twin = AddXRef(other);
    RepathXRefsInStore(drawing, FileOf("renamed"), host);
    EXPECT_THAT(GetXRefFileName(*ent_get(own.addr)), Optional(FileOf("renamed")));
    EXPECT_THAT(GetXRefFileName(*ent_get(twin.addr)), Optional(other));
}

TEST_F(XRefs, KeepTheLayersThatTheyShowInEachSavedView) {
    WritePlan("site");
    const TEntityRec xref = Place("site");
    ListLayers(xref, {"A", "B"});
    SaveXRefLayersForView(drawing, "Ground floor");
    EXPECT_THAT(TextsNamed(xref, XRefViewKey("Ground floor")), ElementsAre("A", "B"));

    const TEntityRec later = Place("site");
    ListLayers(later, {"D"});
    ListLayers(xref, {"C"});
    // Only an xref with a list saved under the view is changed: C gives way to A and B, while the
    // later one has none saved and keeps D.
    RestoreXRefLayersForView(drawing, "Ground floor");
    EXPECT_THAT(TextsNamed(xref, XRefLayerAttrib), ElementsAre("A", "B"));
    EXPECT_THAT(TextsNamed(later, XRefLayerAttrib), ElementsAre("D")) << "placed after the view was saved";

    // Renaming moves the saved lists to the new key and leaves nothing under the old one.
    RenameXRefAttributes(drawing, "Ground floor", "Level 0");
    EXPECT_THAT(TextsNamed(xref, XRefViewKey("Level 0")), ElementsAre("A", "B"));
    EXPECT_THAT(TextsNamed(xref, XRefViewKey("Ground floor")), IsEmpty());
    DeleteXRefAttrsNamed(drawing, "Level 0");
    EXPECT_THAT(TextsNamed(xref, XRefViewKey("Level 0")), IsEmpty());

    // Switched off last, because the saves above depend on it.
    Vars().xrefs.layersPerView = false;
    SaveXRefLayersForView(drawing, "Roof");
    EXPECT_THAT(TextsNamed(xref, XRefViewKey("Roof")), IsEmpty()) << "the switch is off";
}

TEST_F(XRefs, PutTheirListsBackAfterAPlot) {
    WritePlan("site");
    const TEntityRec xref = Place("site");
    ListLayers(xref, {"A", "B"});
    SaveXRefLayersForPlot(drawing, Scan::LayersOn);
    ListLayers(xref, {"C"});
    // Called while C is listed, yet "Sheet 1" has to end up with A and B, the lists set aside for
    // the plot.
    KeepXRefLayersUnderName(drawing, "Sheet 1");
    DbLockLayer(drawing, xref.layer);  // the lists are the drawing's upkeep, which no lock holds up
    RestoreXRefLayersAfterPlot(drawing, true, Scan::LayersOn);
    EXPECT_THAT(TextsNamed(xref, XRefLayerAttrib), ElementsAre("A", "B"));
    // The list set aside is used up by the restore.
    EXPECT_THAT(TextsNamed(xref, XRefPlotLayerAttrib), IsEmpty());
    EXPECT_THAT(TextsNamed(xref, XRefViewKey("Sheet 1")), ElementsAre("A", "B"));
    EXPECT_TRUE(IsSound(drawing));
}

}  // namespace
}  // namespace zk::test
