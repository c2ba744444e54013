#include "mainwindow/toolbars/painted_toolbar.h"

#include <QActionEvent>
#include <QLayout>
#include <QMenu>
#include <QWidgetAction>
#include <algorithm>
#include <utility>

#include "mainwindow/toolbars/button_run.h"
#include "mainwindow/toolbars/button_run_accessible.h"

namespace zk {

namespace {

// Stands in the toolbar's layout for a run of painted buttons.
class RunAction final : public QWidgetAction {
public:
    RunAction(QToolBar& toolbar, ButtonRun& run) : QWidgetAction(&toolbar), run_(&run) {}

protected:
    // Only to its toolbar: a menu of what does not fit would take the run in.
    QWidget* createWidget(QWidget* parent) override { return parent == run_->parentWidget() ? run_.data() : nullptr; }
    // The run goes with its stand-in, and with nothing else.
    void deleteWidget(QWidget*) override {}

private:
    QPointer<ButtonRun> run_;
};

int Along(Qt::Orientation orientation, QSize size) {
    return orientation == Qt::Horizontal ? size.width() : size.height();
}

void GiveButtonWidgetLook(QToolBar& toolbar, const QAction& action, const ButtonLook& look) {
    auto* button = qobject_cast<QToolButton*>(toolbar.widgetForAction(const_cast<QAction*>(&action)));
    if (!button) return;
    if (look.popup) button->setPopupMode(*look.popup);
    if (look.style) button->setToolButtonStyle(*look.style);
    if (look.fixed) {
        button->setFixedSize(*look.fixed);
    } else {
        button->setMinimumSize(look.minimum);
    }
}

}  // namespace

PaintedToolbar::PaintedToolbar(const QString& title, QWidget* parent) : QToolBar(title, parent) {
    AnswerAccessibilityForPaintedButtons();
    const auto followAll = [this] {
        for (ButtonRun* run : runs_) run->FollowToolbar();
    };
    connect(this, &QToolBar::orientationChanged, this, followAll);
    connect(this, &QToolBar::iconSizeChanged, this, followAll);
    connect(this, &QToolBar::toolButtonStyleChanged, this, [this, followAll] {
        // The toolkit's buttons each take the toolbar's new style, over their own.
        for (auto& [action, look] : looks_) look.style.reset();
        followAll();
    });
}

// The runs go before the looks that they read; the toolbar's own end would take them after.
PaintedToolbar::~PaintedToolbar() {
    switching_ = true;
    for (ButtonRun* run : std::exchange(runs_, {})) delete run;
}

bool PaintedToolbar::IsPainted(const QAction& action) { return !qobject_cast<const QWidgetAction*>(&action); }

void PaintedToolbar::SetLook(const QAction& action, const ButtonLook& look) {
    looks_[&action] = look;
    GiveLook(action);
}

ButtonLook PaintedToolbar::LookOf(const QAction& action) const {
    const auto found = looks_.find(&action);
    return found == looks_.end() ? ButtonLook{} : found->second;
}

void PaintedToolbar::SetPad(int columns, int buttons) {
    pad_ = {columns, buttons};
    if (columns > 0) ShowAsWidgets(false);
    for (ButtonRun* run : runs_) run->FollowToolbar();
}

void PaintedToolbar::GiveLook(const QAction& action) {
    if (asWidgets_) return GiveButtonWidgetLook(*this, action, LookOf(action));
    if (ButtonRun* run = RunOf(&action)) run->Follow(action);
}

QRect PaintedToolbar::ButtonGeometry(const QAction* action) const {
    if (asWidgets_) {
        const QWidget* button = widgetForAction(const_cast<QAction*>(action));
        return button && button->isVisibleTo(this) ? button->geometry() : QRect();
    }
    const ButtonRun* run = RunOf(action);
    if (!run || run->isHidden()) return {};
    const QRect inRun = run->ButtonRect(action);
    return inRun.isValid() ? inRun.translated(run->pos()) : QRect();
}

QAction* PaintedToolbar::ButtonAt(QPoint inToolbar) const {
    if (asWidgets_) return actionAt(inToolbar);
    for (const ButtonRun* run : runs_) {
        if (!run->isHidden() && run->geometry().contains(inToolbar)) return run->ButtonAt(inToolbar - run->pos());
    }
    return nullptr;
}

// The toolkit's layout sees separators, widgets and the runs' stand-ins; the painted actions go into runs.
void PaintedToolbar::actionEvent(QActionEvent* event) {
    QAction& action = *event->action();
    if (switching_) return;
    if (asWidgets_) {
        QToolBar::actionEvent(event);
        if (event->type() == QEvent::ActionAdded && IsPainted(action)) GiveLook(action);
        if (event->type() == QEvent::ActionRemoved) looks_.erase(&action);
        return;
    }
    switch (event->type()) {
    case QEvent::ActionAdded: return IsPainted(action) ? Join(action) : JoinNative(action);
    case QEvent::ActionRemoved: looks_.erase(&action); return IsPainted(action) ? Leave(action) : LeaveNative(action);
    case QEvent::ActionChanged:
        if (ButtonRun* run = RunOf(&action)) {
            run->Follow(action);
            ShowRun(*run);
            return;
        }
        return QToolBar::actionEvent(event);
    default: return QToolBar::actionEvent(event);
    }
}

// Into the run of the action before it or after it, or a run of its own between the toolbar's items.
void PaintedToolbar::Join(QAction& action) {
    const QList<QAction*> all = actions();
    const qsizetype place = all.indexOf(&action);
    QAction* previous = place > 0 ? all[place - 1] : nullptr;
    QAction* next = place + 1 < all.size() ? all[place + 1] : nullptr;
    if (!action.isSeparator()) TellToolbarOfTrigger(action, true);
    if (action.menu() && !LookOf(action).popup) looks_[&action].popup = QToolButton::MenuButtonPopup;
    if (ButtonRun* run = RunOf(previous)) {
        run->Insert(run->IndexOf(previous) + 1, action);
    } else if (ButtonRun* after = RunOf(next)) {
        after->Insert(0, action);
    } else {
        // Between two of the toolbar's own items, or at an end.
        std::size_t item = items_.size();
        if (next) {
            const auto found = std::ranges::find(items_, next, &Item::shown);
            item = static_cast<std::size_t>(found - items_.begin());
        }
        NewRun(item).Insert(0, action);
    }
    ShowRun(*RunOf(&action));
}

void PaintedToolbar::Leave(QAction& action) {
    TellToolbarOfTrigger(action, false);
    ButtonRun* run = RunOf(&action);
    if (!run) return;
    run->Remove(action);
    const std::size_t item = ItemOfRun(*run);
    if (run->Count() == 0) {
        DropRun(item);
    } else {
        ShowRun(*run);
    }
}

// A separator or widget that comes inside a run splits it.
void PaintedToolbar::JoinNative(QAction& action) {
    const QList<QAction*> all = actions();
    const qsizetype place = all.indexOf(&action);
    QAction* previous = place > 0 ? all[place - 1] : nullptr;
    QAction* next = place + 1 < all.size() ? all[place + 1] : nullptr;
    ButtonRun* before = RunOf(previous);
    std::size_t item = items_.size();
    if (before && before == RunOf(next)) {
        const std::size_t split = ItemOfRun(*before) + 1;
        ButtonRun& tail = NewRun(split);
        before->MoveTail(before->IndexOf(next), tail);
        ShowRun(*before);
        ShowRun(tail);
        item = split;
    } else if (ButtonRun* after = RunOf(next)) {
        item = ItemOfRun(*after);
    } else if (next) {
        item = static_cast<std::size_t>(std::ranges::find(items_, next, &Item::shown) - items_.begin());
    }
    SendToLayout(QEvent::ActionAdded, &action, ShownBefore(item));
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(item), Item{&action});
}

void PaintedToolbar::LeaveNative(QAction& action) {
    const auto found = std::ranges::find(items_, &action, &Item::shown);
    if (found == items_.end()) return;
    const auto item = static_cast<std::size_t>(found - items_.begin());
    SendToLayout(QEvent::ActionRemoved, &action);
    items_.erase(found);
    MergeAt(item);
}

// Two runs that meet where an item went become one.
void PaintedToolbar::MergeAt(std::size_t item) {
    if (item == 0 || item >= items_.size() || !items_[item - 1].run || !items_[item].run) return;
    ButtonRun& kept = *items_[item - 1].run;
    items_[item].run->MoveTail(0, kept);
    DropRun(item);
    ShowRun(kept);
}

// A run whose buttons are all hidden leaves the layout's count, as a hidden button does.
void PaintedToolbar::ShowRun(ButtonRun& run) {
    QAction& shown = *items_[ItemOfRun(run)].shown;
    const bool any = run.AnyShown();
    if (shown.isVisible() == any) return;
    shown.setVisible(any);
    if (!any) run.hide();
    if (layout()) layout()->invalidate();
}

// The toolkit's button tells its toolbar of each trigger of its action, from wherever it comes.
void PaintedToolbar::TellToolbarOfTrigger(QAction& action, bool on) {
    if (!on) {
        disconnect(&action, &QAction::triggered, &triggers_, nullptr);
        return;
    }
    connect(&action, &QAction::triggered, &triggers_, [this, shown = &action] { emit actionTriggered(shown); });
}

ButtonRun& PaintedToolbar::NewRun(std::size_t item, QAction* before) {
    auto* run = new ButtonRun(*this);
    auto* shown = new RunAction(*this, *run);
    SendToLayout(QEvent::ActionAdded, shown, before ? before : ShownBefore(item));
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(item), Item{shown, run});
    const auto runsBefore = std::ranges::count_if(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(item),
                                                  [](const Item& each) { return each.run != nullptr; });
    runs_.insert(runs_.begin() + runsBefore, run);
    return *run;
}

void PaintedToolbar::DropRun(std::size_t item) {
    const Item dropped = items_[item];
    SendToLayout(QEvent::ActionRemoved, dropped.shown);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(item));
    std::erase(runs_, dropped.run);
    // A layout at work may still hold the run.
    dropped.run->hide();
    dropped.shown->deleteLater();
    dropped.run->deleteLater();
}

std::size_t PaintedToolbar::ItemOfRun(const ButtonRun& run) const {
    return static_cast<std::size_t>(std::ranges::find(items_, &run, &Item::run) - items_.begin());
}

ButtonRun* PaintedToolbar::RunOf(const QAction* action) const {
    if (!action) return nullptr;
    for (ButtonRun* run : runs_) {
        if (run->IndexOf(action) < run->Count()) return run;
    }
    return nullptr;
}

QAction* PaintedToolbar::ShownBefore(std::size_t item) const {
    return item < items_.size() ? items_[item].shown : nullptr;
}

void PaintedToolbar::SendToLayout(QEvent::Type type, QAction* action, QAction* before) {
    QActionEvent event(type, action, before);
    QToolBar::actionEvent(&event);
}

void PaintedToolbar::resizeEvent(QResizeEvent* event) {
    QToolBar::resizeEvent(event);
    KeepWithinRoom();
}

// Only the toolkit's buttons go to the chevron; a toolbar that has room for all of its buttons again paints them. The
// size comes while a layout is at work on the toolbar's widgets, which must outlive it: the change waits for it, and
// comes before the toolbar is next painted.
void PaintedToolbar::KeepWithinRoom() {
    if (!layout() || (runs_.empty() && !asWidgets_) || pad_.columns > 0) return;
    if (std::exchange(roomPending_, true)) return;
    QMetaObject::invokeMethod(
        this, [this] { FitRoom(); }, Qt::QueuedConnection);
}

void PaintedToolbar::FitRoom() {
    roomPending_ = false;
    if (!layout()) return;
    const int room = Along(orientation(), size());
    const int wanted = Along(orientation(), layout()->sizeHint());
    ShowAsWidgets(room < wanted);
}

// The runs give their places to the toolkit's buttons, or take them back; the toolbar's own items stay as they are.
void PaintedToolbar::ShowAsWidgets(bool on) {
    if (on == asWidgets_ || switching_) return;
    switching_ = true;
    if (on) {
        for (std::size_t item = items_.size(); item-- > 0;) {
            if (!items_[item].run) continue;
            ButtonRun& run = *items_[item].run;
            for (std::size_t i = 0; i < run.Count(); ++i) {
                QAction& action = *run.ActionAt(i);
                SendToLayout(QEvent::ActionAdded, &action, items_[item].shown);
                GiveButtonWidgetLook(*this, action, LookOf(action));
                TellToolbarOfTrigger(action, false);
            }
            DropRun(item);
        }
        items_.clear();
        asWidgets_ = true;
    } else {
        asWidgets_ = false;
        const QList<QAction*> all = actions();
        for (qsizetype first = 0; first < all.size();) {
            if (!IsPainted(*all[first])) {
                items_.push_back(Item{all[first]});
                ++first;
                continue;
            }
            qsizetype end = first;
            while (end < all.size() && IsPainted(*all[end])) ++end;
            // The stand-in goes in before the first button, and the buttons leave the layout.
            ButtonRun& run = NewRun(items_.size(), all[first]);
            for (qsizetype i = first; i < end; ++i) {
                SendToLayout(QEvent::ActionRemoved, all[i]);
                run.Insert(run.Count(), *all[i]);
                if (!all[i]->isSeparator()) TellToolbarOfTrigger(*all[i], true);
            }
            ShowRun(run);
            first = end;
        }
    }
    switching_ = false;
}

void SetButtonLook(QToolBar& toolbar, QAction& action, const ButtonLook& look) {
    if (auto* painted = dynamic_cast<PaintedToolbar*>(&toolbar)) return painted->SetLook(action, look);
    GiveButtonWidgetLook(toolbar, action, look);
}

void SetButtonPopupMode(QToolBar& toolbar, QAction& action, QToolButton::ToolButtonPopupMode mode) {
    ButtonLook look;
    if (const auto* painted = dynamic_cast<const PaintedToolbar*>(&toolbar)) look = painted->LookOf(action);
    look.popup = mode;
    SetButtonLook(toolbar, action, look);
}

}  // namespace zk
