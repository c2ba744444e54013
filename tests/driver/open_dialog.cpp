/*
 * Works a Qt dialog from code the way a user would, finding its controls by what their captions
 * read. Lookup runs through Control, which searches the dialog's child widgets afresh on each
 * call, so nothing is remembered when pages or controls change. Set, Click and Key act and return
 * the dialog so that calls can be chained, while Text, IsChecked and IsEnabled read a control
 * back. Change makes repeatable random changes by drawing from a seeded generator. A control that
 * is missing or cannot be used ends the call with an exception.
 */
#include "driver/open_dialog.h"

#include <fmt/format.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <random>

#include "widgets/controls/bound.h"
#include "widgets/conversions.h"

namespace zk::test {
namespace {

// Throws text such as "This is no button: Name". Being marked as never returning, it lets callers
// use a pointer straight after a check that ends here.
[[noreturn]] void Fail(std::string_view what, std::string_view caption) {
    throw std::runtime_error(std::string(what) + ": " + std::string(caption));
}

// Takes the shown text by value because the removals change it. "Save &As..." reads "Save As". The
// caption asked for is compared as it stands, so one given with its colon or dots does not match.
bool Reads(QString shown, std::string_view caption) {
    return shown.remove('&').remove(':').remove("...").trimmed() == ToQString(caption);
}

// The control that this widget is, or is the caption of.
QWidget* ControlNamed(QWidget& widget, std::string_view caption) {
    // The object name is tried first, for controls without a caption. A label stands for its
    // buddy, the control it is tied to, and yields null if it has none; a button carries its own
    // caption. Null means that this widget is not the one.
    if (widget.objectName() == ToQString(caption)) return &widget;
    if (auto* label = qobject_cast<QLabel*>(&widget)) return Reads(label->text(), caption) ? label->buddy() : nullptr;
    auto* button = qobject_cast<QAbstractButton*>(&widget);
    return button && Reads(button->text(), caption) ? button : nullptr;
}

// Goes through key events rather than setText, so validators, length limits and the signals of
// editing act as they do for a user. What the box refuses is therefore missing from it afterwards.
void TypeInto(QLineEdit& box, const QString& text) {
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Delete);
    // The character travels as the event's text with no real key code, so characters that no key
    // stands for can be typed too. Empty text leaves the box cleared.
    for (const QChar typed : text) QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QString(typed), {});
}

// What a user might type into any box: numbers in and beyond range, a formula, a fraction, a name, nothing.
constexpr std::string_view Typed[] = {"0",    "1",     "3",       "12",   "-2",
                                      "45",   "2.6",   "0.0.1/2", "=2*3", "=1/0",
                                      "1e30", "-1e30", "name",    "",     "A long name of many words"};

// What a change can be made to: a control that is shown and enabled, but for the box of a list or a spin box, which
// is worked through its owner, and for the buttons that end the dialog or ask for help.
bool Workable(QWidget& widget, const QDialog& dialog) {
    // Visibility is judged relative to the dialog, so a control on a tab page that is not in front
    // does not count.
    if (!widget.isVisibleTo(&dialog) || !widget.isEnabled()) return false;
    if (auto* box = qobject_cast<QLineEdit*>(&widget)) {
        // Editable lists and spin boxes hold a line edit as a child, which would otherwise be
        // offered a second time beside its owner.
        return !box->isReadOnly() && !qobject_cast<QComboBox*>(box->parentWidget()) &&
               !qobject_cast<QAbstractSpinBox*>(box->parentWidget());
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        // Pressing OK or Cancel would end the run of changes early, so the buttons of the button
        // box are kept out.
        return !qobject_cast<QDialogButtonBox*>(button->parentWidget()) && !Reads(button->text(), "Help");
    }
    // A list without entries offers nothing to choose, but an editable one can still be typed
    // into.
    if (auto* combo = qobject_cast<QComboBox*>(&widget)) return combo->count() > 0 || combo->isEditable();
    if (auto* view = qobject_cast<QAbstractItemView*>(&widget)) return view->model() && view->model()->rowCount() > 0;
    // The pointers convert to bool: spin boxes and tab bars count, while labels, frames and
    // whatever else got this far do not.
    return qobject_cast<QAbstractSpinBox*>(&widget) || qobject_cast<QTabBar*>(&widget);
}

// The cell beside the first cell of a row that reads the caption, in a table of captions and values.
QTableWidgetItem* ValueCellBeside(const QDialog& dialog, std::string_view caption) {
    for (QTableWidget* table : dialog.findChildren<QTableWidget*>()) {
        if (!table->isVisibleTo(&dialog) || table->columnCount() < 2) continue;
        for (int row = 0; row < table->rowCount(); ++row) {
            const QTableWidgetItem* first = table->item(row, 0);
            // A cell that was never given an item is null, so a row whose second cell is like that
            // gives the same answer as no row at all.
            if (first && Reads(first->text(), caption)) return table->item(row, 1);
        }
    }
    return nullptr;
}

}  // namespace

// Of several with one caption, the first that can be seen.
QWidget& OpenDialog::Control(std::string_view caption) const {
    // Kept as a second choice, so that a control on a page that is not showing can still be read.
    // The search fails just when nothing matches at all.
    QWidget* hidden = nullptr;
    for (QWidget* widget : dialog_.findChildren<QWidget*>()) {
        QWidget* control = ControlNamed(*widget, caption);
        if (control && control->isVisibleTo(&dialog_)) return *control;
        if (!hidden) hidden = control;
    }
    if (!hidden) Fail("The dialog has no such control", caption);
    return *hidden;
}

QWidget& OpenDialog::Usable(std::string_view caption) const {
    // Throws before the control is handed out, so Set and Click cannot act on something a user
    // could not.
    if (!IsEnabled(caption)) Fail("This control is disabled", caption);
    return Control(caption);
}

OpenDialog& OpenDialog::Set(std::string_view caption, std::string_view text) {
    // Table cells come before controls: if a row and a control share a caption, the cell is the
    // one changed. This path does not ask whether the table is enabled.
    if (QTableWidgetItem* cell = ValueCellBeside(dialog_, caption)) {
        cell->setText(ToQString(text));
        return *this;
    }
    QWidget& control = Usable(caption);
    const QString words = ToQString(text);
    auto* combo = qobject_cast<QComboBox*>(&control);
    auto* list = qobject_cast<QListWidget*>(&control);
    if (combo && combo->findText(words) >= 0) {
        combo->setCurrentIndex(combo->findText(words));
        // Setting the index in code does not emit this signal, which Qt keeps for a choice by the
        // user, so it is sent by hand for whatever listens to it.
        emit combo->activated(combo->currentIndex());
    } else if (list && !list->findItems(words, Qt::MatchExactly).empty()) {
        list->setCurrentItem(list->findItems(words, Qt::MatchExactly).front());
    } else if (QLineEdit* box = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(&control)) {
        // Reached by a plain box, or by an editable list whose entries do not include the text.
        TypeInto(*box, words);
        // Typing does not take the focus out of the box, so the value is committed here in place
        // of leaving it.
        if (auto* bound = dynamic_cast<BoundControl*>(&control)) bound->Commit();
    } else if (auto* editor = qobject_cast<QTextEdit*>(&control)) {
        // With everything selected, the inserted text replaces the old text instead of being added
        // to it.
        editor->selectAll();
        editor->insertPlainText(words);
    } else {
        Fail("This cannot be chosen", text);
    }
    return *this;
}

OpenDialog& OpenDialog::Click(std::string_view caption) {
    // Tabs are tried first, then list entries with a check box, then buttons, so a tab hides a
    // button with the same caption.
    for (QTabBar* tabs : dialog_.findChildren<QTabBar*>()) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (!Reads(tabs->tabText(tab), caption)) continue;
            tabs->setCurrentIndex(tab);
            return *this;
        }
    }
    for (QListWidget* list : dialog_.findChildren<QListWidget*>()) {
        if (!list->isVisibleTo(&dialog_)) continue;
        for (QListWidgetItem* item : list->findItems(ToQString(caption), Qt::MatchExactly)) {
            // An entry that matches but has no check box is passed over, and the search goes on to
            // the buttons.
            if (!(item->flags() & Qt::ItemIsUserCheckable)) continue;
            if (!(item->flags() & Qt::ItemIsEnabled)) Fail("This entry is disabled", caption);
            // Anything but fully checked becomes checked, the partly checked state included.
            item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            return *this;
        }
    }
    auto* button = qobject_cast<QAbstractButton*>(&Usable(caption));
    if (!button) Fail("This is no button", caption);
    button->click();
    return *this;
}

OpenDialog& OpenDialog::Change(int changes, unsigned seed) {
    std::mt19937 random(seed);
    // The generator's sequence is fixed by the C++ standard, but the results of the library's
    // distributions are not, so a plain remainder keeps a seed repeatable. A limit of 0 is raised
    // to 1, which avoids dividing by zero and gives 0.
    const auto below = [&](int limit) {
        return static_cast<int>(random() % static_cast<unsigned>(std::max(limit, 1)));
    };
    const auto typed = [&] { return ToQString(Typed[below(std::size(Typed))]); };
    // A pressed button may close the dialog, so that is asked before each change, and fewer
    // changes than requested may be made.
    for (int change = 0; change < changes && IsOpen(); ++change) {
        // Found again for each change, since one may show, hide or make controls.
        std::vector<QWidget*> workable;
        for (QWidget* widget : dialog_.findChildren<QWidget*>()) {
            if (Workable(*widget, dialog_)) workable.push_back(widget);
        }
        if (workable.empty()) return *this;
        QWidget& control = *workable[below(workable.size())];
        if (auto* combo = qobject_cast<QComboBox*>(&control)) {
            // About one time in three an editable list is typed into; otherwise an entry is
            // chosen, if there are any.
            if (combo->isEditable() && below(3) == 0) {
                TypeInto(*combo->lineEdit(), typed());
            } else if (combo->count() > 0) {
                combo->setCurrentIndex(below(combo->count()));
                emit combo->activated(combo->currentIndex());
            }
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(&control)) {
            // Draws 0 to 20 and shifts it to -10 to 10: a draw of 3 steps down by 7, and a draw of
            // 10 leaves the value alone.
            spin->stepBy(below(21) - 10);
        } else if (auto* view = qobject_cast<QAbstractItemView*>(&control)) {
            view->setCurrentIndex(view->model()->index(below(view->model()->rowCount()), 0));
        } else if (auto* tabs = qobject_cast<QTabBar*>(&control)) {
            tabs->setCurrentIndex(below(tabs->count()));
        } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
            button->click();
        } else if (auto* box = qobject_cast<QLineEdit*>(&control)) {
            TypeInto(*box, typed());
        }
        if (auto* bound = dynamic_cast<BoundControl*>(&control)) bound->Commit();
        // Lets queued events take effect before the controls are collected again.
        QApplication::processEvents();
    }
    return *this;
}

OpenDialog& OpenDialog::Key(std::string_view key) {
    // Qt's "Enter" is the key of the number pad, while the main one is "Return", hence the swap.
    // The first key combination of the sequence is the one pressed.
    const QKeyCombination pressed = QKeySequence(key == "Enter" ? "Return" : ToQString(key))[0];
    // The key goes to the dialog's focus widget, or to the dialog itself when it has none.
    QTest::keyClick(dialog_.focusWidget() ? dialog_.focusWidget() : &dialog_, pressed.key(),
                    pressed.keyboardModifiers());
    return *this;
}

// Calls the dialog's own accept without pressing a button, so handlers tied to the click of an OK
// button do not run.
void OpenDialog::Ok() { dialog_.accept(); }
void OpenDialog::Cancel() { dialog_.reject(); }

std::string OpenDialog::Title() const { return FromQString(dialog_.windowTitle()); }

std::string OpenDialog::Text(std::string_view caption) const {
    const QWidget& control = Control(caption);
    // Read by property name, so labels, buttons and boxes need no casts of their own. A control
    // without that property gives an empty string.
    return FromQString(control.property(qobject_cast<const QComboBox*>(&control) ? "currentText" : "text").toString());
}

// A control that has no such property counts as not checked.
bool OpenDialog::IsChecked(std::string_view caption) const { return Control(caption).property("checked").toBool(); }
bool OpenDialog::IsEnabled(std::string_view caption) const { return Control(caption).isEnabled(); }
bool OpenDialog::IsOpen() const { return dialog_.isVisible(); }

std::optional<std::string> OpenDialog::OffTheScreen() const {
    constexpr int TitleBar = 32;
    const QRect screen = dialog_.screen()->availableGeometry();
    const QRect frame = dialog_.frameGeometry();
    // Both tests are needed: the frame must lie within the free area, and its height must leave 32
    // pixels over. On an area 1080 high, a frame of 1048 can pass and one of 1049 cannot.
    if (screen.contains(frame) && frame.height() + TitleBar <= screen.height()) return std::nullopt;
    return fmt::format("The dialog \"{}\" ({}x{} at {},{}) does not fit a screen of {}x{}.", Title(), frame.width(),
                       frame.height(), frame.x(), frame.y(), screen.width(), screen.height());
}

OpenDialog& OpenDialog::Shot(const FilePath& name) {
    // Pending changes are handled first, so that the picture shows the dialog's present state.
    QApplication::processEvents();
    // The image goes into the profile folder, as PNG whatever the ending of the name.
    if (!dialog_.grab().save(ToQtName(profile_ / name), "PNG")) Fail("Could not write", name.native());
    return *this;
}

}  // namespace zk::test
