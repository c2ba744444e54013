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
#include "base/scoped.h"
#include "base/settings/ini_file.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/signal.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "display/screen.h"
#include "engine/input/feed.h"
#include "engine/status/coordinates.h"
#include "kernel/records/events.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/canvas/image_canvas.h"
#include "platform/desktop.h"
#include "symbols/browser/browser_grid.h"
#include "symbols/browser/browser_source.h"
#include "symbols/browser/messages.h"
#include "symbols/insert/prepare_symbol.h"
#include "symbols/messages.h"
#include "symbols/shared_messages.h"
#include "widgets/dialogs/folder_dialog.h"
#include "widgets/file_dialog.h"
#include "widgets/messages.h"

namespace zk {
namespace {

constexpr std::string_view Section = "SymbolBrowser";
constexpr const char* TypeNames[] = {"NONE", "FOLDER", "DRAWING", "TEMPLATE"};
constexpr int MinimumWidth = 280;
constexpr double HeightShare = 0.8;
constexpr int DefaultMostColumns = 3, DefaultMostRows = 15, DefaultMostRecent = 4;

QString CaptionOf(Msg message) {
    const std::string text = GetMsg(message);
    return ToQString(text.substr(0, text.find('|')));
}

QString HintOf(Msg message) {
    const std::string text = GetMsg(message);
    const auto bar = text.find('|');
    return bar == std::string::npos ? QString() : ToQString(text.substr(bar + 1));
}

// A "MaxAutoDivisions" value outside 1 to 25 is replaced by its default, also in the file.
int ReadMostDivisions(std::string_view key, int fallback) {
    const int value = Read_Ini_Integer(Section, key, fallback);
    if (value >= 1 && value <= MostBrowserDivisions) return value;
    Write_Ini_Integer(Section, key, fallback);
    return fallback;
}

BrowseType TypeFromIni() {
    const std::string name = Read_Ini_String(Section, "BrowseType", "FOLDER");
    if (name == TypeNames[3]) return BrowseType::Template;
    if (name == TypeNames[2]) return BrowseType::Drawing;
    return BrowseType::Folder;
}

std::string WithSeparator(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

class BrowserPanel;

class SymbolBrowser final : public QWidget {
public:
    SymbolBrowser();

    // Re-lists the source of the active drawing, and draws the page again.
    void Refresh(bool force);
    void DrawInto(ImageCanvas& canvas);
    void Click(QPoint at, Qt::MouseButton button, QSize size);
    QString HintAt(QPoint at) const;
    void Scroll(int rows) { scroll_->setValue(scroll_->value() + rows); }
    int SmallStep() const { return scroll_->singleStep(); }
    int LargeStep() const { return scroll_->pageStep(); }

    // Eight tenths of the screen's height, so that a docked browser shows a page of useful size.
    QSize sizeHint() const override {
        return {MinimumWidth, static_cast<int>(HeightShare * screen()->availableGeometry().height())};
    }

protected:
    void showEvent(QShowEvent*) override { Refresh(false); }

private:
    BrowserVars& Settings() const { return CurrentDrawing().Vars().browser; }
    FilePath Source() const;
    void SetType(BrowseType type);
    void ChooseFolder(bool again);
    void ChooseTemplate(bool again);
    void OpenFolder(const std::string& folder);
    void Relayout();
    void ReadDivisions();
    void SaveDivisions();
    void ShowState();
    void FillFolderMenus();
    void StoreSource();
    std::optional<int> ItemAt(QPoint at, QSize size) const;

    QToolBar* bar_;
    QAction* folder_;
    QAction* template_;
    QAction* drawing_;
    QAction* auto_;
    QAction* isometric_;
    QAction* remember_;
    QAction* explode_;
    QMenu* recent_;
    QMenu* favourites_;
    QComboBox* across_;
    QComboBox* down_;
    BrowserPanel* panel_;
    QScrollBar* scroll_;

    std::vector<std::string> items_;
    std::optional<BrowserDivisions> templateDivisions_;
    BrowserDivisions divisions_;
    std::vector<std::string> captions_;
    std::vector<std::string> recentFolders_, favouriteFolders_;
    int mostColumns_ = ReadMostDivisions("MaxAutoDivisionsX", DefaultMostColumns);
    int mostRows_ = ReadMostDivisions("MaxAutoDivisionsY", DefaultMostRows);
    bool suspended_ = false;  // while the combos are filled
    Subscription activated_;
};

// The page, drawn once into a picture and painted from it until something changes.
class BrowserPanel final : public QWidget {
public:
    explicit BrowserPanel(SymbolBrowser& browser) : browser_(browser) { setMouseTracking(true); }

    void Invalidate() {
        picture_ = QImage();
        update();
    }

protected:
    // The page is drawn outside the paint event, because drawing polls for a break, which lets other events in.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (picture_.isNull() || picture_.size() != size()) {
            const Rgb paper = ScreenBackground();
            painter.fillRect(rect(), QColor(paper.red, paper.green, paper.blue));
            if (!pending_) {
                pending_ = true;
                QTimer::singleShot(0, this, [this] { Render(); });
            }
            return;
        }
        painter.drawImage(0, 0, picture_);
    }

    void Render() {
        if (rendering_) return;
        const Override busy(rendering_, true);
        pending_ = false;
        ImageCanvas canvas(width(), height(), ScreenBackground());
        if (FindCurrentDrawing()) browser_.DrawInto(canvas);
        picture_ = ViewAsQImage(canvas.Picture()).copy();
        update();
    }

    void resizeEvent(QResizeEvent*) override { Invalidate(); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        browser_.Click(event->position().toPoint(), event->button(), size());
    }
    void mouseMoveEvent(QMouseEvent* event) override {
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
        browser_.Scroll(event->angleDelta().y() < 0 ? step : -step);
    }

private:
    SymbolBrowser& browser_;
    QImage picture_;
    bool pending_ = false;
    bool rendering_ = false;
};

SymbolBrowser::SymbolBrowser() {
    setObjectName("SymbolBrowserFrame");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    bar_ = new QToolBar(this);
    layout->addWidget(bar_);
    auto* row = new QHBoxLayout;
    panel_ = new BrowserPanel(*this);
    scroll_ = new QScrollBar(Qt::Vertical, this);
    row->addWidget(panel_, 1);
    row->addWidget(scroll_);
    layout->addLayout(row, 1);

    auto* browse = new QToolButton(bar_);
    browse->setText(CaptionOf(msg::BrowseSource));
    browse->setToolTip(HintOf(msg::BrowseSource));
    browse->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(browse);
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
    bar_->addWidget(browse);

    auto_ = bar_->addAction(CaptionOf(msg::AutoDivisions));
    auto_->setToolTip(HintOf(msg::AutoDivisions));
    auto_->setCheckable(true);
    across_ = new QComboBox(bar_);
    down_ = new QComboBox(bar_);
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
    isometric_ = addItem(optionMenu, msg::BrowserIsometric, true);
    explode_ = addItem(optionMenu, msg::BrowserExplode, true);
    optionMenu->addSeparator();
    QAction* close = addItem(optionMenu, msg::CloseBrowser, false);
    options->setMenu(optionMenu);
    bar_->addWidget(options);

    const int mostRecent = Read_Ini_Integer(Section, "Max Recent", DefaultMostRecent);
    const int mostFavourites = Read_Ini_Integer(Section, "Max Favorites", DefaultMostRecent);
    for (int i = 1; i <= mostRecent; ++i) {
        if (auto dir = Read_Ini_String(Section, "DIR" + std::to_string(i)); !dir.empty()) recentFolders_.push_back(dir);
    }
    for (int i = 1; i <= mostFavourites; ++i) {
        if (auto dir = Read_Ini_String(Section, "FAVORITE" + std::to_string(i)); !dir.empty()) {
            favouriteFolders_.push_back(dir);
        }
    }
    FillFolderMenus();

    connect(folder_, &QAction::triggered, this,
            [this] { ChooseFolder(QGuiApplication::keyboardModifiers() & Qt::ControlModifier); });
    connect(template_, &QAction::triggered, this,
            [this] { ChooseTemplate(QGuiApplication::keyboardModifiers() & Qt::ControlModifier); });
    connect(drawing_, &QAction::triggered, this, [this] { SetType(BrowseType::Drawing); });
    connect(addFavourite, &QAction::triggered, this, [this, mostFavourites] {
        if (!FindCurrentDrawing()) return;
        AddRecentFolder(favouriteFolders_, Settings().folder, mostFavourites);
        for (std::size_t i = 0; i < favouriteFolders_.size(); ++i) {
            Write_Ini_String(Section, "FAVORITE" + std::to_string(i + 1), favouriteFolders_[i]);
        }
        FillFolderMenus();
    });
    connect(remember_, &QAction::triggered, this, [this](bool on) {
        if (!FindCurrentDrawing()) return;
        Settings().rememberInDrawing = on;
        if (!on) {
            Settings().type = TypeFromIni();
            Settings().folder = Read_Ini_String(Section, "SymbolFolder");
            Settings().templateFile = Read_Ini_String(Section, "TemplateFile");
            Settings().autoDivisions = Read_Ini_Bool(Section, "AutoDivisions", true);
        }
        Refresh(true);
    });
    connect(auto_, &QAction::triggered, this, [this](bool on) {
        if (!FindCurrentDrawing()) return;
        Settings().autoDivisions = on;
        if (!Settings().rememberInDrawing) Write_Ini_Bool(Section, "AutoDivisions", on);
        ReadDivisions();
        Relayout();
    });
    auto divisionsChosen = [this] {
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
        if (Settings().type == BrowseType::Folder) {
            const FilePath file = FolderSettingsPath(Source());
            if (CanWriteFile(file)) {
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
    connect(optionMenu, &QMenu::aboutToShow, this,
            [this] { explode_->setChecked(FindCurrentDrawing() && CurrentDrawing().Vars().symbols.explode); });
    connect(close, &QAction::triggered, this, [this] {
        if (QWidget* window = parentWidget()) window->hide();
    });
    connect(scroll_, &QScrollBar::valueChanged, panel_, &BrowserPanel::Invalidate);

    activated_ = Events().drawingActivated.Listen([this](Drawing*) { Refresh(false); });
    Refresh(false);
}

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

void SymbolBrowser::Refresh(bool force) {
    setEnabled(FindCurrentDrawing() != nullptr);
    if (!FindCurrentDrawing()) {
        items_.clear();
        panel_->Invalidate();
        return;
    }
    BrowserVars& settings = Settings();
    if (!settings.rememberInDrawing) {
        settings.type = TypeFromIni();
        settings.folder = Read_Ini_String(Section, "SymbolFolder");
        settings.templateFile = Read_Ini_String(Section, "TemplateFile");
        settings.autoDivisions = Read_Ini_Bool(Section, "AutoDivisions", true);
    }
    BrowserList list = ListBrowserSource(settings.type, Source(), &CurrentDrawing());
    if (settings.type == BrowseType::Drawing && list.items.empty() && !settings.rememberInDrawing) {
        settings.type = BrowseType::Folder;
        list = ListBrowserSource(settings.type, Source(), &CurrentDrawing());
    }
    const bool changed = list.items != items_;
    items_ = std::move(list.items);
    templateDivisions_ = list.templateDivisions;
    if (settings.type == BrowseType::Folder && !settings.folder.empty() && recentFolders_.empty()) {
        AddRecentFolder(recentFolders_, settings.folder, Read_Ini_Integer(Section, "Max Recent", DefaultMostRecent));
        FillFolderMenus();
    }
    if (changed || force) {
        ReadDivisions();
        scroll_->setValue(0);
    }
    ShowState();
    Relayout();
}

void SymbolBrowser::ShowState() {
    const BrowserVars& settings = Settings();
    folder_->setChecked(settings.type == BrowseType::Folder);
    template_->setChecked(settings.type == BrowseType::Template);
    drawing_->setChecked(settings.type == BrowseType::Drawing);
    folder_->setToolTip(ToQString(Source().string()));
    remember_->setChecked(settings.rememberInDrawing);
    auto_->setChecked(settings.autoDivisions);
    isometric_->setChecked(settings.isometric);
    across_->setEnabled(!settings.autoDivisions);
    down_->setEnabled(!settings.autoDivisions);
}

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
    divisions_ = {ClampDivision(divisions.columns), ClampDivision(divisions.rows)};
    const Override suspend(suspended_, true);
    across_->setCurrentIndex(divisions_.columns - 1);
    down_->setCurrentIndex(divisions_.rows - 1);
}

void SymbolBrowser::SaveDivisions() {
    const BrowserVars& settings = Settings();
    if (settings.type != BrowseType::Folder || settings.autoDivisions) return;
    const FilePath file = FolderSettingsPath(Source());
    if (!CanWriteFile(file)) {
        ShowCoordText(GetMsg(msg::DivisionsNotSaved));
        return;
    }
    auto ini = TZKIniFile::Load(file).value_or(TZKIniFile());
    ini.WriteInteger("Divisions", "X", divisions_.columns);
    ini.WriteInteger("Divisions", "Y", divisions_.rows);
    if (!ini.Save(file)) ShowCoordText(GetMsg(msg::DivisionsNotSaved));
}

void SymbolBrowser::Relayout() {
    const BrowserScroll layout = LayoutBrowserScroll(static_cast<int>(items_.size()), divisions_);
    scroll_->setEnabled(layout.enabled);
    scroll_->setRange(0, layout.enabled ? layout.maximum : 0);
    scroll_->setSingleStep(1);
    scroll_->setPageStep(layout.largeChange);
    panel_->Invalidate();
}

void SymbolBrowser::DrawInto(ImageCanvas& canvas) {
    if (items_.empty() || !isVisible()) return;
    const BrowserScroll layout = LayoutBrowserScroll(static_cast<int>(items_.size()), divisions_);
    const int first = FirstItemShown(divisions_, layout, scroll_->value());
    captions_ =
        DrawBrowserPage(canvas, Settings().type, divisions_, Settings().isometric, CurrentDrawing(), items_, first);
}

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
    const auto cell = static_cast<std::size_t>(*item - FirstItemShown(divisions_, layout, scroll_->value()));
    const std::string caption = cell < captions_.size() ? captions_[cell] : std::string();
    return ToQString(caption + GetMsg(msg::SymbolHint) +
                     BrowserSymbolOf(Settings().type, items_[static_cast<std::size_t>(*item)]));
}

void SymbolBrowser::Click(QPoint at, Qt::MouseButton button, QSize size) {
    if (!FindCurrentDrawing() || (button != Qt::LeftButton && button != Qt::MiddleButton)) return;
    const auto item = ItemAt(at, size);
    if (!item) return;
    const BrowserScroll layout = LayoutBrowserScroll(static_cast<int>(items_.size()), divisions_);
    const int cell = *item - FirstItemShown(divisions_, layout, scroll_->value());
    BrowserVars& settings = Settings();
    settings.symbol = BrowserSymbolOf(settings.type, items_[static_cast<std::size_t>(*item)]);
    const PageLayout page{.columns = divisions_.columns,
                          .rows = divisions_.rows,
                          .isometric = settings.isometric,
                          .paper = ScreenBackground()};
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

void SymbolBrowser::SetType(BrowseType type) {
    if (!FindCurrentDrawing()) return;
    Settings().type = type;
    if (!Settings().rememberInDrawing) Write_Ini_String(Section, "BrowseType", TypeNames[static_cast<int>(type)]);
    Refresh(true);
}

void SymbolBrowser::StoreSource() {
    const BrowserVars& settings = Settings();
    if (settings.rememberInDrawing) return;
    Write_Ini_String(Section, "SymbolFolder", settings.folder);
    Write_Ini_String(Section, "TemplateFile", settings.templateFile);
}

void SymbolBrowser::OpenFolder(const std::string& folder) {
    if (!FindCurrentDrawing()) return;
    Settings().folder = WithSeparator(folder);
    StoreSource();
    const int most = Read_Ini_Integer(Section, "Max Recent", DefaultMostRecent);
    AddRecentFolder(recentFolders_, Settings().folder, most);
    for (std::size_t i = 0; i < recentFolders_.size(); ++i) {
        Write_Ini_String(Section, "DIR" + std::to_string(i + 1), recentFolders_[i]);
    }
    FillFolderMenus();
    SetType(BrowseType::Folder);
}

void SymbolBrowser::ChooseFolder(bool again) {
    if (!FindCurrentDrawing()) return;
    if (again) {
        SetType(BrowseType::Folder);
        return;
    }
    FilePath folder = Source();
    const BrowserVars before = Settings();
    const bool chosen =
        BrowseForFolderMsg(msg::BrowseFolderTitle, msg::ChooseSymbolFolder, folder, [this](const FilePath& preview) {
            Settings().type = BrowseType::Folder;
            Settings().folder = WithSeparator(preview.string());
            Settings().rememberInDrawing = true;  // the preview touches no file
            Refresh(false);
        });
    Settings() = before;
    if (chosen) {
        OpenFolder(folder.string());
    } else {
        Refresh(false);
    }
}

void SymbolBrowser::ChooseTemplate(bool again) {
    if (!FindCurrentDrawing()) return;
    if (again) {
        SetType(BrowseType::Template);
        return;
    }
    const BrowserVars before = Settings();
    std::string extension = GetMsg(msg::TemplateExtension);
    std::erase_if(extension, [](char c) { return c == '.' || c == ' '; });
    const FileChoice choice = ChooseFiles({.title = GetMsg(msg::BrowseTemplateTitle),
                                           .filter = GetMsg(msg::TemplateFilter),
                                           .extension = extension,
                                           .folder = FilePath(Source()).parent_path(),
                                           .onFileSelected = [this](const FilePath& preview) {
                                               Settings().type = BrowseType::Template;
                                               Settings().templateFile = preview.string();
                                               Settings().rememberInDrawing = true;
                                               Refresh(false);
                                           }});
    Settings() = before;
    if (!choice.names.empty()) {
        Settings().templateFile = choice.names.front().string();
        StoreSource();
        SetType(BrowseType::Template);
    } else {
        Refresh(false);
    }
}

void SymbolBrowser::FillFolderMenus() {
    recent_->clear();
    for (const std::string& folder : recentFolders_) {
        recent_->addAction(ToQString(folder), this, [this, folder] { OpenFolder(folder); });
    }
    recent_->menuAction()->setVisible(!recentFolders_.empty());
    favourites_->clear();
    for (const std::string& folder : favouriteFolders_) {
        favourites_->addAction(ToQString(folder), this, [this, folder] { OpenFolder(folder); });
    }
    if (favouriteFolders_.empty())
        favourites_->addAction(ToQString(GetMsg(msg::NoFavouriteFolders)))->setEnabled(false);
}

}  // namespace

QWidget* NewSymbolBrowser() { return new SymbolBrowser(); }

}  // namespace zk
