/*
 * Runs the symbol fields dialog once on a symbol with two text attributes and checks what is
 * stored after OK. The script adds a row, tries a name that is taken, changes a value and the
 * description, then accepts. EditSymbolFields writes the result back to the symbol, whose
 * attribute chain is then read in order.
 */
#include "symbols/attributes/ui/fields_dialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "kernel/model/attributes/attributes.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/support/test_drawing.h"
#include "platform/desktop.h"
#include "symbols/support/dialog_answer.h"
#include "symbols/support/symbol_fixture.h"

namespace zk {
namespace {

using testing::ElementsAre;

class FieldsDialog : public test::DrawingTest {
protected:
    int argc_ = 0;
    QApplication application_{argc_, nullptr};
};

TEST_F(FieldsDialog, AddsAFieldRefusesATakenNameAndWritesOnOk) {
    TSymbolRec symbol = test::MakeSymbol(drawing, "Door");
    // The first text attribute serves as the item's description and is edited in ESymDesc, so it
    // gets no row in the table.
    ASSERT_TRUE(AddAtrToChain(symbol, TextAttrib("ITEM", "Oak door")));
    ASSERT_TRUE(AddAtrToChain(symbol, TextAttrib("WOOD", "oak")));
    sym_update(symbol);
    std::string title;
    test::WhenDialogOpens([&](QDialog& dialog) {
        title = FromQString(dialog.windowTitle());
        for (auto* button : dialog.findChildren<QPushButton*>()) {
            // Adds a row named Field001. WOOD is row 0, so the new row is row 1.
            if (button->text() == "New") button->click();
        }
        auto* table = dialog.findChild<QTableWidget*>("LVEFields");
        // The name clashes with WOOD, as case does not count.
        table->item(1, 0)->setText("wood");  // taken: the row keeps its name
        table->item(1, 2)->setText("tall");
        dialog.findChild<QLineEdit*>("ESymDesc")->setText("Ash door");
        dialog.accept();
    });
    ASSERT_TRUE(EditSymbolFields(symbol));
    EXPECT_EQ(title, "Door");
    std::vector<std::string> stored;
    for (const TAttribRec& attribute : Attributes(symbol))
        stored.push_back(attribute.name.str() + "=" + attribute.text.str());
    // The item comes first, then the rows in table order. Field001 shows that the refused name did
    // not stick.
    EXPECT_THAT(stored, ElementsAre("ITEM=Ash door", "WOOD=oak", "Field001=tall"));
}

}  // namespace
}  // namespace zk
