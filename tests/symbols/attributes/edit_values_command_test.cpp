#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>

#include "base/text/lines.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_point.h"
#include "engine/support/command_test.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/model/symbols/symbols.h"
#include "symbols/attributes/register.h"
#include "symbols/support/dialog_answer.h"
#include "symbols/support/symbol_fixture.h"

namespace zk {
namespace {

using testing::ElementsAre;

class EditValuesCommand : public test::CommandTest {
protected:
    EditValuesCommand() {
        RegisterAttributeCommands();
        Run([] { return AskPoint(Menu().On(Key::F1, [] { return Next::Start(StateId::EditAttributes); }), {}, {}); });
        Press(Key::F1);
    }

    int argc_ = 0;
    QApplication application_{argc_, nullptr};
};

TEST_F(EditValuesCommand, AsksForTheValuesOfTheClickedReferenceAndStaysForTheNext) {
    const TSymbolRec door = test::MakeSymbol(drawing, "Door", {{"WIDTH", "30"}});
    const TEntityRec reference = test::PlaceReference(door, {200, 200, 0});
    test::WhenDialogOpens([](QDialog& dialog) {
        dialog.findChild<QTableWidget*>("SGData")->item(0, 1)->setText("36");
        dialog.accept();
    });
    Pick({212, 200});
    EXPECT_THAT(test::ValueEntries(reference), ElementsAre("1=36"));
    EXPECT_EQ(WaitingState(), StateId::GetPoint);

    test::WhenDialogOpens([](QDialog& dialog) {
        dialog.findChild<QTableWidget*>("SGData")->item(0, 1)->setText("40");
        dialog.reject();
    });
    Pick({212, 200});
    EXPECT_THAT(test::ValueEntries(reference), ElementsAre("1=36"));
}

class SymbolFieldCommands : public test::CommandTest {
protected:
    SymbolFieldCommands() {
        RegisterSymbolFieldCommands();
        Run([] {
            return AskPoint(Menu()
                                .On(Key::F1, [] { return Next::Start(StateId::PickSymbols); })
                                .On(Key::F2, [] { return Next::Start(StateId::EditSymbolFields); }),
                            {}, {});
        });
    }

    int argc_ = 0;
    QApplication application_{argc_, nullptr};
};

TEST_F(SymbolFieldCommands, NameTheChosenSymbolAndEditItsFieldsWritingItBack) {
    const TSymbolRec door = test::MakeSymbol(drawing, "Door");
    test::PlaceReference(door, {200, 200, 0});
    Press(Key::F1);
    Pick({212, 200});
    EXPECT_EQ(GetErrLineText(), "You chose the symbol Door.");
    Press(Key::ShiftF10);

    Press(Key::F2);
    test::WhenDialogOpens([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("ESymDesc")->setText("Oak door");
        dialog.accept();
    });
    Pick({212, 200});
    EXPECT_EQ(SymbolCaption(*FindSymbolByName(drawing, "Door")), "Oak door");
    EXPECT_TRUE(FindSymbolFile("Door"));
}

}  // namespace
}  // namespace zk
