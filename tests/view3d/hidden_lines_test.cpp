// Hidden lines and the view image, as the user works them.
#include <gmock/gmock.h>

#include "base/files/file_system.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "display/screen.h"
#include "driver/driver.h"
#include "engine/input/command_code.h"
#include "engine/input/feed.h"
#include "fileio/document.h"
#include "fileio/documents.h"
#include "geometry/plan/distance.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/header/settings_block.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/symbols/layer_file_reading.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/support/sample_reference.h"
#include "kernel/vars/drawing_vars.h"
#include "layers/layer_edits.h"
#include "support/failing_files.h"
#include "view3d/hide/hide_command.h"
#include "view3d/hide/view_image.h"
#include "view3d/hide/xref_hide.h"

namespace zk::test {
namespace {

using testing::Each;
using testing::Field;
using testing::SizeIs;

// In drawing units, a thirty-second of an inch.
void AddBlock(Point at, Point size) {
    TEntityRec block = InitEntity(EntityKind::Block);
    block.block = {{at, at + Point{size.x, 0, 0}, at + Point{0, size.y, 0}, at + Point{0, 0, size.z}}};
    ASSERT_TRUE(ent_add(block));
}

std::vector<TEntityRec> Lines(const Driver& app) {
    std::vector<TEntityRec> lines;
    for (const TEntityRec& ent : app.Entities()) {
        if (ent.kind == EntityKind::Line) lines.push_back(ent);
    }
    return lines;
}

bool AtZeroHeight(const TEntityRec& line) { return line.line.from.z == 0 && line.line.to.z == 0; }

TEST(HiddenLines, PutTheNineVisibleEdgesOfABlockOnTheCurrentLayerOnce) {
    Driver app;
    AddBlock({0, 0, 0}, {960, 1920, 2880});
    // Every layer that is on counts, not only the current one.
    ASSERT_TRUE(AddNumberedLayers(1));
    ActivateLayer(LyrLastAddr());
    app.Menu("mViewIsometric");
    const int layers = numlayer();
    app.Menu("mHiddenLineRemoval");
    EXPECT_EQ(app.MenuTitle(), "View Image");
    EXPECT_EQ(app.ErrorLine(), "") << "the progress goes once the work is done";
    EXPECT_EQ(numlayer(), layers + 1);

    app.Press("Current Layer");
    EXPECT_EQ(app.ErrorLine(), "9 lines were put on the current layer.");
    EXPECT_EQ(numlayer(), layers);
    const auto lines = Lines(app);
    EXPECT_THAT(lines, SizeIs(9));
    EXPECT_TRUE(std::ranges::all_of(lines, [](const TEntityRec& line) { return line.layer == LyrLastAddr(); }));
    EXPECT_TRUE(std::ranges::all_of(lines, AtZeroHeight));

    // Making the lines and placing them are one step: its undo leaves the block alone, on the layers it had.
    app.Undo();
    EXPECT_THAT(Lines(app), SizeIs(0));
    EXPECT_EQ(numlayer(), layers);
    EXPECT_THAT(app.Entities(), SizeIs(1));
}

// In tiles the lines are those of the whole view, cut where the tiles meet: the lines that the first tiles had put on
// the new layer were taken as part of the model by the tiles after them, and came out as lines seen from the side,
// which the view does not show.
TEST(HiddenLines, InTilesAreTheLinesOfTheWholeView) {
    Driver app;
    constexpr double Inch = 32;
    AddBlock({0, 0, 0}, Point{24, 36, 96} * Inch);
    AddBlock(Point{48, 0, 0} * Inch, Point{24, 36, 96} * Inch);
    app.Menu("mViewIsometric");
    HideVars& settings = CurrentDrawing().Vars().hide;
    settings.clipToWindow = false;
    app.Menu("mHiddenLineRemoval").Press("Current Layer");
    const std::vector<TEntityRec> whole = Lines(app);
    ASSERT_THAT(whole, SizeIs(18));
    app.Undo();

    settings.tiled = true;
    app.Menu("mHiddenLineRemoval").Press("Current Layer");
    const std::vector<TEntityRec> tiled = Lines(app);
    EXPECT_GT(tiled.size(), whole.size()) << "cut where the tiles meet";
    const auto onTheWholeViewsLines = [&](Point p) {
        return std::ranges::any_of(
            whole, [&](const TEntityRec& line) { return dis_from_seg(line.line.from, line.line.to, p) < 1e-6; });
    };
    for (const TEntityRec& piece : tiled) {
        EXPECT_TRUE(onTheWholeViewsLines(piece.line.from) && onTheWholeViewsLines(piece.line.to))
            << piece.line.from.x / Inch << ", " << piece.line.from.y / Inch << " to " << piece.line.to.x / Inch << ", "
            << piece.line.to.y / Inch;
    }
}

// Each tile counts its own work, from none of the entities to all: the second of two tiles went from 100% to 200%,
// and a caller's selection was taken for one entity, so that two went to 200%.
TEST(HiddenLines, ShowTheProgressOfEachTileFromNoneToAll) {
    Driver app;
    AddBlock({0, 0, 0}, {960, 960, 960});
    AddBlock({1920, 0, 0}, {960, 960, 960});
    app.Menu("mViewIsometric");
    std::vector<std::string> shown;
    const LineObserver progress([&](const LineWrite& write) {
        if (write.line == TextLine::Error && write.text.starts_with("Tile ")) shown.emplace_back(write.text);
    });

    HideVars& settings = CurrentDrawing().Vars().hide;
    settings.tiled = true;
    settings.tilesX = 2;
    settings.tilesY = 1;
    app.Menu("mHiddenLineRemoval");
    // The second tile passes over the block at the left, which lies outside it, without a word.
    EXPECT_THAT(shown, testing::ElementsAre(
                           "Tile 1 of 2:   0% done. Press Esc to stop.", "Tile 1 of 2:  50% done. Press Esc to stop.",
                           "Tile 1 of 2: 100% done. Press Esc to stop.", "Tile 2 of 2:   0% done. Press Esc to stop.",
                           "Tile 2 of 2: 100% done. Press Esc to stop."));
    app.Press("Cancel");
    settings.tiled = false;
    shown.clear();

    TModeRec both = mode_init(CurrentDrawing());
    mode_1lyr(both, app.Entities().front().layer);
    const std::optional<lgl_addr> layer = NewImageLayer(CurrentDrawing());
    ASSERT_TRUE(layer);
    EXPECT_GT(HideView(CurrentDrawing(), *layer, false, &both).lines, 0);
    EXPECT_THAT(shown, testing::ElementsAre("Tile 1 of 1:   0% done. Press Esc to stop.",
                                            "Tile 1 of 1:  50% done. Press Esc to stop.",
                                            "Tile 1 of 1: 100% done. Press Esc to stop."));
}

// Pixels that are not the background's.
long Ink() {
    const Image& frame = ScreenOf().Frame();
    return std::ssize(frame.Pixels()) - std::ranges::count(frame.Pixels(), frame.Pixels().front());
}

TEST(HiddenLines, ShowTheViewWithoutItsHiddenEdgesUntilTheLinesHaveGone) {
    Driver app;
    AddBlock({0, 0, 0}, {960, 1920, 2880});
    app.Menu("mViewIsometric").Menu("mWindowInRecalc");
    const long wireframe = Ink();
    app.Menu("mHiddenLineRemoval");
    // Nine of the twelve edges, where the view showed them, and no more.
    const long hidden = Ink();
    EXPECT_LT(hidden, wireframe * 7 / 8);
    EXPECT_GT(hidden, wireframe / 2);

    app.Press("New Layer").Key("Enter").Press("No");
    EXPECT_EQ(Ink(), wireframe);
}

TEST(HiddenLines, CancelledLeaveNoLayerBehind) {
    Driver app;
    AddBlock({0, 0, 0}, {960, 960, 960});
    app.Menu("mViewIsometric");
    const int layers = numlayer();
    app.Menu("mHiddenLineRemoval").Press("Cancel");
    EXPECT_EQ(numlayer(), layers);
    EXPECT_THAT(Lines(app), SizeIs(0));
    EXPECT_EQ(app.ErrorLine(), "Discarding the lines of the view... The lines were not kept.");
}

// Looking changes nothing: the drawing has no step to undo and nothing to save, and a save writes what it held.
TEST(HiddenLines, LookedAtAndCancelledLeaveTheDrawingAndItsFileAsTheyWere) {
    Driver app;
    for (int column = 0; column < 12; ++column) {
        for (int row = 0; row < 12; ++row) AddBlock({column * 1920.0, row * 1920.0, 0}, {960, 960, 960 + row * 96.0});
    }
    app.Menu("mViewIsometric").Save();
    const FilePath file = app.PathOf("plan.qaf");
    const auto saved = std::filesystem::file_size(file);
    const UndoItem undo = CurrentDrawing().Journal().GetUndoItem();

    app.Menu("mHiddenLineRemoval").Press("Cancel");
    EXPECT_EQ(CurrentDrawing().Journal().GetUndoItem(), undo) << CurrentDrawing().Journal().GetUndoItem().caption;
    EXPECT_FALSE(DocumentOf(CurrentDrawing()).HasUnsavedChanges());
    app.Save();
    EXPECT_LE(std::filesystem::file_size(file), saved + saved / 20) << saved;
}

TEST(ViewImage, GoesOnANewNamedLayerMovedByTheOffsetAndSurvivesASave) {
    Driver app;
    const FilePath drawing = app.PathOf("image.qaf");
    app.New(drawing).Line({0, 0}, {10, 0});
    PostCommand(tool::SaveImage);
    app.Settle().Press("Offset").Pick({0, 0}).Pick({0, 8});
    app.Press("New Layer");
    // A name that another layer has is refused.
    app.Type(std::string(Trim(GetFullLayerName(CurrentLayerRec()))));
    EXPECT_EQ(app.ErrorLine(), "Another layer has that name.");
    app.Type("Flat view").Press("Yes");
    EXPECT_EQ(app.ErrorLine(), "The lines are on their layer. They lie flat, where the plan view shows them.");
    app.Key("Shift+F10").Save().Close().Open(drawing);

    const lgl_addr layer = DbFindLayer(CurrentDrawing(), "Flat view");
    ASSERT_TRUE(layer);
    const auto lines = Lines(app);
    ASSERT_THAT(lines, SizeIs(2));
    const bool firstMoved = lines[0].layer == layer;
    const TEntityRec& moved = lines[firstMoved ? 0 : 1];
    const TEntityRec& drawn = lines[firstMoved ? 1 : 0];
    EXPECT_EQ(moved.layer, layer);
    EXPECT_EQ(moved.line.from, AtZ(drawn.line.from + Point{0, 256, 0}, 0));
    EXPECT_EQ(moved.line.to, AtZ(drawn.line.to + Point{0, 256, 0}, 0));
}

TEST(ViewImage, ANewLayerLeftUnnamedTakesTheNextFreeNumber) {
    Driver app;
    app.Line({0, 0}, {10, 0});
    const int layers = numlayer();
    // A layer already has the name that the count of layers would give: one more than the layers with the image's.
    ASSERT_TRUE(AddNumberedLayers(1));
    StoreLayerNameAt(CurrentDrawing(), LyrLastAddr(), "Layer" + std::to_string(layers + 3));
    PostCommand(tool::SaveImage);
    const std::string name = "Layer" + std::to_string(layers + 4);
    // The name is offered to be kept or changed.
    app.Settle().Press("New Layer");
    EXPECT_THAT(app.Status(), testing::HasSubstr("\nfield: " + name + "\n"));
    app.Key("Shift+F10").Press("No");
    EXPECT_EQ(app.ErrorLine(), "The lines are on their layer. They lie flat, where the plan view shows them.");
    const lgl_addr image = DbFindLayer(CurrentDrawing(), name);
    ASSERT_TRUE(image);
    EXPECT_FALSE(LayerIsOn(image));
    EXPECT_EQ(numlayer(), layers + 2);
}

TEST(ViewImage, WritesALayerFileKeepingTheCaseOfItsName) {
    Driver app;
    app.Line({0, 0}, {10, 0});
    const FilePath file = app.PathOf("Flat View.zly");
    PostCommand(tool::SaveImage);
    app.Settle().ChooseFile(app.PathOf("Flat View")).Press("Layer File");
    EXPECT_TRUE(FileExists(file)) << app.ErrorLine();
    EXPECT_EQ(app.ErrorLine(), "The lines were written to " + file.native() + ".");
    EXPECT_THAT(Lines(app), SizeIs(1));

    // Again only when asked; the new lines wait for another choice, and go with the command.
    app.ChooseFile(file).Press("Layer File").Press("No");
    EXPECT_EQ(app.MenuTitle(), "View Image");
    EXPECT_THAT(Lines(app), SizeIs(2));
    app.Key("Shift+F10");
    EXPECT_THAT(Lines(app), SizeIs(1));
}

// Whichever file call fails, the line says the lines were written only when the file carries the drawing's settings
// too, as Save Layer says: the warning that the settings are missing gave way at once to the line that they were
// written.
TEST(ViewImage, SaysTheLinesWereWrittenOnlyWhenTheSettingsAreInTheFile) {
    Driver app;
    app.Line({0, 0}, {10, 0});
    const FilePath file = app.PathOf("flat.zly");
    int withoutSettings = 0;
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        (void)RemoveFile(file);
        PostCommand(tool::SaveImage);
        app.Settle();
        std::optional<FailingFiles> files(std::in_place, n);
        app.ChooseFile(file).Press("Layer File");
        const bool struck = files->Struck();
        files.reset();
        const std::string said = app.ErrorLine();
        app.Key("Shift+F10");
        const Result<std::string> content = ReadFile(file);
        const bool settings = content && FindSettingsBlock(std::as_bytes(std::span(*content)));
        if (said.starts_with("The lines were written to ")) {
            EXPECT_TRUE(settings) << "the file holds the lines without the drawing's settings";
        } else if (content) {
            EXPECT_THAT(said, testing::HasSubstr("without the drawing's settings"));
            ++withoutSettings;
        }
        if (!struck) break;
        ASSERT_LT(n, 200);
    }
    EXPECT_GE(withoutSettings, 1);
}

// The file's layer is named as the file is spelt, as the messages about it spell it, not by its name's bytes.
TEST(ViewImage, NamesTheLayerOfItsFileAsTheFileIsSpelt) {
    Driver app;
    app.Line({0, 0}, {10, 0});
    const FilePath file = app.PathOf("Süd.zly");
    PostCommand(tool::SaveImage);
    app.Settle().ChooseFile(app.PathOf("Süd")).Press("Layer File");
    ASSERT_TRUE(FileExists(file)) << app.ErrorLine();
    EXPECT_EQ(app.ErrorLine(), "The lines were written to " + FromUtf8(file.native()) + ".");

    const auto written = OpenLayerFile(file);
    ASSERT_TRUE(written);
    EXPECT_EQ(Trim(written->header.name.data()), FromUtf8("Süd"));  // the first 8 characters, padded
}

TEST(XRefHide, NamesItsSymbolAsTheFileIsSpelt) {
    Driver app;
    const TEntityRec xref = AddReferenceToBlock(CurrentDrawing(), app.PathOf("Süd.qaf"), {0, 0, 0}, {10, 10, 10});
    ASSERT_TRUE(IsEntityDrawingLoaded(xref));
    ASSERT_EQ(HideXRefToSymbol(xref), XRefHidden::Replaced);
    EXPECT_TRUE(FindSymbolByName(CurrentDrawing(), FromUtf8("Süd")));
}

TEST(ViewImage, CopiesTheLinesToTheClipboardAndKeepsNone) {
    Driver app;
    app.Line({0, 0}, {10, 0});
    const int layers = numlayer();
    PostCommand(tool::SaveImage);
    app.Settle().Press("Clipboard");
    EXPECT_EQ(app.ErrorLine(), "1 entity was copied to the clipboard.");
    EXPECT_EQ(numlayer(), layers);
    EXPECT_THAT(Lines(app), SizeIs(1));
}

}  // namespace
}  // namespace zk::test
