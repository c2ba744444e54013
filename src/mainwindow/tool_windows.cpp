/*
 * Puts the main window and the bars docked around it back where they were, and keeps the toolbars'
 * frames up to date in between. The window's own bounds go through the form placement calls, while
 * the dock state travels as hex text in the toolbars' layout file, beside a list of the dock
 * windows shown. Toolbars and dock windows are matched by object name, so they must exist before
 * the layout is restored. Each framed toolbar owns a small event filter that reacts to its
 * changes.
 */
#include "mainwindow/tool_windows.h"

#include <QDockWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QWidgetAction>
#include <ranges>

#include "base/scoped.h"
#include "base/settings/ini_file.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "engine/input/feed.h"
#include "mainwindow/messages.h"
#include "mainwindow/toolbars/painted_toolbar.h"
#include "platform/desktop.h"
#include "widgets/placement.h"

namespace zk {
namespace {

constexpr std::string_view FormName = "fVastel";
constexpr std::string_view LayoutSection = "Docks", LayoutKey = "Layout";
constexpr std::string_view ShownDocksKey = "Shown";  // the names of the dock windows shown, between blanks
constexpr char DockNameSeparator = ' ';

void RestorePlacement(QMainWindow& window) {
    const FormToPlace form{
        .name = FormName, .initial = {ToWindowRect(window.screen()->availableGeometry()), true}, .isMainWindow = true};
    const auto [bounds, maximized] = RestoreFormPlacement(form, WithSize::Yes, MeasureDesktop(&window));
    // Set before maximizing, so that the window has these bounds to return to when it is no longer
    // maximized.
    window.setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
    if (maximized) window.setWindowState(Qt::WindowMaximized);
}

// Keeps a close button at the end of its toolbar, also when the toolbar's content is built again (and its old
// buttons deleted), and holds a toolbar that may not stretch to the length of its row. A toolbar that is hidden gets
// its button when it is first shown, as many are never shown at all.
class ToolbarFrame : public QObject {
public:
    // FrameToolbars finds an existing frame by this name. The class has no Q_OBJECT, so findChild
    // could not tell it from another QObject child by type.
    static constexpr const char* Name = "ToolbarFrame";

    ToolbarFrame(QToolBar& bar, const ToolbarFrameLook& look) : QObject(&bar), bar_(bar), look_(look) {
        setObjectName(Name);
        connect(&bar, &QToolBar::topLevelChanged, this, &ToolbarFrame::Update);
        connect(&bar, &QToolBar::orientationChanged, this, &ToolbarFrame::Update);
        bar.installEventFilter(this);
        KeepCloseLast();
    }

    void SetLook(const ToolbarFrameLook& look) {
        look_ = look;
        Update();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::ActionAdded:
        case QEvent::ActionRemoved:
            // Waits for the event loop, so that a rebuild adding many buttons is finished before
            // the close button moves. moving_ leaves out the add and remove events that
            // KeepCloseLast itself causes.
            if (!moving_) QTimer::singleShot(0, this, &ToolbarFrame::KeepCloseLast);
            break;
        case QEvent::LayoutRequest: Update(); break;
        case QEvent::Show:
            if (!close_) KeepCloseLast();
            break;
        default: break;
        }
        // The events are only watched; the toolbar still handles them.
        return false;
    }

private:
    // A docked panel that holds one window, as the function keys do, is as long as it must be already.
    bool WantsClose() const {
        return bar_.isFloating() || (look_.dockedCloseButton && dynamic_cast<ToolWindow*>(&bar_) == nullptr);
    }

    void KeepCloseLast() {
        if (!close_ && bar_.isHidden()) return;  // until it is first shown
        const Override moving(moving_, true);
        if (!close_) {
            close_ = new QAction(bar_.style()->standardIcon(QStyle::SP_TitleBarCloseButton),
                                 ToQString(GetMsg(msg::CloseToolbar)), this);
            connect(close_, &QAction::triggered, &bar_, &QWidget::hide);
        }
        const QList<QAction*> actions = bar_.actions();
        if (!WantsClose()) {
            if (actions.contains(close_)) bar_.removeAction(close_);
        } else if (actions.isEmpty() || actions.back() != close_) {
            // Taken out first so that it is added at the end: close, A, B becomes A, B, close.
            // Removing an action that the toolbar lacks does nothing.
            bar_.removeAction(close_);
            bar_.addAction(close_);
            // Smaller than the buttons beside it, so that it never makes a row taller.
            SetButtonLook(bar_, *close_, {.fixed = QSize(16, 16)});
        }
        Hold();
    }

    void Update() {
        // Docking or floating can change whether the button is wanted; only then are the actions
        // touched. KeepCloseLast ends in Hold as well.
        if (!moving_ && bar_.actions().contains(close_) != WantsClose()) return KeepCloseLast();
        Hold();
    }

    // The natural length is measured only for a toolbar that is held to it: measuring lays the toolbar out.
    void Hold() {
        if (look_.stretched || bar_.isFloating()) {
            bar_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            return;
        }
        const QSize natural = bar_.sizeHint();
        // Only the length is capped: a horizontal bar with a hint of 300 by 28 may be at most 300
        // wide, but as high as its row.
        if (bar_.orientation() == Qt::Horizontal) {
            bar_.setMaximumSize(natural.width(), QWIDGETSIZE_MAX);
        } else {
            bar_.setMaximumSize(QWIDGETSIZE_MAX, natural.height());
        }
    }

    QToolBar& bar_;
    ToolbarFrameLook look_;
    // Reads null once the action is deleted with the toolbar's old content, and KeepCloseLast then
    // makes a new one.
    QPointer<QAction> close_;
    bool moving_ = false;
};

// Hands its widget to the toolbar, the first to ask for it, and none to anyone after.
class ChildWidgetAction final : public QWidgetAction {
public:
    ChildWidgetAction(QToolBar& bar, QWidget& widget) : QWidgetAction(&bar), widget_(&widget) {}

protected:
    QWidget* createWidget(QWidget* parent) override {
        // Qt asks once for each container that shows the action, and one widget cannot be in two.
        // A container given null shows a plain entry instead.
        QWidget* given = std::exchange(widget_, nullptr);
        if (given) given->setParent(parent);
        return given;
    }

private:
    QWidget* widget_;
};

Result<> SaveDocks(const QMainWindow& window) {
    Result<TZKIniFile> file = TZKIniFile::Load(GetToolbarsGuiFileName());
    if (!file) return file.error();
    // WriteString changes the loaded text in place, so other sections survive and the copy shows
    // whether anything changed.
    const std::string before = file->Text();
    file->WriteString(LayoutSection, LayoutKey, window.saveState().toHex().toStdString());
    std::string shown;
    for (const QDockWidget* dock : window.findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly)) {
        // isHidden tells of an explicit hide, so a dock window behind another tab still counts as
        // shown.
        if (dock->isHidden()) continue;
        if (!shown.empty()) shown += DockNameSeparator;
        shown += FromQString(dock->objectName());
    }
    file->WriteString(LayoutSection, ShownDocksKey, shown);
    // A layout as it was read need not reach the disk again.
    if (file->Text() == before) return {};
    return file->Save(GetToolbarsGuiFileName());
}

}  // namespace

ToolWindow::ToolWindow(const char* name, MenuText title, QMainWindow& owner)
    : QToolBar(ToQString(MenuCaptionText(title)), &owner) {
    setObjectName(name);
}

void ToolWindow::MakeWhenShown(MakeContent make) { make_ = std::move(make); }

QWidget& ToolWindow::Content() {
    if (make_) {
        // make_ is emptied before the maker runs, so the content is made only once. A filled make_
        // means that it is still to be made.
        content_ = std::exchange(make_, nullptr)(*this);
        AddChildWidget(*this, *content_);
    }
    return *content_;
}

void ToolWindow::setVisible(bool visible) {
    // Made before the toolbar becomes visible, so that its first layout already includes the
    // content.
    if (visible && make_) Content();
    QToolBar::setVisible(visible);
}

void ToolWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) SendMenuKey(Key::ShiftF10);
}

QAction* AddChildWidget(QToolBar& bar, QWidget& widget) {
    // Done before the action is added, so that createWidget finds the parent already set and its
    // setParent changes nothing.
    widget.setParent(&bar);
    auto* action = new ChildWidgetAction(bar, widget);
    bar.addAction(action);
    return action;
}

void FrameToolbars(QMainWindow& window, const ToolbarFrameLook& look) {
    for (QToolBar* bar : window.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
        if (bar->objectName() == "TBMessage" || bar->objectName() == "TBError") continue;
        if (auto* frame = bar->findChild<ToolbarFrame*>(ToolbarFrame::Name, Qt::FindDirectChildrenOnly)) {
            frame->SetLook(look);
        } else {
            // The toolbar is its parent and deletes it.
            new ToolbarFrame(*bar, look);
        }
    }
}

// A lock of 6 is 2 + 4 and fixes top and bottom. Above 1 the lowest bit has no effect, so 7 fixes
// the same two; 0 and below fix none.
bool IsDockLocked(int lock, Qt::ToolBarArea dock) {
    constexpr std::pair<Qt::ToolBarArea, int> Flags[] = {
        {Qt::TopToolBarArea, 2}, {Qt::BottomToolBarArea, 4}, {Qt::LeftToolBarArea, 8}, {Qt::RightToolBarArea, 16}};
    if (lock <= 1) return lock == 1;
    return std::ranges::any_of(Flags, [&](const auto& flag) { return flag.first == dock && (lock & flag.second); });
}

void ApplyToolbarLock(QMainWindow& window) {
    const int lock = Read_Ini_Integer("Toolbars", "Locked", 0);
    for (QToolBar* bar : window.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
        // A floating bar stays movable, or it could not be docked again. The dock is looked up
        // now, so a bar that changes docks keeps its old state until this runs again.
        bar->setMovable(bar->isFloating() || !IsDockLocked(lock, window.toolBarArea(bar)));
    }
}

void RestoreLayout(QMainWindow& window) {
    // The window gets its size first, as the docks are then laid out within it.
    RestorePlacement(window);
    if (const Result<TZKIniFile> file = TZKIniFile::Load(GetToolbarsGuiFileName())) {
        // Undoes the hex of SaveDocks. restoreState leaves the window as it is when the bytes lack
        // its marker or version.
        window.restoreState(QByteArray::fromHex(QByteArray::fromStdString(file->ReadString(LayoutSection, LayoutKey))));
    }
}

bool SavedLayoutMayShowDock(const TZKIniFile& layout, std::string_view name) {
    if (!layout.Find(LayoutSection, LayoutKey)) return false;
    const std::optional<std::string_view> shown = layout.Find(LayoutSection, ShownDocksKey);
    if (!shown) return true;
    // Whole names are compared, so "Log" does not match "Logs", and an empty list shows none.
    return std::ranges::any_of(std::views::split(*shown, DockNameSeparator),
                               [name](const auto& each) { return std::string_view(each.begin(), each.end()) == name; });
}

void SaveLayout(const QMainWindow& window) {
    // For a maximized window this is the size it returns to, not that of the screen; without a
    // valid one, the current bounds serve.
    const QRect bounds = window.normalGeometry().isValid() ? window.normalGeometry() : window.geometry();
    SaveFormPlacement(FormName, {ToWindowRect(bounds), window.isMaximized()}, WithSize::Yes);
    // The placement is already saved by now, so a failure here loses only the dock layout and is
    // reported.
    if (const Result<> saved = SaveDocks(window); !saved) wrterr(saved.error().text);
}

}  // namespace zk
