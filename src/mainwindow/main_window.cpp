#include "mainwindow/main_window.h"
#include "mainwindow/preview_window.h"
#include "symbols/browser/ui/symbol_browser.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>
#include <QToolBar>

#include "base/settings/preferences.h"
#include "drawwindow/draw_form.h"
#include "drawwindow/hooks.h"
#include "drawwindow/ui/interface_page.h"
#include "engine/hooks.h"
#include "engine/input/feed.h"
#include "engine/input/key_buffer.h"
#include "engine/machine/machine.h"
#include "engine/status/input_field.h"
#include "fileio/document.h"
#include "fileio/documents.h"
#include "kernel/journal/journal.h"
#include "kernel/records/events.h"
#include "kernel/store/db_error.h"
#include "kernel/vars/drawing_vars.h"
#include "mainwindow/calibration/screen_config.h"
#include "mainwindow/failures.h"
#include "mainwindow/history/undo_history.h"
#include "mainwindow/keys/key_panel.h"
#include "mainwindow/keys/keyboard.h"
#include "mainwindow/keys/label_measure.h"
#include "mainwindow/line_windows.h"
#include "mainwindow/menus/menu_table.h"
#include "mainwindow/menus/messages.h"
#include "mainwindow/menus/popup_menus.h"
#include "mainwindow/menus/recent_files.h"
#include "mainwindow/messages.h"
#include "mainwindow/pending_input.h"
#include "mainwindow/tool_windows.h"
#include "mainwindow/toolbars/fixed_toolbars.h"
#include "mainwindow/toolbars/made_when_shown.h"
#include "mainwindow/toolbars/messages.h"
#include "mainwindow/toolbars/status_toolbar.h"
#include "mainwindow/toolbars/toolbar_file.h"
#include "mainwindow/views/multi_views.h"
#include "mainwindow/workspace.h"
#include "platform/boxes.h"
#include "platform/desktop.h"
#include "text/spelling/speller.h"
#include "widgets/pointer_leaves.h"

namespace zk {
namespace {

void ShowUndoItem(QAction& action, const UndoItem& item) {
    action.setEnabled(item.enabled);
    action.setText(ToQString(item.caption));
}

constexpr const char* CommandToolbarNames[] = {"TBIconA", "TBIconB"};

// The settings dialog's copy of the calibration, which counts only on OK.
class CalibrationCopy final : public CalibrationEdit {
public:
    void Run() override { (void)RunScreenCalibration(record_); }
    void Apply() override {
        ScreenConfig().ApplyScreenCalibration(record_);
        if (record_.calibrated) WriteScreenCalibration(record_);
    }

private:
    TScreenCalRec record_ = ReadScreenCalibration();
};

}  // namespace

TfVastel::TfVastel() : recentFiles_(std::make_unique<RecentFiles>()) {
    ScreenConfig().Reload();
    ApplyProgramStyle();
    // What the window holds inherits its palette as it is made. Given to the application before, the palette would
    // leave each widget a copy of its own, for which the style draws again what it keeps drawn for a palette; given
    // after, it would reach the window only when its news is read, and be passed down to every widget once more.
    setPalette(ProgramPalette());
    setContextMenuPolicy(Qt::NoContextMenu);

    // The message line must hear of an activation before the workspace has the command prompt again.
    CreateToolbars();
    setMenuBar(menus_ = new MenuBar(CreateMainMenus(*this, *recentFiles_)));
    CreateCommandToolbars();
    setCentralWidget(workspace_ = new Workspace);
    workspace_->SetDrawingFont(look_.drawingFont);
    keyboard_ = std::make_unique<Keyboard>(*workspace_, *messageLine_);
    pendingInput_ = std::make_unique<PendingInput>(*workspace_);

    RestoreLayout(*this);
    MakeShownToolbars(*this);
    ApplyToolbarLock(*this);
    FrameToolbars(*this, look_.toolbarFrames);
    CreateMacroCommentLine();
    new TfUndoHistory(this);
    FollowTheProgram();
    ServeDrawWindows();
    ShowDrawingState();
    ApplyProgramPalette(look_);
}

TfVastel::~TfVastel() {
    EngineHooks().heldModifiers = nullptr;
    EngineHooks().takePendingKey = nullptr;
    EngineHooks().openPopupMenu = nullptr;
    EngineHooks().openLampMenu = nullptr;
    DrawWindowHooks() = {};
    FreeSpeller();
}

void TfVastel::ServeDrawWindows() {
    DrawWindowCallbacks& hooks = DrawWindowHooks();
    hooks.listToolbarFiles = ListToolbarFiles;
    hooks.userToolbar = [this](int which) -> std::optional<UserToolbarChoice> {
        const TUserDefinedToolbar* toolbar = CommandToolbar(which);
        if (!toolbar) return std::nullopt;
        return UserToolbarChoice{!toolbar->isHidden(), toolbar->CurrentToolbarFile()};
    };
    hooks.setUserToolbar = [this](int which, const UserToolbarChoice& choice) {
        TUserDefinedToolbar* toolbar = CommandToolbar(which);
        if (!toolbar) return;
        toolbar->setVisible(choice.shown);
        toolbar->ChangeToolbarFile(choice.file);
    };
    hooks.measureKeyButton = [this](const FontChoice& font) {
        Appearance look = look_;
        look.menuFont = ToQFont(font);
        const QSize size = MeasureLabels(look);
        return std::pair(size.width(), size.height());
    };
    hooks.editCalibration = [] { return std::make_unique<CalibrationCopy>(); };
    hooks.applyAppearance = [this] { ApplyAppearance(); };
    connect(qApp, &QApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { HideUndockedToolbars(state == Qt::ApplicationActive); });
}

TUserDefinedToolbar* TfVastel::CommandToolbar(int which) const {
    if (which < 0 || which >= std::ssize(CommandToolbarNames)) return nullptr;
    return findChild<TUserDefinedToolbar*>(CommandToolbarNames[which], Qt::FindDirectChildrenOnly);
}

void TfVastel::ApplyAppearance() {
    look_ = Appearance();
    ApplyProgramStyle();
    ApplyProgramPalette(look_);
    keys_->ApplyLook(look_);
    workspace_->SetDrawingFont(look_.drawingFont);
    if (PreviewWindow* preview = PreviewWindow::Instance()) preview->ApplySettings();
    for (QWidget* line : std::initializer_list<QWidget*>{messageLine_, errorLine_, coordinateLine_}) {
        if (line) ApplyFonts(*line, look_);
    }
    if (!look_.hideUndockedToolbars) HideUndockedToolbars(true);
    FrameToolbars(*this, look_.toolbarFrames);
    if (TMViewClass* views = MultiViews()) views->ApplyWindowOptions();
}

// Floating toolbars and tool windows step aside while another program is in front, and come back with this one.
void TfVastel::HideUndockedToolbars(bool programActive) {
    if (programActive) {
        for (const QPointer<QWidget>& bar : std::exchange(hiddenWhileInactive_, {})) {
            if (bar) bar->show();
        }
        return;
    }
    if (!look_.hideUndockedToolbars) return;
    for (QToolBar* bar : findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
        if (bar->isFloating() && bar->isVisible()) {
            bar->hide();
            hiddenWhileInactive_.push_back(bar);
        }
    }
}

// Each tool window is docked before its content is made in it, so that nothing is given a new parent when full.
void TfVastel::CreateToolbars() {
    const auto dock = [this](Qt::ToolBarArea area, const char* name, MenuText title) -> ToolWindow& {
        auto* window = new ToolWindow(name, title, *this);
        addToolBar(area, window);
        return *window;
    };
    keys_ = &dock(Qt::LeftToolBarArea, "TBZandrikMenu", mnu::FunctionKeys).Make<KeyPanel>(look_);

    // The bottom dock fills from the edge inwards.
    constexpr Qt::ToolBarArea Bottom = Qt::BottomToolBarArea;
    messageLine_ = &dock(Bottom, "TBMessage", mnu::MessageLine).Make<MessageLine>(look_);
    errorLine_ = &dock(Bottom, "TBError", mnu::ErrorLine).Make<ErrorLine>(look_);
    messageLine_->SharesRowWith(*errorLine_);
    addToolBarBreak(Bottom);
    coordinateLine_ = &dock(Bottom, "TBCoordinate", mnu::Coordinates).Make<CoordinateLine>(look_);

    // Hidden until it is asked for, and only then made.
    ToolWindow& browser = dock(Qt::RightToolBarArea, SymbolBrowserName, mnu::SymbolBrowser);
    browser.hide();
    browser.MakeWhenShown(NewSymbolBrowser);
    ServeSymbolBrowser(browser, [&browser]() -> QWidget& { return browser.Content(); });
    new PreviewWindow(this);
    new TMViewClass(*this);
}

// The standard toolbar follows the menu items, so it comes after them. The last toolbar of each dock is added, and the
// others go in before it: QMainWindow::addToolBar first undoes, looking them up by name, connections that a toolbar new
// to the window cannot have, and QMainWindow::insertToolBar undoes only half as many. The view toolbar changes its
// buttons with the projection and the context toolbar with the menu, so they end their row, where that moves no other
// toolbar's buttons.
void TfVastel::CreateCommandToolbars() {
    LoadContextTable();
    using Role = TUserDefinedToolbar::Role;
    standard_ = new TStandardToolbar(*this, *menus_);
    auto* draw = new TUserDefinedToolbar(*this, "TBIconA", mnu::DrawToolbar, Role::Commands, "KeyFileName", "Draw");
    auto* edit = new TUserDefinedToolbar(*this, "TBIconB", mnu::EditToolbar, Role::Commands, "KeyFileName2", "Edit");
    auto* context = new TUserDefinedToolbar(*this, "TBContext", mnu::ContextToolbar, Role::Context);
    auto* switches = new TContextSwothludfbToolbar(*this);
    auto* view = new TContextViewToolbar(*this);
    auto* types = new TTypesToolbar(*this);
    auto* status = new TStatusToolbar(*this);
    auto* navigation = new TNavigationToolbar(*this);
    auto* projection = new TProjectionToolbar(*this);
    auto* rendering = new TRenderingToolbar(*this);

    const auto before = [this](QToolBar* last, std::initializer_list<QToolBar*> bars) {
        for (QToolBar* bar : bars) insertToolBar(last, bar);
    };
    addToolBar(Qt::TopToolBarArea, status);
    before(status, {standard_, draw, edit});
    insertToolBarBreak(status);
    before(status, {switches, types, view, context});
    insertToolBarBreak(status);
    addToolBar(Qt::RightToolBarArea, rendering);
    before(rendering, {navigation, projection});

    // The panels below the function keys stand in for these, so at first only one of each pair is shown.
    status->setVisible(!look_.statusShown);
    navigation->setVisible(!look_.navigationShown);
    projection->setVisible(!look_.projectionShown);
    rendering->hide();  // until there is a 3D viewer to render in
}

void TfVastel::CreateMacroCommentLine() {
    auto* line = new LinePanel(look_, Glyph::Prompt);
    line->setParent(this, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowDoesNotAcceptFocus);
    line->setAttribute(Qt::WA_ShowWithoutActivating);
    line->setWindowTitle(ToQString(MenuCaptionText(mnu::MacroComment)));
    line->move(screen()->size().width() / 3, screen()->size().height() / 3);

    subscriptions_.push_back(ShownMacroComment().Listen([line](const std::optional<std::string>& comment) {
        line->Show(comment.value_or(""));
        line->setVisible(comment && !Prefs().suppressMacroHintToolbar);
    }));
}

void TfVastel::FollowTheProgram() {
    const auto showState = [this](auto&&...) { ShowDrawingState(); };
    const auto showDrawing = [this](auto&&...) {
        ShowDrawingState();
        if (workspace_->activeDrawingExists()) menus_->RefreshItems();
    };
    subscriptions_.insert(
        subscriptions_.end(),
        {
            Events().drawingOpened.Listen(showDrawing),
            Events().drawingActivated.Listen(showDrawing),
            Events().undoStateChanged.Listen(showState),
            Events().waitingForInput.Listen(showState),
            InputFieldChanged().Listen([this] { ShowUndoItems(); }),
            OnMachine().rootReturned.Listen([this](Drawing&) { QTimer::singleShot(0, this, &QWidget::close); }),
            OnMachine().commandFailed.Listen(
                [](Drawing& drawing, const std::exception& failure) { ReportFailure(&drawing, failure); }),
            FailureReported().Listen([this](const std::exception& failure) {
                if (dynamic_cast<const EZandrikInvalidOperation*>(&failure)) keepLayout_ = false;
            }),
        });
    subscriptions_.push_back(LeaveWhatThePointerHasLeft());
    RegisterPopupMenus();
    EngineHooks().heldModifiers = [] { return ToModifiers(QApplication::keyboardModifiers()); };
    EngineHooks().takePendingKey = [this] { return pendingInput_->TakeKey(); };
    connect(qApp, &QApplication::commitDataRequest, this, &TfVastel::OnEndOfSession, Qt::DirectConnection);
}

void TfVastel::ShowDrawingState() {
    const TDrawform* form = workspace_->CurrentForm();
    if (!form && FindCurrentDrawing()) return;  // one without a window is current for a moment
    menus_->ShowMenusForTag(form ? MenuMode::Drawing : MenuMode::NoDrawing);
    standard_->EnableDrawingButtons(form != nullptr);
    setWindowTitle(form ? CaptionOf(form->Shown()) + " - " + ToQString(ProgramTitle) : ToQString(ProgramTitle));
    if (!form) return;

    const Drawing& drawing = form->Shown();
    ShowUndoItems();
    // A symbol edited in a window of its own is shown only, yet saving it writes it back.
    const Document* document = FindDocument(drawing);
    const bool savable = !drawing.Vars().session.displayOnly || (document && document->IsEditSession());
    for (const std::string_view item : {"mSave", "mSaveAll"}) menus_->FindMenuItem(item)->setEnabled(savable);
}

// Undo waits while a value is being typed, so the items follow the field as well as the journal.
void TfVastel::ShowUndoItems() {
    const TDrawform* form = workspace_->CurrentForm();
    if (!form) return;
    const TZKUndoBuf& journal = form->Shown().Journal();
    ShowUndoItem(*menus_->FindMenuItem("mEditUndo"), journal.GetUndoItem());
    ShowUndoItem(*menus_->FindMenuItem("mEditRedo"), journal.GetRedoItem());
}

void TfVastel::SavePendingSettings() const { recentFiles_->SavePendingLists(); }

void TfVastel::ComeToFront() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

bool TfVastel::event(QEvent* event) {
    // Each toolbar that comes, or is first shown, gives its chevron the hint; the toolkit names that button.
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildPolished) {
        if (auto* toolbar = qobject_cast<QToolBar*>(static_cast<QChildEvent*>(event)->child())) HintChevrons(*toolbar);
    }
    if (event->type() != QEvent::StatusTip) return QMainWindow::event(event);
    ShowCoordText(FromQString(static_cast<QStatusTipEvent*>(event)->tip()));
    return true;
}

void TfVastel::closeEvent(QCloseEvent* event) {
    event->setAccepted(ActivityMode() != Activity::Import && CloseAllDrawings());
    if (event->isAccepted() && keepLayout_) SaveLayout(*this);
}

void TfVastel::OnEndOfSession(QSessionManager& session) {
    if (OpenDrawings().empty() || !session.allowsInteraction()) return;
    const Button answer =
        ShowMsgDlg(GetMsg(msg::ConfirmEndSession), BoxKind::Confirmation, {Button::Yes, Button::No, Button::Cancel});
    if (answer != Button::Yes || !CloseAllDrawings()) session.cancel();
}

}  // namespace zk
