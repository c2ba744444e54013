/*
 * Drives the commands that edit attribute values and symbol fields, and the placing of symbols,
 * with key presses and picks as a user would give them. Each fixture registers its commands first
 * and then starts a state with Run. A pick may open a modal dialog, so the answer is handed to
 * WhenDialogOpens before the Pick that needs it. The results are read back from the drawing and
 * from the message line.
 */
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
#include "symbols/insert/place_symbol.h"
#include "symbols/register.h"
#include "symbols/support/dialog_answer.h"
#include "symbols/support/symbol_fixture.h"

namespace zk {
namespace {

using testing::ElementsAre;

// The constructor runs a point prompt whose F1 starts EditAttributes and presses that key, so a
// test begins where the command waits for its first pick.
class EditValuesCommand : public test::CommandTest {
protected:
    EditValuesCommand() {
        RegisterAttributeCommands();
        Run([] { return AskPoint(Menu().On(Key::F1, [] { return Next::Start(StateId::EditAttributes); }), {}, {}); });
        Press(Key::F1);
    }

    // QApplication keeps a reference to the count, so argc_ has to be declared before it and
    // outlive it.
    int argc_ = 0;
    QApplication application_{argc_, nullptr};
};

TEST_F(EditValuesCommand, AsksForTheValuesOfTheClickedReferenceAndStaysForTheNext) {
    const TSymbolRec door = test::MakeSymbol(drawing, "Door", {{"WIDTH", "30"}});
    const TEntityRec reference = test::PlaceReference(door, {200, 200, 0});
    test::WhenDialogOpens([](QDialog& dialog) {
        // Row 0 is the WIDTH field, and column 1 holds its value.
        dialog.findChild<QTableWidget*>("SGData")->item(0, 1)->setText("36");
        dialog.accept();
    });
    Pick({212, 200});
    // An entry reads as field number and value: WIDTH is field 1.
    EXPECT_THAT(test::ValueEntries(reference), ElementsAre("1=36"));
    // The command waits for another point, which is why the second pick below needs no new F1.
    EXPECT_EQ(WaitingState(), StateId::GetPoint);

    test::WhenDialogOpens([](QDialog& dialog) {
        dialog.findChild<QTableWidget*>("SGData")->item(0, 1)->setText("40");
        dialog.reject();
    });
    Pick({212, 200});
    // The rejected "40" leaves the value of the first edit in place.
    EXPECT_THAT(test::ValueEntries(reference), ElementsAre("1=36"));
}

// A reference that is placed asks at once for the values of its fields, unless they are all preset.
class PlacingAsksForValues : public test::CommandTest {
protected:
    PlacingAsksForValues() { RegisterSymbols(); }

    // Starts the placing command for the symbol and picks its position. The arguments live in the
    // fixture, so they are still there when the pick is handled after Run.
    void Place(const TSymbolRec& symbol, Point at) {
        args_ = {.symbol = symbol};
        Run([this] { return Next::Start(StateId::PlaceSymbol, args_); });
        Pick(at);
    }

    PlaceSymbolArgs args_;
    int argc_ = 0;
    QApplication application_{argc_, nullptr};
};

TEST_F(PlacingAsksForValues, TheNewReferenceTakesTheValuesTypedAndPresetFieldsAskNothing) {
    const TSymbolRec door = test::MakeSymbol(drawing, "Door", {{"WIDTH", "30"}, {"HAND", "left"}});
    test::WhenDialogOpens([](QDialog& dialog) {
        // Row 1 is HAND; WIDTH in row 0 is left at its default.
        dialog.findChild<QTableWidget*>("SGData")->item(1, 1)->setText("right");
        dialog.accept();
    });
    Place(door, {100, 100, 0});
    const TEntityRec placed = AllEntities().back();
    ASSERT_EQ(placed.kind, EntityKind::SymbolRef);
    // An untouched value gets no entry, so "30" is not stored with the reference.
    EXPECT_THAT(test::ValueEntries(placed), ElementsAre("2=right"));

    constexpr std::uint32_t Preset = 8;
    const TSymbolRec sign = test::MakeSymbol(drawing, "Sign", {{"TEXT", "Exit", Preset}});
    bool asked = false;
    // Should a dialog open after all, it is noted and closed, so the test fails without hanging.
    test::WhenDialogOpens([&asked](QDialog& dialog) {
        asked = true;
        dialog.reject();
    });
    Place(sign, {200, 100, 0});
    EXPECT_FALSE(asked);
    // Shows that the sign was really placed, so the silence above does not come from a placing
    // that failed.
    EXPECT_EQ(AllEntities().back().symbolRef.name.str(), "Sign");
}

// Here the constructor stops at the menu and presses nothing, as the test uses both keys: F1 to
// name a symbol, F2 to edit its fields.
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
    // Leaves the picking command, so that the F2 that follows reaches the menu of the fixture.
    Press(Key::ShiftF10);

    Press(Key::F2);
    test::WhenDialogOpens([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("ESymDesc")->setText("Oak door");
        dialog.accept();
    });
    Pick({212, 200});
    // The description typed in the dialog becomes the caption of the symbol in the drawing.
    EXPECT_EQ(SymbolCaption(*FindSymbolByName(drawing, "Door")), "Oak door");
    // The edit also leaves a symbol file named Door, not just a changed drawing.
    EXPECT_TRUE(FindSymbolFile("Door"));
}

}  // namespace
}  // namespace zk
