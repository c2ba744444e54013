/*
 * Takes symbols and layers out to files and into other drawings, with the nested symbols, line
 * types, materials and hatches they need. Most tests build the same room, write it with
 * WriteSymbolFile and read it into a second drawing, which becomes the current one when it is
 * made, so the helpers then add to that one. The checks cover what arrives, what an existing
 * symbol keeps, and what is left after a refusal, a full store or damaged bytes. The journal tests
 * put stop points around a reload and compare textual descriptions of the drawing before and after
 * undo and redo.
 */
#include "kernel/model/symbols/symbol_files.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstring>
#include <random>

#include "base/files/file_system.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "kernel/journal/journal.h"
#include "kernel/journal/messages.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/copy.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/extents/entity_extents.h"
#include "kernel/model/hatches/patterns.h"
#include "kernel/model/hatching/definition.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/search/search.h"
#include "kernel/model/storage/layer_storage.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/symbols/layer_file_reading.h"
#include "kernel/model/symbols/layer_files.h"
#include "kernel/model/symbols/messages.h"
#include "kernel/model/symbols/symbol_layers.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/undo/symbol_records.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/store/messages.h"
#include "kernel/support/sample_drawing.h"
#include "kernel/support/sketch.h"
#include "kernel/support/store_checker.h"
#include "kernel/support/test_drawing.h"
#include "support/failing_files.h"
#include "support/fresh_profile.h"

namespace zk::test {
namespace {

using namespace testing;

// The reference is also placed on the current layer of the current drawing. AddSymbol copies it
// from there, so the original stays behind and counts as an entity of the drawing.
TEntityRec AddReference(std::string_view name) {
    TEntityRec reference = InitEntity(EntityKind::SymbolRef);
    reference.symbolRef.name = name;
    EXPECT_TRUE(ent_add(reference));
    return reference;
}

// Copies the entities and leaves the originals where they are. Their layers are found in the
// current drawing or copied to it, and sym_update then stores the record that the copying changed.
TSymbolRec AddSymbol(std::string_view name, const std::vector<TEntityRec>& contents) {
    TSymbolRec symbol = AddSymbolToDrawing(CurrentDrawing(), name).value();
    for (const TEntityRec& ent : contents) {
        EXPECT_TRUE(DbCopyEntity({symbol, FindOrCopyEntityLayer(CurrentDrawing(), ent).value().addr}, ent));
    }
    EXPECT_TRUE(sym_update(symbol));
    return symbol;
}

// A room that holds a table, which holds a leg with a line type, a hatch and a material.
TSymbolRec AddRoom() {
    Drawing& drawing = CurrentDrawing();
    TEntityRec leg = AddPolygon({{0, 0}, {9, 0}, {9, 9}});
    leg.lineType = LineTypes(drawing).Add({.name = "Fence", .segments = {{1, 0}}}).value();
    leg.material = AddMaterial(drawing, {.name = "Oak"});
    EXPECT_TRUE(CreateHatchPattern(drawing, "Grain") && StoreHatchDefinition(leg, {.pattern = "Grain"}, 0));
    AddSymbol("Leg", {leg});
    AddSymbol("Unused", {AddLine(2)});
    AddSymbol("Table", {AddReference("Leg")});
    return AddSymbol("Room", {AddReference("Table"), AddLine(1)});
}

// The symbol must hold at least one entity, since the first is dereferenced without a check.
TEntityRec FirstIn(const TSymbolRec& symbol) { return *SymbolEntities(symbol).begin(); }

// Goes down from the room to the table to the leg by way of the first entity of each, which is why
// AddRoom puts the reference before the line. The count of 3 stands for Room, Table and Leg, so
// the symbol "Unused" must not have come along.
void ExpectWholeRoom(const TSymbolRec& room) {
    Drawing& drawing = *room.drawing;
    const TEntityRec leg = FirstIn(SymbolOf(FirstIn(SymbolOf(FirstIn(room)).value())).value());
    EXPECT_EQ(LineTypeOfDrawing(drawing, leg.lineType).name, "Fence");
    EXPECT_EQ(FindMaterialByIndex(drawing, leg.material).value().name, "Oak");
    EXPECT_TRUE(HatchPatternExists(drawing, GetHatchDefinition(leg).value().pattern));
    EXPECT_EQ(Symbols(drawing).Count(), 3);
    EXPECT_TRUE(IsSound(drawing));
}

class SymbolFiles : public DrawingTest {
protected:
    FreshProfile profile;
    const FilePath file = profile / "room.zsy";
};

TEST_F(SymbolFiles, ACopyBringsAllThatTheSymbolUsesDirectlyOrThroughAFile) {
    const TSymbolRec room = AddRoom();
    ASSERT_EQ(WriteSymbolFile(room, file), WriteOutcome::Written);
    // The readable part of the header starts at byte 64 of the file, not at its beginning.
    EXPECT_THAT(profile.Read("room.zsy").substr(64, 32), StartsWith("Zandrik symbol file v11.00.\x1A"));

    for (const bool throughFile : {false, true}) {
        const TestDrawing other;
        // With other entries there first, the leg's line type and material may get new indices.
        // Indices copied as they are would then lead to these entries instead of "Fence" and
        // "Oak".
        LineTypes(other).Add({.name = "Takes the first slot"});
        AddMaterial(other, {.name = "Likewise"});
        ExpectWholeRoom(throughFile ? *ReadSymbolFile(other, file) : CopySymbolToDrawing(room, other).value());
    }
}

TEST_F(SymbolFiles, OnlyARedefinitionChangesASymbolThatIsThere) {
    ASSERT_EQ(WriteSymbolFile(AddRoom(), file), WriteOutcome::Written);
    const TestDrawing other;
    const lgl_addr room = AddSymbol("Room", {AddLine(1)}).addr;
    AddSymbol("Table", {});

    // Without a redefinition the symbol that is there is returned as it was, with its one line,
    // although the file has two entities. The unary plus hands EXPECT_EQ a plain value instead of
    // a reference to the field.
    EXPECT_EQ(+ReadSymbolFile(other, file, "ROOM")->entCount, 1);
    // The new content goes in under the old address, so references that hold this address stay
    // right.
    EXPECT_EQ(ReadSymbolFile(other, file, "Room", Redefine::Yes)->addr, room);
    EXPECT_EQ(+GetSymbolOrFail(other, room).entCount, 2);
    // The redefinition covers the symbol asked for and not those nested in it: the table that was
    // there stays empty until the setting below is on.
    EXPECT_EQ(+FindSymbolByName(other, "Table")->entCount, 0);

    Write_Ini_Bool("General", "Reload Nested Symbols", true);
    ExpectWholeRoom(*ReadSymbolFile(other, file, "Room", Redefine::Yes));
}

// An opened drawing is not read into itself, whether its own drawing file or a symbol file of its name is given;
// another drawing's file is read.
TEST_F(SymbolFiles, AnOpenedDrawingIsNotPlacedInItself) {
    ASSERT_EQ(WriteSymbolFile(AddRoom(), file), WriteOutcome::Written);
    const FilePath drawingFile = profile / "room.qaf";
    // The drawing file and the symbol file now share the name "room" and differ in their
    // extension, which is what the two refusals below rest on.
    std::filesystem::copy_file(file, drawingFile);
    drawing->SetPath(drawingFile);
    // A path alone does not make it an opened drawing; this marks the store as one that came from
    // a file.
    Store().openedFromFile = true;
    for (const FilePath& own : {drawingFile, file}) EXPECT_FALSE(ReadSymbolFile(drawing, own, "Copy")) << own;
    EXPECT_THAT(boxes.Texts(), ElementsAre(GetMsg(msg::SymbolIsThisDrawing), GetMsg(msg::SymbolIsThisDrawing)));
    EXPECT_FALSE(FindSymbolByName(drawing, "Copy"));

    // The same file is accepted once the drawing has another name, so the refusals came from the
    // name and not from the content.
    drawing->SetPath(profile / "plan.qaf");
    EXPECT_TRUE(ReadSymbolFile(drawing, file, "Copy"));
}

TEST_F(SymbolFiles, SymbolsThatWouldContainEachOtherAreRefused) {
    ASSERT_EQ(WriteSymbolFile(AddRoom(), file), WriteOutcome::Written);
    // As a leg, the room would hold a table that holds a leg, and so contain itself. The read
    // fails and the old leg keeps its polygon.
    EXPECT_EQ(ReadSymbolFile(drawing, file, "Leg", Redefine::Yes).error(), SymbolReadError::CopyFailed);
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::NotCompleted));
    EXPECT_EQ(FirstIn(FindSymbolByName(drawing, "Leg").value()).kind, EntityKind::Polygon);

    // The hen refers to an egg that does not exist yet. Adding the egg with a reference back to
    // the hen closes the circle.
    AddSymbol("Hen", {AddReference("Egg")});
    const TSymbolRec egg = AddSymbol("Egg", {AddReference("Hen")});
    Drawing other;
    EXPECT_FALSE(CopySymbolToDrawing(egg, other));
    EXPECT_FALSE(CopyMissingSymbolsOfMode(mode_init(drawing), other));
    // Neither half of the pair may be left behind by the failed copies.
    EXPECT_EQ(Symbols(other).Count(), 0);
}

// What the drawing shows of a symbol: its record, its attributes, and each of its entities with what it shows of
// the symbols nested in it, as text. The addresses are the symbols' own, which their references name.
std::string Text(Point point) { return fmt::format("({}, {}, {})", point.x, point.y, point.z); }

// Calls itself for every reference it meets, so a change deep inside shows in the lines of the
// outer symbol. It must not be used on symbols that contain each other, for it would not end.
std::vector<std::string> DefinitionOf(Drawing& drawing, std::string_view name) {
    const auto symbol = FindSymbolByName(drawing, name);
    if (!symbol) return {fmt::format("no {}", name)};
    std::vector<std::string> lines{
        fmt::format("{} at {}:{} of {}, {} to {}, mode {}", symbol->name.str(), symbol->addr.page, symbol->addr.offset,
                    symbol->entCount, Text(symbol->minPnt), Text(symbol->maxPnt), static_cast<int>(symbol->extState))};
    for (const TAttribRec& attribute : Attributes(*symbol))
        lines.push_back(attribute.name.str() + "=" + attribute.text.str());
    for (const TEntityRec& ent : SymbolEntities(*symbol)) {
        const Box box = ent_extent(ent).value_or(Box{});
        lines.push_back(fmt::format("{} on {}: {} to {}", static_cast<int>(ent.kind),
                                    GetFullLayerName(GetLayerChecked(drawing, ent.layer)), Text(box.min),
                                    Text(box.max)));
        if (ent.kind != EntityKind::SymbolRef) continue;
        // A reference keeps both a name and an address. They must lead to the same symbol, also
        // after an undo or a reload has replaced it.
        EXPECT_EQ(ent.symbolRef.symbol, FindSymbolAddr(drawing, ent.symbolRef.name));
        std::ranges::copy(DefinitionOf(drawing, ent.symbolRef.name), std::back_inserter(lines));
    }
    return lines;
}

// The boxes of the references that are placed in the drawing, which follow what their symbols hold.
std::vector<Box> PlacementsOf(Drawing& drawing) {
    TModeRec placements = mode_init(drawing);
    // Takes in all layers, so that a placement counts wherever it lies.
    mode_lyr(placements, Scan::AllLayers);
    mode_enttype(placements, EntityKind::SymbolRef);
    std::vector<Box> boxes;
    for (const TEntityRec& ent : Entities(placements)) boxes.push_back(ent_extent(ent).value());
    return boxes;
}

// A symbol read again from its file, with the symbols nested in it, is undone and redone whole: its references showed
// the new content after an undo, which a save kept, since the journal held nothing of a symbol's definition.
TEST_F(SymbolFiles, AReloadWithItsNestedSymbolsIsUndoneAndRedoneWholeAndSavedAsItStands) {
    ASSERT_EQ(WriteSymbolFile(AddRoom(), file), WriteOutcome::Written);
    Write_Ini_Bool("General", "Reload Nested Symbols", true);
    TestDrawing other;
    AddSymbol("Table", {AddLine(3)});
    // The lines differ from those in the file, so the reload changes the extents of the room and
    // with them the box of the reference placed below.
    TSymbolRec room = AddSymbol("Room", {AddReference("Table"), AddLine(5), AddLine(6)});
    ASSERT_TRUE(AddAtrToChain(room, TextAttrib("SEATS", "four")) && sym_update(room));
    AddReference("Room");
    // Closes the step with the setup, so that the first undo takes back the reload and nothing
    // before it.
    other->Journal().PlaceStopPoint();
    const auto old = DefinitionOf(other, "Room");
    const auto oldPlacements = PlacementsOf(other);
    // The journal may already keep definitions at this point; what the reload adds is measured
    // against this number.
    const int kept = KeptSymbolDefinitions();

    ASSERT_TRUE(ReadSymbolFile(other, file, "Room", Redefine::Yes));
    other->Journal().PlaceStopPoint();
    const auto made = DefinitionOf(other, "Room");
    const auto madePlacements = PlacementsOf(other);
    // If the reload had changed nothing, the comparisons after undo and redo would pass without
    // proving anything.
    ASSERT_NE(made, old);
    ASSERT_NE(madePlacements, oldPlacements);
    EXPECT_EQ(FindSymbolAddr(other, "Room"), room.addr) << "in the place of the old one";

    // The second round starts from what a redo made and not from the reload itself, so it finds
    // anything that the first round failed to restore.
    for (int round = 0; round < 2; ++round) {
        other->Journal().Undo();
        EXPECT_EQ(DefinitionOf(other, "Room"), old);
        EXPECT_EQ(PlacementsOf(other), oldPlacements);
        EXPECT_EQ(DefinitionOf(other, "Leg"), std::vector<std::string>{"no Leg"}) << "it came with the room";
        EXPECT_TRUE(IsSound(other));
        other->Journal().Redo();
        EXPECT_EQ(DefinitionOf(other, "Room"), made);
        EXPECT_EQ(PlacementsOf(other), madePlacements);
        EXPECT_TRUE(IsSound(other));
    }

    other->Journal().Undo();
    // A new change after an undo ends the chance of a redo, so the definition kept for it is
    // released and the count falls back to its earlier value.
    AddLine(7);
    other->Journal().PlaceStopPoint();
    EXPECT_EQ(KeptSymbolDefinitions(), kept) << "the step that can no longer be redone let go of what it held";
    other.Reopen();
    EXPECT_EQ(DefinitionOf(other, "Room"), old);
    EXPECT_EQ(PlacementsOf(other), oldPlacements);
}

// An undo that finds no room to put the old definition back leaves the new one whole and says so, and puts the old one
// back as soon as there is room: within the same undo where it takes away the symbols that the reload added, which
// it took away while the new definition, which names them, stayed; otherwise at the next undo.
TEST_F(SymbolFiles, AnUndoThatFindsNoRoomLeavesTheNewDefinitionWholeUntilThereIsRoom) {
    ASSERT_EQ(WriteSymbolFile(AddRoom(), file), WriteOutcome::Written);
    for (const bool addsTable : {false, true}) {
        SCOPED_TRACE(addsTable ? "the reload adds the table" : "the table is there");
        TestDrawing other;
        // With an empty table already there and nested symbols not reloaded, the undo has no added
        // table to take away and so gains no room from it.
        if (!addsTable) AddSymbol("Table", {});
        AddSymbol("Room", {AddLine(5), AddLine(6)});
        other->Journal().PlaceStopPoint();
        const auto old = DefinitionOf(other, "Room");
        ASSERT_TRUE(ReadSymbolFile(other, file, "Room", Redefine::Yes));
        other->Journal().PlaceStopPoint();
        const auto made = DefinitionOf(other, "Room");
        TDrawingStore& store = other->Store();
        // The addresses are kept so that the same blocks can be freed later to make room again.
        std::vector<lgl_addr> filler;
        while (store.HasRoomFor(1)) filler.push_back(store.AllocBlock().value());

        other->Journal().Undo();
        EXPECT_EQ(GetErrLineText(), GetMsg(msg::WalkFoundNoRoom));
        // Where the reload added the table, taking it away frees enough blocks for the old room in
        // this same undo. Otherwise nothing is freed and the new definition stays.
        EXPECT_EQ(DefinitionOf(other, "Room"), addsTable ? old : made);
        if (!addsTable) {
            // The redo brings the journal back to the step while the definition is already the new
            // one, so it must change nothing. With the filler freed, the next undo has the room it
            // lacked.
            other->Journal().Redo();
            EXPECT_EQ(DefinitionOf(other, "Room"), made);
            for (const lgl_addr block : filler) store.FreeBlock(block);
            other->Journal().Undo();
            EXPECT_EQ(DefinitionOf(other, "Room"), old);
        } else {
            for (const lgl_addr block : filler) store.FreeBlock(block);
        }
        EXPECT_TRUE(IsSound(other));
    }
}

// The error line tells why: "could not be completed" would hide that the drawing is full.
TEST_F(SymbolFiles, AReadIntoAFullDrawingSaysSoAndLeavesTheSymbolThatIsThere) {
    ASSERT_EQ(WriteSymbolFile(AddRoom(), file), WriteOutcome::Written);
    const TestDrawing other;
    const TSymbolRec room = AddSymbol("Room", {AddLine(1)});
    FillStore(0);
    EXPECT_EQ(ReadSymbolFile(other, file, "Room", Redefine::Yes).error(), SymbolReadError::CopyFailed);
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::DrawingFull));
    // Compares the whole record, so address, extents and chain ends must be untouched as well as
    // the name.
    EXPECT_EQ(FindSymbolByName(other, "Room"), room);
}

TEST_F(SymbolFiles, AFailedWriteLeavesTheOldFile) {
    const TSymbolRec room = AddRoom();
    profile.Write("room.zsy", "old");
    {
        // The failures end with this block, before the file is read back.
        const FailingFiles files(2, FailingFiles::Fails::FromThenOn);
        EXPECT_EQ(WriteSymbolFile(room, file), WriteOutcome::CannotCreate);
    }
    EXPECT_EQ(profile.Read("room.zsy"), "old");
}

TEST_F(SymbolFiles, HostileFilesGiveAnErrorOrASoundSymbol) {
    AddOneOfEverything(drawing);
    AddRoom();
    // The symbol holds a copy of everything in the drawing, so the damage below can fall on many
    // kinds of stored data.
    ASSERT_EQ(WriteSymbolFile(AddSymbol("All", Entities(drawing).ToVector()), file), WriteOutcome::Written);
    const std::string whole = profile.Read("room.zsy");
    ASSERT_TRUE(LoadSymbolFile(file));

    std::string old = whole;
    // The new text is as long as the one it replaces, so nothing after it moves and the version is
    // all that differs.
    old.replace(old.find("13.00"), 5, "06.00");
    EXPECT_THAT(LoadSymbolFile(profile.Write("old.zsy", old)).error().text, HasSubstr("before version 11"));
    // The last two lengths end exactly after the first page and 100 bytes into the second, so both
    // a missing page and a broken one are tried.
    for (const std::size_t length : {0, 70, 300, PageSize, PageSize + 100}) {
        EXPECT_FALSE(LoadSymbolFile(profile.Write("cut.zsy", whole.substr(0, length)))) << length;
    }

    // The fixed seed gives the same damage on every run, so a failing round can be repeated.
    std::mt19937 random(1);
    int refused = 0;
    for (int round = 0; round < 300; ++round) {
        std::string damaged = whole;
        for (int hit = 0; hit < 6; ++hit) {
            // The first hit is aimed at bytes 128 to 255 and the other five at anything after the
            // first page.
            const std::size_t at = hit == 0 ? 128 + random() % 128 : PageSize + random() % (whole.size() - PageSize);
            // The first hit is made in every fourth round only, so most rounds damage the content
            // alone and get further into the reading. About half of the new bytes are arbitrary;
            // the rest are 0, 64, 128 or 192.
            if (hit > 0 || round % 4 == 0) damaged[at] = static_cast<char>(random() % 2 ? random() : random() % 4 * 64);
        }
        const TestDrawing other;
        const bool read = static_cast<bool>(ReadSymbolFile(other, profile.Write("damaged.zsy", damaged)));
        refused += !read;
        // A damaged file may still be readable, but one that is refused must leave no symbol
        // behind.
        EXPECT_TRUE(read || Symbols(other).Count() == 0) << round;
        EXPECT_TRUE(IsSound(other)) << round;
    }
    // If every file had been accepted, the damage would have tested no refusal at all.
    EXPECT_GT(refused, 0);
}

TEST_F(SymbolFiles, AStyleFindsItsSymbolInTheBaseFolderAndReadsItOnce) {
    const FilePath base = GetPathOrDefault(PathEntry::SymbolBase);
    // The name has a dot in it, so the extension must be added after ".10" and not put in its
    // place.
    ASSERT_EQ(WriteSymbolFile(AddRoom(), SymbolFileName(base / "Door 2.10")), WriteOutcome::Written);
    EXPECT_EQ(FindSymbolFile("DOOR 2.10"), base / "Door 2.10.zsy");

    const TestDrawing other;
    EXPECT_FALSE(ReadStyleSymbol(other, "Gate"));
    // Says that the symbol can be had without reading it, as the count of 0 shows.
    EXPECT_TRUE(ReadStyleSymbol(other, "Door 2.10", ReadNow::No));
    EXPECT_EQ(Symbols(other).Count(), 0);
    const std::string name = ReadStyleSymbol(other, "Door 2.10").value();
    // With the file gone, the second request can be met only from what the drawing already holds.
    ASSERT_TRUE(RemoveFile(base / "Door 2.10.zsy"));
    EXPECT_EQ(ReadStyleSymbol(other, "Door 2.10"), name);
    ExpectWholeRoom(FindSymbolByName(other, name).value());
}

TEST_F(SymbolFiles, ALayerFileIsReadIntoAnotherDrawingUnlessItIsDamagedOrTheLayerLocked) {
    AddRoom();
    AddReference("Room");
    // Counts all that AddRoom left on the layer while building its symbols, besides the reference
    // to the room.
    const int written = CurrentLayerRec().entCount;
    ASSERT_EQ(WriteLayerFile(drawing, CurrentLayerRec().addr, profile / "plan"), WriteOutcome::Written);
    profile.Write("cut.zly", profile.Read("plan.zly").substr(0, 5000));

    const TestDrawing other;
    // This one line tells adding from replacing: the count is written + 1 after a plain read and
    // written after a replacing one.
    const lgl_addr layer = AddLine(1).layer;
    const auto read = [&](const char* name, bool replace) {
        return LoadLayerFile(other, profile / name, layer, {replace});
    };
    // Both failing reads ask for a replacement and come first. Had either emptied the layer before
    // it failed, the count after the plain read would be one short.
    EXPECT_EQ(read("none.zly", true), LayerReadOutcome::NotFound);
    EXPECT_EQ(read("cut.zly", true), LayerReadOutcome::Unreadable);
    EXPECT_EQ(read("plan.zly", false), LayerReadOutcome::Read);
    EXPECT_EQ(Entities(*other).Count(), written + 1);
    EXPECT_EQ(read("plan.zly", true), LayerReadOutcome::Read);
    EXPECT_EQ(Entities(*other).Count(), written);
    EXPECT_TRUE(FindSymbolByName(other, "Leg") && FindMaterialByName(other, "Oak") && IsSound(other));
    DbLockLayer(other, layer);
    EXPECT_EQ(read("plan.zly", true), LayerReadOutcome::Locked);
}

TEST_F(SymbolFiles, ALayerFileMarksXRefsToItsOwnDrawingAndRefusesAWorkspace) {
    drawing->SetPath(profile.Write("host.qaf", ""));
    TEntityRec xref = InitEntity(EntityKind::XRef);
    // Added before the room, so it is the first entity of the layer; the check of the written file
    // counts on finding it at the head of the chain.
    ASSERT_TRUE(ent_add(xref) && AddAtrToChain(xref, XRefFileAttribute(drawing->Path())) && ent_update(xref));
    AddRoom();
    TLayerRec layer = CurrentLayerRec();
    // The extension given is replaced: the file is found below as plan.zly.
    ASSERT_EQ(WriteLayerFile(drawing, layer.addr, profile / "plan.txt"), WriteOutcome::Written);

    Drawing written(*TDrawingStore::OpenDrawingStore(LoadStoreFile(profile / "plan.zly")));
    LayerFileHeader header;
    // The header is copied out of the raw page, so it can be used as a structure whatever the
    // alignment of its bytes there.
    std::memcpy(static_cast<void*>(&header), &written.Store().HeaderPage()[FileHeaderOffset], sizeof header);
    // A layer file keeps its symbol chain in its own header. The store's head is set by hand here
    // so that Symbols can walk it.
    written.Store().heads.symbolTable.symbols = header.symbols;
    EXPECT_EQ(EntityChain(written, header.entities.first).Count(), +layer.entCount);
    // The layer holds references to Leg and Table, left there by AddRoom, but none to Room. So
    // those two symbols are written, and Room and Unused are not.
    EXPECT_EQ(Symbols(written).Count(), 2);
    EXPECT_TRUE(AtrFindInChain(written, header.attributes.first, LayerFileTablesAttrib));
    EXPECT_TRUE(AtrFindInChain(DbGetEntityOrFail(written, header.entities.first), XRefToHostAttrib));
    // The mark belongs to the file alone; writing must not leave it on the entity in the drawing.
    EXPECT_FALSE(AtrFindInChain(GetEntityOrFail(xref.addr), XRefToHostAttrib));

    AddAtrToChain(layer, IntegerAttrib("WORKSPACE1", 0));
    // The file is written by the layer's address, so the new attribute has to be stored with the
    // layer first. Its value is 0, so it is the attribute's presence that makes the layer a
    // workspace.
    lyr_put(layer);
    EXPECT_EQ(WriteLayerFile(drawing, layer.addr, profile / "plan"), WriteOutcome::Workspace);
}

}  // namespace
}  // namespace zk::test
