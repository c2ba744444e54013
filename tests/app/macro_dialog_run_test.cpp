/*
 * Runs macros that build and show a dialog, and looks at the real Qt windows while the macro waits
 * and after it ends. DialogMacro gathers code and texts side by side and joins them into one file
 * at the end. The run holds up the test until the macro is over, so a timer set beforehand
 * inspects the form and clicks its button. The last test checks the macro output windows without
 * running a macro.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <fstream>
#include <set>

#include "app/macro_file.h"
#include "base/settings/paths.h"
#include "driver/driver.h"
#include "macro/assembler.h"
#include "macro/files/macro_output.h"
#include "macro/messages.h"
#include "mainwindow/main_window.h"

namespace zk::test {
namespace {

// 0x100 bytes hold a length byte and up to 255 characters.
constexpr MacroAddr Texts = 0x3000;  // 0x100 for each text
constexpr MacroAddr FormAt = 0x2800, Control = 0x2810, EventValue = 0x2812, EventCode = 0x2814, Flag = 0x2816;
constexpr MacroAddr Scratch = 0x2900;

// Builds the macro's code and lays its texts into the file.
struct DialogMacro {
    Code code;
    std::vector<std::pair<MacroAddr, std::string>> texts;

    Code Text(std::string_view text) {
        // The address follows from the number of texts so far: the third one lands at 0x3200. It
        // must be taken before the text is added to the list.
        const MacroAddr at = Texts + static_cast<MacroAddr>(0x100 * texts.size());
        texts.emplace_back(at, std::string(1, static_cast<char>(text.size())) + std::string(text));
        return StringArg(at, 80);
    }

    // Adds an entry to the form; its number is dropped.
    DialogMacro& Add(int kind, std::string_view text1, std::string_view text2, int left, int top, int width, int height,
                     std::string_view text3 = "", bool toForm = true) {
        // An entry reads its form's number from FormAt when the macro runs, so the form itself has
        // to be added first, with toForm false. It gets parent 0 and stores its number there.
        const Code parent = toForm ? Op(55).W(2).A(FormAt) : Int(0);
        // Several Text calls share this expression, and the order they run in does not matter,
        // because each keeps its own address and bytes together. At the end op 74 drops the
        // two-byte number of an entry.
        code = code + Int(kind) + parent + Text("") + Text(text3) + Int(height) + Int(width) + Int(top) + Int(left) +
               Text(text2) + Text(text1) + Op(249) + (toForm ? Op(74).W(-2) : Op(57).W(2).A(FormAt));
        return *this;
    }

    // Uses the code and texts gathered so far, so call it after the last addition.
    std::string File() const {
        std::string file = MacroFile(code);
        for (const auto& [at, bytes] : texts) file = WithData(file, at, bytes);
        return file;
    }
};

QDialog* ShownForm() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // The cast gives null for windows that are not dialogs, such as a plain widget, and hidden
        // dialogs are passed over.
        if (auto* form = qobject_cast<QDialog*>(window); form && form->isVisible()) return form;
    }
    return nullptr;
}

// The windows that can be used now.
std::set<QWidget*> UsableWindows() {
    std::set<QWidget*> usable;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isEnabled()) usable.insert(window);
    }
    return usable;
}

// The dialog of the screenshots: a label, an edit, a check box, a list and two buttons, in a centred form.
DialogMacro RoomDialog() {
    DialogMacro macro;
    macro.code = Op(253);
    // Left and top of -1 ask for a centred form. OK carries mrOK, which comes back as the event
    // value 1 that the test below compares with.
    macro.Add(100, "Room", "", -1, -1, 320, 200, "", false)
        .Add(200, "Name of the room:", "", 16, 16, 140, 20)
        .Add(300, "Kitchen", "The name written in the room", 160, 14, 140, 24)
        .Add(410, "Write its area", "checked=true", 16, 50, 200, 20)
        .Add(701, "", "Floors", 16, 80, 288, 64)
        .Add(400, "OK", "modalresult=mrOK", 128, 160, 80, 28)
        .Add(400, "Cancel", "ModalResult=mrcancel", 224, 160, 80, 28);
    // Two floors in the list (entry 6), then show.
    macro.code = macro.code + Int(6) + macro.Text("Ground floor") + Op(251) + Op(74).W(-1) + Int(6) +
                 macro.Text("First floor") + Op(251) + Op(74).W(-1) + Op(252) + Op(74).W(-1);
    return macro;
}

TEST(MacroDialogRun, ShowsACentredFormAndReportsTheButtonThatClosedIt) {
    Driver app;
    // Taken before the run, so that the same set can be expected once the dialog is gone.
    const std::set<QWidget*> usable = UsableWindows();
    DialogMacro macro = RoomDialog();
    // Waits for an event; then stops at position 1 when OK closed the form, else at 2.
    const auto loop = static_cast<MacroAddr>(CodeStart + macro.code.bytes.size());
    macro.code = macro.code + Addr(Control) + Addr(EventValue) + Addr(EventCode) + Addr(Flag) + Op(255) +
                 Op(55).W(2).A(EventCode) + Int(0) + Op(46).W(2) + Op(51).A(loop) + Op(254) +
                 Op(55).W(2).A(EventValue) + Int(1) + Op(46).W(2);
    // Skips the three instructions that stop at position 1: 5 bytes for the jump with its address,
    // 5 for op 77 with two words and 1 for op 70. If those instructions change, this sum must
    // change too.
    const auto fail = static_cast<MacroAddr>(CodeStart + macro.code.bytes.size() + 5 + 5 + 1);
    macro.code = macro.code + Op(49).A(fail) + Op(77).W(1).W(0) + Op(70) + Op(77).W(2).W(0) + Op(70);

    QPoint centre;
    bool disabled = false;
    std::string edit;
    bool checked = false;
    // Fires inside the macro's wait for an event. The results are kept in locals captured by
    // reference, which live on because the key press below does not return before the macro ends.
    QTimer::singleShot(300, [&] {
        QDialog* form = ShownForm();
        // A failure here leaves only the lambda, not the test.
        ASSERT_TRUE(form);
        centre = form->frameGeometry().center();
        disabled = !UsableWindows().contains(static_cast<QWidget*>(&app.Window()));
        edit = form->findChild<QLineEdit*>()->text().toStdString();
        checked = form->findChild<QCheckBox*>()->isChecked();
        for (QPushButton* button : form->findChildren<QPushButton*>()) {
            if (button->text() == "OK") button->click();
        }
    });
    app.ChooseFile(WriteMacro("room.zmc", macro.File())).Key("Shift+F9");
    EXPECT_EQ(app.ErrorLine(), GetMsg(msg::MacroStopped) + " 1") << "OK closed it";
    const QPoint screen = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Adds the distances across and down, so 25 and 15 pixels would still pass.
    EXPECT_LE((centre - screen).manhattanLength(), 40);
    EXPECT_TRUE(disabled) << "the other windows wait while it is shown";
    EXPECT_EQ(edit, "Kitchen");
    EXPECT_TRUE(checked);
    EXPECT_EQ(UsableWindows(), usable);
    EXPECT_FALSE(ShownForm());
}

TEST(MacroDialogRun, AMacroThatEndsWhileItsDialogIsShownLeavesTheWindowsUsable) {
    Driver app;
    const std::set<QWidget*> usable = UsableWindows();
    DialogMacro macro;
    macro.code = Op(253);
    macro.Add(100, "Left open", "", 20, 20, 200, 100, "", false);
    // Shows the form and stops at position 4 without op 254, which ends the dialog in the test
    // above. Closing the form and enabling the windows is then left to the end of the run.
    macro.code = macro.code + Op(252) + Op(77).W(4).W(0) + Op(70);
    app.ChooseFile(WriteMacro("open.zmc", macro.File())).Key("Shift+F9");
    EXPECT_EQ(app.ErrorLine(), GetMsg(msg::MacroStopped) + " 4");
    EXPECT_EQ(UsableWindows(), usable);
    EXPECT_FALSE(ShownForm());
}

TEST(MacroOutput, OpensAWindowForEachTextWithItsLineBreaks) {
    // Each "+NL", in any mix of cases, becomes one line break; a space inside it, as in the next
    // check, keeps it plain text.
    EXPECT_EQ(MacroOutputText("Walls: 4+NLDoors: 2+nl+Nl"), "Walls: 4\nDoors: 2\n\n");
    EXPECT_EQ(MacroOutputText("a+n l"), "a+n l");

    Driver app;
    ShowMacroOutput("Walls: 4+NLDoors: 2");
    ShowMacroOutput("second");
    std::vector<std::string> shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == "Macro Output") {
            shown.push_back(window->findChild<QPlainTextEdit*>()->toPlainText().toStdString());
        }
    }
    // Qt promises no order for its top-level windows, so the texts are compared without one.
    EXPECT_THAT(shown, testing::UnorderedElementsAre("Walls: 4\nDoors: 2", "second"));
}

}  // namespace
}  // namespace zk::test
