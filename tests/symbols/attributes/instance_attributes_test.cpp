/*
 * Checks the values that a placed symbol keeps for its attributes, from the stored block and the
 * link text up to the dialog. Values that differ from the symbol's defaults are kept with the
 * reference as numbered entries; CollectAttValueRows joins both into rows, and
 * EditInstanceAttributes writes changed rows back. Links to a text file let one key field fill
 * other fields, through FillFromLookups on rows or RefreshLinkedFields on the drawing. Tests that
 * edit without a dialog pass the values themselves and need no QApplication.
 */
#include "symbols/attributes/instance_attributes.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTableWidget>
#include <QTimer>

#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/search/search.h"
#include "kernel/model/symbols/instance_values.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/support/test_drawing.h"
#include "support/temp_dir.h"
#include "symbols/attributes/db_link.h"
#include "symbols/attributes/ui/value_dialog.h"
#include "symbols/support/dialog_answer.h"
#include "symbols/support/symbol_fixture.h"

namespace zk {
namespace {

using namespace std::string_literals;
using test::FieldDefinition;
using testing::ElementsAre;

TEST(AttributeValueBlock, ReplacesOnlyTheEntryOfItsNumber) {
    // Each entry is a key, a NUL, the value and a NUL. The s suffix keeps the whole block, where a
    // plain C string would end at the first NUL.
    const std::string block = "~001~\0wide\0~002~\0oak\0~003~\0left\0"s;
    // The new entry goes to the end and the old one is taken out, so the order of entries changes
    // while their numbers stay.
    EXPECT_EQ(ReplaceAttValue(block, 2, "ash"), "~001~\0wide\0~003~\0left\0~002~\0ash\0"s);
    EXPECT_EQ(ReplaceAttValue(block, 3, "right"), "~001~\0wide\0~002~\0oak\0~003~\0right\0"s);
    // The number is written as three hexadecimal digits, so 10 becomes 00A. An empty block simply
    // gains its first entry.
    EXPECT_EQ(ReplaceAttValue({}, 10, "x"), "~00A~\0x\0"s);
}

// The text is the file, a bar and a column. A negative column marks the key of the lookup, a
// positive one a field to be filled from that column.
TEST(DbLink, ReadsAndWritesItsStoredText) {
    const TDBLinkInfo key = TDBLinkInfo::FromText("doors.csv|-2");
    EXPECT_EQ(key.File(), "doors.csv");
    EXPECT_EQ(key.Column(), -2);
    EXPECT_TRUE(key.IsLookupField());
    EXPECT_EQ(key.AsText(), "doors.csv|-2");
    EXPECT_TRUE(TDBLinkInfo::FromText("doors.csv|3").IsFillField());
    // No bar, a column that is no number, no file, and column 0 each give a link that is not
    // linked.
    for (const char* none : {"doors.csv", "doors.csv|x", "|2", "doors.csv|0"}) {
        EXPECT_FALSE(TDBLinkInfo::FromText(none).IsLinked()) << none;
    }
}

class InstanceAttributes : public test::DrawingTest {
protected:
    InstanceAttributes() { drawing->Journal().PlaceStopPoint(); }

    // Collects the rows afresh from the reference and its symbol; the symbol has to exist, as the
    // result is dereferenced.
    std::vector<AttValueRow> Rows(const TEntityRec& reference) {
        return CollectAttValueRows(reference, *SymbolOf(reference));
    }

    const test::TempDir dir;
};

TEST_F(InstanceAttributes, KeepsEveryValueWhenTwoAreEditedInTurn) {
    const TSymbolRec door = test::MakeSymbol(drawing, "Door", {{"WIDTH", "30"}, {"WOOD", "oak"}, {"HAND", "left"}});
    TEntityRec reference = test::PlaceReference(door);
    // Separates the placing from the first edit, so that undoing edits does not take the reference
    // away.
    drawing->Journal().ForceStopPoint();
    // Values are given for all fields in the order of the symbol's attributes, the unchanged ones
    // included.
    const std::vector<std::string> first{"36", "oak", "left"}, second{"36", "ash", "left"};
    ASSERT_TRUE(EditInstanceAttributes(reference, door, AskValues::No, &first));
    drawing->Journal().ForceStopPoint();
    ASSERT_TRUE(EditInstanceAttributes(reference, door, AskValues::No, &second));
    // HAND still equals its default "left" and has no entry. The second edit adds "ash" without
    // losing the "36" of the first.
    EXPECT_THAT(test::ValueEntries(reference), ElementsAre("1=36", "2=ash"));

    // The same values again change nothing, and the call says so with false.
    EXPECT_FALSE(EditInstanceAttributes(reference, door, AskValues::No, &second));
    drawing->Journal().ForceStopPoint();
    GetUndoBuf().Undo();
    std::vector<TEntityRec> after;
    // The local record does not follow an undo, so the entity is read from the drawing again.
    for (const TEntityRec& ent : Entities(mode_init())) after.push_back(ent);
    ASSERT_THAT(after, testing::SizeIs(1));
    // One undo takes back the second edit alone: "ash" is gone and "36" stays.
    EXPECT_THAT(test::ValueEntries(after[0]), ElementsAre("1=36"));
}

TEST_F(InstanceAttributes, LeavesConstantFieldsOutAndAsksNothingWhenAllArePreset) {
    const TSymbolRec fixed = test::MakeSymbol(drawing, "Fixed", {{"MAKER", "Acme", AttribField::Constant}});
    TEntityRec reference = test::PlaceReference(fixed);
    EXPECT_THAT(Rows(reference), testing::IsEmpty());
    // Even when told to ask, the call returns false, as a constant field leaves no row to ask
    // about.
    EXPECT_FALSE(EditInstanceAttributes(reference, fixed, AskValues::Yes));

    const TSymbolRec preset = test::MakeSymbol(drawing, "Preset", {{"NOTE", "x", PresetAttribFlag, {}, "Note"}});
    TEntityRec second = test::PlaceReference(preset);
    // Unlike a constant, a preset field does have a row, here with its own prompt.
    ASSERT_THAT(Rows(second), ElementsAre(testing::Field(&AttValueRow::prompt, "Note")));
    EXPECT_FALSE(EditInstanceAttributes(second, preset, AskValues::No));  // no dialog opens
}

TEST_F(InstanceAttributes, FillsFieldsFromTheRecordThatTheKeySelects) {
    // D1 has all three columns, the second key is in lower case, and D3 lacks the width; the
    // checks below rely on each of these.
    const std::string file = dir.Write("doors.csv", "D1,oak,90\nd2,ash,80\nD3,elm\n").string();
    const TSymbolRec door = test::MakeSymbol(drawing, "Door",
                                             {{"TYPE", "D1", 0, file + "|-1"},
                                              {"WOOD", "", 0, file + "|2"},
                                              {"WIDTH", "", 0, file + "|3"},
                                              {"NOTE", "free"}});
    const TEntityRec reference = test::PlaceReference(door);
    std::vector<AttValueRow> rows = Rows(reference);
    // Reads the rows at the time of each call, so it shows them after every change.
    const auto values = [&] {
        std::vector<std::string> all;
        for (const AttValueRow& row : rows) all.push_back(row.value);
        return all;
    };
    FillFromLookups(rows);
    // The default key D1 selects the first record: column 2 gives "oak", column 3 gives "90". NOTE
    // has no link and is left alone.
    EXPECT_THAT(values(), ElementsAre("D1", "oak", "90", "free"));
    rows[0].value = "D3";  // has no third field
    FillFromLookups(rows, 1);
    // WOOD follows the new record, while WIDTH keeps the "90" of the old one because there is
    // nothing to put in its place.
    EXPECT_THAT(values(), ElementsAre("D3", "elm", "90", "free"));
    rows[0].value = "D2";  // the key is compared exactly
    FillFromLookups(rows, 1);
    // "D2" does not match the "d2" of the file. Without a record the other fields stay as they
    // were.
    EXPECT_THAT(values(), ElementsAre("D2", "elm", "90", "free"));

    // The rows changed above were copies. The refresh works on the stored reference, whose key is
    // still the default D1.
    const LinkedFieldsRefresh refreshed = RefreshLinkedFields(mode_init(), RefreshScreen::No);
    EXPECT_EQ(refreshed.instances, 1);
    EXPECT_EQ(refreshed.changed, 1);
    // The filled values differ from the empty defaults and are stored. The key equals its default,
    // so it has no entry.
    EXPECT_THAT(test::ValueEntries(reference), ElementsAre("2=oak", "3=90"));
}

TEST_F(InstanceAttributes, StoresAnEmptyLinkByRemovingIt) {
    const TSymbolRec door = test::MakeSymbol(drawing, "Door", {{"TYPE", "", 0, "doors.csv|-2"}});
    TEntityRec text;
    // The link is stored with the attribute text inside the symbol, so that entity is looked up
    // first.
    for (const TEntityRec& ent : SymbolEntities(door)) {
        if (ent.kind == EntityKind::AttribText) text = ent;
    }
    EXPECT_EQ(TDBLinkInfo::FromEntity(text).AsText(), "doors.csv|-2");
    ASSERT_TRUE(TDBLinkInfo().StoreInEntity(text));
    EXPECT_EQ(AtrFindInChain(text, DbLinkAttribName), std::nullopt);
    // Reading the entity by its address shows that the link is gone from the drawing too, not just
    // from the record in hand.
    EXPECT_FALSE(TDBLinkInfo::FromEntity(DbGetEntityOrFail(drawing, text.addr)).IsLinked());
}

TEST_F(InstanceAttributes, DialogOffersTheKeysOfItsLookupAndKeepsOnlyTheKeyOfAChoice) {
    int argc = 0;
    QApplication application(argc, nullptr);
    const std::string file = dir.Write("doors.txt", "D1\toak\t90\nD2\tash\t80\n").string();
    const TSymbolRec door =
        test::MakeSymbol(drawing, "Door", {{"TYPE", "", 0, file + "|-1"}, {"WOOD", "", 0, file + "|2"}});
    TEntityRec reference = test::PlaceReference(door);
    QStringList offered;
    test::WhenDialogOpens([&](QDialog& window) {
        QDialog* dialog = &window;
        auto* grid = dialog->findChild<QTableWidget*>("SGData");
        // The key field of a lookup gets a combo box as its cell, here in the row of TYPE.
        auto* combo = qobject_cast<QComboBox*>(grid->cellWidget(0, 1));
        ASSERT_TRUE(combo);
        for (int i = 0; i < combo->count(); ++i) offered << combo->itemText(i);
        combo->setCurrentIndex(1);
        // Qt sends textActivated when a user chooses an item, not for setCurrentIndex, so the test
        // sends it itself.
        emit combo->textActivated(combo->itemText(1));
        dialog->accept();
    });
    ASSERT_TRUE(EditInstanceAttributes(reference, door, AskValues::Yes));
    // Each choice shows the whole record, to tell the keys apart.
    EXPECT_EQ(offered, QStringList({"D1\t oak\t 90", "D2\t ash\t 80"}));
    // From the chosen text just "D2" is kept, and WOOD takes "ash" from the same record.
    EXPECT_THAT(test::ValueEntries(reference), ElementsAre("1=D2", "2=ash"));
}

TEST(AttributeCapitals, TypesCapitalsOrWithCapsLockTheOtherCase) {
    EXPECT_EQ(TypedForCapitals('a', false, true), 'A');
    // With Caps Lock on, a typed capital becomes small and a small letter becomes a capital.
    EXPECT_EQ(TypedForCapitals('A', true, true), 'a');
    EXPECT_EQ(TypedForCapitals('a', true, true), 'A');
    // The last argument decides about letters beyond ASCII: with true the byte E9 stays as it is,
    // with false it becomes C9, its capital in Latin-1.
    EXPECT_EQ(TypedForCapitals('\xE9', false, true), '\xE9');
    EXPECT_EQ(TypedForCapitals('\xE9', false, false), '\xC9');
}

}  // namespace
}  // namespace zk
