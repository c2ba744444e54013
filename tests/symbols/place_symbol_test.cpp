/*
 * Places symbols and pastes clipboard contents into a drawing, partly through the prompts and
 * partly by calling InsertSymbol directly. Both ways move a base point onto a target point, with
 * scale and turn taken about the base, and leave either one reference or separate copies of the
 * entities. Paste tests keep the clip in a second drawing and make the test's own drawing current
 * before pasting. Tests of undo place a stop point before and after the insertion, so that it
 * forms a step of its own.
 */
#include "symbols/insert/place_symbol.h"
#include "engine/machine/state_id.h"

#include "base/text/lines.h"
#include "base/text/messages.h"
#include "display/regenerate.h"
#include "display/register.h"
#include "display/screen.h"
#include "engine/cursor/rubber_band.h"
#include "engine/hooks.h"
#include "engine/prompts/ask_point.h"
#include "engine/support/command_test.h"
#include "geometry/space/vectors.h"
#include "kernel/journal/journal.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/model/symbols/symbol_layers.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/support/figures.h"
#include "kernel/support/test_drawing.h"
#include "support/fresh_profile.h"
#include "support/geometry_matchers.h"
#include "symbols/insert/insert_symbol.h"
#include "symbols/messages.h"
#include "symbols/register.h"

namespace zk::test {
namespace {

using namespace testing;
using enum Key;

auto IsNear(Point expected) { return IsWithinDistanceOf(1e-9, expected); }

// A symbol in some drawing, with its base point at (10, 0): lines from its base to (20, 0) and (10, 5).
TSymbolRec MakeSymbol(Drawing& drawing, std::string_view name, int extraLines = 0) {
    // The symbol may belong to a drawing that is not the current one, so every call names the
    // drawing and the layer is taken from that drawing's variables.
    TSymbolRec symbol = AddSymbolToDrawing(drawing, name).value();
    const auto put = [&](Point from, Point to) {
        TEntityRec line = DbInitEntity(drawing, EntityKind::Line);
        line.line = {from, to};
        line.layer = drawing.Vars().layers.current;
        EXPECT_TRUE(DbAddEntity({symbol, FindOrCopyEntityLayer(drawing, line)->addr}, line, drawing.Vars().style));
    };
    put({10, 0}, {20, 0});
    put({10, 0}, {10, 5});
    for (int n = 0; n < extraLines; ++n) put({10, 0}, {11, 1.0 * n});
    symbol.minPnt = {10, 0, 0};
    symbol.maxPnt = {20, 5, 0};
    // Extents and count are set by hand and stored with sym_update. The count matters: the drag
    // limit is compared with it, so nine extra lines make a symbol of eleven.
    symbol.entCount = 2 + extraLines;
    EXPECT_TRUE(sym_update(symbol));
    return symbol;
}

// Its entries are named, and each holds the same symbol.
class FakeClipboard final : public PasteSource {
public:
    explicit FakeClipboard(std::optional<TSymbolRec> symbol, std::vector<std::string> entries = {})
        : symbol_(symbol), entries_(std::move(entries)) {}
    // Gives the symbol from the constructor until an entry is loaded, and stored_ from then on. An
    // empty clipboard with earlier contents is therefore built from nullopt and a stored_ set by
    // the test.
    std::optional<TSymbolRec> Symbol() override { return loaded_.empty() ? symbol_ : stored_; }
    // The same point as the base of the symbols made above, so a pasted line that starts there
    // lands exactly on the picked point.
    Point CopiedAt() const override { return {10, 0, 0}; }
    std::vector<std::string> Entries() const override { return entries_; }
    // Accepts any name and remembers it. Turning down an unknown entry is therefore up to the
    // caller, which has the list from Entries.
    bool Load(std::string_view entry) override {
        loaded_ = entry;
        return true;
    }
    void DeleteAll() override { entries_.clear(); }
    void ClearDesktop() override { cleared_ = true; }

    std::optional<TSymbolRec> stored_;
    std::string loaded_;
    bool cleared_ = false;

private:
    std::optional<TSymbolRec> symbol_;
    std::vector<std::string> entries_;
};

class PlaceSymbol : public CommandTest {
protected:
    // A drag limit of 0 means no limit, so the symbol itself is dragged unless a test says
    // otherwise. Every test starts with a symbol "Desk" in the drawing, which also makes that name
    // a taken one.
    PlaceSymbol() {
        RegisterSymbols();
        Vars().input.ortho = false;
        Vars().edit.dragLimit = 0;
        symbol = MakeSymbol(drawing, "Desk");
    }

    // Both lambdas hold their own copy of the arguments, so the prompt can be asked again after
    // this method has returned.
    void Begin(PlaceSymbolArgs args) {
        Run([args] { return AskPoint(Menu().On(F1, [args] { return Ask(StateId::PlaceSymbol, args); }), {}, {}); });
        Press(F1);
    }
    void Begin() { Begin({.symbol = symbol, .basePoint = {10, 0, 0}}); }

    std::vector<TEntityRec> References() const {
        std::vector<TEntityRec> found;
        for (const TEntityRec& ent : AllEntities()) {
            if (ent.kind == EntityKind::SymbolRef) found.push_back(ent);
        }
        return found;
    }

    // Replaces the engine's question about held keys with a fixed answer, which stays until the
    // next call.
    void HoldKeys(Modifiers held) {
        EngineHooks().heldModifiers = [held] { return held; };
    }

    TSymbolRec symbol;
};

TEST_F(PlaceSymbol, PlacesReferencesScaledAndTurnedWithTheBaseOnThePoint) {
    Vars().symbols.scale = {2, 3, 1};
    Vars().symbols.angle = HalfPi;
    Begin();
    Pick({100, 100});
    // Placing goes on after a pick, so a second pick gives a second reference; ShiftF10 ends it.
    Pick({300, 100});
    Press(ShiftF10);

    const auto placed = References();
    ASSERT_THAT(placed, SizeIs(2));
    EXPECT_EQ(placed[0].symbolRef.name.str(), "Desk");
    // (20, 0) lies 10 along x from the base: twice that, turned a right angle.
    EXPECT_THAT(xform_pnt({20, 0, 0}, placed[0].matrix), IsNear({100, 120, 0}));
    // (10, 5) lies 5 along y from the base: three times that is 15, and the right angle turns it
    // to the left, to x = 85.
    EXPECT_THAT(xform_pnt({10, 5, 0}, placed[0].matrix), IsNear({85, 100, 0}));
    EXPECT_THAT(xform_pnt({10, 0, 0}, placed[1].matrix), IsNear({300, 100, 0}));
    EXPECT_EQ(Vars().symbols.current, "Desk");
}

TEST_F(PlaceSymbol, RefusesAScaleOfZeroAndKeepsTheOldOne) {
    Vars().symbols.scale = {2, 2, 2};
    Begin();
    Press(F1);
    // The zero is refused after it is typed, and the old scale stays whole in all three
    // directions.
    Type("0\r");
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::ScaleTooSmall));
    EXPECT_EQ(Vars().symbols.scale, (Point{2, 2, 2}));
    // F4 takes one number for all three directions and sets the spacing factor to it as well.
    Press(F4);
    Type("3\r");
    EXPECT_EQ(Vars().symbols.scale, (Point{3, 3, 3}));
    EXPECT_EQ(Vars().symbols.spacingFactor, 3);
}

TEST_F(PlaceSymbol, TurnsTowardsASecondPointWhenAutoRotateIsOn) {
    Begin();
    Press(F5);
    EXPECT_TRUE(Vars().symbols.autoRotate);
    Pick({100, 100});
    // With auto-rotate on, the second pick gives the direction and not another place: two picks
    // make one reference, turned to point straight up.
    Pick({100, 200});
    Press(ShiftF10);
    const auto placed = References();
    ASSERT_THAT(placed, SizeIs(1));
    EXPECT_THAT(xform_pnt({20, 0, 0}, placed[0].matrix), IsNear({100, 110, 0}));
}

TEST_F(PlaceSymbol, ExplodesIntoCopiesMirroredOnlyWithMirrorOn) {
    Vars().symbols.explode = true;
    for (const bool mirror : {false, true}) {
        Vars().symbols.mirrorWithKeys = mirror;
        // No key is held while the state starts; ctrl goes down only afterwards, so the state must
        // ask about the keys again when it places.
        HoldKeys({});
        Begin();
        HoldKeys({.ctrl = true});  // once the placing has begun
        Pick({100, 100});
        Press(ShiftF10);
    }
    const auto lines = AllEntities();
    ASSERT_THAT(lines, SizeIs(4));
    EXPECT_THAT(lines[0].line.to, IsNear({110, 100, 0}));
    // Each pass adds two lines, so index 2 is the first line of the second pass. Mirrored, its end
    // lies 10 to the left of the picked point, at 90, and not at 110.
    EXPECT_THAT(lines[2].line.to, IsNear({90, 100, 0}));
    EXPECT_THAT(References(), IsEmpty());
}

TEST_F(PlaceSymbol, PlacesAReferenceOnlySymbolWholeEvenWhenExploding) {
    // This mode overrides the explode setting: the pick reports it and still places one reference,
    // marked with a tag of its own.
    symbol.extState = SymbolMode::ReferenceOnly;
    sym_update(symbol);
    Vars().symbols.explode = true;
    Begin();
    Pick({100, 100});
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::ReferenceOnlySymbol));
    Press(ShiftF10);
    ASSERT_THAT(References(), SizeIs(1));
    EXPECT_EQ(References()[0].tag, UnreportedTag);
}

TEST_F(PlaceSymbol, DragsABoxForMoreEntitiesThanTheDragLimit) {
    const TSymbolRec eleven = MakeSymbol(drawing, "Eleven", 9);
    const TSymbolRec ten = MakeSymbol(drawing, "Ten", 8);
    struct Case {
        int limit;
        const TSymbolRec& symbol;
        DragMode mode;
    };
    // The limit itself still counts as small enough: ten entities under a limit of 10 drag as the
    // symbol, eleven as a box. Below zero it is a box for ten too, and at zero even eleven drag as
    // the symbol.
    for (const Case& c : {Case{10, eleven, DragMode::PlacePolygon}, Case{10, ten, DragMode::PlaceSymbol},
                          Case{-1, ten, DragMode::PlacePolygon}, Case{0, eleven, DragMode::PlaceSymbol}}) {
        Vars().edit.dragLimit = c.limit;
        Begin({.symbol = c.symbol});
        EXPECT_EQ(Rubber().Mode(), c.mode) << c.limit << " " << c.symbol.entCount;
        Press(ShiftF10);
    }
}

TEST_F(PlaceSymbol, PastesOnlyOntoUnlockedLayersAndCountsWhatWasLeftOut) {
    TestDrawing clipboardStore;
    const TSymbolRec clip = MakeSymbol(*clipboardStore, "Clip");
    // Makes the test's own drawing current for the paste while the clip's drawing still exists.
    ScopedDrawing current(*drawing);
    // With layers by name off, the copies go to the current layer, so locking that one keeps both
    // lines out.
    DbLockLayer(drawing, Vars().layers.current);
    Vars().clipboard.layersByName = false;
    Begin({.symbol = clip, .paste = std::make_shared<FakeClipboard>(clip)});
    Pick({100, 100});
    // The total is named only when something was left out: "0 of 2" here, but plain "2" once the
    // layer is unlocked.
    EXPECT_EQ(GetErrLineText(),
              GetMsg(msg::Pasted) + "0" + GetMsg(msg::ProgressOf) + "2" + GetMsg(msg::PastedEntities));
    DbUnlockLayer(drawing, Vars().layers.current);
    Pick({100, 100});
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::Pasted) + "2" + GetMsg(msg::PastedEntities));
    // F7 pastes without a pick, at the point the content was copied from, so the line starts at
    // (10, 0) again.
    Press(F7);
    Press(ShiftF10);
    // The locked pick added nothing; the unlocked one and F7 added two lines each.
    const auto lines = AllEntities();
    ASSERT_THAT(lines, SizeIs(4));
    EXPECT_THAT(lines[2].line.from, IsNear({10, 0, 0}));
}

TEST_F(PlaceSymbol, PastesOntoLayersByNameSwitchingThemOnAndUndoesAndRedoesThatWhole) {
    TestDrawing clipboardStore;
    TSymbolRec clip = AddSymbolToDrawing(*clipboardStore, "Clip").value();
    {
        const ScopedDrawing inStore(*clipboardStore);
        std::vector<lgl_addr> sources;
        for (const std::string_view name : {"Walls", "Doors"}) {
            TLayerRec layer = *CreateLayer(*clipboardStore);
            layer.name = name;
            DbPutLayer(layer);
            sources.push_back(layer.addr);
        }
        // The two layers by turns, so that each copy finds its layer again after the other's.
        for (int n = 0; n < 6; ++n) {
            TEntityRec line = DbInitEntity(*clipboardStore, EntityKind::Line);
            line.line = {{10, 1.0 * n}, {20, 1.0 * n}};
            line.layer = sources[n % 2];
            ASSERT_TRUE(DbAddEntity({clip, FindOrCopyEntityLayer(*clipboardStore, line)->addr}, line,
                                    clipboardStore->Vars().style));
        }
        // The count is stored by hand, since the lines were added straight into the symbol through
        // its record.
        clip.entCount = 6;
        ASSERT_TRUE(sym_update(clip));
    }
    ScopedDrawing current(*drawing);
    // The target has a "Doors" layer, switched off, but no "Walls": the paste must switch on the
    // first and create the second.
    TLayerRec doors = *CreateLayer(drawing);
    doors.name = "Doors";
    doors.on = false;
    DbPutLayer(doors);
    // Separates the making of the layer from the paste, so that undo returns to a drawing with
    // "Doors" present and off.
    drawing->Journal().PlaceStopPoint();

    const Inserted inserted = InsertSymbol(clip, {.paste = true,
                                                  .layers = ExplodedLayer::ByName,
                                                  .basePoint = {10, 0, 0},
                                                  .insertionPoint = {100, 100, 0},
                                                  .showLayers = true});
    EXPECT_EQ(inserted.copies, 6);
    const auto placed = [&] {
        std::vector<std::pair<double, std::string>> found;
        for (const TEntityRec& ent : AllEntities()) {
            found.emplace_back(ent.line.from.y, GetFullLayerName(*DbGetLayer(drawing, ent.layer)));
        }
        // Sorting by height makes the comparison independent of the order in which the layers give
        // their entities.
        std::ranges::sort(found);
        return found;
    };
    // Moving the base (10, 0) to (100, 100) puts line n at height 100 + n, with even lines on
    // "Walls" and odd ones on "Doors".
    const std::vector<std::pair<double, std::string>> pasted = {{100, "Walls"}, {101, "Doors"}, {102, "Walls"},
                                                                {103, "Doors"}, {104, "Walls"}, {105, "Doors"}};
    // The record is read again by its address each time, because records fetched earlier do not
    // follow the paste, undo or redo.
    const auto layerState = [&](lgl_addr address) {
        const TLayerRec layer = *DbGetLayer(drawing, address);
        return std::pair{layer.on, layer.entCount};
    };
    const lgl_addr walls = FindLayerByName(drawing, "Walls")->addr;
    EXPECT_EQ(placed(), pasted);
    EXPECT_EQ(layerState(doors.addr), std::pair(true, 3));
    EXPECT_EQ(layerState(walls), std::pair(true, 3));

    drawing->Journal().PlaceStopPoint();
    drawing->Journal().Undo();
    EXPECT_THAT(placed(), IsEmpty());
    // Undo takes back the switching on and the entity count together with the copies.
    EXPECT_EQ(layerState(doors.addr), std::pair(false, 0));
    drawing->Journal().Redo();
    EXPECT_EQ(placed(), pasted);
    EXPECT_EQ(layerState(doors.addr), std::pair(true, 3));
    // The address found before the undo is used again, so redo has to bring the created layer back
    // in the same place.
    EXPECT_EQ(layerState(walls), std::pair(true, 3));
}

// The paste switches the copies' layer on as the first arrives: the screen shows the layer as a regenerate would, with
// nothing left where the clip held a copy, whether the copy was put in place before it was added or after.
TEST_F(PlaceSymbol, PastesOntoASwitchedOffLayerLeavingThePictureOfARegenerate) {
    RegisterDisplay();
    // Every colour set here differs from the others and from the background, so a line drawn in a
    // wrong colour changes the pixels. The last green is 16 * 15 = 240, which still fits a byte.
    for (std::uint8_t i = 1; i < 16; ++i) ThePalette().SetPaletteColor(i, {200, std::uint8_t(16 * i), 0});
    SetScreenBackground({0, 0, 40});
    Vars().view.originX = Vars().view.originY = 0;
    Vars().view.zoom = 1;
    ScreenOf(drawing).Resize(200, 200);

    TestDrawing clipboardStore;
    TSymbolRec clip = AddSymbolToDrawing(*clipboardStore, "Clip").value();
    {
        const ScopedDrawing inStore(*clipboardStore);
        TLayerRec doors = *CreateLayer(*clipboardStore);
        doors.name = "Doors";
        DbPutLayer(doors);
        const auto put = [&](Segment at, GroupWords group) {
            TEntityRec line = DbInitEntity(*clipboardStore, EntityKind::Line);
            line.line = {at.from, at.to};
            line.layer = doors.addr;
            ASSERT_TRUE(DbAddEntity({clip, FindOrCopyEntityLayer(*clipboardStore, line)->addr}, line,
                                    clipboardStore->Vars().style));
            line.group = group;  // an entity is added in no group
            ASSERT_TRUE(StoreEntityNoUndo(line));
            ++clip.entCount;
        };
        put({{10, 20}, {60, 20}}, {});
        // A line of a linked wall is copied first and moved afterwards, unlike the plain line
        // above, so the two lines cover both orders.
        put({{10, 10}, {60, 10}}, {.kind = GroupWords::LinkedWall, .number = 1, .side = 1});
        ASSERT_TRUE(sym_update(clip));
    }
    ScopedDrawing current(*drawing);
    TLayerRec doors = *CreateLayer(drawing);
    doors.name = "Doors";
    doors.on = false;
    DbPutLayer(doors);
    // This line waits on the switched-off layer. Once the paste switches the layer on, it has to
    // appear without a regenerate.
    TEntityRec hidden = DbInitEntity(drawing, EntityKind::Line);
    hidden.line = {{150, 30}, {150, 180}};
    ASSERT_TRUE(AddEntityToLayer(hidden, Vars().style, doors.addr));
    // Draws the picture before the paste, so that the paste has to bring an existing picture up to
    // date.
    RedrawAll(drawing);
    drawing->Journal().PlaceStopPoint();

    // The move is 30 right and 90 up: the copies lie at heights 100 and 110, well away from the
    // clip's own 10 and 20, where a leftover would show.
    const Inserted inserted = InsertSymbol(clip, {.paste = true,
                                                  .layers = ExplodedLayer::ByName,
                                                  .basePoint = {10, 10, 0},
                                                  .insertionPoint = {40, 100, 0},
                                                  .showLayers = true});
    EXPECT_EQ(inserted.copies, 2);
    drawing->Journal().PlaceStopPoint();
    // Finishes pending repairs, then copies the pixels out, so that the first picture is still
    // there to compare after the regenerate has redrawn the screen.
    const auto shown = [&] {
        RepairPicture(drawing);
        const auto pixels = ScreenOf(drawing).Picture().Picture().Pixels();
        return std::vector(pixels.begin(), pixels.end());
    };
    const std::vector pasted = shown();
    RegenerateAndRedraw(drawing);
    EXPECT_EQ(pasted, shown());
}

// A line, an arc and a circle are put in place before they are copied; a line of a linked wall is copied and then
// put in place. Both come out turned and moved alike, and go and come back whole.
TEST_F(PlaceSymbol, PastesTurnedAndMovedWhateverWayACopyIsWritten) {
    TestDrawing clipboardStore;
    TSymbolRec clip = AddSymbolToDrawing(*clipboardStore, "Clip").value();
    {
        const ScopedDrawing inStore(*clipboardStore);
        // Adds one entity to the clip and counts it. The entity goes in by value, so the caller's
        // record keeps neither the layer nor the group.
        const auto put = [&](TEntityRec ent, GroupWords group = {}) {
            ent.layer = clipboardStore->Vars().layers.current;
            ASSERT_TRUE(DbAddEntity({clip, FindOrCopyEntityLayer(*clipboardStore, ent)->addr}, ent,
                                    clipboardStore->Vars().style));
            ent.group = group;  // an entity is added in no group
            ASSERT_TRUE(StoreEntityNoUndo(ent));
            ++clip.entCount;
        };
        TEntityRec line = DbInitEntity(*clipboardStore, EntityKind::Line);
        line.line = {{10, 0}, {20, 0}};
        put(line);
        TEntityRec arc = DbInitEntity(*clipboardStore, EntityKind::Arc);
        arc.arc = {.centre = {10, 0}, .radius = 5, .startAngle = 0, .endAngle = HalfPi};
        put(arc);
        TEntityRec circle = DbInitEntity(*clipboardStore, EntityKind::Circle);
        circle.arc = {.centre = {20, 5}, .radius = 2};
        put(circle);
        TEntityRec linked = DbInitEntity(*clipboardStore, EntityKind::Line);
        linked.line = {{10, 0}, {10, 5}};
        put(linked, {.kind = GroupWords::LinkedWall, .number = 1, .side = 1});
        ASSERT_TRUE(sym_update(clip));
    }
    ScopedDrawing current(*drawing);
    drawing->Journal().PlaceStopPoint();
    const Inserted inserted = InsertSymbol(clip, {.paste = true,
                                                  .layers = ExplodedLayer::Current,
                                                  .basePoint = {10, 0, 0},
                                                  .insertionPoint = {100, 100, 0},
                                                  .angle = HalfPi,
                                                  .zAtZero = true});
    EXPECT_EQ(inserted.copies, 4);
    const auto pasted = [&] {
        // This lambda returns a value, where a fatal assertion cannot be used, so the count is
        // checked with EXPECT and the caller guards against a wrong one.
        const std::vector<TEntityRec> found = AllEntities();
        EXPECT_THAT(found, SizeIs(4));
        return found;
    };
    const auto expectPlaced = [&] {
        const std::vector<TEntityRec> found = pasted();
        // A failed EXPECT does not stop the test, and with fewer than four entities the indexing
        // below would run past the end.
        if (found.size() != 4) return;
        EXPECT_THAT(found[0].line.from, IsNear({100, 100, 0}));
        EXPECT_THAT(found[0].line.to, IsNear({100, 110, 0}));
        EXPECT_THAT(found[1].arc.centre, IsNear({100, 100, 0}));
        EXPECT_NEAR(found[1].arc.startAngle, HalfPi, 1e-9);
        // The turn is added to both angles of the arc: 0 to a quarter becomes a quarter to a half.
        EXPECT_NEAR(found[1].arc.endAngle, Pi, 1e-9);
        // The circle's centre is (10, 5) from the base; a right angle turns that into (-5, 10),
        // which gives (95, 110).
        EXPECT_THAT(found[2].arc.centre, IsNear({95, 110, 0}));
        EXPECT_DOUBLE_EQ(found[2].arc.radius, 2);
        EXPECT_THAT(found[3].line.from, IsNear({100, 100, 0}));
        EXPECT_THAT(found[3].line.to, IsNear({95, 100, 0}));
        // The copy written in the other order must keep its link to a wall as well as its place.
        EXPECT_EQ(found[3].group.kind, GroupWords::LinkedWall);
    };
    expectPlaced();
    drawing->Journal().PlaceStopPoint();
    drawing->Journal().Undo();
    EXPECT_THAT(AllEntities(), IsEmpty());
    drawing->Journal().Redo();
    // Redo must give back the turned and moved entities, not copies as they stood in the clip.
    expectPlaced();
}

TEST_F(PlaceSymbol, PastesWithTheSymbolsThatItsEntitiesShowButNotTheClipboardItself) {
    TestDrawing clipboardStore;
    const TSymbolRec chair = MakeSymbol(*clipboardStore, "Chair");
    TSymbolRec clip = MakeSymbol(*clipboardStore, "Clip");
    {
        const ScopedDrawing inStore(*clipboardStore);
        // The clip now holds two lines and a reference to a symbol that the target drawing does
        // not have yet.
        TEntityRec reference = ReferenceTo(chair);
        reference.layer = clipboardStore->Vars().layers.current;
        ASSERT_TRUE(DbAddEntity({clip, FindOrCopyEntityLayer(*clipboardStore, reference)->addr}, reference,
                                clipboardStore->Vars().style));
        ++clip.entCount;
        ASSERT_TRUE(sym_update(clip));
    }
    ScopedDrawing current(*drawing);
    Begin({.symbol = clip, .paste = std::make_shared<FakeClipboard>(clip)});
    Pick({100, 100});
    Press(ShiftF10);
    EXPECT_THAT(AllEntities(), SizeIs(3));
    std::vector<std::string> names;
    for (const TSymbolRec& symbol : Symbols(drawing)) names.push_back(symbol.name.str());
    // The reference needs "Chair" in the target, so that symbol comes along. "Clip" only carried
    // the entities and must not appear among the drawing's symbols.
    EXPECT_THAT(names, AllOf(Contains("Chair"), Not(Contains("Clip"))));
}

TEST_F(PlaceSymbol, ChoosesAnEarlierClipboardContentPageByPageWhenTheClipboardIsEmpty) {
    TestDrawing store;
    const TSymbolRec clip = MakeSymbol(*store, "Clip");
    ScopedDrawing current(*drawing);
    std::vector<std::string> names;
    // The seventeen names a to q do not fit on one page of keys.
    for (char c = 'a'; c <= 'q'; ++c) names.emplace_back(1, c);
    const auto clipboard = std::make_shared<FakeClipboard>(std::nullopt, names);
    // The clipboard itself is empty; this is what it gives once an entry has been loaded.
    clipboard->stored_ = clip;
    Begin({.paste = clipboard});
    // An unknown name is answered with a message, and the choice stays open for the keys that
    // follow.
    Type("zz\r");
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::NoSuchClipboardEntry));
    Press(ShiftF7);
    // After ShiftF7 has turned the page, F2 stands for the last name, q.
    Press(F2);
    EXPECT_EQ(clipboard->loaded_, "q");
    Pick({100, 100});
    EXPECT_THAT(AllEntities(), SizeIs(2));
}

// The profile is the first base, so it is set up before the fixture's constructor runs and taken
// down after the fixture is gone.
class PasteAsSymbol : protected FreshProfile, public PlaceSymbol {};

TEST_F(PasteAsSymbol, MakesASymbolOfTheClipboardUnderANewNameAndPlacesIt) {
    TestDrawing store;
    const FilePath clipName = Path() / "clip1";
    // The clip is named by a full path without extension, and the file written next has that same
    // path with one added.
    TSymbolRec clip = MakeSymbol(*store, clipName.string());
    ASSERT_EQ(WriteSymbolFile(clip, clipName.string() + ".clipbook", SymbolFileKind::Clipboard), WriteOutcome::Written);
    ScopedDrawing current(*drawing);
    const auto clipboard = std::make_shared<FakeClipboard>(clip);
    Begin({.paste = clipboard, .asNamedSymbol = true});
    // The fixture's own symbol already has this name, so the prompt refuses it and keeps the text;
    // four backspaces clear it before "Chair" is typed.
    Type("Desk\r");
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::SymbolNameTaken));
    Type("\b\b\b\bChair\r");
    Pick({100, 100});
    Press(ShiftF10);
    ASSERT_THAT(References(), SizeIs(1));
    EXPECT_EQ(References()[0].symbolRef.name.str(), "Chair");
    EXPECT_EQ(FindSymbolByName(drawing, "Chair")->entCount, 2);
    // Pasting as a symbol also has the clipboard clear its desktop, which the fake only records.
    EXPECT_TRUE(clipboard->cleared_);
}

}  // namespace
}  // namespace zk::test
