/*
 * Installs an accessibility factory that answers Qt for painted toolbars and their button runs,
 * but only while a reader listens. The toolbar's interface walks its child widgets and puts a
 * run's buttons in the run's place, so a reader steps from toolbar straight to button, while the
 * run reports no children and calls itself invisible. A button's interface keeps no state of its
 * own: it reads the action and the run at each call. Its id is stored on the action, so that later
 * requests find the same interface again. News travels the other way when a run reports a button
 * that changed.
 */
#include "mainwindow/toolbars/button_run_accessible.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "mainwindow/toolbars/button_run.h"
#include "mainwindow/toolbars/painted_toolbar.h"

namespace zk {
namespace {

// After a removal the loop steps past the character that moved into the gap, so a doubled
// ampersand leaves one: "&Save" gives "Save" and "Cut && Paste" gives "Cut & Paste".
QString WithoutMnemonics(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&') text.remove(i, 1);
    }
    return text;
}

QAccessibleInterface* InterfaceOf(ButtonRun& run, QAction& action);

// A painted button, as the toolkit's tool button describes itself.
class PaintedButton final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PaintedButton(ButtonRun& run, QAction& action) : run_(&run), action_(&action) {}

    // Goes false when the run or the action is destroyed, and also when the action has left this
    // run, since IndexOf then returns Count(). InterfaceOf relies on the last case after buttons
    // move to another run. The methods below use both pointers without testing them, so this must
    // hold before they are called.
    bool isValid() const override { return run_ && action_ && run_->IndexOf(action_) < run_->Count(); }
    // The action stands for the button, as there is no widget for it; Qt's cache files the
    // interface under this object.
    QObject* object() const override { return action_; }
    QWindow* window() const override { return run_->window()->windowHandle(); }

    // The toolbar, not the run, so that going up from a button agrees with the children that the
    // toolbar lists.
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(run_->parentWidget());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name: return WithoutMnemonics(action_->iconText());
        case QAccessible::Description: return action_->toolTip();
        case QAccessible::Help: return action_->whatsThis();
        case QAccessible::Accelerator: return QKeySequence::mnemonic(action_->iconText()).toString();
        case QAccessible::Value:
        case QAccessible::DebugDescription:
        case QAccessible::UserText: return {};
        }
        return {};  // a kind that a later toolkit adds
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        // A hidden action has an empty rectangle in the run, which must not be mapped: it would
        // come out as a real point on the screen.
        const QRect inRun = run_->ButtonRect(action_);
        return inRun.isValid() ? QRect(run_->mapToGlobal(inRun.topLeft()), inRun.size()) : QRect();
    }

    QAccessible::Role role() const override {
        if (action_->isSeparator()) return QAccessible::Separator;
        // The popup mode belongs to the toolbar's look for the action, not to the action. The cast
        // needs the run's parent to be its PaintedToolbar; the two action methods below need the
        // same.
        const bool split = static_cast<PaintedToolbar*>(run_->parentWidget())->LookOf(*action_).Popup() ==
                           QToolButton::MenuButtonPopup;
        if (action_->menu() && split) return QAccessible::ButtonDropDown;
        if (action_->menu()) return QAccessible::ButtonMenu;
        return QAccessible::Button;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        state.disabled = !action_->isEnabled() || !run_->isEnabled();
        state.invisible = !run_->ButtonRect(action_).isValid() || !run_->isVisible();
        state.checkable = action_->isCheckable();
        state.checked = action_->isCheckable() && action_->isChecked();
        state.pressed = run_->Pressed() == action_;
        state.hotTracked = run_->Hovered() == action_;
        state.hasPopup = action_->menu() != nullptr;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    // A button that only opens its menu offers only that; a checkable one toggles.
    QStringList actionNames() const override {
        QStringList names;
        if (!action_->isEnabled() || action_->isSeparator()) return names;
        // Without a menu the only name is press or toggle. With one, showing the menu comes first,
        // and press or toggle follows unless the mode is InstantPopup, where a click has nothing
        // else to do.
        const bool instant =
            static_cast<PaintedToolbar*>(run_->parentWidget())->LookOf(*action_).Popup() == QToolButton::InstantPopup;
        if (action_->menu()) names << showMenuAction();
        if (!action_->menu() || !instant) names << (action_->isCheckable() ? toggleAction() : pressAction());
        return names;
    }
    void doAction(const QString& name) override {
        if (!action_->isEnabled() || action_->isSeparator()) return;
        // OpenMenu returns only once the menu is closed, so the reader's call lasts as long as the
        // menu is open.
        if (name == showMenuAction()) return run_->OpenMenu(*action_);
        if (name == pressAction() || name == toggleAction()) action_->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<ButtonRun> run_;
    QPointer<QAction> action_;
};

// Each button keeps one interface for as long as Qt's cache keeps it.
QAccessibleInterface* InterfaceOf(ButtonRun& run, QAction& action) {
    // The stored id may outlive its use: the cache may have dropped the interface, the action may
    // have moved to another run, or it may now be asked for on another toolbar. The kept interface
    // is returned only if none of these holds; otherwise a new one is registered and its id
    // replaces the old.
    const QVariant kept = action.property("zk_accessible_button");
    if (kept.isValid()) {
        if (QAccessibleInterface* found = QAccessible::accessibleInterface(kept.value<QAccessible::Id>());
            found && found->isValid() && found->parent() && found->parent()->object() == run.parentWidget())
            return found;
    }
    auto* made = new PaintedButton(run, action);
    action.setProperty("zk_accessible_button", QVariant::fromValue(QAccessible::registerAccessibleInterface(made)));
    return made;
}

// The toolbar's children are its widgets, but for its runs, which stand for their buttons.
class PaintedToolbarInterface final : public QAccessibleWidget {
public:
    explicit PaintedToolbarInterface(PaintedToolbar& toolbar) : QAccessibleWidget(&toolbar, QAccessible::ToolBar) {}

    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QAccessibleInterface*> children = Children();
        return index >= 0 && index < std::ssize(children) ? children[static_cast<std::size_t>(index)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QAccessibleInterface*> children = Children();
        const auto found = std::ranges::find(children, child);
        return found == children.end() ? -1 : static_cast<int>(found - children.begin());
    }

private:
    // The list is built afresh at each call, so it follows buttons that come, go or move between
    // runs. Comparing pointers in indexOfChild works because InterfaceOf hands back the kept
    // interface for a button. Windows and menus parented to the toolbar are left out, as they are
    // not laid out in it.
    std::vector<QAccessibleInterface*> Children() const {
        std::vector<QAccessibleInterface*> children;
        for (QObject* object : widget()->children()) {
            auto* shown = qobject_cast<QWidget*>(object);
            if (!shown || shown->isWindow() || qobject_cast<QMenu*>(shown)) continue;
            if (auto* run = dynamic_cast<ButtonRun*>(shown)) {
                for (std::size_t i = 0; i < run->Count(); ++i) children.push_back(InterfaceOf(*run, *run->ActionAt(i)));
            } else if (QAccessibleInterface* each = QAccessible::queryAccessibleInterface(shown)) {
                children.push_back(each);
            }
        }
        return children;
    }
};

// A run is no more than its buttons, which are its toolbar's children.
class RunInterface final : public QAccessibleWidget {
public:
    explicit RunInterface(ButtonRun& run) : QAccessibleWidget(&run, QAccessible::Grouping) {}
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

// Told by the desktop's accessibility as a reader comes and goes.
bool readerListens = false;

class ReaderWatch final : public QAccessible::ActivationObserver {
    void accessibilityActiveChanged(bool active) override { readerListens = active; }
};

QAccessibleInterface* PaintedInterface(const QString&, QObject* object) {
    // The class name Qt passes is ignored, since the casts below settle the type. A null answer
    // leaves Qt to try its other factories, so ordinary widgets keep their usual interfaces.
    if (!readerListens || !object || !object->isWidgetType()) return nullptr;
    if (auto* toolbar = dynamic_cast<PaintedToolbar*>(object)) return new PaintedToolbarInterface(*toolbar);
    if (auto* run = dynamic_cast<ButtonRun*>(object)) return new RunInterface(*run);
    return nullptr;
}

}  // namespace

// An application that ends takes its factories with it.
void AnswerAccessibilityForPaintedButtons() {
    static QPointer<QCoreApplication> answeredFor;
    // The guarded pointer turns null when the application is destroyed, so the next application is
    // answered for anew, while a repeated call under the same one does nothing. A call before
    // there is an application also returns here, as both sides are null.
    if (answeredFor == QCoreApplication::instance()) return;
    answeredFor = QCoreApplication::instance();
    static ReaderWatch watch;
    // The observer hears only of later changes, so the present state is read once by hand.
    readerListens = QAccessible::isActive();
    QAccessible::installFactory(PaintedInterface);
    QAccessible::installActivationObserver(&watch);
}

void TellReaderOfButton(ButtonRun& run, const QAction& action) {
    if (!readerListens || run.IndexOf(&action) >= run.Count()) return;
    // The cast is needed because InterfaceOf writes the interface's id onto the action.
    QAccessibleInterface* button = InterfaceOf(run, const_cast<QAction&>(action));
    // These flags say which states may have changed, not what they are now. The caller does not
    // say which one did, so four are named and the reader asks state() for the values.
    QAccessible::State changed;
    changed.checked = true;
    changed.disabled = true;
    changed.pressed = true;
    changed.hotTracked = true;
    QAccessibleStateChangeEvent event(button, changed);
    QAccessible::updateAccessibility(&event);
}

}  // namespace zk
