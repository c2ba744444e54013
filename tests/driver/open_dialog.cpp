#include "driver/open_dialog.h"

#include <fmt/format.h>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTabBar>
#include <QTest>

#include "widgets/controls/bound.h"
#include "widgets/conversions.h"

namespace zk::test {
namespace {

[[noreturn]] void Fail(std::string_view what, std::string_view caption) {
    throw std::runtime_error(std::string(what) + ": " + std::string(caption));
}

bool Reads(QString shown, std::string_view caption) {
    return shown.remove('&').remove(':').remove("...").trimmed() == ToQString(caption);
}

// The control that this widget is, or is the caption of.
QWidget* ControlNamed(QWidget& widget, std::string_view caption) {
    if (widget.objectName() == ToQString(caption)) return &widget;
    if (auto* label = qobject_cast<QLabel*>(&widget)) return Reads(label->text(), caption) ? label->buddy() : nullptr;
    auto* button = qobject_cast<QAbstractButton*>(&widget);
    return button && Reads(button->text(), caption) ? button : nullptr;
}

void TypeInto(QLineEdit& box, const QString& text) {
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Delete);
    for (const QChar typed : text) QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QString(typed), {});
}

}  // namespace

// Of several with one caption, the first that can be seen.
QWidget& OpenDialog::Control(std::string_view caption) const {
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
    if (!IsEnabled(caption)) Fail("This control is disabled", caption);
    return Control(caption);
}

OpenDialog& OpenDialog::Set(std::string_view caption, std::string_view text) {
    QWidget& control = Usable(caption);
    const QString words = ToQString(text);
    auto* combo = qobject_cast<QComboBox*>(&control);
    auto* list = qobject_cast<QListWidget*>(&control);
    if (combo && combo->findText(words) >= 0) {
        combo->setCurrentIndex(combo->findText(words));
        emit combo->activated(combo->currentIndex());
    } else if (list && !list->findItems(words, Qt::MatchExactly).empty()) {
        list->setCurrentItem(list->findItems(words, Qt::MatchExactly).front());
    } else if (QLineEdit* box = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(&control)) {
        TypeInto(*box, words);
        if (auto* bound = dynamic_cast<BoundControl*>(&control)) bound->Commit();
    } else {
        Fail("This cannot be chosen", text);
    }
    return *this;
}

OpenDialog& OpenDialog::Click(std::string_view caption) {
    for (QTabBar* tabs : dialog_.findChildren<QTabBar*>()) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (!Reads(tabs->tabText(tab), caption)) continue;
            tabs->setCurrentIndex(tab);
            return *this;
        }
    }
    auto* button = qobject_cast<QAbstractButton*>(&Usable(caption));
    if (!button) Fail("This is no button", caption);
    button->click();
    return *this;
}

OpenDialog& OpenDialog::Key(std::string_view key) {
    const QKeyCombination pressed = QKeySequence(key == "Enter" ? "Return" : ToQString(key))[0];
    QTest::keyClick(dialog_.focusWidget() ? dialog_.focusWidget() : &dialog_, pressed.key(),
                    pressed.keyboardModifiers());
    return *this;
}

void OpenDialog::Ok() { dialog_.accept(); }
void OpenDialog::Cancel() { dialog_.reject(); }

std::string OpenDialog::Title() const { return FromQString(dialog_.windowTitle()); }

std::string OpenDialog::Text(std::string_view caption) const {
    const QWidget& control = Control(caption);
    return FromQString(control.property(qobject_cast<const QComboBox*>(&control) ? "currentText" : "text").toString());
}

bool OpenDialog::IsChecked(std::string_view caption) const { return Control(caption).property("checked").toBool(); }
bool OpenDialog::IsEnabled(std::string_view caption) const { return Control(caption).isEnabled(); }
bool OpenDialog::IsOpen() const { return dialog_.isVisible(); }

std::optional<std::string> OpenDialog::OffTheScreen() const {
    constexpr int TitleBar = 32;
    const QRect screen = dialog_.screen()->availableGeometry();
    const QRect frame = dialog_.frameGeometry();
    if (screen.contains(frame) && frame.height() + TitleBar <= screen.height()) return std::nullopt;
    return fmt::format("The dialog \"{}\" ({}x{} at {},{}) does not fit a screen of {}x{}.", Title(), frame.width(),
                       frame.height(), frame.x(), frame.y(), screen.width(), screen.height());
}

OpenDialog& OpenDialog::Shot(const FilePath& name) {
    QApplication::processEvents();
    if (!dialog_.grab().save(ToQtName(profile_ / name), "PNG")) Fail("Could not write", name.native());
    return *this;
}

}  // namespace zk::test
