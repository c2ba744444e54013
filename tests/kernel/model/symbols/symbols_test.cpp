/*
 * Takes symbol definitions through their life in a drawing: adding, finding by name, walking their
 * entities, copying to another drawing, undoing a redefinition and deleting. Add makes a
 * definition and Put stores an entity inside it; ReferenceTo builds a reference that is not yet
 * stored, and Place stores an entity in the drawing itself. Records are held by value, so a
 * changed one has to be written back with sym_update or ent_update, and one read earlier does not
 * follow later changes.
 */
#include "kernel/model/symbols/symbols.h"

#include "base/settings/messages.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/extents/entity_extents.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/visibility.h"
#include "kernel/model/polylines/arrow.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/symbols/instance_values.h"
#include "kernel/model/symbols/symbol_copy.h"
#include "kernel/model/symbols/symbol_layers.h"
#include "kernel/model/symbols/symbol_use.h"
#include "kernel/model/undo/symbol_records.h"
#include "kernel/store/store.h"
#include "kernel/support/store_checker.h"
#include "kernel/support/test_drawing.h"

namespace zk {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

class SymbolsTest : public test::DrawingTest {
protected:
    TSymbolRec Add(std::string_view name) { return AddSymbolToDrawing(drawing, name).value(); }

    // The symbol comes in by reference, since adding the entity changes its record and sym_update
    // then stores it. The entity starts on the current layer, but the copy returned has the layer
    // that FindOrCopyEntityLayer found or made for it, which is a different one.
    TEntityRec Put(TSymbolRec& symbol, TEntityRec ent) {
        ent.layer = Vars().layers.current;
        EXPECT_TRUE(DbAddEntity({symbol, FindOrCopyEntityLayer(drawing, ent)->addr}, ent, Vars().style));
        sym_update(symbol);
        return ent;
    }

    // Takes both name and address from the symbol. Given a record that was never added, the
    // reference has a name and no valid address, which the test of nested references relies on.
    static TEntityRec ReferenceTo(const TSymbolRec& symbol) {
        TEntityRec reference = InitEntity(EntityKind::SymbolRef);
        reference.symbolRef.name = symbol.name;
        reference.symbolRef.symbol = symbol.addr;
        return reference;
    }

    // Returns the record as ent_add left it; callers need that one, not their own, for a later
    // ent_update.
    static TEntityRec Place(TEntityRec ent) {
        EXPECT_TRUE(ent_add(ent));
        return ent;
    }

    lgl_addr Block(std::string_view text) {
        lgl_addr block;
        EXPECT_TRUE(WriteTextBlock(drawing, block, text));
        return block;
    }

    static std::vector<std::string> Names(bool usedOnly = false) {
        std::vector<std::string> names;
        for (const TSymbolRec& symbol : Symbols()) {
            if (symbol.used || !usedOnly) names.push_back(symbol.name.str());
        }
        return names;
    }
};

// "Sink" and "SINK" may stand side by side, yet a search ignores case and gives the first in the
// chain. So "sink" finds the second only after the first is deleted.
TEST_F(SymbolsTest, AreFoundByNameAcrossRenamesDeletionsAndSaves) {
    const std::string extension = GetMsg(msg::OlderSymbolExtension);
    TSymbolRec door = Add("");
    const TSymbolRec sink = Add("Sink");
    const TSymbolRec twin = Add("SINK");
    // The older extension is not part of the name: the symbol is listed as "Door", and a search
    // for "sink" with the extension finds "Sink". Another ending, as in "Door.txt", is not
    // dropped.
    door.name = "Door" + extension;
    door.maxPnt = {1, 2, 3};
    door.extState = SymbolMode::MeasureExtents;
    door.used = true;
    door.refCount = 4;
    EXPECT_TRUE(sym_update(door));
    EXPECT_THAT(Names(), ElementsAre("Door", "Sink", "SINK"));
    EXPECT_EQ(FindSymbolAddr(drawing, "sink" + extension), sink.addr);
    EXPECT_FALSE(FindSymbolByName(drawing, ""));
    EXPECT_FALSE(FindSymbolByName(drawing, "Door.txt"));

    DeleteSymbol(sink);
    EXPECT_EQ(FindSymbolAddr(drawing, "sink"), twin.addr);
    Reopen();
    // The whole record is compared, so extents, mode, use and count must all survive the save.
    // Only the drawing and the next symbol, now the twin as "Sink" is gone, have to be brought up
    // to date first.
    door.drawing = *drawing;
    door.next = twin.addr;
    EXPECT_EQ(FindSymbolByName(drawing, "DOOR"), door);
    EXPECT_TRUE(test::IsSound(drawing));
}

// Lines after lines are read by what a line stores alone, and any other kind between them whole.
TEST_F(SymbolsTest, AWalkThatReadsOverTheLastGivesWhatAReadOfEachGives) {
    TSymbolRec symbol = Add("Mixed");
    for (int n = 0; n < 6; ++n) {
        // Gives three lines, a circle and two lines, so the walk goes from line to line, from line
        // to circle and back again.
        TEntityRec ent = InitEntity(n == 3 ? EntityKind::Circle : EntityKind::Line);
        Vars().style = {.colour = 1 + n, .lineType = n % 2 == 0 ? 1 : 3, .weight = 1, .spacing = 12};
        ent.line = {{1.0 * n, 0}, {1.0 * n, 5}};
        ent.arc = {.centre = {1, 1}, .radius = 2};
        TEntityRec stored = Put(symbol, ent);
        // Only the fifth entity is selected. The sixth is a line too, and must not show the
        // selection bits of the one read before it.
        if (n == 4) ssAdd(SelectionSet{0}, stored);
    }
    // The radius is compared for lines as well, so that one left in the reused record by the
    // circle would show.
    const auto seen = [](const TEntityRec& ent) {
        return std::tuple{ent.kind,   ent.addr,     ent.next,          ent.line.from, ent.line.to,
                          ent.colour, ent.lineType, ent.selectionBits, ent.arc.radius};
    };
    std::vector<decltype(seen(TEntityRec{}))> each, over;
    for (const TEntityRec& ent : SymbolEntities(symbol)) each.push_back(seen(ent));
    // The callback returns whether to go on. Here it returns false at the sixth entity, the last;
    // in the second walk it does so at the second, and no third may follow.
    ReadSymbolEntitiesOver(symbol, [&](const TEntityRec& ent) {
        over.push_back(seen(ent));
        return over.size() < 6;
    });
    ASSERT_EQ(each.size(), 6U);
    EXPECT_EQ(over, each);

    over.clear();
    ReadSymbolEntitiesOver(symbol, [&](const TEntityRec& ent) {
        over.push_back(seen(ent));
        return over.size() < 2;
    });
    EXPECT_EQ(over, std::vector(each.begin(), each.begin() + 2));
}

TEST_F(SymbolsTest, DeletingOneFreesAllThatItHolds) {
    TSymbolRec symbol = Add("Door");
    Put(symbol, InitEntity(EntityKind::Line));
    TEntityRec member = Put(symbol, InitEntity(EntityKind::Line));
    ssAdd(SelectionSet{0}, member);
    // "Maker" and "MAKER" count as duplicates, so three attributes become two. The caption shows
    // that the first of the pair is the one kept.
    for (const char* name : {"Maker", "MAKER", "Price"}) AddAtrToChain(symbol, TextAttrib(name, name));
    EXPECT_TRUE(RemoveDuplicateSymbolAttribs(symbol));
    EXPECT_EQ(Attributes(symbol).Count(), 2);
    EXPECT_EQ(SymbolCaption(symbol), "Maker");

    DeleteSymbol(symbol);
    EXPECT_EQ(Store().heads.symbolTable.symbols, ChainEnds{});
    EXPECT_EQ(ssLength(SelectionSet{0}), 0);
    // The local record still has the old address, and looking it up must give no symbol.
    EXPECT_FALSE(SymbolOf(ReferenceTo(symbol)));
    EXPECT_TRUE(test::IsSound(drawing));
}

TEST_F(SymbolsTest, MarksNestedCircularAndArrowheadUseAndCountsReferences) {
    TSymbolRec outer = Add("Outer");
    TSymbolRec inner = Add("Inner");
    Add("Head");
    // Marked by hand and referred to by nothing, so that it drops out of the used names only if
    // sym_clearRef resets old marks.
    MarkSymbolUsed(Add("Spare"));
    // The two symbols contain each other, so marking has to stop at one already marked or it would
    // not end.
    Put(outer, ReferenceTo(inner));
    Put(inner, ReferenceTo(outer));
    Place(ReferenceTo(outer));
    Place(ReferenceTo(outer));
    TEntityRec arrow = Place(InitEntity(EntityKind::Polyline));
    // The arrowhead names its symbol "head" where the definition is "Head"; the use is found
    // without regard to case.
    TAttribRec head = TextAttrib(ArrowAttribName, "head");
    SetArrowhead(head, {.style = ArrowStyle::Symbol});
    head.placed = true;
    AddAtrToChain(arrow, head);
    ent_update(arrow);

    TModeRec mode = mode_init();
    sym_clearRef();
    sym_ref(mode);
    EXPECT_THAT(Names(true), ElementsAre("Outer", "Inner", "Head"));
    sym_count(mode);
    // Only references placed in the drawing count: two for the outer symbol, without the one
    // nested in the inner, and none for the inner.
    EXPECT_TRUE(sym_get(outer.addr)->refCount == 2 && sym_get(inner.addr)->refCount == 0);
}

TEST_F(SymbolsTest, TemporaryReferencesTakeOnlyUnusedSymbolsWithThem) {
    const TSymbolRec shared = Add("Shared");
    Add("Unnamed");
    Place(ReferenceTo(shared));
    // "Shared" now has a lasting and a temporary reference, "Export" only a temporary one.
    for (const TSymbolRec& symbol : {shared, Add("Export")}) {
        TEntityRec reference = ReferenceTo(symbol);
        reference.temporary = true;
        Place(reference);
    }
    // The inner call runs first and hands on the symbols whose references it deleted; only those
    // are candidates. "Unnamed" has no reference either, but was not among them and stays.
    DeleteUnreferencedSymbols(drawing, DeleteTemporaryReferences(drawing, Vars().layers.current));
    EXPECT_THAT(Names(), ElementsAre("Shared", "Unnamed"));
    EXPECT_EQ(Entities(drawing).Count(), 1);
}

TEST_F(SymbolsTest, NestedReferencesAreResolvedByNameOrDropped) {
    TSymbolRec outer = Add("Outer");
    // Stored by the sym_update in Put.
    outer.used = true;
    for (const char* name : {"Lost", "Late", "Lost"}) {
        TSymbolRec elsewhere;
        elsewhere.name = name;
        Put(outer, ReferenceTo(elsewhere));
    }
    // Added after the references to it, so they can be joined to it only by name.
    const TSymbolRec late = Add("Late");

    // The result counts the dropped references, here both to "Lost". The one to "Late" is then the
    // first entity left.
    EXPECT_EQ(ResolveNestedSymbolReferences(drawing), 2);
    EXPECT_EQ(GetEntityOrFail(sym_get(outer.addr)->entities.first).symbolRef.symbol, late.addr);
    EXPECT_TRUE(test::IsSound(drawing));
}

TEST_F(SymbolsTest, LayersTravelByName) {
    TLayerRec source = CurrentLayerRec();
    // Only a minimum is set. The layer made for the symbol takes it over, and has no maximum.
    SetLayerScaleRange(source, {.minimum = 2});
    StoreLayerName(source, "Kitchen fittings");
    TSymbolRec symbol = Add("Sink");
    TEntityRec line = Put(symbol, InitEntity(EntityKind::Line));
    // The second line finds the layer made for the first by its name, and no further one is made.
    EXPECT_EQ(Put(symbol, InitEntity(EntityKind::Line)).layer, line.layer);
    EXPECT_NE(line.layer, source.addr);
    EXPECT_TRUE(SymbolHasMinScaleLayer(ReferenceTo(symbol)));
    EXPECT_FALSE(SymbolHasMaxScaleLayer(ReferenceTo(symbol)));
    // The way back also goes by name, and ends at the layer that the symbol's layer was copied
    // from.
    EXPECT_EQ(CopyEntityLayerToCurrent(drawing, line).addr, source.addr);

    const lgl_addr unnamed = CreateLayer()->addr;
    test::TestDrawing other;
    EXPECT_EQ(GetFullLayerName(CopyEntityLayerToCurrent(other, line)), "Kitchen fittings");
    // A layer without a name arrives as "0". With no layer at all, the entity gets the current
    // layer in a drawing, but "0" among the layers for symbols.
    line.layer = unnamed;
    EXPECT_EQ(GetFullLayerName(CopyEntityLayerToCurrent(other, line)), "0");
    line.layer = {};
    EXPECT_EQ(CopyEntityLayerToCurrent(other, line).addr, other->Vars().layers.current);
    EXPECT_EQ(GetFullLayerName(FindOrCopyEntityLayer(other, line).value()), "0");
    EXPECT_EQ(numlayer(other), 3);
    EXPECT_TRUE(test::IsSound(other));
}

TEST_F(SymbolsTest, ACopyThatFindsRoomForPartOfItIsTakenAwayAgain) {
    TSymbolRec bench = Add("Bench");
    // The loop below leaves room for fewer than 20 blocks in the other drawing, too little for 40
    // lines, so the copy fails after it has begun.
    for (int line = 0; line < 40; ++line) Put(bench, InitEntity(EntityKind::Line));
    test::TestDrawing other;
    TDrawingStore& store = other->Store();
    while (store.HasRoomFor(20)) ASSERT_TRUE(store.AllocBlock());

    EXPECT_FALSE(CopySymbolToDrawing(bench, other));
    EXPECT_FALSE(FindSymbolByName(other, "Bench")) << "no half symbol to be placed by its name";
    EXPECT_EQ(store.heads.symbolTable.count, 0);
}

// Redefined in a full drawing, a symbol keeps its entities and attributes; with room, it takes the new ones whole.
TEST_F(SymbolsTest, ARedefinitionThatFindsNoRoomLeavesTheOldSymbolAsItWas) {
    TSymbolRec bench = Add("Bench");
    Put(bench, InitEntity(EntityKind::Line));
    ASSERT_TRUE(AddAtrToChain(bench, IntegerAttrib("SEATS", 2)) && sym_update(bench));
    test::TestDrawing other;
    // The first copy has one line and SEATS. The source then grows to 41 lines and loses the
    // attribute, so either difference tells which definition the other drawing holds.
    const TSymbolRec before = CopySymbolToDrawing(bench, other).value();
    for (int line = 0; line < 40; ++line) Put(bench, InitEntity(EntityKind::Line));
    DelAtrChain(bench);
    sym_update(bench);
    TDrawingStore& store = other->Store();
    // Kept so that the same blocks can be freed later to let the copy succeed.
    std::vector<lgl_addr> filler;
    while (store.HasRoomFor(20)) filler.push_back(store.AllocBlock().value());
    // Counts up to the exact room left, at most 19, so that even one block not given back after
    // the failed copy is noticed.
    int left = 0;
    while (store.HasRoomFor(left + 1)) ++left;

    EXPECT_FALSE(CopySymbolToDrawing(bench, other));
    const TSymbolRec kept = FindSymbolByName(other, "Bench").value();
    EXPECT_EQ(kept.addr, before.addr);
    EXPECT_EQ(SymbolEntities(kept).Count(), 1);
    EXPECT_TRUE(AtrFindInChain(kept, "SEATS"));
    EXPECT_TRUE(store.HasRoomFor(left) && !store.HasRoomFor(left + 1)) << "what the copy took is given back";
    EXPECT_EQ(store.heads.symbolTable.count, 1);

    for (const lgl_addr block : filler) store.FreeBlock(block);
    EXPECT_TRUE(test::IsSound(other));
    const auto replaced = CopySymbolToDrawing(bench, other);
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->addr, before.addr) << "its references show the new entities";
    EXPECT_EQ(SymbolEntities(*replaced).Count(), 41);
    EXPECT_FALSE(AtrFindInChain(*replaced, "SEATS"));
    EXPECT_TRUE(test::IsSound(other));
}

// A symbol that a redefinition adds, as the nested ones that the drawing lacks, goes with an undo and comes back with
// the redo where it lay, so that the redefined symbol names it again; a copy that only adds is no step. What the
// journal kept goes when it is cleared.
TEST_F(SymbolsTest, OneThatARedefinitionAddsGoesWithTheUndoAndComesBackWhereItLay) {
    Drawing other;
    // A nested reference gets a name and no address, so the copy has to find "Leg" by name in the
    // source drawing.
    const auto make = [&other](std::string_view name, EntityKind kind, std::string_view nested = {}) {
        TSymbolRec symbol = AddSymbolToDrawing(other, name).value();
        TEntityRec ent = DbInitEntity(other, kind);
        if (kind == EntityKind::Line) ent.line.to = {96, 0, 0};
        if (kind == EntityKind::SymbolRef) ent.symbolRef.name = nested;
        EXPECT_TRUE(DbAddEntity({symbol, FindOrCopyEntityLayer(other, ent)->addr}, ent, other.Vars().style));
        EXPECT_TRUE(AddAtrToChain(symbol, TextAttrib("MAKER", "Acme")) && sym_update(symbol));
        return symbol;
    };
    make("Leg", EntityKind::Line);
    const TSymbolRec bench = make("Bench", EntityKind::SymbolRef, "Leg");
    const TSymbolRec stool = make("Stool", EntityKind::Line);
    TSymbolRec old = Add("Bench");
    TEntityRec line = InitEntity(EntityKind::Line);
    // This line ends at 48,48 and the leg's at 96,0, so the box of the placed reference tells
    // which definition it shows. MAKER does the same, as the old bench has none.
    line.line.to = {48, 48, 0};
    Put(old, line);
    const TEntityRec placed = Place(ReferenceTo(old));
    // Closes the setup as a step of its own; without it the undo below could take back the old
    // bench too.
    drawing->Journal().PlaceStopPoint();
    // The count takes no drawing, so later values are compared with this start and not with zero.
    const int kept = KeptSymbolDefinitions();
    const Box oldBox = ent_extent(placed).value();

    ASSERT_TRUE(CopySymbolToDrawing(bench, drawing));
    drawing->Journal().PlaceStopPoint();
    const lgl_addr leg = FindSymbolAddr(drawing, "Leg");
    const Box newBox = ent_extent(placed).value();
    ASSERT_NE(newBox, oldBox);

    // The second round shows that a redo leaves the definitions ready to be undone again.
    for (int round = 0; round < 2; ++round) {
        drawing->Journal().Undo();
        EXPECT_THAT(Names(), ElementsAre("Bench"));
        EXPECT_EQ(ent_extent(placed), oldBox);
        EXPECT_FALSE(AtrFindInChain(*SymbolOf(placed), "MAKER"));
        EXPECT_TRUE(test::IsSound(drawing));
        drawing->Journal().Redo();
        EXPECT_THAT(Names(), ElementsAre("Bench", "Leg"));
        EXPECT_EQ(FindSymbolAddr(drawing, "Leg"), leg);
        // The redefined bench holds the leg's address, so a leg brought back elsewhere would leave
        // this reference pointing wrong.
        EXPECT_EQ(SymbolEntities(*SymbolOf(placed)).begin()->symbolRef.symbol, leg);
        EXPECT_EQ(ent_extent(placed), newBox);
        EXPECT_TRUE(AtrFindInChain(*SymbolOf(placed), "MAKER"));
        EXPECT_TRUE(test::IsSound(drawing));
    }
    drawing->Journal().Undo();
    EXPECT_EQ(KeptSymbolDefinitions(), kept + 2) << "the new bench and the leg, for a redo";
    ASSERT_TRUE(CopySymbolToDrawing(stool, drawing));
    EXPECT_TRUE(drawing->Journal().GetRedoItem().enabled) << "a copy that redefines nothing is no step to undo";
    drawing->Journal().Clear();
    EXPECT_EQ(KeptSymbolDefinitions(), kept);
}

TEST_F(SymbolsTest, AValueBlockGivesEachNumberItsValue) {
    // Each entry is a hexadecimal number between tildes, a zero byte, then the value up to the
    // next zero byte or the end: 0FF is 255 and 1000 is 4096. A tilde inside a value does not
    // start an entry, and trailing spaces are dropped. The s suffix is needed, as a plain literal
    // would end at its first zero byte.
    const lgl_addr block = Block("~001~\0A ~ B  \0~0FF~\0\0~1000~\0last"s);
    EXPECT_EQ(GetInstanceAttValue(drawing, 1, block), "A ~ B");
    EXPECT_EQ(GetInstanceAttValue(drawing, 255, block), "");
    EXPECT_EQ(GetInstanceAttValue(drawing, 4096, block), "last");
    // A number that is not in the block gives no value, unlike 255, whose value is there but
    // empty.
    EXPECT_EQ(GetInstanceAttValue(drawing, 0, block), std::nullopt);
    EXPECT_EQ(GetInstanceAttValue(drawing, 1, {}), std::nullopt);
}

TEST_F(SymbolsTest, AFieldShowsItsTagItsDefaultOrTheValueOfItsReference) {
    TSymbolRec symbol = Add("Door");
    TEntityRec text = Put(symbol, InitEntity(EntityKind::AttribText));
    text.text.field = {.valueNumber = 10, .tag = Block("WIDTH"), .prompt = Block(" "), .defaultValue = Block("30")};
    // Put stored the text before its field was filled in, so it is written again for the
    // collection at the end to find.
    StoreEntityRecord(text);
    TEntityRec reference = Place(ReferenceTo(symbol));
    // 00A is the field's number 10. The literal is split because "\036" would be read as one octal
    // escape and not as a zero byte and "36".
    reference.symbolRef.valueBlock = Block("~00A~\0"s + "36" + '\0');
    ent_update(reference);
    Place(ReferenceTo(Add("Plain")));

    AttribField& field = text.text.field;
    // Outside a reference the field shows its tag; inside one without values, its default. With
    // values it shows 36, unless it is hidden or constant.
    EXPECT_EQ(GetAttTextValue(text), "WIDTH");
    field.insideReference = true;
    EXPECT_EQ(GetAttTextValue(text), "30");
    field.instanceValues = reference.symbolRef.valueBlock;
    field.flags = AttribField::Hidden;
    EXPECT_EQ(GetAttTextValue(text), "");
    EXPECT_EQ(GetAttTextValue(text, HiddenValues::Show), "36");
    field.flags = AttribField::Constant;
    EXPECT_EQ(GetAttTextValue(text), "30");

    // The blank prompt is replaced by the tag. The value is the reference's own 36, though the
    // local record is still flagged constant.
    EXPECT_EQ(ReadAttTexts(text, reference), (AttTexts{"WIDTH", "WIDTH", "36"}));
    StoreLayerNameAt(drawing, reference.layer, "Doors");
    // The layer's name follows the values of the fields. "Plain" has no fields, so its list stays
    // empty and gets no layer name either.
    EXPECT_THAT(CollectSymbolAttribTree(mode_init(), WithLayer::Yes),
                ElementsAre(InstanceValues{"Door", {"WIDTH", "36", "Doors"}}, InstanceValues{"Plain", {}}));
}

}  // namespace
}  // namespace zk
