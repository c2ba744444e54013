/*
 * Shows the symbols of a folder, the drawing or a template as a page of cells, and turns clicks
 * and menu choices into commands. Settings in the current drawing say what is shown; unless they
 * are remembered there, RefreshFromDrawing first replaces them from the program's ini file. From
 * them follow the source, its list, the divisions and the scroll range, in that order, and last
 * the picture that the panel paints until it is invalidated. Clicks and hints find their item by
 * the same divisions and scroll position as the drawing. SymbolHooks lead here and are cleared
 * with the widgets they refer to.
 */
#include "symbols/browser/ui/symbol_browser.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "base/files/file_system.h"
#include "base/files/profile.h"
#include "base/scoped.h"
#include "base/settings/ini_file.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/signal.h"
#include "base/text/code_page.h"
#include "base/text/label_files.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "display/screen.h"
#include "engine/input/command_code.h"
#include "engine/input/feed.h"
#include "engine/input/key_buffer.h"
#include "engine/machine/machine.h"
#include "engine/machine/state_id.h"
#include "engine/status/coordinates.h"
#include "kernel/journal/journal.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/records/events.h"
#include "kernel/records/hooks.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/boxes.h"
#include "platform/canvas/image_canvas.h"
#include "platform/desktop.h"
#include "symbols/attributes/messages.h"
#include "symbols/attributes/symbol_purge.h"
#include "symbols/attributes/ui/compare_dialog.h"
#include "symbols/attributes/ui/report_dialog.h"
#include "symbols/browser/browser_actions.h"
#include "symbols/browser/browser_grid.h"
#include "symbols/browser/browser_source.h"
#include "symbols/browser/messages.h"
#include "symbols/hooks.h"
#include "symbols/insert/prepare_symbol.h"
#include "symbols/messages.h"
#include "symbols/shared_messages.h"
#include "symbols/templates/template_page.h"
#include "symbols/templates/template_pane.h"
#include "widgets/conversions.h"
#include "widgets/dialogs/folder_dialog.h"
#include "widgets/file_dialog.h"
#include "widgets/messages.h"

namespace zk {
namespace {

constexpr std::string_view Section = "SymbolBrowser";
// SetBrowseType takes the name at the number of the BrowseType, and TypeFromIni compares with
// places 2 and 3, so the order here must follow the numbers of that enum.
constexpr const char* TypeNames[] = {"NONE", "FOLDER", "DRAWING", "TEMPLATE"};
constexpr int MinimumWidth = 280;
constexpr double HeightShare = 0.8;
// By default an automatic page has at most 3 * 15 = 45 cells. The last number limits the recent
// folders and the favourites alike.
constexpr int DefaultMostColumns = 3, DefaultMostRows = 15, DefaultMostRecent = 4;

// Without a bar, find gives npos and substr then takes the whole text, so a plain "All Layers" is
// a valid caption.
QString CaptionOf(Msg message) {
    const std::string text = GetMsg(message);
    return ToQString(text.substr(0, text.find('|')));
}

// An empty result means that the text has no hint; the overload with a label relies on this to
// fall back on the label's hint.
QString HintOf(Msg message) {
    const std::string text = GetMsg(message);
    const auto bar = text.find('|');
    return bar == std::string::npos ? QString() : ToQString(text.substr(bar + 1));
}

// A caption's hint, or else the hint of the function key that does the same.
QString HintOf(Msg message, Label label) {
    const QString hint = HintOf(message);
    return hint.isEmpty() ? ToQString(LblGetHint(label)) : hint;
}

QIcon BuiltInIcon(std::string_view name) { return QIcon(ToQtName(BuiltInIconFolder() / (std::string(name) + ".svg"))); }

// The switches of [Debug] that show the tools for those who look after a library.
bool DebugSwitch(std::string_view key, bool fallback) { return Read_Ini_Bool("Debug", key, fallback); }

// A "MaxAutoDivisions" value outside 1 to 25 is replaced by its default, also in the file.
int ReadMostDivisions(std::string_view key, int fallback) {
    const int value = Read_Ini_Integer(Section, key, fallback);
    if (value >= 1 && value <= MostBrowserDivisions) return value;
    Write_Ini_Integer(Section, key, fallback);
    return fallback;
}

// The names are compared with their case. Whatever is not one of the two names tested, "NONE"
// included, means a folder.
BrowseType TypeFromIni() {
    const std::string name = Read_Ini_String(Section, "BrowseType", "FOLDER");
    if (name == TypeNames[3]) return BrowseType::Template;
    if (name == TypeNames[2]) return BrowseType::Drawing;
    return BrowseType::Folder;
}

// An empty name stays empty, because Source takes it as the default folder, while a lone "/" would
// name the root.
std::string WithSeparator(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

class BrowserPanel;

// The page follows from three things: items_, divisions_ and the position of scroll_. After a
// change to either of the first two, Relayout has to run, or the scroll range and the picture
// belong to the old page. Many methods go through Settings, which needs a current drawing, so
// FindCurrentDrawing is to be tested before they are used.
class SymbolBrowser final : public QWidget {
public:
    explicit SymbolBrowser(QWidget& window);
    // The hook holds this object's address and must not outlive it.
    ~SymbolBrowser() override { SymbolHooks().refreshBrowser = nullptr; }

    // Brings the browser in line with the active drawing: its source, listed afresh, and the page drawn again.
    void RefreshFromDrawing(bool force);
    // Lists the source again and draws the page, while the browser is shown.
    void ReloadPage(bool refresh);
    void DrawInto(ImageCanvas& canvas);
    void Click(QPoint at, Qt::MouseButton button, QSize size);
    QString HintAt(QPoint at) const;
    // No limit is tested here, since a QScrollBar keeps its value within its range. A changed
    // value invalidates the panel through the connection made in the constructor.
    void Scroll(int rows) { scroll_->setValue(scroll_->value() + rows); }
    int SmallStep() const { return scroll_->singleStep(); }
    int LargeStep() const { return scroll_->pageStep(); }

    // Eight tenths of the screen's height, so that a docked browser shows a page of useful size.
    // Docked, at least [SymbolBrowser] "DockWidth" wide.
    QSize sizeHint() const override {
        return {std::max(MinimumWidth, dockWidth_),
                static_cast<int>(HeightShare * screen()->availableGeometry().height())};
    }

    // The menu of the cell under the mouse.
    void ShowCellMenu(QPoint at, QPoint global, QSize size);
    // Shows a template file or a folder of symbols that is named from outside.
    void OpenNamed(std::string_view name);

protected:
    // ReloadPage does nothing while the browser is hidden, so changes from that time are caught up
    // with here.
    void showEvent(QShowEvent*) override { RefreshFromDrawing(false); }

private:
    // Refers into the variables of the current drawing: what is assigned stays with that drawing,
    // and the reference must not be kept until another drawing is current.
    BrowserVars& Settings() const { return CurrentDrawing().Vars().browser; }
    FilePath Source() const;
    void SetBrowseType(BrowseType type);
    void ChooseFolder(bool again);
    void ChooseTemplate(bool again);
    void OpenFolder(const std::string& folder);
    void Relayout();
    void ReadDivisions();
    void SaveDivisions();
    void ShowState();
    void FillFolderMenus();
    void SaveBrowseSource();
    std::optional<int> ItemAt(QPoint at, QSize size) const;
    void BuildOptions(QMenu& menu);
    void ShowOptionStates();
    void ReadFolderView();
    void WriteFolderView(std::string_view section, std::string_view key, bool on);
    void PostInBrowserMode(CommandCode code, const std::string& symbol);
    void Purge();
    void ReloadAll(ReloadScope scope);
    void RefreshLookups(FieldScope scope, const QString& caption);
    void DeleteSymbolFile(const std::string& item);
    void RewriteTextureFiles();

    QToolBar* bar_;
    QAction* folder_;
    QAction* template_;
    QAction* drawing_;
    QAction* auto_;
    QAction* isometric_;
    QAction* remember_;
    QAction* explode_;
    QAction* rotate_;
    QAction* purge_;
    QAction* compare_;
    QAction* autoRefreshItem_;
    QAction* scaleByFolder_;
    QAction* symbolScale_;
    QMenu* recent_;
    QMenu* favourites_;
    QComboBox* across_;
    QComboBox* down_;
    BrowserPanel* panel_;
    QScrollBar* scroll_;

    // In the order of the cells, row by row; an item's place here is the number that ItemAt
    // returns.
    std::vector<std::string> items_;
    // Filled only when the source is a template that could be read; empty for the other sources.
    std::optional<BrowserDivisions> templateDivisions_;
    // Both between 1 and 25: ReadDivisions clamps what it finds, and the boxes offer no other
    // numbers.
    BrowserDivisions divisions_;
    // Of the page drawn last, and counted by cell from its first item, not by place in items_.
    std::vector<std::string> captions_;
    std::vector<std::string> recentFolders_,
        favouriteFolders_;  // as the file system spells them, each with its separator
    int mostColumns_ = ReadMostDivisions("MaxAutoDivisionsX", DefaultMostColumns);
    int mostRows_ = ReadMostDivisions("MaxAutoDivisionsY", DefaultMostRows);
    bool suspended_ = false;  // while the combos are filled
    // Belongs to the browser and not to the drawing. ReadFolderView takes it from the folder's
    // settings file, and a folder without one leaves it as it was.
    bool autoRefresh_ = false;
    // 0 when the file says nothing, which leaves the width at MinimumWidth.
    int dockWidth_ = Read_Ini_Integer(Section, "DockWidth", 0);
    Subscription activated_;
};

// The page, drawn once into a picture and painted from it until something changes.
class BrowserPanel final : public QWidget {
public:
    explicit BrowserPanel(SymbolBrowser& browser) : browser_(browser) {
        setObjectName("BrowserPanel");
        // Without tracking, Qt reports moves only while a button is held, and neither the cross
        // hair nor the hints would follow the mouse.
        setMouseTracking(true);
    }

    // Draws nothing itself: the next paint event finds no picture and asks for one. Several calls
    // in a row therefore cost one drawing, and it may be called freely after each small change.
    void Invalidate() {
        picture_ = QImage();
        update();
    }

protected:
    // The page is drawn outside the paint event, because drawing polls for a break, which lets other events in.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // A picture of another size belongs to the page before a resize, and its cells would not
        // lie where ItemAt looks for them.
        if (picture_.isNull() || picture_.size() != size()) {
            const Rgb paper = ScreenBackground();
            painter.fillRect(rect(), QColor(paper.red, paper.green, paper.blue));
            // Paint events may come several times before the timer runs; the flag keeps it to one
            // request. The page shows bare paper until then.
            if (!pending_) {
                pending_ = true;
                QTimer::singleShot(0, this, [this] { Render(); });
            }
            return;
        }
        painter.drawImage(0, 0, picture_);
        if (cursor_) DrawCrossHair(painter, *cursor_);
    }

    // As the drawing window has it: across the whole page, or arms of the cursor's size. Inverted, so that it shows on
    // any colour.
    void DrawCrossHair(QPainter& painter, QPoint at) const {
        if (!FindCurrentDrawing()) return;
        const CursorVars& cursor = CurrentDrawing().Vars().cursor;
        // The longer side is enough for the arms to reach the edges of the page from wherever the
        // mouse stands.
        const int arm = cursor.fullScreen ? std::max(width(), height()) : static_cast<int>(cursor.size);
        // Exclusive or with white turns each colour part into its complement, such as 0x20 into
        // 0xDF.
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.setPen(QPen(Qt::white, 0));
        painter.drawLine(at.x() - arm, at.y(), at.x() + arm, at.y());
        painter.drawLine(at.x(), at.y() - arm, at.x(), at.y() + arm);
    }

    void Render() {
        // Drawing lets other events in, so the timer can call this method while it is still at
        // work; one drawing must not start within another.
        if (rendering_) return;
        const Override busy(rendering_, true);
        pending_ = false;
        ImageCanvas canvas(width(), height(), ScreenBackground());
        if (FindCurrentDrawing()) browser_.DrawInto(canvas);
        // The copy owns its pixels, which matters because the canvas ends with this method while
        // the picture is painted from long afterwards.
        picture_ = ViewAsQImage(canvas.Picture()).copy();
        update();
    }

    void resizeEvent(QResizeEvent*) override { Invalidate(); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::RightButton) {
            browser_.ShowCellMenu(event->position().toPoint(), event->globalPosition().toPoint(), size());
            return;
        }
        browser_.Click(event->position().toPoint(), event->button(), size());
    }
    void leaveEvent(QEvent*) override {
        // Otherwise the cross hair would stay on the page at the point where the mouse left it.
        cursor_.reset();
        update();
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        cursor_ = event->position().toPoint();
        // Repaints from the finished picture with the cross hair at its new place; no symbol is
        // drawn again for a move of the mouse.
        update();
        const QString hint = browser_.HintAt(event->position().toPoint());
        if (hint.isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(event->globalPosition().toPoint(), hint, this);
        }
    }
    void wheelEvent(QWheelEvent* event) override {
        const bool ctrl = event->modifiers() & Qt::ControlModifier;
        const int step = ctrl ? browser_.LargeStep() : browser_.SmallStep();
        // Turning the wheel towards the user gives a negative angle and moves on through the list.
        // How far it turned does not count: an event moves one row, or with Ctrl one page of rows.
        browser_.Scroll(event->angleDelta().y() < 0 ? step : -step);
    }

private:
    SymbolBrowser& browser_;
    QImage picture_;
    std::optional<QPoint> cursor_;  // of the mouse over the page
    bool pending_ = false;
    bool rendering_ = false;
};

// Builds the controls first, then fills the folder menus, connects the signals, sets the hooks,
// and only then calls RefreshFromDrawing, which uses nearly all of these controls and so has to
// come last. The widgets made here have Qt parents, which delete them.
SymbolBrowser::SymbolBrowser(QWidget& window) : QWidget(&window) {
    setObjectName("SymbolBrowserFrame");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    bar_ = new QToolBar(this);
    layout->addWidget(bar_);
    auto* row = new QHBoxLayout;
    panel_ = new BrowserPanel(*this);
    scroll_ = new QScrollBar(Qt::Vertical, this);
    scroll_->setObjectName("BrowserScroll");
    row->addWidget(panel_, 1);
    row->addWidget(scroll_);
    layout->addLayout(row, 1);

    auto* browse = new QToolButton(bar_);
    browse->setText(CaptionOf(msg::BrowseSource));
    browse->setToolTip(HintOf(msg::BrowseSource));
    browse->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(browse);
    // The hint is set twice because a QMenu does not show the tool tips of its actions unless told
    // to, while the status tip goes to the status bar.
    auto addItem = [](QMenu* to, Msg message, bool checkable) {
        QAction* action = to->addAction(CaptionOf(message));
        action->setToolTip(HintOf(message));
        action->setStatusTip(HintOf(message));
        action->setCheckable(checkable);
        return action;
    };
    folder_ = addItem(menu, msg::BrowseFolder, true);
    recent_ = menu->addMenu(CaptionOf(msg::RecentFolders));
    favourites_ = menu->addMenu(CaptionOf(msg::FavouriteFolders));
    QAction* addFavourite = addItem(menu, msg::AddFavouriteFolder, false);
    template_ = addItem(menu, msg::BrowseTemplate, true);
    drawing_ = addItem(menu, msg::BrowseDrawing, true);
    menu->addSeparator();
    remember_ = addItem(menu, msg::RememberInDrawing, true);
    browse->setMenu(menu);
    connect(menu, &QMenu::aboutToShow, this, [this] {
        const bool open = FindCurrentDrawing() != nullptr;
        const bool anySymbol = open && Symbols(CurrentDrawing()).begin() != Symbols(CurrentDrawing()).end();
        // Follows the rule by which RefreshFromDrawing goes back to the folder: a drawing without
        // symbols can be browsed only if the choice is remembered in it.
        drawing_->setEnabled(anySymbol || (open && Settings().rememberInDrawing));
    });
    bar_->addWidget(browse);

    auto_ = bar_->addAction(CaptionOf(msg::AutoDivisions));
    auto_->setToolTip(HintOf(msg::AutoDivisions));
    auto_->setCheckable(true);
    auto_->setIcon(BuiltInIcon("unlockdivisions"));
    across_ = new QComboBox(bar_);
    down_ = new QComboBox(bar_);
    across_->setObjectName("DivisionsAcross");
    down_->setObjectName("DivisionsDown");
    // The entry at index 0 is the number 1, so an index is always one less than its division. The
    // boxes are filled before their signals are connected, as the first entry added already
    // changes the current index.
    for (int n = 1; n <= MostBrowserDivisions; ++n) {
        across_->addItem(QString::number(n));
        down_->addItem(QString::number(n));
    }
    across_->setToolTip(HintOf(msg::DivisionsAcross));
    down_->setToolTip(HintOf(msg::DivisionsDown));
    bar_->addWidget(across_);
    bar_->addWidget(down_);

    auto* options = new QToolButton(bar_);
    options->setText(CaptionOf(msg::BrowserOptions));
    options->setToolTip(HintOf(msg::BrowserOptions));
    options->setPopupMode(QToolButton::InstantPopup);
    auto* optionMenu = new QMenu(options);
    options->setIcon(BuiltInIcon("symboloptions"));
    autoRefreshItem_ = addItem(optionMenu, msg::BrowserAutoRefresh, true);
    isometric_ = addItem(optionMenu, msg::BrowserIsometric, true);
    scaleByFolder_ = addItem(optionMenu, msg::BrowserScaleByFolder, true);
    symbolScale_ = addItem(optionMenu, msg::BrowserSymbolScale, true);
    optionMenu->addSeparator();
    explode_ = addItem(optionMenu, msg::BrowserExplode, true);
    BuildOptions(*optionMenu);
    optionMenu->addSeparator();
    QAction* close = addItem(optionMenu, msg::CloseBrowser, false);
    options->setMenu(optionMenu);
    bar_->addWidget(options);

    const int mostRecent = Read_Ini_Integer(Section, "Max Recent", DefaultMostRecent);
    const int mostFavourites = Read_Ini_Integer(Section, "Max Favorites", DefaultMostRecent);
    // Gaps in the numbering are skipped: with DIR1 and DIR3 set, the list has two folders, and
    // OpenFolder writes them back as DIR1 and DIR2.
    for (int i = 1; i <= mostRecent; ++i) {
        if (auto dir = Read_Ini_String(Section, "DIR" + std::to_string(i)); !dir.empty()) recentFolders_.push_back(dir);
    }
    for (int i = 1; i <= mostFavourites; ++i) {
        if (auto dir = Read_Ini_String(Section, "FAVORITE" + std::to_string(i)); !dir.empty()) {
            favouriteFolders_.push_back(dir);
        }
    }
    FillFolderMenus();

    // `triggered` comes from the user's choice and not from setChecked, so ShowState can set the
    // ticks without starting these actions. Ctrl goes back to the folder set last without asking
    // for one.
    connect(folder_, &QAction::triggered, this,
            [this] { ChooseFolder(QGuiApplication::keyboardModifiers() & Qt::ControlModifier); });
    connect(template_, &QAction::triggered, this,
            [this] { ChooseTemplate(QGuiApplication::keyboardModifiers() & Qt::ControlModifier); });
    connect(drawing_, &QAction::triggered, this, [this] { SetBrowseType(BrowseType::Drawing); });
    connect(addFavourite, &QAction::triggered, this, [this, mostFavourites] {
        if (!FindCurrentDrawing()) return;
        AddRecentFolder(favouriteFolders_, Settings().folder, mostFavourites);
        // A folder put at the top moves the others down, so all the numbers are written again and
        // not just the first.
        for (std::size_t i = 0; i < favouriteFolders_.size(); ++i) {
            Write_Ini_String(Section, "FAVORITE" + std::to_string(i + 1), favouriteFolders_[i]);
        }
        FillFolderMenus();
    });
    connect(remember_, &QAction::triggered, this, [this](bool on) {
        if (!FindCurrentDrawing()) return;
        Settings().rememberInDrawing = on;
        // Ticking needs no more than the flag, because the drawing already holds what is shown.
        // Unticking drops the drawing's own choice and takes up the program's settings again.
        if (!on) {
            Settings().type = TypeFromIni();
            Settings().folder = Read_Ini_String(Section, "SymbolFolder");
            Settings().templateFile = Read_Ini_String(Section, "TemplateFile");
            Settings().autoDivisions = Read_Ini_Bool(Section, "AutoDivisions", true);
        }
        // Forced, so that divisions and scroll position are set anew even if both choices give the
        // same list.
        RefreshFromDrawing(true);
    });
    connect(auto_, &QAction::triggered, this, [this](bool on) {
        if (!FindCurrentDrawing()) return;
        Settings().autoDivisions = on;
        if (!Settings().rememberInDrawing) Write_Ini_Bool(Section, "AutoDivisions", on);
        // The list stays as it is; only its division into cells is worked out again, so the source
        // is not read.
        ReadDivisions();
        Relayout();
    });
    auto divisionsChosen = [this] {
        // ReadDivisions also changes the boxes, and that gives the same signal as a choice by the
        // user. Without this test, merely showing a folder would write its settings file.
        if (suspended_ || !FindCurrentDrawing()) return;
        divisions_ = {across_->currentIndex() + 1, down_->currentIndex() + 1};
        SaveDivisions();
        Relayout();
    };
    connect(across_, &QComboBox::currentIndexChanged, this, divisionsChosen);
    connect(down_, &QComboBox::currentIndexChanged, this, divisionsChosen);
    connect(isometric_, &QAction::triggered, this, [this](bool on) {
        if (!FindCurrentDrawing()) return;
        Settings().isometric = on;
        // A folder keeps this in its own settings file, so that each folder has its own view; for
        // the other sources it goes to the program's ini file. A folder that cannot be written to
        // leaves the setting with the drawing alone.
        if (Settings().type == BrowseType::Folder) {
            const FilePath file = FolderSettingsPath(Source());
            if (CanWriteFile(file)) {
                // The file is read before it is written, so that its other sections, such as the
                // divisions, survive. One that cannot be loaded starts empty.
                auto ini = TZKIniFile::Load(file).value_or(TZKIniFile());
                ini.WriteBool("View", "Isometric", on);
                (void)ini.Save(file);
            }
        } else {
            Write_Ini_Bool("TemplateWindow", "IsometricOn", on);
        }
        panel_->Invalidate();
    });
    connect(explode_, &QAction::triggered, this, [this](bool on) {
        if (!FindCurrentDrawing()) return;
        CurrentDrawing().Vars().symbols.explode = on;
        WrtReport(GetMsg(on ? msg::ExplodeOn : msg::ExplodeOff));
    });
    connect(optionMenu, &QMenu::aboutToShow, this, [this] { ShowOptionStates(); });
    connect(autoRefreshItem_, &QAction::triggered, this, [this](bool on) {
        if (!FindCurrentDrawing()) return;
        autoRefresh_ = on;
        if (Settings().type == BrowseType::Folder) WriteFolderView("View", "Auto Refresh", on);
        if (on) {
            // Ticking goes to the top at once, without waiting for the next change of the symbols.
            scroll_->setValue(0);
            panel_->Invalidate();
        }
    });
    connect(scaleByFolder_, &QAction::triggered, this, [this](bool on) {
        Write_Ini_Bool(Section, "Symbol Scale by Folder", on);
        ShowOptionStates();
    });
    connect(symbolScale_, &QAction::triggered, this, [this](bool on) {
        if (FindCurrentDrawing() && Settings().type == BrowseType::Folder)
            WriteFolderView("Scaling", "Symbol Scale", on);
    });
    connect(close, &QAction::triggered, this, [this] {
        // Hides the window around the browser and not just the browser in it. Both live on, and
        // showEvent refreshes the page when they return.
        if (QWidget* window = parentWidget()) window->hide();
    });
    // Wheel, scroll bar and code all change the page through this signal. Setting the value that
    // it already has gives no signal, which is why Relayout invalidates the panel itself.
    connect(scroll_, &QScrollBar::valueChanged, panel_, &BrowserPanel::Invalidate);

    activated_ = Events().drawingActivated.Listen([this](Drawing*) { RefreshFromDrawing(false); });
    // Passes true, so that this refresh may go to the top under Auto Refresh. What the browser
    // does itself calls ReloadPage(false) and keeps its place.
    SymbolHooks().refreshBrowser = [this] { ReloadPage(true); };
    RefreshFromDrawing(false);
}

// An empty name in the settings stands for the program's own folder of that kind. The drawing as a
// source has no path, and ListBrowserSource does not use the path in that case.
FilePath SymbolBrowser::Source() const {
    const BrowserVars& settings = Settings();
    switch (settings.type) {
    case BrowseType::Folder:
        return FilePath(settings.folder.empty() ? GetPathDir(PathEntry::SymbolInsert).string() : settings.folder);
    case BrowseType::Template:
        return FilePath(settings.templateFile.empty() ? GetPathDir(PathEntry::Templates).string()
                                                      : settings.templateFile);
    case BrowseType::Drawing: return {};
    }
    return {};  // a type read from a drawing that names none
}

// Takes the settings, lists the source and, when the list has changed or `force` is set, takes
// over the folder's view and divisions and scrolls to the top. An unchanged list keeps its place,
// so coming back to a drawing that shows the same folder does not move the page. Without a drawing
// the browser is emptied and disabled.
void SymbolBrowser::RefreshFromDrawing(bool force) {
    setEnabled(FindCurrentDrawing() != nullptr);
    if (!FindCurrentDrawing()) {
        items_.clear();
        panel_->Invalidate();
        return;
    }
    BrowserVars& settings = Settings();
    // Overwrites what the drawing holds, so that all drawings that remember nothing of their own
    // show the same source. A caller that changes the path must therefore save it before coming
    // here.
    if (!settings.rememberInDrawing) {
        settings.type = TypeFromIni();
        settings.folder = Read_Ini_String(Section, "SymbolFolder");
        settings.templateFile = Read_Ini_String(Section, "TemplateFile");
        settings.autoDivisions = Read_Ini_Bool(Section, "AutoDivisions", true);
    }
    BrowserList list = ListBrowserSource(settings.type, Source(), &CurrentDrawing());
    // A drawing without symbols shows the folder instead of an empty page. The ini file still says
    // DRAWING, so the next drawing that has symbols shows them again. A choice remembered in the
    // drawing is kept even if its list is empty.
    if (settings.type == BrowseType::Drawing && list.items.empty() && !settings.rememberInDrawing) {
        settings.type = BrowseType::Folder;
        list = ListBrowserSource(settings.type, Source(), &CurrentDrawing());
    }
    const bool changed = list.items != items_;
    items_ = std::move(list.items);
    templateDivisions_ = list.templateDivisions;
    // Gives the recent folders a first entry when none was read from the file. It is not written
    // there until OpenFolder next writes the list.
    if (settings.type == BrowseType::Folder && !settings.folder.empty() && recentFolders_.empty()) {
        AddRecentFolder(recentFolders_, settings.folder, Read_Ini_Integer(Section, "Max Recent", DefaultMostRecent));
        FillFolderMenus();
    }
    if (changed || force) {
        ReadFolderView();
        // Needs the new items_, because the automatic divisions depend on their number.
        ReadDivisions();
        scroll_->setValue(0);
    }
    ShowState();
    // Comes last, since the scroll range follows from both the items and the divisions, and it
    // also has the page drawn again.
    Relayout();
}

void SymbolBrowser::ShowState() {
    const BrowserVars& settings = Settings();
    folder_->setChecked(settings.type == BrowseType::Folder);
    template_->setChecked(settings.type == BrowseType::Template);
    drawing_->setChecked(settings.type == BrowseType::Drawing);
    folder_->setToolTip(ToQtName(Source()));
    remember_->setChecked(settings.rememberInDrawing);
    auto_->setChecked(settings.autoDivisions);
    auto_->setIcon(BuiltInIcon(settings.autoDivisions ? "lockdivisions" : "unlockdivisions"));
    isometric_->setChecked(settings.isometric);
    // Automatic divisions are worked out from the number of items, so the boxes then only show
    // them.
    across_->setEnabled(!settings.autoDivisions);
    down_->setEnabled(!settings.autoDivisions);
}

// The automatic divisions are the starting point and stand for whatever is not given otherwise.
// With Auto off, a template brings its own and a folder those of its settings file, where X means
// columns. For 25 items and the default limits the start is 3 by 9; a file that names only X = 5
// makes it 5 by 9.
void SymbolBrowser::ReadDivisions() {
    const BrowserVars& settings = Settings();
    const int n = static_cast<int>(items_.size());
    BrowserDivisions divisions = AutoDivisions(n, mostColumns_, mostRows_);
    if (settings.type == BrowseType::Template && !settings.autoDivisions && templateDivisions_) {
        divisions = *templateDivisions_;
    }
    if (settings.type == BrowseType::Folder && !settings.autoDivisions) {
        if (const auto ini = TZKIniFile::Load(FolderSettingsPath(Source()))) {
            divisions = {ini->ReadInteger("Divisions", "X", divisions.columns),
                         ini->ReadInteger("Divisions", "Y", divisions.rows)};
        }
    }
    // A settings file can hold any number, while the boxes have entries for 1 to 25 only.
    divisions_ = {ClampDivision(divisions.columns), ClampDivision(divisions.rows)};
    // Keeps the two changes below from being taken for the user's choice and saved again.
    const Override suspend(suspended_, true);
    across_->setCurrentIndex(divisions_.columns - 1);
    down_->setCurrentIndex(divisions_.rows - 1);
}

void SymbolBrowser::SaveDivisions() {
    const BrowserVars& settings = Settings();
    // Only a folder has a place for divisions that were chosen by hand. Those chosen for a
    // template or the drawing last until ReadDivisions next runs.
    if (settings.type != BrowseType::Folder || settings.autoDivisions) return;
    const FilePath file = FolderSettingsPath(Source());
    // A refusal is reported as a line of text and not in a box, as the divisions are in use all
    // the same; they are just not there the next time.
    const auto refuse = [](const Error& why) {
        ShowCoordText(GetMsg(msg::DivisionsNotSaved) + ' ' + FromUtf8(why.text));
    };
    if (const Result<> writable = CheckWritable(file); !writable) return refuse(writable.error());
    // Loading first keeps the view and scaling entries that share the file.
    auto ini = TZKIniFile::Load(file).value_or(TZKIniFile());
    ini.WriteInteger("Divisions", "X", divisions_.columns);
    ini.WriteInteger("Divisions", "Y", divisions_.rows);
    if (const Result<> saved = ini.Save(file); !saved) refuse(saved.error());
}

// Has to follow each change of items_ or divisions_. When all items fit, the range is 0 to 0,
// which also brings the scroll bar back to the start.
void SymbolBrowser::Relayout() {
    const BrowserScroll layout = LayoutBrowserScroll(static_cast<int>(items_.size()), divisions_);
    scroll_->setEnabled(layout.enabled);
    scroll_->setRange(0, layout.enabled ? layout.maximum : 0);
    scroll_->setSingleStep(1);
    scroll_->setPageStep(layout.largeChange);
    // Asked for in any case: new items can leave the scroll value as it was, and then no signal
    // would reach the panel.
    panel_->Invalidate();
}

// Leaves the captions of the drawn cells in captions_ for HintAt. A hidden browser returns before
// any symbol is read.
void SymbolBrowser::DrawInto(ImageCanvas& canvas) {
    if (items_.empty() || !isVisible()) return;
    // Worked out afresh here, in ItemAt, in HintAt and in Click from the same members, so that
    // what is clicked is what was drawn.
    const BrowserScroll layout = LayoutBrowserScroll(static_cast<int>(items_.size()), divisions_);
    const int first = FirstItemShown(divisions_, layout, scroll_->value());
    captions_ =
        DrawBrowserPage(canvas, Settings().type, divisions_, Settings().isometric, CurrentDrawing(), items_, first);
}

// `size` must be that of the panel, from which the cells get their edges. On a page 300 wide with
// 3 columns, scrolled by 2 rows, the first item is 6, and x = 150 in the top row gives item 7.
std::optional<int> SymbolBrowser::ItemAt(QPoint at, QSize size) const {
    const BrowserScroll layout = LayoutBrowserScroll(static_cast<int>(items_.size()), divisions_);
    const int first = FirstItemShown(divisions_, layout, scroll_->value());
    return BrowserItemAt(at.x(), at.y(), CellEdges(size.width(), divisions_.columns),
                         CellEdges(size.height(), divisions_.rows), first, static_cast<int>(items_.size()));
}

QString SymbolBrowser::HintAt(QPoint at) const {
    if (!FindCurrentDrawing()) return {};
    const auto item = ItemAt(at, panel_->size());
    if (!item) return {};
    const BrowserScroll layout = LayoutBrowserScroll(static_cast<int>(items_.size()), divisions_);
    // Items count through the whole list and captions from the top of the page, so the first item
    // shown is taken off: item 7 on a page that starts at 6 is cell 1.
    const auto cell = static_cast<std::size_t>(*item - FirstItemShown(divisions_, layout, scroll_->value()));
    // The captions are of the page drawn last and may be fewer than the cells of the page now laid
    // out; the hint then has the symbol's name alone.
    const std::string caption = cell < captions_.size() ? captions_[cell] : std::string();
    return ToQString(caption + GetMsg(msg::SymbolHint) +
                     BrowserSymbolOf(Settings().type, items_[static_cast<std::size_t>(*item)]));
}

// The left button takes the symbol by its origin, the middle one by the point clicked in the cell;
// the right button has its menu instead. Nothing is placed here: the click is stored with the
// drawing and a command is posted.
void SymbolBrowser::Click(QPoint at, Qt::MouseButton button, QSize size) {
    if (!FindCurrentDrawing() || (button != Qt::LeftButton && button != Qt::MiddleButton)) return;
    // A click would be taken as the answer to a question that wants characters.
    if (CurrentMachine().CurState() == StateId::GetChar) return;
    const auto item = ItemAt(at, size);
    if (!item) return;
    const BrowserScroll layout = LayoutBrowserScroll(static_cast<int>(items_.size()), divisions_);
    const int cell = *item - FirstItemShown(divisions_, layout, scroll_->value());
    BrowserVars& settings = Settings();
    // Stays in the settings after the click, and Save Symbol in the options menu takes its symbol
    // from here.
    settings.symbol = BrowserSymbolOf(settings.type, items_[static_cast<std::size_t>(*item)]);
    const PageLayout page{.columns = divisions_.columns,
                          .rows = divisions_.rows,
                          .isometric = settings.isometric,
                          .paper = ScreenBackground()};
    // Stored before the command is posted, because PostCommand is given nothing but a code. Size
    // and layout go along, so that the cell can be found again as it was when clicked. The pixel's
    // y is turned to count from the bottom: 30 on a page 400 high becomes 370.
    CurrentDrawing().Get<PendingBrowserClick>().args =
        PrepareSymbolArgs{.cell = cell,
                          .base = button == Qt::MiddleButton ? BaseFrom::PointInCell : BaseFrom::Origin,
                          .fromBrowser = true,
                          .browserSymbol = settings.symbol,
                          .folderMode = settings.type == BrowseType::Folder,
                          .inBrowser = BrowserCellClick{.page = {0, 0, size.width(), size.height()},
                                                        .cell = cell,
                                                        .layout = page,
                                                        .pixel = {1.0 * at.x(), 1.0 * (size.height() - at.y()), 0}}};
    PostCommand(tool::InsertBrowserSymbol);
}

// A new folder or template must already be in the settings, and saved by SaveBrowseSource, before
// this is called. The refresh at its end reads the paths from the ini file again, and an unsaved
// one would be replaced by the old one.
void SymbolBrowser::SetBrowseType(BrowseType type) {
    if (!FindCurrentDrawing()) return;
    Settings().type = type;
    if (!Settings().rememberInDrawing) Write_Ini_String(Section, "BrowseType", TypeNames[static_cast<int>(type)]);
    RefreshFromDrawing(true);
}

void SymbolBrowser::SaveBrowseSource() {
    const BrowserVars& settings = Settings();
    // A source remembered in the drawing is that drawing's own and must not become the program's.
    if (settings.rememberInDrawing) return;
    Write_Ini_String(Section, "SymbolFolder", settings.folder);
    Write_Ini_String(Section, "TemplateFile", settings.templateFile);
}

// The name is saved before SetBrowseType, whose refresh reads it back from the ini file. The
// argument is used up before FillFolderMenus, which clears the menus whose actions call this
// method with their own copies.
void SymbolBrowser::OpenFolder(const std::string& folder) {
    if (!FindCurrentDrawing()) return;
    Settings().folder = WithSeparator(folder);
    SaveBrowseSource();
    const int most = Read_Ini_Integer(Section, "Max Recent", DefaultMostRecent);
    AddRecentFolder(recentFolders_, Settings().folder, most);
    // The newest folder is DIR1; the others have moved down, so all are written.
    for (std::size_t i = 0; i < recentFolders_.size(); ++i) {
        Write_Ini_String(Section, "DIR" + std::to_string(i + 1), recentFolders_[i]);
    }
    FillFolderMenus();
    SetBrowseType(BrowseType::Folder);
    ReadFolderView();
    // Goes through items_, so it has to wait until the new folder is listed.
    RewriteTextureFiles();
}

void SymbolBrowser::OpenNamed(std::string_view name) {
    if (!FindCurrentDrawing()) return;
    const std::optional<BrowserOpening> opening = ResolveBrowserOpening(name);
    // A name that opens nothing is reported, and source and window stay as they were.
    if (!opening) {
        wrterr(GetMsg(msg::NothingToBrowse) + std::string(name) + GetMsg(msg::NothingToBrowseEnd));
        return;
    }
    // Shown before the source changes, because a hidden browser draws nothing.
    if (QWidget* window = parentWidget()) window->show();
    switch (opening->type) {
    case BrowseType::Folder: return OpenFolder(opening->source.string());
    case BrowseType::Template:
        Settings().templateFile = opening->source.string();
        // Must come before SetBrowseType, which takes the template's path from the ini file again.
        SaveBrowseSource();
        return SetBrowseType(BrowseType::Template);
    // ResolveBrowserOpening yields a folder or a template, so there is nothing to do for this one.
    case BrowseType::Drawing: return;
    }
}

// With `again` it returns to the folder of the settings without asking. Otherwise the page
// previews each folder that the dialog reports, by way of the live settings, so these are put back
// before the outcome is acted on.
void SymbolBrowser::ChooseFolder(bool again) {
    if (!FindCurrentDrawing()) return;
    if (again) {
        SetBrowseType(BrowseType::Folder);
        return;
    }
    FilePath folder = Source();
    const BrowserVars before = Settings();
    const bool chosen =
        BrowseForFolderMsg(msg::BrowseFolderTitle, msg::ChooseSymbolFolder, folder, [this](const FilePath& preview) {
            Settings().type = BrowseType::Folder;
            Settings().folder = WithSeparator(preview.string());
            // Besides sparing the ini file, this keeps RefreshFromDrawing from replacing the
            // previewed folder by the one in that file.
            Settings().rememberInDrawing = true;  // the preview touches no file
            RefreshFromDrawing(false);
        });
    // Has to come before OpenFolder: with the preview's flag still set, SaveBrowseSource would
    // return without saving the choice, and the drawing would seem to remember it.
    Settings() = before;
    if (chosen) {
        OpenFolder(folder.string());
    } else {
        // The page still shows the last preview, so the old source is listed again.
        RefreshFromDrawing(false);
    }
}

// Works like ChooseFolder: the preview changes the live settings, and the copy brings them back
// whether or not a file is chosen.
void SymbolBrowser::ChooseTemplate(bool again) {
    if (!FindCurrentDrawing()) return;
    if (again) {
        SetBrowseType(BrowseType::Template);
        return;
    }
    const BrowserVars before = Settings();
    std::string extension = GetMsg(msg::TemplateExtension);
    // Leaves the bare extension, so that ".abc" becomes "abc".
    std::erase_if(extension, [](char c) { return c == '.' || c == ' '; });
    const FileChoice choice = ChooseFiles({.title = GetMsg(msg::BrowseTemplateTitle),
                                           .filter = GetMsg(msg::TemplateFilter),
                                           .extension = extension,
                                           .folder = FilePath(Source()).parent_path(),
                                           .onFileSelected = [this](const FilePath& preview) {
                                               Settings().type = BrowseType::Template;
                                               Settings().templateFile = preview.string();
                                               // As in ChooseFolder, holds the preview against the
                                               // settings of the ini file.
                                               Settings().rememberInDrawing = true;
                                               RefreshFromDrawing(false);
                                           }});
    Settings() = before;
    if (!choice.names.empty()) {
        // Set after the settings were put back, or the copy would overwrite it.
        Settings().templateFile = choice.names.front().string();
        SaveBrowseSource();
        SetBrowseType(BrowseType::Template);
    } else {
        RefreshFromDrawing(false);
    }
}

// Builds both menus anew from the lists and must run after each change to them. Each action has
// its own copy of the name, so a later change of the lists does not touch it.
void SymbolBrowser::FillFolderMenus() {
    recent_->clear();
    for (const std::string& folder : recentFolders_) {
        recent_->addAction(ToQtName(FilePath(folder)), this, [this, folder] { OpenFolder(folder); });
    }
    // An empty list of recent folders hides its menu, while the favourites stay in sight with a
    // greyed line that says there are none.
    recent_->menuAction()->setVisible(!recentFolders_.empty());
    favourites_->clear();
    for (const std::string& folder : favouriteFolders_) {
        favourites_->addAction(ToQtName(FilePath(folder)), this, [this, folder] { OpenFolder(folder); });
    }
    if (favouriteFolders_.empty())
        favourites_->addAction(ToQString(GetMsg(msg::NoFavouriteFolders)))->setEnabled(false);
}

// Does nothing while hidden, as showEvent refreshes later.
void SymbolBrowser::ReloadPage(bool refresh) {
    if (!isVisible() || !FindCurrentDrawing()) return;
    // Read first, because the refresh goes to the top when the list has changed.
    const int position = scroll_->value();
    RefreshFromDrawing(false);
    // Goes back to the old place, or to the last page if the list has become shorter: from 19 to
    // 12 when 12 is the new maximum. With Auto Refresh and a call through the hook, the place that
    // the refresh left stands.
    if (!refresh || !autoRefresh_) scroll_->setValue(std::min(position, scroll_->maximum()));
    panel_->Invalidate();
}

// Runs once, from the constructor. Entries that a command serves are made by `post`, which
// captures only the code; those that need the browser's state have a connection of their own.
// Ticks and most greying are left to ShowOptionStates.
void SymbolBrowser::BuildOptions(QMenu& menu) {
    const auto item = [&](Msg message, Label label) {
        QAction* action = menu.addAction(CaptionOf(message));
        action->setToolTip(HintOf(message, label));
        action->setStatusTip(action->toolTip());
        return action;
    };
    const auto post = [&](Msg message, Label label, CommandCode code) {
        connect(item(message, label), &QAction::triggered, this, [code] { PostCommand(code); });
    };
    rotate_ = item(msg::BrowserRotate, lbl::AutoRotate);
    rotate_->setCheckable(true);
    // The command changes the setting, and the tick is set from the drawing when the menu next
    // opens.
    connect(rotate_, &QAction::triggered, this, [] { PostCommand(tool::SymbolRotation); });
    connect(item(msg::BrowserSaveSymbol, lbl::TemplateSymbols), &QAction::triggered, this,
            [this] { PostInBrowserMode(tool::TemplateSymbol, Settings().symbol); });
    post(msg::BrowserReplace, lbl::ReplaceSymbols, tool::ReplaceSymbols);
    purge_ = item(msg::BrowserPurge, lbl::PurgeSymbols);
    connect(purge_, &QAction::triggered, this, [this] { Purge(); });
    QMenu* reload = menu.addMenu(CaptionOf(msg::BrowserReload));
    reload->menuAction()->setToolTip(HintOf(msg::BrowserReload));
    connect(reload->addAction(CaptionOf(msg::OfAllLayers)), &QAction::triggered, this,
            [this] { ReloadAll(ReloadScope::AllLayers); });
    connect(reload->addAction(CaptionOf(msg::OfLayersOnOnly)), &QAction::triggered, this,
            [this] { ReloadAll(ReloadScope::LayersOn); });
    post(msg::BrowserEnlarge, lbl::SymbolScales, tool::SymbolScale);
    post(msg::BrowserZOffset, lbl::SymbolHeight, tool::TemplateOptions);
    compare_ = menu.addAction(ToQString(GetMsg(msg::CompareSymbolsTitle)));
    compare_->setToolTip(ToQString(LblGetHint(lbl::CompareSymbols)));
    // The switch is read once, while the menu is built, so a change to the ini file shows in the
    // next browser made.
    compare_->setVisible(DebugSwitch("SymbolManager", false));
    connect(compare_, &QAction::triggered, this, [this] {
        if (FindCurrentDrawing()) RunSymbolCompare(CurrentDrawing());
        ReloadPage(false);
    });
    menu.addSeparator();
    post(msg::BrowserAddAttDef, lbl::EditSymbolFields, tool::SymbolAttribute);
    post(msg::BrowserEditAttDef, lbl::EditSymbolFields, tool::EditAttributes);
    QAction* extract = item(msg::BrowserExtract, lbl::ReportForm);
    extract->setVisible(DebugSwitch("AttributeReporter", true));
    connect(extract, &QAction::triggered, this, [] { ShowAttributeReport(); });
    QMenu* lookups = menu.addMenu(CaptionOf(msg::BrowserLookups));
    lookups->menuAction()->setToolTip(HintOf(msg::BrowserLookups));
    lookups->menuAction()->setVisible(DebugSwitch("AttributeLookups", true));
    // In the order of the menu, which differs from the numbers of FieldScope; each caption
    // therefore carries its scope with it.
    const std::pair<Msg, FieldScope> scopes[] = {{msg::OfAllLayers, FieldScope::AllLayers},
                                                 {msg::OfLayersOn, FieldScope::LayersOn},
                                                 {msg::OfActiveLayer, FieldScope::ActiveLayer}};
    for (const auto& [message, scope] : scopes) {
        QAction* action = lookups->addAction(CaptionOf(message));
        connect(action, &QAction::triggered, this,
                [this, scope, caption = action->text()] { RefreshLookups(scope, caption); });
    }
    post(msg::BrowserReports, lbl::ReportForm, tool::ReportForm);
    post(msg::BrowserEditFields, lbl::EditSymbolFields, tool::EditSymbolFields);
}

// Called each time the menu opens, because commands outside the browser can change the drawing's
// settings. Without a drawing only the two ticks that do not depend on one are set.
void SymbolBrowser::ShowOptionStates() {
    const bool open = FindCurrentDrawing() != nullptr;
    const bool byFolder = Read_Ini_Bool(Section, "Symbol Scale by Folder", false);
    scaleByFolder_->setChecked(byFolder);
    autoRefreshItem_->setChecked(autoRefresh_);
    if (!open) return;
    const SymbolVars& symbols = CurrentDrawing().Vars().symbols;
    explode_->setChecked(symbols.explode);
    rotate_->setChecked(symbols.autoRotate);
    const bool anySymbol = Symbols(CurrentDrawing()).begin() != Symbols(CurrentDrawing()).end();
    purge_->setEnabled(anySymbol);
    compare_->setEnabled(anySymbol);
    const bool folder = Settings().type == BrowseType::Folder;
    // The folder's own scaling has a meaning only if folders are to decide it. For a folder the
    // tick is the one that ReadFolderView set; for the other sources it shows the drawing's
    // setting.
    symbolScale_->setEnabled(folder && byFolder);
    if (!folder) symbolScale_->setChecked(symbols.scaleByPlotScale);
}

// The folder's own view: whether it is isometric, refreshes by itself, and scales its symbols.
void SymbolBrowser::ReadFolderView() {
    if (Settings().type != BrowseType::Folder) return;
    const auto ini = TZKIniFile::Load(FolderSettingsPath(Source()));
    // Without a settings file, the view and the ticks of the folder before stay as they are.
    if (!ini) return;
    Settings().isometric = ini->ReadBool("View", "Isometric", Settings().isometric);
    autoRefresh_ = ini->ReadBool("View", "Auto Refresh", autoRefresh_);
    // A missing entry here means no scaling, whereas the two above keep their present value.
    symbolScale_->setChecked(ini->ReadBool("Scaling", "Symbol Scale", false));
}

// For folders only, since the file lies in the folder that Source names; callers test the type
// first. A folder that cannot be written to is passed over without a message, and the other
// entries of the file are kept.
void SymbolBrowser::WriteFolderView(std::string_view section, std::string_view key, bool on) {
    const FilePath file = FolderSettingsPath(Source());
    if (!CanWriteFile(file)) return;
    auto ini = TZKIniFile::Load(file).value_or(TZKIniFile());
    ini.WriteBool(section, key, on);
    (void)ini.Save(file);
}

// The command takes the symbol from the browser rather than from a cell of the template.
void SymbolBrowser::PostInBrowserMode(CommandCode code, const std::string& symbol) {
    if (!FindCurrentDrawing()) return;
    Settings().symbol = symbol;
    // Keys still waiting could otherwise be taken as input by the command that is posted next.
    KeyBufferClear();
    // Holds only while PostCommand runs; the mode from before returns at the end of this method.
    const Override browserMode(TemplatePaneOf().browserMode, true);
    PostCommand(code);
}

void SymbolBrowser::Purge() {
    if (!FindCurrentDrawing()) return;
    if (ShowMsgDlg(GetMsg(msg::PurgeSymbolsQuestion), BoxKind::Confirmation, {Button::Yes, Button::No}) !=
        Button::Yes) {
        return;
    }
    const int purged = PurgeSymbolsClearingUndo(CurrentDrawing());
    WrtReport(std::to_string(purged) + GetMsg(purged == 1 ? msg::SymbolPurged : msg::SymbolsPurged));
    // The purge changes the symbols of the drawing, so a listed folder or template needs no new
    // list.
    if (Settings().type == BrowseType::Drawing) RefreshFromDrawing(true);
}

void SymbolBrowser::ReloadAll(ReloadScope scope) {
    if (!FindCurrentDrawing()) return;
    if (ShowCaptionMsgDlg(GetMsg(msg::ReloadSymbolTitle), GetMsg(msg::ReloadAllQuestion), BoxKind::Confirmation,
                          {Button::Yes, Button::No}) != Button::Yes) {
        return;
    }
    // Made after the question, so that the busy cursor does not show over it.
    const BusyCursor busy;
    const int read = ReloadSymbols(CurrentDrawing(), scope);
    WrtReport(std::to_string(read) + GetMsg(msg::SymbolsReloaded));
    // References show the new content already; this brings the cells in line and keeps the scroll
    // position.
    ReloadPage(false);
}

void SymbolBrowser::RefreshLookups(FieldScope scope, const QString& caption) {
    if (!FindCurrentDrawing()) return;
    const BusyCursor busy;
    // The caption becomes the label of the undo step. Qt marks shortcut letters with "&" in it,
    // and these are taken out first.
    const LinkedFieldsRefresh done =
        RefreshFieldsFromDatabases(CurrentDrawing(), scope, FromQString(QString(caption).remove('&')));
    (void)ShowMsgDlg(std::to_string(done.instances) + GetMsg(msg::ReferencesRefreshed) + std::to_string(done.changed) +
                         GetMsg(msg::FieldsRefreshed),
                     BoxKind::Information);
}

void SymbolBrowser::DeleteSymbolFile(const std::string& item) {
    // A listed item has no extension, so the file itself is looked up first, and the question can
    // name exactly what will go.
    const std::optional<FilePath> file = FindSymbolFile(item);
    if (!file) return;
    const std::string question =
        GetMsg(msg::DeleteSymbolFileQuestion) + file->string() + GetMsg(msg::DeleteSymbolFileQuestionEnd);
    if (ShowCaptionMsgDlg(GetMsg(msg::DeleteSymbolFileTitle), question, BoxKind::Confirmation,
                          {Button::Yes, Button::No}) != Button::Yes) {
        return;
    }
    if (!RemoveFile(*file)) {
        wrterr(GetMsg(msg::SymbolFileNotDeleted) + file->string());
        return;
    }
    // The file has to leave the cache before the page is listed and drawn again, or the cache
    // could still answer for a file that is gone. A symbol with files of two extensions stays
    // listed while the other one exists.
    DropSymbolFileCache(*file);
    ReloadPage(false);
}

// Builds the menu for one cell and acts on the entry chosen. Entries that make no sense for the
// source are greyed and not left out, so the menu keeps its shape; only the update of hidden lines
// comes and goes.
void SymbolBrowser::ShowCellMenu(QPoint at, QPoint global, QSize size) {
    if (!FindCurrentDrawing()) return;
    const auto item = ItemAt(at, size);
    if (!item) return;
    const BrowseType type = Settings().type;
    // A copy, because events run on while the menu is open and a refresh could replace items_
    // meanwhile.
    const std::string listed = items_[static_cast<std::size_t>(*item)];
    const std::string symbol = BrowserSymbolOf(type, listed);
    // A folder's items carry their path, while the drawing knows a symbol by its bare name:
    // "parts/valve" is looked up as "valve".
    const std::string name = FilePath(symbol).stem().string();
    const std::optional<TSymbolRec> inDrawing = FindSymbolByName(CurrentDrawing(), name);
    // A symbol that is neither in the drawing nor in a file offers nothing to act on.
    if (!inDrawing && !FindSymbolFile(symbol)) return;

    QMenu menu(this);
    const auto add = [&](Msg message, bool enabled) {
        QAction* action = menu.addAction(CaptionOf(message));
        action->setStatusTip(HintOf(message));
        action->setEnabled(enabled);
        return action;
    };
    // Greyed without the hook, so the call below is reached only when there is something to call.
    QAction* view3d = add(msg::Cell3dView, bool(SymbolHooks().viewSymbol));
    menu.addSeparator();
    // Needs the symbol in the drawing; the branch below that saves it relies on this when it takes
    // the value of inDrawing.
    QAction* saveAs = add(msg::CellSaveAs, type == BrowseType::Drawing && inDrawing);
    QAction* remove = add(msg::CellDelete, type == BrowseType::Folder);
    QAction* redefine = add(msg::CellRedefine, true);
    QAction* editFields = add(msg::BrowserEditFields, true);
    QAction* reload = add(msg::CellReload, type == BrowseType::Drawing && inDrawing);
    // Only a symbol of the drawing that names one of its saved views has hidden lines to update.
    QAction* updateHide = nullptr;
    if (inDrawing && SymbolViewOf(CurrentDrawing(), *inDrawing) && SymbolHooks().updateHiddenView) {
        menu.addSeparator();
        updateHide = add(msg::CellUpdateHide, true);
    }
    // Null when the menu is closed without a choice. updateHide can be null too, so the branch for
    // it tests `chosen` first; otherwise closing the menu would count as choosing it.
    QAction* chosen = menu.exec(global);
    if (chosen == view3d) {
        if (const auto named = FindNamedSymbol(CurrentDrawing(), symbol)) {
            (void)SymbolHooks().viewSymbol(CurrentDrawing(), *named->drawing, named->symbol);
        }
    } else if (chosen && chosen == updateHide) {
        (void)SymbolHooks().updateHiddenView(CurrentDrawing(), *inDrawing);
        // The list is the same after this, so only the picture has to be made anew.
        panel_->Invalidate();
    } else if (chosen == saveAs) {
        (void)SaveSymbolAs(*inDrawing);
    } else if (chosen == remove) {
        DeleteSymbolFile(listed);
    } else if (chosen == redefine) {
        PostInBrowserMode(tool::RedefineSymbol, symbol);
    } else if (chosen == editFields) {
        PostInBrowserMode(tool::EditSymbolFields, symbol);
        panel_->Invalidate();
    } else if (chosen == reload) {
        const std::string question = GetMsg(msg::ReloadSymbolQuestion) + name + GetMsg(msg::SymbolQuestionEnd);
        if (ShowCaptionMsgDlg(GetMsg(msg::ReloadSymbolTitle), question, BoxKind::Confirmation,
                              {Button::Yes, Button::No}) == Button::Yes) {
            PostInBrowserMode(tool::ReloadSymbol, symbol);
        }
    }
}

// For libraries whose textures were named from elsewhere: each listed symbol that has a texture file beside it is
// written back once through the drawing, which stores its paths relative to the symbol. Only the symbols read here
// leave the drawing again.
void SymbolBrowser::RewriteTextureFiles() {
    // Off unless the ini file asks for it, as it writes to the files of the library.
    if (!DebugSwitch("Texture Relative Path", false) || !FindCurrentDrawing()) return;
    Drawing& drawing = CurrentDrawing();
    const BusyCursor busy;
    const Unrecorded quiet(drawing);
    for (const std::string& item : items_) {
        if (!FileExists(FilePath(item + ".dsf"))) continue;
        const std::string name = FilePath(item).stem().string();
        // A symbol that the drawing already has is passed over, since the deletion at the end of
        // the loop would take it from the drawing.
        if (FindSymbolByName(drawing, name)) continue;
        Result<TSymbolRec, SymbolReadError> read = ReadSymbolFile(drawing, item, name);
        // A file that cannot be read is left as it is, and the next item is tried.
        if (!read) continue;
        (void)WriteSymbolFile(*read, FindSymbolFile(item).value_or(SymbolFileName(item)));
        DeleteSymbol(*read);
    }
}

}  // namespace

// The window becomes the browser's Qt parent and deletes it, so the caller does not own what it
// gets.
QWidget* NewSymbolBrowser(QWidget& window) { return new SymbolBrowser(window); }

// `made` is called only when a name is to be opened, so the browser need not exist before that. It
// has to return a widget from NewSymbolBrowser: the cast to a reference throws std::bad_cast for
// any other.
void ServeSymbolBrowser(QWidget& window, std::function<QWidget&()> made) {
    SymbolHooks().showBrowser = [&window](bool on) { window.setVisible(on); };
    SymbolHooks().openInBrowser = [made = std::move(made)](std::string_view name) {
        dynamic_cast<SymbolBrowser&>(made()).OpenNamed(name);
    };
    // Both hooks are of use only as long as the window lives, and the first holds a reference to
    // it, so they are emptied when it goes.
    QObject::connect(&window, &QObject::destroyed, [] {
        SymbolHooks().showBrowser = nullptr;
        SymbolHooks().openInBrowser = nullptr;
    });
}

}  // namespace zk
