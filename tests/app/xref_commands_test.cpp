// Placing and clipping external references through the menus, as a user does.
#include <gmock/gmock.h>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/text/strings.h"
#include "driver/driver.h"
#include "driver/entity_dump.h"
#include "driver/open_dialog.h"
#include "engine/input/command_code.h"
#include "engine/input/feed.h"
#include "fileio/support/dwg_samples.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/search/search.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/model/xrefs/xref_layers.h"
#include "kernel/model/xrefs/xref_upkeep.h"
#include "kernel/vars/drawing_vars.h"
#include "view3d/views/named_views.h"

#include <QListWidget>
#include "kernel/journal/journal.h"
#include "kernel/model/xrefs/clip_boundary.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/records/drawing.h"
#include "platform/boxes.h"

namespace zk::test {
namespace {

using namespace testing;

// A drawing to refer to, whose one line runs from (0, 0) to (10, 5) inches, and an empty one that is current.
class XRefCommands : public Test {
protected:
    // The plan is saved before host.qaf is made, so host.qaf is the drawing that is current when a
    // test begins, and the plan is already on disk for the file dialog to find.
    XRefCommands() {
        app.New(plan).Line({0, 0}, {10, 5}).Save();
        app.New(app.PathOf("host.qaf"));
    }

    // Gives one string for each entity, in the order of app.Entities(), so an ElementsAre over the
    // result checks the number of entities as well as what they hold.
    std::vector<std::string> Dumped() const {
        std::vector<std::string> lines;
        for (const TEntityRec& ent : app.Entities()) lines.push_back(DumpEntity(ent));
        return lines;
    }

    Driver app;
    // Has to stay below app: members are initialised in the order of their declaration, and this
    // one asks app for its path.
    FilePath plan = app.PathOf("plan.qaf");
};

// The first placement puts the plan's own origin on that of the host. The second is doubled and
// held by its centre, and the last is given up before anything is placed.
TEST_F(XRefCommands, PlaceAtTheOriginOrByCentreAndTakeItBack) {
    app.ChooseFile(plan).Menu("mInsertXRef").Press("Absolute Zero");
    EXPECT_THAT(Dumped(), ElementsAre(AllOf(HasSubstr(R"("kind": "reference")"), HasSubstr(R"("file": "plan.qaf")"),
                                            HasSubstr(R"("spacing": 384)"), HasSubstr(R"("origin": [0, 0, 0])"),
                                            HasSubstr(R"("clip": [[0, 0, 0], [10, 5, 96]])"))));
    // A single undo takes the whole placement back, which also empties the host for the next one.
    app.Undo();
    EXPECT_THAT(app.Entities(), IsEmpty());

    // At a scale of 2 the plan's box of 10 by 5 by 96 becomes 20 by 10 by 192. With its centre at
    // (20, 12) the lower corner is (20 - 10, 12 - 5) = (10, 7) and the upper one (30, 17), while
    // the spacing doubles from 384 to 768.
    app.ChooseFile(plan).Menu("mInsertXRef").Press("Hold at Centre").Press("Scale").Type("2").Pick({20, 12});  // on the
                                                                                                               // grid
    EXPECT_THAT(Dumped(), ElementsAre(AllOf(HasSubstr(R"("spacing": 768)"), HasSubstr(R"("origin": [10, 7, 0])"),
                                            HasSubstr(R"("clip": [[10, 7, 0], [30, 17, 192]])"))));

    // Leaves the command with a file chosen but no point given. The one entity counted next is the
    // doubled reference from above.
    app.ChooseFile(plan).Menu("mInsertXRef").Key("Shift+F10");
    EXPECT_THAT(app.Entities(), SizeIs(1));
    EXPECT_FALSE(CurrentDrawing().Journal().InTransaction()) << "Exit leaves nothing open";
}

// Regenerating the picture loads the references again, and leaves the history as it was: the step in progress is
// named for what makes it, and one that is only looked at leaves none.
TEST_F(XRefCommands, ARegenerateNamesNoStep) {
    app.ChooseFile(plan).Menu("mInsertXRef").Press("Absolute Zero").Key("Shift+F10");
    // Kept whole for comparison, so that a step which the regenerate added or renamed would show
    // as a different item.
    const UndoItem inserted = CurrentDrawing().Journal().GetUndoItem();
    // The regenerate comes while hidden line removal is waiting for an answer. Cancel then makes
    // nothing, so the insertion has to remain the latest step.
    app.Menu("mViewIsometric").Menu("mHiddenLineRemoval").Code(CodeOf(cmd::Regenerate)).Press("Cancel");
    EXPECT_EQ(CurrentDrawing().Journal().GetUndoItem(), inserted);

    // The same path, but now the command does its work. The step takes its name from hidden line
    // removal, although a regenerate ran in the middle of it.
    app.Menu("mHiddenLineRemoval").Code(CodeOf(cmd::Regenerate)).Press("Current Layer");
    EXPECT_EQ(CurrentDrawing().Journal().GetUndoItem().caption, "Undo Hidden Lines");
}

// As File > Open reads it, each time that the reference is loaded, with no drawing of ours made beside it.
TEST_F(XRefCommands, ADwgFileIsReadThroughTheTranslator) {
    const FilePath sent = app.PathOf("consultant.dwg");
    // The sample is copied in among the test's own files, so a drawing written beside it would
    // turn up as consultant.qaf, which the checks below look for.
    std::filesystem::copy_file(DwgSampleFolder() / "r2007-arc.dwg", sent);
    // Dumped() reads only the current drawing. This one takes the drawing as an argument, so that
    // the one behind a reference can be compared with the one that was opened.
    const auto dumpOf = [](Drawing& drawing) {
        std::vector<std::string> lines;
        for (const TEntityRec& ent : Entities(drawing)) lines.push_back(DumpEntity(ent));
        return lines;
    };
    // Noted before the sample is opened, as that makes another drawing the current one.
    const FilePath host = CurrentDrawing().Path();
    app.Open(sent);
    const std::vector<std::string> opened = dumpOf(CurrentDrawing());
    // Without this, two empty lists would compare as equal further down and the test would show
    // nothing.
    ASSERT_THAT(opened, Not(IsEmpty()));
    // The answer is given ahead of the close that asks for it. Refusing to save keeps the opened
    // sample from leaving a drawing of its own on disk.
    app.Answer(Button::No).Close();
    ASSERT_FALSE(std::filesystem::exists(app.PathOf("consultant.qaf")));

    app.Open(host).ChooseFile(sent).Menu("mInsertXRef").Press("Absolute Zero");
    ASSERT_THAT(Dumped(), ElementsAre(HasSubstr(R"("file": "consultant.dwg")")));
    Drawing* shown = GetEntityDrawing(app.Entities().front());
    ASSERT_TRUE(shown);
    // Entity for entity the same as when the file was opened directly, so both ways of reading it
    // have to agree.
    EXPECT_EQ(dumpOf(*shown), opened);

    app.Save().Close();
    ASSERT_TRUE(std::filesystem::exists(host));
    app.Open(host);
    // Fetched again because the earlier pointer was got before the host was closed and belongs to
    // that loading of it.
    shown = GetEntityDrawing(app.Entities().front());
    ASSERT_TRUE(shown) << "loaded again with the drawing";
    EXPECT_EQ(dumpOf(*shown), opened);
    EXPECT_FALSE(std::filesystem::exists(app.PathOf("consultant.qaf")));
    // The question about unsaved changes is the one kind of box allowed. A warning from any of the
    // loads above would begin differently and fail here.
    EXPECT_THAT(app.TakeBoxes(), Each(StartsWith("Save changes to"))) << "nothing went wrong";
}

// A file that cannot be shown as a reference says why, and nothing is placed.
TEST_F(XRefCommands, SayWhyAFileIsRefused) {
    // The name has the ending of a drawing, so it is the contents that have to lead to the
    // refusal.
    const FilePath notes = app.PathOf("notes.qaf");
    ASSERT_TRUE(WriteFile(notes, "not a drawing"));
    app.ChooseFile(notes).Menu("mInsertXRef");
    // Only the end of the message is compared, so what stands before it may change without
    // breaking the test.
    EXPECT_THAT(app.ErrorLine(), EndsWith("This file is not a drawing, or is from a later version of the program. "
                                          "Nothing was placed."));
    EXPECT_THAT(app.Entities(), IsEmpty());
}

TEST_F(XRefCommands, TwoPointsClipToARectangle) {
    app.ChooseFile(plan).Menu("mInsertXRef").Press("Absolute Zero");
    // The first pick, (5, 2.5), is the midpoint of the plan's line and so chooses the reference.
    // The last two are opposite corners of the new boundary.
    app.Menu("mClipBoundary").Pick({5, 2.5}).Press("Clipping On").Press("New Boundary").Pick({4, 0}).Pick({8, 4});
    const TEntityRec xref = app.Entities().front();
    EXPECT_TRUE(IsXClipOn(xref));
    // The boundary narrows x and y to the picked corners, while the height from 0 to 96 stays that
    // of the unclipped reference.
    EXPECT_THAT(DumpEntity(xref), HasSubstr(R"("clip": [[4, 0, 0], [8, 4, 96]])"));
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

// A reference to the drawing's own file goes out bound, as a symbol with a mark, and comes back as such a reference
// once the imported drawing is saved under a name.
TEST(SelfReferences, ComeBackFromADxfFileOnceTheDrawingHasAName) {
    // The setting makes the export bind references, which is what turns the reference into a
    // symbol in the DXF file.
    Driver app({.settings = "[DXF_DWG]\nBind XRefs to Symbols=TRUE\n"});
    app.Line({0, 0}, {10, 5}).Save();
    const FilePath own = CurrentDrawing().Path();
    // The drawing is saved first, as it needs a file of its own before it can be chosen as the
    // file to refer to.
    app.ChooseFile(own).Menu("mInsertXRef").Press("Absolute Zero");
    app.Export("self.dxf");

    // The replies are lined up before the menu is chosen, since the dialogs come up while it runs.
    // They are used in order: the first file is the one to open, the second the name to save
    // under.
    app.Answer(Button::Yes).ChooseFile("self.dxf").ChooseFile("again.qaf").Menu("mOpen");  // then saved as again.qaf
    EXPECT_THAT(app.TakeBoxes(), Contains(HasSubstr("stood for references to its own file")));
    std::vector<TEntityRec> references;
    for (const TEntityRec& ent : app.Entities()) {
        // No symbol may be left over from the binding. The plain line passes through this loop too
        // and is not counted among the references.
        EXPECT_NE(ent.kind, EntityKind::SymbolRef);
        if (ent.kind == EntityKind::XRef) references.push_back(ent);
    }
    ASSERT_THAT(references, SizeIs(1));
    // The restored reference is marked as one to the host drawing itself, not merely as one to
    // some file.
    EXPECT_EQ(references.front().xref.space, XRefPart::HostDrawing);
    EXPECT_THAT(app.Title(), StartsWith("again.qaf"));
    EXPECT_THAT(app.ErrorLine(), HasSubstr("references to this drawing's own file again"));
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

TEST(SelfReferences, FollowTheirDrawingWhenItIsSavedUnderAnotherName) {
    Driver app;
    app.Line({0, 0}, {10, 5}).Save();
    app.ChooseFile(CurrentDrawing().Path()).Menu("mInsertXRef").Press("Absolute Zero");
    const FilePath moved = app.PathOf("elsewhere/moved.qaf");
    // The target lies in a folder that has to exist before the drawing can be saved into it.
    std::filesystem::create_directories(moved.parent_path());
    app.ChooseFile(moved).Menu("mSaveAs");
    EXPECT_THAT(app.Title(), StartsWith("moved.qaf"));
    std::vector<std::string> files;
    for (const TEntityRec& ent : app.Entities()) {
        // A reference without a file name still adds an entry, so it fails the comparison below
        // instead of being passed over.
        if (ent.kind == EntityKind::XRef) files.push_back(GetXRefFileName(ent).value_or("").native());
    }
    EXPECT_THAT(files, ElementsAre(moved.native()));
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

TEST_F(XRefCommands, AMissingDrawingIsToldAndThenOfferedAmongTheMissingReferences) {
    // The host is saved with the reference in it and closed before the plan is removed, so the
    // loss is first met when the host is opened again.
    app.ChooseFile(plan).Menu("mInsertXRef").Press("Absolute Zero").Save().Close();
    ASSERT_TRUE(RemoveFile(plan));
    // Set up before the drawing is opened, because the dialog appears during the opening and is
    // worked by this function.
    app.InDialog([](OpenDialog& orphans) {
        EXPECT_EQ(orphans.Title(), "Missing References");
        EXPECT_FALSE(orphans.IsEnabled("Remove")) << "nothing is chosen yet";
        orphans.Key("Ctrl+A").Click("Remove");
    });
    app.Open("host.qaf");
    EXPECT_THAT(app.TakeBoxes(), Contains(HasSubstr("could not be loaded")));
    EXPECT_THAT(app.Entities(), IsEmpty()) << "the missing one was removed";
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

// Two references to one plan, the second listed under a name of its own.
class XRefManagerWindow : public XRefCommands {
protected:
    // Runs after the base constructor, so the plan is saved and the host current. The first
    // reference spans x from 0 to 10, and the second, placed at x = 20, lies clear of it.
    XRefManagerWindow() {
        app.ChooseFile(plan).Menu("mInsertXRef").Press("Absolute Zero");
        app.ChooseFile(plan).Menu("mInsertXRef").Press("Ask Name").Pick({20, 0}).Type("Shed");
    }

    // The cast is not checked, so the control passed in has to be a QListWidget. Items come in the
    // order of their rows.
    std::vector<std::string> Listed(QWidget& box) const {
        std::vector<std::string> items;
        auto& list = static_cast<QListWidget&>(box);
        for (int row = 0; row < list.count(); ++row) items.push_back(list.item(row)->text().toStdString());
        return items;
    }
};

// Two changes are made in one visit to the dialog, Apply and then Bind, and each has to be undone
// by itself.
TEST_F(XRefManagerWindow, HighlightsAndBindsAsOneStepEach) {
    app.InDialog([&](OpenDialog& manager) {
        EXPECT_EQ(manager.Title(), "References");
        EXPECT_THAT(Listed(manager.Control("XrefListBox")), ElementsAre(HasSubstr("plan.qaf"), "Shed"));
        EXPECT_FALSE(manager.IsEnabled("Bind")) << "until a reference is chosen";
        manager.Set("XrefListBox", "Shed");
        EXPECT_FALSE(manager.IsEnabled("CBColorGlobal")) << "while its highlighting is off";
        // The order matters: the colour can be set only once highlighting has been switched on.
        manager.Click("HighlightChkBoxGlobal").Set("CBColorGlobal", "Red");
        manager.Click("Apply");
        // Entities come in the order of placing, so index 1 is Shed and index 0 the reference
        // listed by its file.
        EXPECT_TRUE(GetXRefHilite(app.Entities()[1]).on);
        manager.Set("XrefListBox", "Shed").Click("Bind");
        EXPECT_THAT(Listed(manager.Control("BindListBox")), ElementsAre("Shed"));
    });
    app.Menu("mXrefMgr");
    // Binding puts the plan's contents in place of Shed. As the plan holds a single line, there
    // are still two entities, but only one is a reference.
    const std::vector<TEntityRec> after = app.Entities();
    ASSERT_THAT(after, SizeIs(2));
    EXPECT_EQ(after[0].kind, EntityKind::XRef);
    EXPECT_EQ(after[1].kind, EntityKind::Line) << "the bound reference's line";

    // The first undo takes back Bind alone: Shed is a reference again and still highlighted. The
    // second takes back Apply and with it the highlighting.
    app.Undo();
    EXPECT_THAT(XRefsOf(CurrentDrawing()), SizeIs(2));
    EXPECT_TRUE(GetXRefHilite(XRefsOf(CurrentDrawing())[1]).on) << "Apply was a step of its own";
    app.Undo();
    EXPECT_FALSE(GetXRefHilite(XRefsOf(CurrentDrawing())[1]).on);
}

TEST_F(XRefManagerWindow, OpensAfterAPlacementWithTheNewReferenceChosen) {
    app.InDialog([&](OpenDialog& manager) {
        auto& list = static_cast<QListWidget&>(manager.Control("XrefListBox"));
        // The fixture placed two references, so the new one makes three and sits in row 2. The
        // check has to be a fatal one, since item(2) is null when the list is shorter. It leaves
        // only this function, and the placement goes on.
        ASSERT_EQ(list.count(), 3);
        EXPECT_TRUE(list.item(2)->isSelected());
        EXPECT_FALSE(list.item(0)->isSelected());
        EXPECT_TRUE(manager.IsEnabled("LayerListBox"));
    });
    // Open Manager is pressed before the point is given, and the manager then comes up once the
    // reference is placed.
    app.ChooseFile(plan).Menu("mInsertXRef").Press("Ask Name").Press("Open Manager").Press("Absolute Zero");
    EXPECT_THAT(XRefsOf(CurrentDrawing()), SizeIs(3));
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

TEST_F(XRefCommands, HidingReplacesAReferenceByASymbolOfWhatTheViewShows) {
    app.ChooseFile(plan).Menu("mInsertXRef").Press("Absolute Zero");
    PostCommand(tool::XRefHide);
    // The command is only posted, so Settle lets it start before the pick on the midpoint of the
    // line is sent to it.
    app.Settle().Pick({5, 2.5});
    const std::vector<TEntityRec> after = app.Entities();
    ASSERT_THAT(after, SizeIs(1)) << app.Status();
    EXPECT_EQ(after[0].kind, EntityKind::SymbolRef);
    const auto symbol = SymbolOf(after[0]);
    ASSERT_TRUE(symbol);
    // The symbol is named after the file that was referred to, without its extension.
    EXPECT_EQ(symbol->name.str(), "plan");
    int lines = 0;
    // Each comparison adds 1 or 0, so this counts the lines inside the symbol.
    for (const TEntityRec& ent : SymbolEntities(*symbol)) lines += ent.kind == EntityKind::Line;
    EXPECT_EQ(lines, 1);
    // The symbol carries the reference's placement and layers as attributes, although the
    // reference itself is gone from the drawing.
    EXPECT_TRUE(AtrFindInChain(*symbol, XRefPlacementMatrixAttrib));
    EXPECT_TRUE(AtrFindInChain(*symbol, XRefLayerAttrib));
    EXPECT_THAT(DumpEntity(after[0]), HasSubstr("[10, 5, 0]")) << "where the reference showed it";
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

TEST_F(XRefCommands, ARenamedViewKeepsTheLayersOfItsReferences) {
    app.ChooseFile(plan).Menu("mInsertXRef").Press("Absolute Zero");
    SavedViewRec kitchen = view_getcurr();
    kitchen.name = std::string_view("Kitchen");
    // Even when the view is saved without layers of its own, the reference gets an attribute whose
    // key is made from the view's name. A rename has to carry that key along.
    ASSERT_TRUE(AddSavedView(kitchen, CurrentDrawing().Vars().views.saved, WithLayers::No));
    ASSERT_TRUE(AtrFindInChain(app.Entities()[0], XRefViewKey("Kitchen")));

    for (const SavedViewRec& view : SavedViews(CurrentDrawing())) {
        // The stored name may have blanks around it, so it is trimmed before it is compared.
        if (Trim(view.name.view()) == "Kitchen") RenameSavedView(view, "Hall");
    }
    // Read afresh after the rename. The two checks together show that the attribute moved to the
    // new key and was not merely copied.
    const TEntityRec xref = app.Entities()[0];
    EXPECT_FALSE(AtrFindInChain(xref, XRefViewKey("Kitchen")));
    EXPECT_TRUE(AtrFindInChain(xref, XRefViewKey("Hall")));
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

TEST_F(XRefCommands, APlotKeepsTheHighlightingOfAReferencesLayers) {
    app.ChooseFile(plan).Menu("mInsertXRef").Press("Absolute Zero");
    // This is a copy of the stored attribute. The highlighting set on it reaches the drawing only
    // through atr_update below.
    TAttribRec listed = *AtrFindInChain(app.Entities()[0], XRefLayerAttrib);
    const XRefHilite red{.on = true, .colour = 1, .lineType = 0, .spacing = 2 * 384};
    SetXRefLayerHilite(listed, red);
    ASSERT_TRUE(atr_update(listed));

    app.Menu("mPrint");
    EXPECT_TRUE(AtrFindInChain(app.Entities()[0], XRefPlotLayerAttrib)) << "set aside while the plotter is open";
    // Leaves the plotter without plotting, and this alone has to put the layers back as they were.
    app.Key("Shift+F10");
    const TEntityRec xref = app.Entities()[0];
    const auto after = AtrFindInChain(xref, XRefLayerAttrib);
    ASSERT_TRUE(after);
    // All of the highlighting is compared, so a colour, line type or spacing lost on the way back
    // would be noticed.
    EXPECT_EQ(GetXRefLayerHilite(*after), red);
    EXPECT_FALSE(AtrFindInChain(xref, XRefPlotLayerAttrib)) << "the plot's copies are gone";
}

}  // namespace
}  // namespace zk::test
