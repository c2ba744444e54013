#include "kernel/model/symbols/symbols.h"
#include "arch/walls/new_wall.h"
#include "base/files/safe_writer.h"
#include "base/scoped.h"
#include "base/settings/paths.h"
#include "display/draw_entity.h"
#include "display/list/display_list.h"
#include "display/output/device_mapping.h"
#include "display/regenerate.h"
#include "display/screen.h"
#include "driver/driver.h"
#include "engine/cursor/rubber_band.h"
#include "engine/hooks.h"
#include "engine/input/command_code.h"
#include "engine/input/feed.h"
#include "engine/status/coordinates.h"
#include "geometry/space/transforms.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/extents/entity_extents.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/search/search.h"
#include "kernel/model/symbols/instance_values.h"
#include "kernel/model/symbols/messages.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "support/failing_files.h"
#include "support/geometry_matchers.h"
#include "symbols/create/create_symbol.h"
#include "symbols/messages.h"
#include "symbols/support/symbol_fixture.h"
#include "symbols/templates/template_pane.h"

namespace zk::test {
namespace {

using namespace testing;
using namespace std::string_literals;

constexpr double UnitsPerInch = 32;

// A symbol file of one rectangle of the given size, made in the drawing and taken out of it again.
FilePath WriteRectangleSymbol(const FilePath& folder, const std::string& name, double width, double height) {
    const Point corners[] = {{0, 0, 0}, {width, 0, 0}, {width, height, 0}, {0, height, 0}};
    for (int side = 0; side < 4; ++side) {
        TEntityRec line = InitEntity(EntityKind::Line);
        line.line = {corners[side], corners[(side + 1) % 4]};
        EXPECT_TRUE(ent_add(line));
    }
    TModeRec all = mode_init();
    mode_lyr(all, Scan::AllLayers);
    const TSymbolRec symbol = CreateSymbolFromEntities(all, {}, name, {.deleteSources = true}).value();
    const FilePath file = folder / (name + ".zsy");
    EXPECT_EQ(WriteSymbolFile(symbol, file), WriteOutcome::Written);
    DeleteSymbol(symbol);
    return file;
}

// The middle of a cell of the pane, in inches of the view.
Inches CellMiddle(int cell, int columns, int rows) {
    const Screen& screen = ScreenOf(CurrentDrawing());
    const DeviceRect pane = *screen.TemplateArea();
    const double width = 1.0 * (pane.right - pane.left) / columns;
    const double height = 1.0 * (pane.top - pane.bottom) / rows;
    const Point pixel{pane.left + (cell % columns + 0.5) * width, pane.top - (cell / columns + 0.5) * height, 0};
    const Point world = screen.Mapping().DeviceToWorld(pixel);
    return {world.x / UnitsPerInch, world.y / UnitsPerInch};
}

// Writes a template of one cell, which shows the symbol, and shows it in the pane.
void ShowOneCellTemplate(Driver& app, const FilePath& path, const FilePath& symbol) {
    ASSERT_TRUE(WriteFile(path, GetMsg(msg::TemplateSignature) + "\r\n\r\n1\r\n1\r\n*\r\n" + symbol.string() + "\r\n"));
    app.ChooseFile(path);
    SendCommand(tool::Template);
    app.Settle();
    ASSERT_TRUE(TemplatePaneOf(CurrentDrawing()).shown) << app.ErrorLine();
}

TEST(Templates, ShowEqualCellsAndInsertTheEntryOfTheCellThatIsClicked) {
    Driver app;
    const FilePath folder = app.PathOf("kitchen");
    std::filesystem::create_directories(folder);
    std::string text = GetMsg(msg::TemplateSignature) + "\r\nKitchen\r\n3\r\n2\r\n*\r\n";
    const std::pair<double, double> sizes[] = {{960, 480}, {480, 960}, {640, 640}, {1280, 320}, {400, 800}};  // in feet
    for (int n = 0; n < 5; ++n) {
        const std::string name = "unit" + std::to_string(n);
        WriteRectangleSymbol(folder, name, sizes[n].first, sizes[n].second);
        text += (folder / name).string() + "\r\n";
    }
    text += "\r\n";  // the sixth cell is blank
    const FilePath path = folder / "kitchen.ztm";
    ASSERT_TRUE(WriteFile(path, text));

    app.ChooseFile(path);
    SendCommand(tool::Template);
    app.Settle();
    ASSERT_TRUE(TemplatePaneOf(CurrentDrawing()).shown) << app.ErrorLine();
    // Every cell but the blank one shows its symbol within its inner 80 %.
    const Screen& screen = ScreenOf(CurrentDrawing());
    const DeviceRect pane = *screen.TemplateArea();
    std::vector<int> inked(6, 0);
    const int columnWidth = (pane.right - pane.left) / 3;
    const int rowHeight = (pane.top - pane.bottom) / 2;
    for (int x = pane.left; x < pane.right; ++x) {
        for (int y = pane.bottom; y < pane.top; ++y) {
            const Rgb colour = screen.Picture().ColourAt({x, y});
            if (colour == ScreenBackground() || colour == Rgb{128, 128, 128}) continue;
            const int column = std::min((x - pane.left) / columnWidth, 2);
            const int row = std::min((pane.top - 1 - y) / rowHeight, 1);
            const int inX = x - pane.left - column * columnWidth;
            const int inY = pane.top - 1 - y - row * rowHeight;
            EXPECT_TRUE(inX >= columnWidth / 10 - 1 && inX <= columnWidth * 9 / 10 + 1) << x << " " << y;
            EXPECT_TRUE(inY >= rowHeight / 10 - 1 && inY <= rowHeight * 9 / 10 + 1) << x << " " << y;
            ++inked[static_cast<std::size_t>(column + 3 * row)];
        }
    }
    for (int cell = 0; cell < 5; ++cell) EXPECT_GT(inked[static_cast<std::size_t>(cell)], 20) << cell;
    EXPECT_EQ(inked[5], 0);

    app.Key("Shift+F10");                                    // back to the root, where a click in the pane inserts
    CurrentDrawing().Vars().symbols.mirrorWithKeys = false;  // the driver's Shift may still count as held
    CurrentDrawing().Vars().edit.dragLimit = 3;              // the rectangles have four sides, so the box stands in
    app.Pick(CellMiddle(4, 3, 2));
    EXPECT_EQ(Rubber().Mode(), DragMode::PlacePolygon);
    app.Move({60, 60});
    app.Pick({2, 2});
    app.Key("Shift+F10");
    auto placed = app.Entities();
    ASSERT_THAT(placed, SizeIs(1));
    EXPECT_EQ(placed[0].kind, EntityKind::SymbolRef);
    EXPECT_EQ(placed[0].symbolRef.name.str(), "unit4");
    EXPECT_THAT(xform_pnt({}, placed[0].matrix), IsWithinDistanceOf(1e-6, Point{64, 64, 0}));
    EXPECT_THAT(xform_pnt({400, 800, 0}, placed[0].matrix), IsWithinDistanceOf(1e-6, Point{464, 864, 0}));

    app.Pick(CellMiddle(5, 3, 2));  // the blank one
    app.Pick({4, 4});
    EXPECT_THAT(app.Entities(), SizeIs(1));
}

// Reading every shown symbol again takes up the files that changed and names, after the template is drawn again, each
// symbol whose file has gone: the template's own line took the place of the names, so that a symbol that stayed as it
// was seemed read again.
TEST(Templates, ReadEveryShownSymbolAgainAndNameThoseThatCouldNotBe) {
    Driver app;
    const FilePath folder = app.PathOf("kitchen");
    std::filesystem::create_directories(folder / "drawings");
    const FilePath unit = WriteRectangleSymbol(GetPathDir(PathEntry::Symbols), "unit", 960, 480);
    const FilePath wider = WriteRectangleSymbol(folder, "wider", 1280, 320);
    const FilePath counter = folder / "drawings" / "counter.qaf";
    app.New(counter).Line({0, 0}, {24, 0}).Save().Close();
    app.ChooseFile(unit).Menu("mInsertSymbol").Pick({200, 50}).Key("Shift+F10");
    app.ChooseFile(counter).Menu("mInsertSymbol").Pick({100, 50}).Key("Shift+F10");
    ASSERT_THAT(app.Entities(), SizeIs(2)) << app.ErrorLine();
    const auto width = [&] {
        const std::optional<Box> box = ent_extent(app.Entities().front());
        return box ? box->max.x - box->min.x : 0.0;
    };
    ASSERT_DOUBLE_EQ(width(), 960);
    std::filesystem::copy_file(wider, unit, std::filesystem::copy_options::overwrite_existing);

    ASSERT_NO_FATAL_FAILURE(ShowOneCellTemplate(app, folder / "kitchen.ztm", GetPathDir(PathEntry::Symbols) / "unit"));
    app.Press("Reload Symbol").Press("All").Press("Yes");
    EXPECT_THAT(app.ErrorLine(), HasSubstr(GetMsg(msg::SymbolNotReloaded) + "counter"));
    ASSERT_THAT(app.Entities(), SizeIs(2));
    EXPECT_DOUBLE_EQ(width(), 1280);
}

// Two walls meeting at a corner, with a door in one of them.
void DrawWallCornerWithDoor(Driver& app) {
    for (const auto& [from, to] : {std::pair{Point{0, 0}, Point{3840, 0}}, std::pair{Point{0, 0}, Point{0, 3840}}}) {
        const auto wall = AddWall(CurrentDrawing(), {.points = {from, to}});
        ASSERT_TRUE(wall);
        ent_draw_dl(*wall, DrawMode::Draw);
    }
    app.Settle();
    PostCommand(tool::DoorObject);
    app.Settle().Pick({50, 1}).Pick({70, -10}).Key("Shift+F10");
}

TEST(Templates, RedefineTheSymbolOfACellFromAWallCornerAndPlaceItScaledTurnedAndMirrored) {
    Driver app;
    CurrentDrawing().Vars().input.ortho = false;
    DrawWallCornerWithDoor(app);
    const std::size_t drawn = app.Entities().size();
    ASSERT_GE(drawn, 3U);

    const FilePath folder = app.PathOf("corners");
    std::filesystem::create_directories(folder);
    ASSERT_NO_FATAL_FAILURE(ShowOneCellTemplate(app, folder / "corners.ztm", folder / "corner"));

    app.Key("F9").Pick(CellMiddle(0, 1, 1));
    app.Key("F3").Pick({-20, -20}).Pick({130, 130});
    app.Key("Shift+F8").Pick({0, 0});
    const auto corner = FindSymbolByName(CurrentDrawing(), "corner");
    ASSERT_TRUE(corner) << app.ErrorLine();
    EXPECT_THAT(app.Entities(), IsEmpty());  // the walls and the door went into the symbol
    EXPECT_TRUE(FindSymbolFile(folder / "corner"));
    std::set<std::string> layers;
    for (const TEntityRec& ent : SymbolEntities(*corner))
        layers.insert(GetFullLayerName(*DbGetLayer(CurrentDrawing(), ent.layer)));
    EXPECT_THAT(layers, Each(EndsWith("_2d")));

    app.Key("Shift+F10");
    CurrentDrawing().Vars().symbols.mirrorWithKeys = false;  // the driver's Shift may still count as held
    app.Pick(CellMiddle(0, 1, 1));
    app.Key("F1").Type("2").Key("F2").Type("3");
    app.Key("F5").Key("F5").Type("90");  // on, and off again, which asks for the angle
    app.Pick({20, 0});
    app.Key("F1").Type("0");
    EXPECT_THAT(app.ErrorLine(), HasSubstr(GetMsg(msg::ScaleTooSmall)));
    CurrentDrawing().Vars().symbols.mirrorWithKeys = true;
    {
        const Override held(EngineHooks().heldModifiers,
                            std::function<Modifiers()>([] { return Modifiers{.ctrl = true}; }));
        app.Pick({60, 0});
    }
    app.Key("Shift+F10");

    const auto placed = app.Entities();
    ASSERT_THAT(placed, SizeIs(2));
    // Twice as long along x, thrice along y, then a quarter turn; the second also mirrored about its y axis first.
    EXPECT_THAT(xform_pnt({32, 0, 0}, placed[0].matrix), IsWithinDistanceOf(1e-6, Point{640, 64, 0}));
    EXPECT_THAT(xform_pnt({0, 32, 0}, placed[0].matrix), IsWithinDistanceOf(1e-6, Point{544, 0, 0}));
    EXPECT_THAT(xform_pnt({32, 0, 0}, placed[1].matrix), IsWithinDistanceOf(1e-6, Point{1920, -64, 0}));
}

// A symbol defined anew goes back to its file, and the error line says so where it could not: a file left as it was
// would bring the old content back at the next reload, and into every drawing that places it.
TEST(Templates, RedefineASymbolThatIsPlacedAndSayWhetherItsFileWasWritten) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "the file cannot be written" : "the file is written");
        Driver app;
        CurrentDrawing().Vars().input.ortho = false;
        const FilePath folder = app.PathOf("desks");
        std::filesystem::create_directories(folder);
        const FilePath desk = WriteRectangleSymbol(folder, "desk", 60 * UnitsPerInch, 30 * UnitsPerInch);
        ASSERT_NO_FATAL_FAILURE(ShowOneCellTemplate(app, folder / "desks.ztm", folder / "desk"));
        app.Pick(CellMiddle(0, 1, 1)).Pick({0, 50}).Pick({65, 50}).Pick({0, 90}).Key("Shift+F10");
        ASSERT_THAT(app.Entities(), SizeIs(3));
        app.Line({0, 0}, {48, 0});

        app.Key("F9").Pick(CellMiddle(0, 1, 1));
        app.Key("F3").Pick({-2, -2}).Pick({50, 2});
        app.Key("Shift+F8");
        std::optional<FailingFiles> failing;
        if (fails) failing.emplace(1, FailingFiles::Fails::FromThenOn, EACCES);
        app.Pick({0, 0});
        const bool struck = failing && failing->Struck();
        failing.reset();

        const auto symbol = FindSymbolByName(CurrentDrawing(), "desk");
        ASSERT_TRUE(symbol);
        EXPECT_EQ(symbol->entCount, 1);  // every placement shows the line now
        EXPECT_THAT(app.Entities(), SizeIs(3));
        const Result<SymbolFile> file = LoadSymbolFile(desk);
        ASSERT_TRUE(file);
        if (fails) {
            EXPECT_TRUE(struck);
            EXPECT_EQ(file->symbol.entCount, 4);
            EXPECT_THAT(app.ErrorLine(), HasSubstr(GetMsg(msg::CannotCreateFile)));
        } else {
            EXPECT_EQ(file->symbol.entCount, 1);
            EXPECT_THAT(app.ErrorLine(),
                        HasSubstr(GetMsg(msg::SettingsAngle)));  // the template menu's, as it comes back
        }
    }
}

// The references to the desk as they are shown: each one's box, which follows what the symbol holds, and that of what
// the display list drew for it.
std::vector<std::pair<Box, Box>> ShownDesks(Driver& app) {
    std::vector<std::pair<Box, Box>> desks;
    for (const TEntityRec& ent : app.Entities()) {
        if (ent.kind != EntityKind::SymbolRef || ent.symbolRef.name.str() != "desk") continue;
        const std::optional<ListedEntity> listed = DisplayListOf(CurrentDrawing()).Find(ent.addr);
        EXPECT_TRUE(listed);
        if (!listed) continue;
        const PlanBox& drawn = listed->extents;
        desks.emplace_back(ent_extent(ent).value(), Box{{drawn.left, drawn.bottom, 0}, {drawn.right, drawn.top, 0}});
    }
    return desks;
}

// The lines of the desk, and those of the chair nested in it, each as its two ends.
std::vector<std::pair<Point, Point>> DeskContent() {
    std::vector<std::pair<Point, Point>> lines;
    const auto add = [&lines](const TSymbolRec& symbol, const auto& self) -> void {
        for (const TEntityRec& ent : SymbolEntities(symbol)) {
            if (ent.kind == EntityKind::Line) lines.emplace_back(ent.line.from, ent.line.to);
            if (const auto nested = SymbolOf(ent)) self(*nested, self);
        }
    };
    add(FindSymbolByName(CurrentDrawing(), "desk").value(), add);
    return lines;
}

const Image& ShownPicture() { return ScreenOf(CurrentDrawing()).Picture().Picture(); }

// What a redraw of the whole view shows.
Image RedrawnPicture(Driver& app) {
    RedrawAll(CurrentDrawing());
    app.Settle();
    return ShownPicture();
}

// What the drawing holds and shows of the desk, from which an undo or a redo must not differ.
struct DeskState {
    std::vector<std::pair<Point, Point>> content;
    std::vector<std::pair<Box, Box>> placements;
    std::size_t entities;
    std::optional<Image> picture;
};

DeskState DeskStateOf(Driver& app) {
    app.Settle();
    const Image shown = ShownPicture();
    EXPECT_TRUE(RedrawnPicture(app) == shown) << "the screen shows the drawing as a redraw does";
    return {DeskContent(), ShownDesks(app), app.Entities().size(), shown};
}

// The picture too, unless the expected state has none.
void ExpectDeskState(Driver& app, const DeskState& expected) {
    const DeskState state = DeskStateOf(app);
    EXPECT_EQ(state.content, expected.content);
    ASSERT_EQ(state.placements.size(), expected.placements.size());
    for (std::size_t i = 0; i < expected.placements.size(); ++i) {
        EXPECT_THAT(state.placements[i].first.min, IsWithinDistanceOf(1e-6, expected.placements[i].first.min));
        EXPECT_THAT(state.placements[i].first.max, IsWithinDistanceOf(1e-6, expected.placements[i].first.max));
        EXPECT_THAT(state.placements[i].second.min, IsWithinDistanceOf(1e-6, expected.placements[i].second.min));
        EXPECT_THAT(state.placements[i].second.max, IsWithinDistanceOf(1e-6, expected.placements[i].second.max));
    }
    EXPECT_EQ(state.entities, expected.entities);
    EXPECT_TRUE(!expected.picture || state.picture == expected.picture);
}

// An undo of a redefinition brings back the symbol as it was, with a chair nested in it, and the entities that went
// into the new one, and the screen shows every placement with the old content at once, as a redraw would; a redo
// brings the new one back, and a save after the undo keeps the old. The placements showed the new content after the
// undo, and a save kept it: the journal kept nothing of a symbol's definition.
TEST(Templates, UndoAndRedoARedefinitionThatEveryPlacementShowsAtOnce) {
    Driver app;
    CurrentDrawing().Vars().input.ortho = false;
    const FilePath folder = app.PathOf("desks");
    std::filesystem::create_directories(folder);
    WriteRectangleSymbol(folder, "desk", 60 * UnitsPerInch, 30 * UnitsPerInch);
    ASSERT_NO_FATAL_FAILURE(ShowOneCellTemplate(app, folder / "desks.ztm", folder / "desk"));
    app.Pick(CellMiddle(0, 1, 1)).Pick({0, 50}).Pick({65, 50}).Key("Shift+F10");
    const DeskState old = DeskStateOf(app);
    ASSERT_THAT(old.content, SizeIs(4));
    ASSERT_THAT(old.placements, SizeIs(2));

    app.Line({0, 100}, {30, 100}).Line({30, 100}, {30, 130});
    PlaceReference(MakeSymbol(CurrentDrawing(), "chair"), {10 * UnitsPerInch, 110 * UnitsPerInch, 0});
    app.Settle();
    app.Key("F9").Pick(CellMiddle(0, 1, 1));
    app.Key("F3").Pick({-1, 99}).Pick({31, 131});
    app.Key("Shift+F8").Pick({0, 100});
    const DeskState made = DeskStateOf(app);
    ASSERT_THAT(made.content, SizeIs(3)) << "two lines and the chair's";
    EXPECT_THAT(made.placements[0].first.min, IsWithinDistanceOf(1e-6, Point{0, 50 * UnitsPerInch, 0}));
    EXPECT_THAT(made.placements[0].first.max.x, DoubleNear(30 * UnitsPerInch, 1e-6));

    for (int round = 0; round < 2; ++round) {
        app.Undo();
        ExpectDeskState(app, {old.content, old.placements, old.entities + 3, std::nullopt});
        app.Redo();
        ExpectDeskState(app, made);
    }
    app.Undo().ChooseFile(app.PathOf("office.qaf")).Menu("mSaveAs").Close().Open("office.qaf");
    EXPECT_EQ(DeskContent(), old.content);
    EXPECT_THAT(app.Entities(), SizeIs(old.entities + 3));
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

using namespace testing;

// Insert > Symbol takes a drawing too, which becomes a symbol named after it.
TEST(InsertSymbol, PlacesADrawingAsASymbol) {
    Driver app;
    app.New("kitchen.qaf").Line({0, 0}, {24, 0}).Line({0, 0}, {0, 12}).Save().Close();
    app.ChooseFile("kitchen.qaf").Menu("mInsertSymbol").Pick({200, 50}).Key("Shift+F10");
    ASSERT_THAT(app.Entities(), SizeIs(1)) << app.ErrorLine();
    const TSymbolRec kitchen = *SymbolOf(app.Entities().back());
    EXPECT_EQ(kitchen.name.str(), "kitchen");
    EXPECT_EQ(kitchen.entCount, 2);
    EXPECT_THAT(xform_pnt({}, app.Entities().back().matrix), IsWithinDistanceOf(1e-6, Point{200 * 32, 50 * 32, 0}));

    app.New("empty.qaf").Save().Close();
    app.ChooseFile("empty.qaf").Menu("mInsertSymbol");
    EXPECT_THAT(app.ErrorLine(), HasSubstr("shows nothing on its layers that are on"));
    app.Key("Shift+F10");
    EXPECT_THAT(app.Entities(), SizeIs(1));
}

// The symbols that a drawing places come with it: a table placed as a symbol keeps the chair placed in its drawing.
TEST(InsertSymbol, BringsTheSymbolsThatTheDrawingPlaces) {
    Driver app;
    app.New("chair.qaf").Line({0, 0}, {12, 0}).Save().Close();
    app.New("table.qaf").Line({0, 0}, {48, 0});
    app.ChooseFile("chair.qaf").Menu("mInsertSymbol").Pick({0, 30}).Key("Shift+F10");
    app.Save().Close();
    app.ChooseFile("table.qaf").Menu("mInsertSymbol").Pick({200, 50}).Key("Shift+F10");
    ASSERT_THAT(app.Entities(), SizeIs(1)) << app.ErrorLine();
    const TSymbolRec table = *SymbolOf(app.Entities().back());
    const std::optional<TSymbolRec> chair = FindSymbolByName(CurrentDrawing(), "chair");
    ASSERT_TRUE(chair);
    EXPECT_EQ(chair->entCount, 1);
    std::vector<lgl_addr> placed;
    for (const TEntityRec& ent : SymbolEntities(table))
        if (ent.kind == EntityKind::SymbolRef) placed.push_back(ent.symbolRef.symbol);
    EXPECT_THAT(placed, ElementsAre(chair->addr));
    EXPECT_GE(table.maxPnt.y, 30 * 32) << "the chair widens the table";

    // A drawing that places a symbol of its own name would hold itself: nothing of it comes in.
    app.New("den.qaf").Line({0, 0}, {12, 0});
    TModeRec all = mode_init();
    TSymbolRec den;
    ASSERT_TRUE(sym_create(den, all, {}, "den", false, false));
    TEntityRec reference = InitEntity(EntityKind::SymbolRef);
    reference.symbolRef.name = "den";
    ASSERT_TRUE(ent_add(reference));
    app.Save().Close();
    app.ChooseFile("den.qaf").Menu("mInsertSymbol");
    EXPECT_EQ(app.ErrorLine(), GetMsg(msg::SymbolWouldContainItself));
    app.Key("Shift+F10");
    EXPECT_FALSE(FindSymbolByName(CurrentDrawing(), "den"));
}

// A drawing's own file would put a copy of the drawing, as last saved, inside it: saved new or opened again, it is
// refused.
TEST(InsertSymbol, RefusesTheDrawingsOwnFile) {
    Driver app;
    app.New("kitchen.qaf").Line({0, 0}, {24, 0}).Save();
    for (int opened = 0; opened < 2; ++opened) {
        app.TakeBoxes();
        app.ChooseFile("kitchen.qaf").Menu("mInsertSymbol");
        EXPECT_THAT(app.TakeBoxes(), ElementsAre("A drawing cannot be placed in itself as a symbol."));
        app.Pick({200, 50}).Key("Shift+F10");
        EXPECT_THAT(app.Entities(), SizeIs(1));
        EXPECT_EQ(Symbols(CurrentDrawing()).Count(), 0);
        app.Close().Open("kitchen.qaf");
    }
}

// A file that is refused as a symbol, or a drawing that cannot be placed as one, says why.
TEST(InsertSymbol, SaysWhyAFileIsRefused) {
    Driver app;
    const FilePath notes = GetPathDir(PathEntry::Symbols) / "notes.zsy";
    ASSERT_TRUE(WriteFile(notes, "not a symbol"));
    app.ChooseFile(notes).Menu("mInsertSymbol");
    EXPECT_THAT(app.ErrorLine(), HasSubstr("This is not a symbol file: "));
    app.Key("Shift+F10");

    const FilePath drawing = GetPathDir(PathEntry::Symbols) / "notes.qaf";
    ASSERT_TRUE(WriteFile(drawing, "not a drawing"));
    app.ChooseFile(drawing).Menu("mInsertSymbol");
    EXPECT_THAT(app.ErrorLine(), HasSubstr("could not be read to place as a symbol: " + drawing.string() +
                                           ". This file is not a drawing, or is from a later version of the program."));
    app.Key("Shift+F10");
    EXPECT_THAT(app.Entities(), IsEmpty());
}

// A reference put in the place of another keeps each attribute value under its tag, though the two symbols number their
// fields otherwise: the values stayed under their numbers, so that the maker's name became the price of a chair whose
// new symbol lists the price first. A value whose tag the new symbol lacks goes where a new field takes its number; a
// tag that only the new symbol has shows its default.
TEST(ReplaceSymbols, KeepEachAttributeValueUnderItsTagAndUndoesWithTheReplacement) {
    Driver app;
    Drawing& drawing = CurrentDrawing();
    const TSymbolRec chair = MakeSymbol(drawing, "chair", {{"MAKER", "Acme"}, {"CODE", "C-1"}, {"PRICE", "$120"}});
    const TSymbolRec stool = MakeSymbol(drawing, "stool", {{"PRICE", "$50"}, {"MAKER", "Stoolco"}, {"SEAT", "round"}});
    PlaceReference(chair, {}, "~001~\0Hallam\0~002~\0HC-7\0~003~\0$1,250\0"s);
    PlaceReference(stool, {100 * UnitsPerInch, 0, 0});
    app.Settle();
    const auto values = [&app] { return ReadInstanceValues(app.Entities().front()).value().lines; };
    const std::vector<std::string> before = values();
    ASSERT_THAT(before, ElementsAre("MAKER", "Hallam", "CODE", "HC-7", "PRICE", "$1,250"));

    app.Code(CodeOf(tool::ReplaceSymbols)).Pick({0.3, 0}).Pick({100.3, 0}).Press("All").Key("Shift+F10");
    EXPECT_EQ(app.Entities().front().symbolRef.name.str(), "stool") << app.ErrorLine();
    EXPECT_THAT(values(), ElementsAre("PRICE", "$1,250", "MAKER", "Hallam", "SEAT", "round"));
    app.Undo();
    EXPECT_EQ(app.Entities().front().symbolRef.name.str(), "chair");
    EXPECT_EQ(values(), before);
    app.Redo();
    EXPECT_THAT(values(), ElementsAre("PRICE", "$1,250", "MAKER", "Hallam", "SEAT", "round"));
}

// A symbol read again from a file that numbers its fields otherwise keeps each placement's values under their tags:
// they stayed under their numbers, so that the maker's name became the price. A value whose field has gone is kept
// while no field of the new definition takes its number, as one that comes back shows it again.
TEST(ReloadSymbol, KeepsEachPlacementsValuesUnderTheirTags) {
    Driver app;
    Drawing& drawing = CurrentDrawing();
    const TSymbolRec desk =
        MakeSymbol(drawing, "desk", {{"MAKER", "Acme"}, {"CODE", "C-1"}, {"PRICE", "$120"}, {"NOTE", ""}});
    PlaceReference(desk, {}, "~001~\0Hallam\0~002~\0HC-7\0~003~\0$1,250\0~004~\0oak\0"s);
    PlaceReference(desk, {100 * UnitsPerInch, 0, 0}, "~003~\0$75\0"s);
    const TSymbolRec other = MakeSymbol(drawing, "other", {{"PRICE", "$50"}, {"MAKER", "Stoolco"}, {"CODE", "S-1"}});
    ASSERT_EQ(WriteSymbolFile(other, GetPathDir(PathEntry::Symbols) / "desk.zsy"), WriteOutcome::Written);
    app.Settle();
    ASSERT_NO_FATAL_FAILURE(ShowOneCellTemplate(app, app.PathOf("desks.ztm"), GetPathDir(PathEntry::Symbols) / "desk"));
    app.Press("Reload Symbol").Press("All").Press("Yes");
    ASSERT_THAT(app.Entities(), SizeIs(2));
    const auto values = [&app](std::size_t placement) {
        return ReadInstanceValues(app.Entities()[placement]).value().lines;
    };
    EXPECT_THAT(values(0), ElementsAre("PRICE", "$1,250", "MAKER", "Hallam", "CODE", "HC-7"));
    EXPECT_THAT(values(1), ElementsAre("PRICE", "$75", "MAKER", "Stoolco", "CODE", "S-1"));
    EXPECT_THAT(ValueEntries(app.Entities()[0]), Contains("4=oak"));
}

// Two symbol files of one name, each in a library of its own: a desk of 60 by 30 inches, and one of 48 by 24.
std::pair<FilePath, FilePath> TwoDesks(Driver& app) {
    std::filesystem::create_directories(app.PathOf("large"));
    std::filesystem::create_directories(app.PathOf("small"));
    return {WriteRectangleSymbol(app.PathOf("large"), "desk", 60 * UnitsPerInch, 30 * UnitsPerInch),
            WriteRectangleSymbol(app.PathOf("small"), "desk", 48 * UnitsPerInch, 24 * UnitsPerInch)};
}

// Reloaded from its file, a symbol comes back as it was with an undo, on the screen too, and goes with a redo.
TEST(ReloadSymbol, IsUndoneAndRedoneWithThePlacementsShownAsARedrawShowsThem) {
    Driver app;
    CurrentDrawing().Vars().input.ortho = false;
    const auto [large, small] = TwoDesks(app);
    const FilePath desk = GetPathDir(PathEntry::Symbols) / "desk.zsy";
    std::filesystem::copy_file(large, desk);
    ASSERT_NO_FATAL_FAILURE(ShowOneCellTemplate(app, app.PathOf("desks.ztm"), GetPathDir(PathEntry::Symbols) / "desk"));
    app.Pick(CellMiddle(0, 1, 1)).Pick({0, 50}).Pick({65, 50}).Key("Shift+F10");
    const DeskState old = DeskStateOf(app);
    ASSERT_THAT(old.placements, SizeIs(2));
    std::filesystem::copy_file(small, desk, std::filesystem::copy_options::overwrite_existing);

    app.Press("Reload Symbol").Press("All").Press("Yes");
    const DeskState made = DeskStateOf(app);
    ASSERT_THAT(made.placements, SizeIs(2));
    EXPECT_THAT(made.placements[0].first.max.x, DoubleNear(48 * UnitsPerInch, 1e-6));

    for (int round = 0; round < 2; ++round) {
        app.Undo();
        ExpectDeskState(app, old);
        app.Redo();
        ExpectDeskState(app, made);
    }
}

constexpr std::string_view OwnDeskPlaced =
    "This drawing's own symbol desk is placed, which differs from the file chosen. Reload Symbol reads the file's in "
    "its place.";

// A symbol file chosen by the name of a symbol that the drawing has places the drawing's own, as before, and now says
// so where the two differ: a desk chosen from another library came in as the drawing's other desk without a word.
TEST(InsertSymbol, SaysWhereTheDrawingsOwnSymbolOfTheFilesNameDiffers) {
    Driver app;
    const auto [large, small] = TwoDesks(app);
    const std::string warning(OwnDeskPlaced);

    app.ChooseFile(large).Menu("mInsertSymbol");
    EXPECT_THAT(app.ErrorLine(), Not(HasSubstr(warning)));
    app.Pick({0, 0}).Key("Shift+F10");
    app.ChooseFile(small).Menu("mInsertSymbol");
    EXPECT_EQ(app.ErrorLine(), warning);
    app.Pick({100, 0}).Key("Shift+F10");
    ASSERT_THAT(app.Entities(), SizeIs(2));
    EXPECT_THAT(ent_extent(app.Entities().back())->max.x, DoubleNear(160 * UnitsPerInch, 1e-6)) << "the drawing's desk";
    app.ChooseFile(large).Menu("mInsertSymbol");
    EXPECT_THAT(app.ErrorLine(), Not(HasSubstr(warning)));
    app.Key("Shift+F10");
}

// The same of a drawing placed as a symbol: the drawing's own desk came in, once the desk's drawing was changed,
// without a word.
TEST(InsertSymbol, SaysWhereTheDrawingsOwnSymbolOfADrawingsNameDiffers) {
    Driver app;
    app.New("desk.qaf").Line({0, 0}, {60, 0}).Save().Close();
    const FilePath desk = app.PathOf("desk.qaf");
    const auto insert = [&](Inches at) {
        app.ChooseFile(desk).Menu("mInsertSymbol");
        const std::string said = app.ErrorLine();
        app.Pick(at).Key("Shift+F10");
        return said;
    };
    EXPECT_THAT(insert({0, 0}), Not(HasSubstr("own symbol")));
    EXPECT_THAT(insert({0, 50}), Not(HasSubstr("own symbol"))) << "the drawing is as it was";
    app.Open("desk.qaf").Line({0, 30}, {60, 30}).Save().Close();
    EXPECT_EQ(insert({0, 100}), OwnDeskPlaced);
    EXPECT_THAT(app.Entities(), SizeIs(3));
}

// The same from a template's cell, which placed the drawing's own desk without a word where the cell names another.
TEST(InsertSymbol, SaysWhereTheDrawingsOwnSymbolOfATemplateCellsNameDiffers) {
    Driver app;
    const auto [large, small] = TwoDesks(app);
    app.ChooseFile(large).Menu("mInsertSymbol").Pick({0, 0}).Key("Shift+F10").Key(";");
    ASSERT_NO_FATAL_FAILURE(ShowOneCellTemplate(app, app.PathOf("desks.ztm"), small));
    app.Key("Shift+F10").Key(";");

    app.PickTemplateCell(0);
    EXPECT_EQ(app.ErrorLine(), OwnDeskPlaced);
    app.Pick({100, 0}).Key("Shift+F10");
    ASSERT_THAT(app.Entities(), SizeIs(2));
    EXPECT_THAT(ent_extent(app.Entities().back())->max.x, DoubleNear(160 * UnitsPerInch, 1e-6)) << "the drawing's desk";
}

// A paste into a drawing that has a symbol of the same name shows the drawing's own, as before, and now says so where
// the two differ: the pasted desks showed another shape, without their attribute values, and the line said only how
// many entities were pasted.
TEST(PasteSymbols, SayWhereTheDrawingsOwnSymbolOfTheSameNameDiffers) {
    Driver app;
    CurrentDrawing().Vars().input.ortho = false;
    const auto [large, small] = TwoDesks(app);
    const auto placeDesk = [&app](const FilePath& file) {
        app.ChooseFile(file).Menu("mInsertSymbol").Pick({0, 0}).Key("Shift+F10").Key(";");
    };
    const auto paste = [&app] { app.Menu("mEditPaste").Press("In Place").Key("Shift+F10").Key(";"); };
    const std::string differs =
        " They show this drawing's own symbols, which differ from the copied ones of the same name: desk.";

    app.New("office.qaf");
    placeDesk(large);
    app.Menu("mEditSelect").Press("Area").Pick({-1, -1}).Pick({61, 31}).Menu("mEditCopy");
    app.New("consultant.qaf");
    placeDesk(small);
    paste();
    EXPECT_EQ(app.ErrorLine(), GetMsg(msg::Pasted) + "1" + GetMsg(msg::PastedEntity) + differs);
    ASSERT_THAT(app.Entities(), SizeIs(2));
    EXPECT_EQ(SymbolOf(app.Entities().back())->entCount, 4);
    EXPECT_THAT(ent_extent(app.Entities().back())->max.x, DoubleNear(48 * UnitsPerInch, 1e-6));

    app.New("annexe.qaf");
    placeDesk(large);
    paste();
    EXPECT_EQ(app.ErrorLine(), GetMsg(msg::Pasted) + "1" + GetMsg(msg::PastedEntity));
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

using namespace testing;

// A fresh profile finds the furniture that comes with the program, with the template that shows it.
TEST(InsertSymbol, PlacesTheFurnitureThatComesWithTheProgram) {
    Driver app;
    const FilePath furniture = GetPathDir(PathEntry::Symbols) / "Furniture";
    for (const char* piece : {"bed", "table", "chair", "sofa", "wardrobe"}) {
        EXPECT_TRUE(std::filesystem::exists(furniture / (std::string(piece) + ".zsy"))) << piece;
    }
    EXPECT_TRUE(std::filesystem::exists(furniture / "NOTICE.txt"));
    app.ChooseFile(furniture / "bed.zsy").Menu("mInsertSymbol").Pick({100, 50}).Key("Shift+F10");
    ASSERT_THAT(app.Entities(), SizeIs(1));
    const TSymbolRec bed = *SymbolOf(app.Entities().front());
    EXPECT_EQ(bed.name.str(), "bed");
    // 1600 mm by 2000 mm, from its lower left corner.
    EXPECT_THAT(bed.maxPnt - bed.minPnt, IsWithinDistanceOf(1e-6, Point{1600 / 25.4 * 32, 2000 / 25.4 * 32, 0}));
    EXPECT_THAT(xform_pnt({}, app.Entities().front().matrix), IsWithinDistanceOf(1e-6, Point{100 * 32, 50 * 32, 0}));
}

// The template lies where the template dialog opens, the dialog closes once it is chosen, and its cells find the pieces
// in the symbol folder.
TEST(InsertSymbol, PlacesTheFurnitureFromTheTemplateInTheTemplatesFolder) {
    Driver app;
    const FilePath furniture = GetPathDir(PathEntry::Templates) / "Furniture.ztm";
    ASSERT_TRUE(std::filesystem::exists(furniture));
    app.TakeFileDialogs();
    app.ChooseFile(furniture).Press("Utility").Press("Template");
    EXPECT_THAT(app.TakeFileDialogs(), SizeIs(1));  // and not once more after it was opened
    EXPECT_EQ(app.MenuTitle(), "Template");
    app.Key("Shift+F10").Key(";");
    app.PickTemplateCell(3).Pick({140, 20}).Key("Shift+F10");
    ASSERT_THAT(app.Entities(), SizeIs(1));
    EXPECT_EQ(SymbolOf(app.Entities().front())->name.str(), "sofa");
}

// A cell's name is on the coordinate line while the cursor is over the cell, and not once the cursor is in the drawing.
TEST(InsertSymbol, TheNameOfATemplateCellGoesWhenTheCursorLeavesThePane) {
    Driver app;
    app.ChooseFile(GetPathDir(PathEntry::Templates) / "Furniture.ztm").Press("Utility").Press("Template");
    app.Key("Shift+F10").Key(";");
    app.PickTemplateCell(3);
    ASSERT_EQ(ShownCoordinates().Get().text, "sofa");
    app.Move({140, 20});
    EXPECT_EQ(ShownCoordinates().Get().text, "");
}

}  // namespace
}  // namespace zk::test
