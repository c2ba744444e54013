/*
 * Drives reduced copies, symbol-to-drawing exports, drawings built for a tool, purging saves and
 * imports against small drawings whose counts are known beforehand. The usual path is to build the
 * source, run one operation, open the written file as a fresh drawing and compare its layers with
 * their entity counts, then look at the source again to see that it did not change. Two of the
 * tests repeat an operation with a different file call failing in each round. The later groups
 * cover the choices of the import dialog and the text sizes written for older file kinds.
 */
#include "fileio/crunch/reduced_copy.h"

#include "fileio/crunch/crunch_choices.h"
#include "fileio/crunch/drawing_import.h"
#include "fileio/ui/reduced_copy_dialog.h"

#include <fmt/format.h>

#include "base/files/file.h"
#include "base/files/safe_writer.h"
#include "base/settings/program_ini.h"
#include "desk.h"
#include "fileio/crunch/messages.h"
#include "fileio/files/compression.h"
#include "fileio/register.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/search/mode.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/texts/text_placement.h"
#include "kernel/model/views/plot_sizes.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/model/views/view_layers.h"
#include "kernel/model/views/view_storage.h"
#include "kernel/store/blob.h"
#include "kernel/store/page_file.h"
#include "kernel/support/store_checker.h"
#include "kernel/vars/drawing_vars.h"
#include "support/failing_files.h"
#include "symbols/create/create_symbol.h"
#include "text/support/paragraphs.h"

namespace zk::test {
namespace {

// A drawing of three layers: Walls (2 lines), Empty (none) and Notes (3 lines, current), with a saved view that shows
// Walls and Notes.
class ReducedCopies : public Desk {
protected:
    // The drawing starts with one layer, which is renamed and not added, so the two lines that
    // Start draws are found on Walls. The layers follow in the order in which the summaries below
    // list them, and Notes, added last, stays current.
    ReducedCopies() : source(Start(plan, 2)) {
        // CurrentLayerRec below is called without a drawing, so the source has to be the current
        // one first.
        const ScopedDrawing current(source);
        TLayerRec walls = CurrentLayerRec();
        EXPECT_TRUE(StoreLayerName(walls, "Walls"));
        AddLayer("Empty", 0);
        AddLayer("Notes", 3);
        SavedViewRec view = view_init(source);
        view.name = "Both";
        for (const char* layer : {"Walls", "Notes"}) EXPECT_TRUE(ViewAddLayer(view, DbFindLayer(source, layer)));
        view.curLayer = DbFindLayer(source, "Notes");
        EXPECT_TRUE(NewSavedView(view, source.Vars().views.saved, WithLayers::No));
    }

    // Leaves the new layer current, so the order of the calls decides which layer the drawing ends
    // with.
    void AddLayer(const char* name, int lines) {
        TLayerRec layer = *CreateLayer(source);
        EXPECT_TRUE(StoreLayerName(layer, name));
        // Draw is told no layer: without this step the lines would land on the layer that was
        // current before.
        SetCurrentLayer(source, layer.addr);
        Draw(source, lines);
    }

    // Each layer's name and its count of entities.
    static std::vector<std::string> Summary(Drawing& drawing) {
        std::vector<std::string> layers;
        for (const TLayerRec& layer : Layers(drawing)) {
            // The count comes from walking the chain from the layer's first entity, so an entity
            // lost from the chain shows up as a smaller number, as in "Notes 2" for "Notes 3".
            const auto count = std::ranges::distance(EntityChain(drawing, layer.entities.first));
            layers.push_back(GetFullLayerName(layer) + " " + std::to_string(count));
        }
        return layers;
    }

    // Opens a written copy apart from the drawing it was made from; the caller owns the result. A
    // null return must be checked by the caller: a file that does not open gives null without a
    // failure being recorded here.
    static std::unique_ptr<Drawing> Reopen(const FilePath& file) {
        auto read = File::Open(file);
        if (!read) return nullptr;
        auto expanded = ExpandFile(*read);
        // A file that ExpandFile can expand is opened from memory; otherwise the file is loaded as
        // it stands on disk.
        auto opened = OpenDrawing(expanded ? MemoryStoreFile(*std::move(expanded)) : LoadStoreFile(file));
        if (!opened) ADD_FAILURE() << file;
        return opened ? *std::move(opened) : nullptr;
    }

    // A reference, not owned here. Tests that release this drawing go on with one opened again
    // from plan.
    Drawing& source;
};

TEST_F(ReducedCopies, KeepTheChosenLayersAndViewsAndLeaveEmptyLayersOutOnlyWhenAsked) {
    ReducedCopyOptions options = EverythingOf(source);
    ASSERT_TRUE(RunReducedCopy(source, folder / "all.qaf", options));
    auto all = Reopen(folder / "all.qaf");
    ASSERT_TRUE(all);
    EXPECT_THAT(Summary(*all), ElementsAre("Walls 2", "Empty 0", "Notes 3"));
    EXPECT_EQ(GetLayerNameAt(*all, all->Vars().layers.current), "Notes");

    options.drop.emptyLayers = true;
    // Empty is chosen here and is still left out, since dropping empty layers goes before the
    // choice. Notes is not chosen, though it is the current layer of the source.
    options.layers = {DbFindLayer(source, "Walls"), DbFindLayer(source, "Empty")};
    ASSERT_TRUE(RunReducedCopy(source, folder / "some.qaf", options));
    auto some = Reopen(folder / "some.qaf");
    ASSERT_TRUE(some);
    // The current layer comes along, empty, when it was not chosen: the copy must have one.
    EXPECT_THAT(Summary(*some), ElementsAre("Walls 2", "Notes 0"));
    // The saved view showed Walls and Notes. Notes is in the copy merely as its current layer, so
    // the view keeps Walls alone.
    std::vector<std::string> shown;
    for (const SavedViewRec& view : SavedViews(*some)) {
        for (const lgl_addr layer : ViewLayers(view)) shown.push_back(GetLayerNameAt(*some, layer));
    }
    EXPECT_THAT(shown, ElementsAre("Walls"));

    EXPECT_THAT(Summary(source), ElementsAre("Walls 2", "Empty 0", "Notes 3"));  // the source is as it was
}

TEST_F(ReducedCopies, TakeTheFirstWorkFileNameThatIsFree) {
    // The opened files are closed again at once; their names in the folder are what counts. With
    // plan.$wp and plan(1).$wp taken, the next name to try is plan(2).$wp.
    for (const char* taken : {"plan.$wp", "plan(1).$wp"}) ASSERT_TRUE(File::Open(folder / taken, File::Mode::Create));
    EXPECT_EQ(MakeWorkFileName(plan).value_or(FilePath()), folder / "plan(2).$wp");
    EXPECT_TRUE(FileExists(folder / "plan(2).$wp"));  // made, so that nobody else takes it
}

TEST_F(ReducedCopies, RefuseACopyWithoutLayers) {
    ReducedCopyOptions options = EverythingOf(source);
    // The other options stay as EverythingOf filled them, so the empty layer list is the reason
    // for the refusal, and no target may be left behind by it.
    options.layers.clear();
    const auto written = RunReducedCopy(source, folder / "none.qaf", options);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().text, GetMsg(msg::ChooseLayersToCopy));
    EXPECT_FALSE(FileExists(folder / "none.qaf"));
}

TEST_F(ReducedCopies, FiveSavesOnClosingKeepTheLayers) {
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        // Round 0 saves the drawing of the fixture; each later round opens the file that the round
        // before saved. A loss in one save is therefore carried on and seen in the counts.
        Drawing& drawing = round == 0 ? source : *OpenDrawingFile(plan);
        ASSERT_TRUE(SaveDrawing(drawing, SaveOccasion::Closing)) << LastBox();
        ReleaseDrawing(drawing, CloseMode::Discard);
        // Walls 2, Empty 0 and Notes 3 make 5 entities. The file is counted after the drawing was
        // released with Discard, so the number can come from the save alone.
        EXPECT_EQ(CountIn(plan), 5);
    }
    Drawing& last = *OpenDrawingFile(plan);
    EXPECT_THAT(Summary(last), ElementsAre("Walls 2", "Empty 0", "Notes 3"));
    EXPECT_THAT(NamesIn(folder.Path()), Not(Contains(HasSubstr("$wp"))));
}

TEST_F(ReducedCopies, LeaveASoundStoreWithAllTheSettingsOfTheDrawing) {
    TDrawingVars& vars = source.Vars();
    vars.lists.scales.count = 2;
    vars.lists.scales.entries[1].zoom = 0.5;
    vars.lists.scales.entries[1].factor = 96;
    vars.walls.style = "Brick";
    // The palette's bytes lie in the store and not in the settings record. A save that took over
    // the record without the chain would leave it pointing at nothing useful, which is why the
    // text is read back below through the store of the reopened drawing.
    ASSERT_TRUE(WriteBlobChain(source.Store(), vars.palette, std::string_view("its own colours")));
    // A copy by value, because vars refers into a drawing that is released before the comparison.
    const TDrawingVars before = vars;
    ASSERT_TRUE(SaveDrawing(source, SaveOccasion::Closing)) << LastBox();
    ReleaseDrawing(source, CloseMode::Discard);
    Drawing& reopened = *OpenDrawingFile(plan);
    EXPECT_TRUE(IsSound(reopened));
    EXPECT_EQ(reopened.Vars().lists.scales.count, 2);
    EXPECT_EQ(reopened.Vars().lists.scales.entries[1].factor, 96);
    EXPECT_EQ(reopened.Vars().lists.distances, before.lists.distances);
    EXPECT_EQ(reopened.Vars().walls.style, "Brick");
    EXPECT_EQ(ReadBlobText(reopened.Store(), reopened.Vars().palette), "its own colours");
    EXPECT_EQ(reopened.Vars().view.zoom, before.view.zoom);
}

TEST_F(ReducedCopies, SaveTheDrawingAsItIsWhenThePurgeOnClosingFails) {
    // Takes plan.$wp and plan(1).$wp to plan(999).$wp, so that the purge finds no free name for
    // its work file.
    ASSERT_TRUE(File::Open(folder / "plan.$wp", File::Mode::Create));
    for (int n = 1; n < 1000; ++n) ASSERT_TRUE(File::Open(folder / fmt::format("plan({}).$wp", n), File::Mode::Create));
    // The extra line tells a real save from a file left as it was: 5 entities plus this one give
    // the 6 counted at the end.
    Draw(source, 1);
    ASSERT_TRUE(SaveDrawing(source, SaveOccasion::Closing));
    // The save reports success and still tells the user that the purge failed.
    EXPECT_THAT(LastBox(), HasSubstr(GetMsg(msg::PurgeFailed)));
    EXPECT_EQ(CountIn(plan), 6);
}

TEST_F(ReducedCopies, LeaveTheCopyUnwrittenAndTheDrawingWholeWhenAnyCallFails) {
    const FilePath target = folder / "copy.qaf";
    // Round n makes the n-th file call fail, so the failure moves one call further each time. The
    // loop has no upper bound of its own and ends at the first n that the copy does not reach.
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        std::optional<FailingFiles> files(std::in_place, n, FailingFiles::Fails::Once);
        const bool written = static_cast<bool>(RunReducedCopy(source, target, EverythingOf(source)));
        // Struck has to be read before the reset destroys the object, and the reset has to come
        // before the checks, which use files themselves.
        const bool struck = files->Struck();
        files.reset();
        // A round may succeed although a call was struck, so the target is checked for absence
        // just when the copy reports failure.
        if (!written) {
            EXPECT_FALSE(FileExists(target));
        }
        EXPECT_THAT(Summary(source), ElementsAre("Walls 2", "Empty 0", "Notes 3"));
        // Call n was not reached, so this run met no failure and has to have written the copy.
        // Otherwise the target is removed, if there is one, so that the next round starts without
        // it.
        if (!struck) {
            EXPECT_TRUE(written);
            break;
        }
        (void)RemoveFile(target);
    }
}

// A symbol of every entity of the plan, which keeps them where they are.
TSymbolRec SymbolOfAll(Drawing& drawing, std::string_view name) {
    const ScopedDrawing current(drawing);
    TModeRec all = mode_init(drawing);
    // The plan has entities on Walls and on Notes, so the scan must not stop at the current layer.
    mode_lyr(all, Scan::AllLayers);
    // The call to value() throws when no symbol could be made, which fails the test at this point.
    return MakeSymbolFromEntities(all, {}, name).value().symbol;
}

TEST_F(ReducedCopies, MakeADrawingOfASymbolOnCopiesOfItsLayersWithTheSettingsOfItsDrawing) {
    // Set before the export, so that the 300 found in the written drawing shows the settings came
    // from the symbol's own drawing.
    source.Vars().walls.width = 300;
    const TSymbolRec chair = SymbolOfAll(source, "chair");
    const FilePath file = folder / "chair0";
    ASSERT_TRUE(SymbolToDrawing(chair, file));
    EXPECT_THAT(ListFolder(folder.Path(), "*.$wp"), IsEmpty());

    auto written = LoadStoreFile(file);  // plain, not compressed
    ASSERT_TRUE(written);
    auto drawing = OpenDrawing(std::move(written));
    ASSERT_TRUE(drawing);
    // Empty holds no entity of the symbol and so gets no copy; the two other layers arrive with
    // their lines.
    EXPECT_THAT(Summary(**drawing), ElementsAre("Walls 2", "Notes 3"));
    EXPECT_EQ(GetLayerNameAt(**drawing, (*drawing)->Vars().layers.current), "Notes");
    EXPECT_EQ((*drawing)->Vars().walls.width, 300);
    EXPECT_THAT(Summary(source), ElementsAre("Walls 2", "Empty 0", "Notes 3"));
}

TEST_F(ReducedCopies, BuildADrawingForAToolFromLayersOfTheSourceAndNewOnes) {
    auto tool = DrawingForTool::Create(source);
    ASSERT_TRUE(tool);
    const lgl_addr walls = DbFindLayer(source, "Walls");
    const auto copy = (*tool)->LayerFor(walls);
    ASSERT_TRUE(copy);
    // Asking again for the same source layer gives the address of the copy made before, not a
    // second copy.
    EXPECT_EQ((*tool)->LayerFor(walls).value_or(lgl_addr{}), *copy);
    ASSERT_TRUE((*tool)->NewLayer("Texts"));
    const FilePath file = folder / "tool.qaf";
    ASSERT_TRUE((*tool)->Finish(file));
    // Destroys the tool's drawing before the file is opened and the folder is searched for work
    // files, so that both checks see what remains after it.
    tool->reset();

    auto drawing = OpenDrawing(LoadStoreFile(file));
    ASSERT_TRUE(drawing);
    // LayerFor copies the layer without its entities, hence Walls 0. Notes was not asked for and
    // comes along at the end.
    EXPECT_THAT(Summary(**drawing), ElementsAre("Walls 0", "Texts 0", "Notes 0"));  // and the current layer
    EXPECT_EQ(GetLayerNameAt(**drawing, (*drawing)->Vars().layers.current), "Notes");
    EXPECT_THAT(ListFolder(folder.Path(), "*.$wp"), IsEmpty());
}

TEST_F(ReducedCopies, LeaveAnOlderDrawingOfASymbolWholeWhenAnyCallFails) {
    const TSymbolRec chair = SymbolOfAll(source, "chair");
    const FilePath file = folder / "chair0";
    // An older file stands at the target, and its text shows whether a failed export touched it.
    ASSERT_TRUE(WriteFile(file, "older"));
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        std::optional<FailingFiles> files(std::in_place, n);
        const bool written = static_cast<bool>(SymbolToDrawing(chair, file));
        const bool struck = files->Struck();
        files.reset();
        // The first round in which call n is not reached ends the loop; by then each earlier call
        // has failed once, and this run has to succeed and leave no work file.
        if (!struck) {
            EXPECT_TRUE(written);
            EXPECT_THAT(ListFolder(folder.Path(), "*.$wp"), IsEmpty());
            break;
        }
        // A work file stays only when deleting it was the call that failed.
        for (const FileInfo& each : ListFolder(folder.Path(), "*.$wp")) ASSERT_TRUE(RemoveFile(each.name));
        if (!written) {
            EXPECT_EQ(ReadFile(file).value_or(""), "older");
        }
        // A round that succeeded in spite of the failing call has replaced the older file, so it
        // is put back before the next one.
        ASSERT_TRUE(WriteFile(file, "older"));
        // Bounds the loop, so that an export whose calls keep being struck ends as a failed test
        // and not as an endless one.
        ASSERT_LT(n, 2000);
    }
}

TEST_F(ReducedCopies, ImportAppendsOrMergesLayersByName) {
    const ScopedDrawing current(source);
    auto other = NewDrawing();
    ASSERT_TRUE(other);
    Drawing& file = **other;
    TLayerRec notes = CurrentLayerRec(file);
    ASSERT_TRUE(StoreLayerName(notes, "Notes"));
    Draw(file, 1);

    ReducedCopyOptions options = EverythingOf(file);
    // The result counts the layers added to the target, and -1 is told apart from 0 as a failure.
    // Here the file's layer is added although the target already has a Notes.
    ASSERT_EQ(ImportIntoDrawing(file, source, options).value_or(-1), 1);
    EXPECT_THAT(Summary(source), ElementsAre("Walls 2", "Empty 0", "Notes 3", "Notes 1"));

    options.merge = LayerMerge::Append;
    ASSERT_EQ(ImportIntoDrawing(file, source, options).value_or(-1), 0);
    // Appending goes to the first layer of that name: 3 and 1 make 4, and the second Notes keeps
    // its one line.
    EXPECT_THAT(Summary(source), ElementsAre("Walls 2", "Empty 0", "Notes 4", "Notes 1"));

    options.merge = LayerMerge::ClearFirst;
    ASSERT_EQ(ImportIntoDrawing(file, source, options).value_or(-1), 0);
    // The 4 lines of the first Notes are removed before the file's single line is put there; the
    // second Notes is again left alone.
    EXPECT_THAT(Summary(source), ElementsAre("Walls 2", "Empty 0", "Notes 1", "Notes 1"));
    EXPECT_TRUE(IsSound(source));
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

TEST_F(ReducedCopies, CheckedViewsHoldTheirLayersUntilUnchecked) {
    using List = CrunchChoices::List;
    CrunchChoices choices(source, true);
    choices.CheckAll(List::Layers, false);
    EXPECT_FALSE(choices.AnyLayerChosen());
    choices.Check(List::Views, 0, true);
    // A reference into the choices, so the checks further down see the changes made after this
    // line.
    const auto& layers = choices.Items(List::Layers);
    // The view shows Walls and Notes, the first and third layers, so those two have one holder and
    // Empty has none.
    EXPECT_THAT(layers, ElementsAre(Field(&CrunchItem::holders, 1), Field(&CrunchItem::holders, 0),
                                    Field(&CrunchItem::holders, 1)));
    choices.Check(List::Layers, 0, false);  // held, so it stays
    EXPECT_TRUE(layers[0].Shown());
    EXPECT_EQ(choices.Options().layers, (std::vector{layers[0].addr, layers[2].addr}));
    // Without its holder a layer falls back to its own check mark, which CheckAll cleared at the
    // start, so no layer is chosen any more.
    choices.Check(List::Views, 0, false);
    EXPECT_FALSE(choices.AnyLayerChosen());
}

TEST_F(ReducedCopies, ImportAFileAsTheUserChoosesAndLeaveItUntouched) {
    const FilePath other = folder / "other.qaf";
    Drawing& file = Start(other, 4);
    // The file has to be closed before its time is taken and before it is imported.
    ReleaseDrawing(file, CloseMode::Discard);
    const auto before = std::filesystem::last_write_time(other);
    const ScopedDrawing current(source);

    // Declared ahead of the chooser that fills it by reference, so that it outlives that chooser.
    std::vector<std::string> offered;
    const ScopedImportChooser cancel([&](CrunchChoices& choices) -> std::optional<ReducedCopyOptions> {
        for (const CrunchItem& layer : choices.Items(CrunchChoices::List::Layers)) offered.push_back(layer.name);
        // Returning no options cancels the import. The layers were offered by then, but the source
        // must keep its three.
        return std::nullopt;
    });
    EXPECT_FALSE(ImportOwnDrawing(source, other));
    EXPECT_EQ(offered.size(), 1U);
    EXPECT_EQ(numlayer(source), 3);
    {
        const ScopedImportChooser take([](CrunchChoices& choices) { return std::optional(choices.Options()); });
        EXPECT_TRUE(ImportOwnDrawing(source, other));
    }
    // The 5 entities of the source and the 4 lines of the imported file.
    EXPECT_EQ(Count(&source), 9);
    EXPECT_EQ(std::filesystem::last_write_time(other), before);
    EXPECT_FALSE(ImportOwnDrawing(source, folder / "missing.qaf"));
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

// Texts sized on paper, at a plot scale of 1:4: a copy for version 12 gives them their sizes in the drawing.
class OlderVersions : public TextTest {
protected:
    OlderVersions() {
        RegisterFileIo();  // whose working copy expands a compressed copy to read it
        drawing->SetPath(folder / "plan.qaf");
        Vars().lists.scales.count = Vars().plot.scaleIndex = 1;
        // The factor carries the 4 of the plot scale: a text of size 10 on paper comes to 40 in
        // the drawing. Scale index 1 goes with entry 0.
        Vars().lists.scales.entries[0] = {.zoom = 1, .factor = 4 * 32};
        AddSizedOnPaper(Text("Hall", {0, 0}));
        AddSizedOnPaper(AddParagraph(EntityKind::PlainText, "Hall", {0, 100},
                                     [](TZKRTFText& text) { text.Lettering().size = 10; }));
    }

    static void AddSizedOnPaper(TEntityRec ent) {
        ent.text.size = 10;
        ent.plotSized = true;
        // A record with an address is already in the drawing, as the one from AddParagraph is, and
        // gets updated. One without an address is added, so neither text is stored twice.
        if (ent.addr) {
            ASSERT_TRUE(ent_update(ent));
        } else {
            ASSERT_TRUE(ent_add(ent));
        }
    }

    // The size and plot flag of each text of the copy.
    std::vector<std::pair<double, bool>> SizesIn(FileKind kind) {
        ReducedCopyOptions options = EverythingOf(*drawing);
        options.kind = kind;
        const FilePath file = folder / "copy.qaf";
        EXPECT_TRUE(RunReducedCopy(*drawing, file, options));
        auto copy = OpenDrawingCopy(file);
        EXPECT_TRUE(copy);
        std::vector<std::pair<double, bool>> sizes;
        // EXPECT_TRUE does not leave the function, so an unopened copy has to be turned away
        // before it is dereferenced.
        if (!copy) return sizes;
        for (const TLayerRec& layer : Layers(**copy)) {
            for (const TEntityRec& ent : EntityChain(**copy, layer.entities.first)) {
                // The size comes from the text's placement where there is one, and from the entity
                // record otherwise.
                const auto placed = GetTextPlacement(ent);
                sizes.emplace_back(placed ? placed->size : ent.text.size, ent.plotSized);
            }
        }
        return sizes;
    }

    test::TempDir folder;
};

TEST_F(OlderVersions, TakeTheSizesOfTextsOnPaperIntoTheDrawing) {
    // For version 12 the size 10 becomes 10 * 4 = 40 and the plot flag is cleared, since the size
    // now holds in the drawing. Version 13 keeps the 10 together with the flag.
    EXPECT_THAT(SizesIn(FileKind::Drawing12), ElementsAre(Pair(40, false), Pair(40, false)));
    EXPECT_THAT(SizesIn(FileKind::Drawing13), ElementsAre(Pair(10, true), Pair(10, true)));
}

}  // namespace
}  // namespace zk::test
