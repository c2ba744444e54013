/*
 * Checks how the attributes of a symbol are turned into editable fields and back, and how unused
 * symbols are purged. ReadSymbolFields splits the attribute chain into an item text and rows, and
 * WriteSymbolFields puts them back, or changes nothing when there is no room. The purge tests
 * build symbols on layers of their own and then compare the names of symbols and symbol layers
 * before and after. The last one adds the undo journal, which must not bring back what a purge
 * made invalid.
 */
#include "symbols/attributes/symbol_fields.h"

#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/search/search.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/symbols/symbol_layers.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/support/sketch.h"
#include "kernel/support/store_checker.h"
#include "kernel/support/test_drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "support/box_recorder.h"
#include "symbols/attributes/symbol_purge.h"
#include "symbols/support/symbol_fixture.h"

namespace zk {
namespace {

using testing::ElementsAre;

class SymbolFieldsTest : public test::DrawingTest {
protected:
    // Adds the attributes in the order given and then updates the symbol, so that a later lookup
    // by name finds them.
    TSymbolRec WithAttributes(std::string_view name, std::vector<TAttribRec> attributes) {
        TSymbolRec symbol = test::MakeSymbol(drawing, name);
        for (TAttribRec& attribute : attributes) EXPECT_TRUE(AddAtrToChain(symbol, attribute));
        sym_update(symbol);
        return symbol;
    }

    // Looks the symbol up again by name, so it shows what the drawing holds and not the caller's
    // copy. Only texts are shown with their value.
    static std::vector<std::string> Stored(const TSymbolRec& symbol) {
        std::vector<std::string> names;
        for (const TAttribRec& attribute : Attributes(*FindSymbolByName(*symbol.drawing, symbol.name)))
            names.push_back(attribute.name.str() +
                            (attribute.kind == AttribKind::Text ? "=" + attribute.text.str() : ""));
        return names;
    }
};

TEST_F(SymbolFieldsTest, TakesTheFirstTextAsItemNameAndWritesItFirst) {
    TSymbolRec symbol =
        WithAttributes("Door", {IntegerAttrib("COUNT", 2), RealAttrib("WIDTH", 0.9), TextAttrib("ITEM", "Oak door"),
                                TextAttrib("count", "again"), PointAttrib("AT", {1, 2, 0})});
    SymbolFields fields = ReadSymbolFields(symbol);
    // COUNT and WIDTH come earlier in the chain but are numbers, so the first text, ITEM, gives
    // the description.
    EXPECT_EQ(fields.itemName, "ITEM");
    EXPECT_EQ(fields.description, "Oak door");
    // The text "count" is left out because COUNT has that name already, and the point AT because
    // it is no kind of field.
    EXPECT_THAT(fields.rows, ElementsAre(SymbolField{"COUNT", FieldKind::Integer, "2"},
                                         SymbolField{"WIDTH", FieldKind::Real, "0.9"}));
    fields.description = "Ash door";
    EXPECT_TRUE(WriteSymbolFields(symbol, fields));
    // The point is kept and now stands first, followed by the item and the rows. The second
    // "count" is gone after the write.
    EXPECT_THAT(Stored(symbol), ElementsAre("AT", "ITEM=Ash door", "COUNT", "WIDTH"));

    // A drawing with room for the item but not for its fields keeps them as they were.
    test::FillStore(3);
    fields.description = "Elm door";
    // The write is all or nothing: even the description, which would have fitted, is not changed.
    EXPECT_FALSE(WriteSymbolFields(symbol, fields));
    EXPECT_THAT(Stored(symbol), ElementsAre("AT", "ITEM=Ash door", "COUNT", "WIDTH"));
}

TEST_F(SymbolFieldsTest, NamesTheItemAfterTheMessageWhenTheSymbolHasNoText) {
    TSymbolRec symbol = WithAttributes("Plain", {});
    SymbolFields fields = ReadSymbolFields(symbol);
    // Without a text attribute the item gets a default name, and the write below creates the
    // attribute.
    EXPECT_EQ(fields.itemName, "Item");
    fields.description = "A plain one";
    EXPECT_TRUE(WriteSymbolFields(symbol, fields));
    EXPECT_THAT(Stored(symbol), ElementsAre("Item=A plain one"));
}

TEST_F(SymbolFieldsTest, GivesNewFieldsTheFirstFreeNumberAndChecksNamesAndValues) {
    SymbolFields fields{.itemName = "ITEM", .rows = {{"Field001"}, {"FIELD003"}}};
    // Field001 and FIELD003 are taken, whatever their case, so the gap at 2 is used.
    EXPECT_EQ(NewFieldName(fields), "Field002");
    EXPECT_TRUE(FieldNameTaken(fields, "item"));
    EXPECT_TRUE(FieldNameTaken(fields, "field003"));
    // Row 1 is the field itself, which is left out of the search so that it may keep its own name.
    EXPECT_FALSE(FieldNameTaken(fields, "field003", 1));

    SymbolField field{"NOTE", FieldKind::Text, "x"};
    ChangeFieldKind(field, FieldKind::Real);
    // The value is not carried over to the new kind: a number starts at "0" and a text starts
    // empty.
    EXPECT_EQ(field.value, "0");
    ChangeFieldKind(field, FieldKind::Text);
    EXPECT_EQ(field.value, "");
    EXPECT_EQ(StoredFieldValue(FieldKind::Integer, "12"), "12");
    // Text that does not fit the kind is stored as "0"; "1.5" is not cut down to 1.
    EXPECT_EQ(StoredFieldValue(FieldKind::Integer, "1.5"), "0");
    EXPECT_EQ(StoredFieldValue(FieldKind::Real, "1..5"), "0");
    EXPECT_EQ(StoredFieldValue(FieldKind::Real, "1.5"), "1.5");
    EXPECT_FALSE(MayTypeInField(FieldKind::Integer, '.'));
    EXPECT_TRUE(MayTypeInField(FieldKind::Real, '.'));
}

class PurgeTest : public test::DrawingTest {
protected:
    // A symbol whose only entity lies on a symbol layer of that name.
    TSymbolRec OnLayer(std::string_view name, std::string_view layerName) {
        TSymbolRec symbol = AddSymbolToDrawing(drawing, name).value();
        // The symbol gets its own layer in the chain of symbol layers, copied from the current
        // drawing layer and then renamed.
        TLayerRec layer = *CopyLayerIntoChain(drawing, LayerChain::OfSymbols, CurrentLayerRec(drawing));
        EXPECT_TRUE(StoreLayerName(layer, layerName));
        TEntityRec line = InitEntity(EntityKind::Line);
        line.line = {{0, 0, 0}, {12, 0, 0}};
        EXPECT_TRUE(DbAddEntity({symbol, layer.addr}, line, Vars().style));
        sym_update(symbol);
        return symbol;
    }

    std::vector<std::string> SymbolLayerNames() {
        std::vector<std::string> names;
        // Follows the next addresses from the first layer; an address of zero ends the chain.
        for (lgl_addr at = EndsOf(drawing, LayerChain::OfSymbols).first; at;) {
            const TLayerRec layer = GetLayerChecked(drawing, at);
            names.push_back(GetLayerNameAt(drawing, at));
            at = layer.next;
        }
        return names;
    }

    std::vector<std::string> SymbolNames() {
        std::vector<std::string> names;
        for (const TSymbolRec& symbol : Symbols(drawing)) names.push_back(symbol.name.str());
        return names;
    }
};

TEST_F(PurgeTest, DeletesUnusedSymbolsAndTheLayersThatOnlyTheyUsed) {
    const TSymbolRec used = OnLayer("Used", "Walls");
    OnLayer("Unused", "Doors");
    const TSymbolRec inner = OnLayer("Inner", "Inner");
    TSymbolRec outer = OnLayer("Outer", "Walls");
    // Puts a reference to Inner inside Outer. Inner is never placed in the drawing itself, so this
    // is its one use.
    TEntityRec nested = InitEntity(EntityKind::SymbolRef);
    nested.symbolRef.name = inner.name;
    nested.symbolRef.symbol = inner.addr;
    ASSERT_TRUE(DbAddEntity({outer, FindOrCopyEntityLayer(drawing, nested)->addr}, nested, Vars().style));
    sym_update(outer);
    test::PlaceReference(used);
    test::PlaceReference(outer);
    // Makes sure that the layer exists, since its absence is what proves the purge later.
    ASSERT_THAT(SymbolLayerNames(), testing::Contains("Doors"));

    bool asked = false;
    // The question is asked before anything is deleted, and a refusal gives 0 with symbols and
    // layers unchanged.
    EXPECT_EQ(PurgeSymbols(drawing,
                           [&] {
                               asked = true;
                               return false;
                           }),
              0);
    EXPECT_TRUE(asked);
    EXPECT_THAT(SymbolNames(), ElementsAre("Used", "Unused", "Inner", "Outer"));
    EXPECT_THAT(SymbolLayerNames(), testing::Contains("Doors"));

    // Unused alone goes. Inner survives because Outer, which is placed, refers to it.
    EXPECT_EQ(PurgeSymbols(drawing, [] { return true; }), 1);
    EXPECT_THAT(SymbolNames(), ElementsAre("Used", "Inner", "Outer"));
    EXPECT_THAT(SymbolLayerNames(), testing::Not(testing::Contains("Doors")));
    // Layers that remaining symbols draw on are kept.
    EXPECT_THAT(SymbolLayerNames(), testing::IsSupersetOf({"Walls", "Inner"}));
    EXPECT_TRUE(IsSound(drawing)) << "the layer that went is given back to the store";

    asked = false;
    EXPECT_EQ(PurgeSymbols(drawing,
                           [&] {
                               asked = true;
                               return true;
                           }),
              0);
    EXPECT_FALSE(asked);  // nothing to delete, nothing to ask
}

// A deleted symbol is no step of the journal: the purge that a user or a macro asks for clears the undo steps first,
// once the user agreed, so that no undo brings back a reference to a symbol that is gone, as undoing the erase of the
// last reference did after a purge from the symbol browser.
TEST_F(PurgeTest, ClearsTheUndoStepsOnceAskedSoThatNoUndoBringsBackAReferenceToAGoneSymbol) {
    test::PlaceReference(OnLayer("Used", "Walls"));
    TEntityRec spare = test::PlaceReference(OnLayer("Spare", "Doors"));
    // Closes the step of the placing, so that the erase that follows is a step of its own.
    drawing->Journal().PlaceStopPoint();
    // With its last reference erased, Spare counts as unused, but an undo could still bring the
    // reference back.
    ASSERT_TRUE(ent_del(spare));
    drawing->Journal().PlaceStopPoint();

    test::BoxRecorder boxes;
    boxes.WillAnswer(Button::No);
    // A refusal deletes nothing, though Spare is already unused.
    EXPECT_EQ(PurgeSymbolsClearingUndo(drawing), 0);
    EXPECT_THAT(SymbolNames(), ElementsAre("Used", "Spare"));
    boxes.WillAnswer(Button::Yes);
    EXPECT_EQ(PurgeSymbolsClearingUndo(drawing), 1);
    // Each of the two calls asked once.
    EXPECT_THAT(boxes.Texts(), testing::SizeIs(2));

    drawing->Journal().PlaceStopPoint();
    drawing->Journal().Undo();
    TModeRec all = mode_init(drawing);
    mode_lyr(all, Scan::AllLayers);
    for (const TEntityRec& ent : Entities(all)) {
        // Any symbol reference left after the undo must still find its symbol by name; other
        // entities pass.
        EXPECT_TRUE(ent.kind != EntityKind::SymbolRef || FindSymbolByName(drawing, ent.symbolRef.name.str()))
            << ent.symbolRef.name.str();
    }
}

}  // namespace
}  // namespace zk
