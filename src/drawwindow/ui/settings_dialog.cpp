/*
 * Builds and runs the settings dialog, whose pages edit copies of the settings held by TFConfig.
 * The constructor loads the copies and hands each page a reference to its own; the controls change
 * them as the user goes. On OK, Run writes the copies out one group after another; on Cancel they
 * are dropped. Reset acts on the page in front and brings other pages into line where they depend
 * on it. The folder table needs the most care, as a typed folder has to be checked before it may
 * replace the stored one.
 */
#include "drawwindow/ui/settings_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include "base/files/file_system.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "drawwindow/ui/interface_page.h"
#include "drawwindow/ui/messages.h"
#include "drawwindow/ui/settings_model.h"
#include "drawwindow/ui/toolbox_page.h"
#include "fileio/import/messages.h"
#include "fileio/ui/dxf_settings_page.h"
#include "platform/boxes.h"
#include "platform/desktop.h"
#include "text/fonts/font_lists.h"
#include "widgets/controls/bound.h"
#include "widgets/conversions.h"
#include "widgets/dialog.h"
#include "widgets/dialogs/folder_dialog.h"
#include "widgets/form.h"
#include "widgets/messages.h"

namespace zk {
namespace {

// A folder that counts when the row is left, or the dialog confirmed.
class PathEdit final : public QLineEdit, public BoundControl {
public:
    // Qt sends editingFinished on Enter and when the field loses the focus, so both ways of
    // leaving a row end in the check.
    explicit PathEdit(std::function<void()> validate) : validate_(std::move(validate)) {
        connect(this, &QLineEdit::editingFinished, [this] { validate_(); });
    }

    // Empty because PathsPage::Reload sets the texts itself, row by row.
    void Reload() override {}
    // Covers a confirmation that comes while the cursor is still in the row. After an earlier
    // check the text equals the stored folder, and a second one returns at once.
    void Commit() override { validate_(); }

private:
    std::function<void()> validate_;
};

// The support folders: a caption, and the folder as stored, with a button that browses for it. The stored folders are
// the file system's names, and are shown and typed as such.
class PathsPage final : public QTableWidget {
public:
    // Keeps a reference to the rows, so the vector has to outlive the table. The number of rows is
    // fixed here and the buttons and editors remember their index; a reset may change the values
    // but must keep count and order.
    explicit PathsPage(std::vector<PathSetting>& rows) : QTableWidget(int(rows.size()), 2), rows_(rows) {
        setObjectName("PathEditor");
        setHorizontalHeaderLabels({ToQString(GetMsg(msg::FolderColumn)), ToQString(GetMsg(msg::LocationColumn))});
        horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
        verticalHeader()->hide();
        setSelectionMode(QAbstractItemView::SingleSelection);
        // Tab then moves on from the table instead of stepping from cell to cell.
        setTabKeyNavigation(false);
        for (int row = 0; row < rowCount(); ++row) {
            setItem(row, 0, new QTableWidgetItem(ToQString(GetMsg(rows[row].caption))));
            // Leaves out the editable flag, so that the captions cannot be typed over.
            item(row, 0)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            setCellWidget(row, 1, MakeEditor(row));
        }
        setMinimumSize(560, 420);
    }

    // After Reset, or anything else that changed the rows.
    void Reload() {
        // Setting the text from code does not send editingFinished, so no row is checked or
        // browsed for here.
        for (int row = 0; row < rowCount(); ++row) EditorOf(row).setText(ToQtName(rows_[row].value));
    }

private:
    QWidget* MakeEditor(int row) {
        auto* cell = new QWidget;
        auto* line = new QHBoxLayout(cell);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(0);
        auto* edit = new PathEdit([this, row] { Validate(row); });
        edit->setText(ToQtName(rows_[row].value));
        edit->setFrame(false);
        // Named after the folder's key rather than its row, so the name holds if the rows are
        // reordered.
        edit->setObjectName(ToQString(PathKeyName(rows_[row].entry)));
        edit->setAccessibleName(ToQString(GetMsg(rows_[row].caption)));
        auto* browse = new QToolButton;
        const Caption ellipsis(msg::BrowseEllipsis);
        browse->setText(ellipsis.text);
        browse->setToolTip(ellipsis.hint);
        SetBrowseGlyph(*browse);
        // A click on the button leaves the focus in the field. Otherwise the field would lose it
        // and check a half-typed folder before Browse could start from that text.
        browse->setFocusPolicy(Qt::NoFocus);
        line->addWidget(edit, 1);
        line->addWidget(browse);
        QObject::connect(browse, &QToolButton::clicked, [this, row] { Browse(row); });
        return cell;
    }

    // Each cell holds exactly one line edit, the one MakeEditor put there, so the search by type
    // is enough. The row must be within the table.
    QLineEdit& EditorOf(int row) const { return *cellWidget(row, 1)->findChild<QLineEdit*>(); }

    bool Browse(int row) {
        if (row < 0 || row >= rowCount()) return false;
        // Starts from the text in the field, which may differ from the stored folder.
        FilePath folder = ExpandToInstallDir(FromQtName(EditorOf(row).text()).native());
        const std::string prompt = GetMsg(msg::ChooseSupportFolder) + GetMsg(rows_[row].caption);
        // The folder goes in as the starting point and comes back as the choice. On Cancel the row
        // and its text stay as they were, and Validate learns of it from the false.
        if (!BrowseForFolder({GetMsg(msg::BrowseFolderTitle), prompt, {}, true}, folder)) return false;
        rows_[row].value = RelativeToInstallDir(folder);
        EditorOf(row).setText(ToQtName(rows_[row].value));
        return true;
    }

    // A folder that does not exist is never taken: the user browses for one, or gets the one the row had. A row left
    // as it was shown keeps its stored bytes, even those that are no name the file system's encoding can show.
    void Validate(int row) {
        QLineEdit& edit = EditorOf(row);
        if (edit.text() == ToQtName(rows_[row].value)) return;
        const FilePath folder = ExpandToInstallDir(FromQtName(edit.text()).native());
        // The browse box opens just for a folder that is missing, as the second test runs only
        // when the first holds. If it is cancelled, the stored folder is shown again.
        if (!FolderExists(folder) && !Browse(row)) {
            edit.setText(ToQtName(rows_[row].value));
            return;
        }
        // After a successful Browse the variable still holds the missing folder that was typed, so
        // this test fails and the choice already stored by Browse stands.
        if (FolderExists(folder)) rows_[row].value = RelativeToInstallDir(folder);
        // Shows the stored form, which can differ from what was typed: a full path inside the
        // install folder, for example, is kept relative to it.
        edit.setText(ToQtName(rows_[row].value));
    }

    std::vector<PathSetting>& rows_;
};

// Fonts, clipboard, marks, views and autosave: a column of frames, each of rows bound to the settings.
QWidget* MakeMiscPage(MiscSettings& misc) {
    // The rows are bound to misc by reference, so it has to live as long as the page. The reset
    // relies on this too: it changes misc and then has the controls reloaded.
    auto* page = new QWidget;
    page->setObjectName("TabSheet2");
    auto* columns = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);

    Form fonts(*left, msg::DefaultFonts);
    const auto names = [](FontKind kind) {
        const std::span<const std::string> list = FontList(kind);
        return std::vector<std::string>(list.begin(), list.end());
    };
    // The object name is how FollowResetFolders finds this combo box; renaming it here alone would
    // leave the old font list in place after a reset.
    fonts.Name(msg::DefaultVectorFont, misc.shxFont, names(FontKind::Shx)).setObjectName("CDefaultChr");
    fonts.Name(msg::DefaultTrueTypeFont, misc.trueTypeFont, names(FontKind::TrueType)).setObjectName("CDefaultTTF");
    Form(*left, msg::AndCopyBox).Check(msg::AndCopyRemembered, misc.andCopyRemembered);
    Form clipboard(*left, msg::ClipboardBox);
    clipboard.Check(msg::CopyInColour, misc.copyInColour);
    clipboard.Check(msg::CopyMultiStroke, misc.multiStroke);
    clipboard.Check(msg::ExpandStamps, misc.expandStampsOnClipboard);
    Form views(*left, msg::ViewMemoryBox);
    views.Check(msg::RememberFreeZoom, misc.rememberFreeZoom);
    views.Check(msg::RememberPanScroll, misc.rememberPanScroll);
    Form autosave(*left, msg::AutosaveBox);
    autosave.Integer(msg::AutosaveMinutes, misc.autosaveMinutes, {.min = 1, .max = 999}).setObjectName("AutosaveSpin");
    // Takes up the spare height, so that the frames stay together at the top of the column.
    left->addStretch();

    Form marks(*right, msg::IndicatorsBox);
    marks.Check(msg::ShowReferencePoint, misc.showReferencePoint);
    marks.Check(msg::ShowSnapPoint, misc.showSnapPoint);
    marks.Check(msg::ShowAbsoluteZero, misc.showAbsoluteZero);
    // The setting is a yes or no and the radio buttons work with numbers, so the binding
    // translates: 0 is the plan view, 1 the isometric one.
    Form(*right).Radio(msg::SymbolPreviewBox,
                       Binding<int>([&misc] { return int{misc.isometricPreview}; },
                                    [&misc](const int& item) { misc.isometricPreview = item == 1; }),
                       {{0, msg::OrthographicPreview}, {1, msg::IsometricPreview}});
    Form(*right, msg::WheelBox).Check(msg::CtrlWheelZoom, misc.ctrlWheelZoom);
    Form(*right, msg::ClipCubeBox).Check(msg::ShowClipCube, misc.clipCubeShown);
    Form(*right, msg::XrefBox).Check(msg::XrefNesting, misc.xrefNesting);
    right->addStretch();
    return page;
}

// Owns the dialog and all the edited settings. Members are initialised in the order of their
// declaration, not that of the constructor's list, so misc_ has to stay declared before
// openedMisc_, which copies it.
class TFConfig {
public:
    TFConfig()
        : dialog_("FConfig", msg::SettingsTitle),
          paths_(LoadPathSettings()),
          misc_(LoadMiscSettings()),
          openedMisc_(misc_),
          exchange_(ReadExchangeSettings()),
          interface_(LoadInterfaceSettings(QApplication::primaryScreen()->size().width())) {
        tabs_->setObjectName("PageControl");
        pathsPage_ = new PathsPage(paths_);
        AddPage(SettingsPage::Paths, pathsPage_, msg::PathsPage);
        miscPage_ = MakeMiscPage(misc_);
        AddPage(SettingsPage::Misc, miscPage_, msg::MiscPage);
        interfacePage_ = new InterfacePage(interface_);
        AddPage(SettingsPage::Interface, interfacePage_, msg::InterfacePage);
        exchangePage_ = MakeDxfSettingsPage(exchange_);
        exchangePage_->setObjectName("TabSheet4");
        AddPage(SettingsPage::Exchange, exchangePage_, msg::ExchangePageCaption);
        toolboxPage_ = new ToolboxPage(toolbox_);
        AddPage(SettingsPage::Toolbox, toolboxPage_, msg::ToolboxPageCaption);
        dialog_.Body().addWidget(tabs_);
        // Has to follow the AddPage calls, as it searches the tabs that exist.
        ShowPage(RememberedSettingsPage());

        SetCaption(dialog_.OkButton(), msg::OkCaption);
        SetCaption(dialog_.CancelButton(), msg::CancelCaption);
        dialog_.AddButton(msg::SettingsReset, [this] { Reset(); }).setObjectName("BitBtnReset");
        // Enter finishes a row of the folder table, and only closes the dialog on the other pages; the middle mouse
        // button confirms on every page.
        dialog_.OkButton().setDefault(false);
        dialog_.OkButton().setAutoDefault(false);
        // Qt sends pressed before clicked, so the flag is already set when the dialog asks whether
        // it may close.
        QObject::connect(&dialog_.OkButton(), &QPushButton::pressed, [this] { okPressed_ = true; });
        // On the folder page a confirmation counts only if it came by mouse or from the OK button;
        // a bare Enter in a row is turned down. Reading the flag also clears it, so one press
        // cannot vouch for a later Enter.
        dialog_.mayAccept = [this] {
            return !OnPathsPage() || dialog_.AnsweredByMouse() || std::exchange(okPressed_, false);
        };
    }

    bool Run() {
        const std::string messageLine = GetMsgLineText();
        const bool confirmed = dialog_.Run();
        // The page is remembered after Cancel as well.
        RememberedSettingsPage() = CurrentPage();
        if (confirmed) {
            // A failure here is kept and reported at the end; the other groups are still written.
            const Result<> exchange = WriteExchangeSettings(exchange_);
            WritePathSettings(paths_);
            // Gets the settings as they were on opening next to the edited ones.
            WriteMiscSettings(misc_, openedMisc_);
            interfacePage_->Write();
            toolboxPage_->Write();
            wrtmsg(messageLine);
            // Shown after the old message line has been put back, which would otherwise replace
            // the error.
            if (!exchange) wrterr(exchange.error().text);
            return confirmed;
        }
        wrtmsg(messageLine);
        return confirmed;
    }

private:
    // A page is known by what it holds, not by its place among the tabs, so that the remembered one stays right
    // whatever pages come and go.
    void AddPage(SettingsPage page, QWidget* widget, Msg caption) {
        widget->setProperty("settingsPage", static_cast<int>(page));
        tabs_->addTab(widget, ToQString(GetMsg(caption)));
    }

    SettingsPage CurrentPage() const {
        // Needs at least one tab, since currentWidget is null without any; the constructor has
        // added them before this is first called.
        return static_cast<SettingsPage>(tabs_->currentWidget()->property("settingsPage").toInt());
    }

    void ShowPage(SettingsPage page) {
        for (int tab = 0; tab < tabs_->count(); ++tab) {
            if (tabs_->widget(tab)->property("settingsPage").toInt() == static_cast<int>(page)) {
                tabs_->setCurrentIndex(tab);
                return;
            }
        }
        // Reached when no tab carries the wanted page; the first one is shown instead.
        tabs_->setCurrentIndex(0);
    }

    bool OnPathsPage() const { return CurrentPage() == SettingsPage::Paths; }

    // The lists that other pages offer from the folders follow the folders at once, before anything is written.
    void FollowResetFolders() {
        for (const PathSetting& row : paths_) {
            const FilePath folder = ExpandToInstallDir(row.value);
            // Runs for the toolbar folder whether or not it changed, while the fonts below are
            // listed again only if their folder differs from the one in the INI, upper and lower
            // case being equal.
            if (row.entry == PathEntry::Toolbars) interfacePage_->RefillToolbarFiles(folder);
            if (row.entry != PathEntry::Fonts ||
                EqualNoCase(folder.native(), IniPathFolder(PathEntry::Fonts).native())) {
                continue;
            }
            std::vector<std::string> fonts;
            // Reads the folder directly, since the new font folder has not been written yet. Any
            // earlier entries are cleared first.
            listFilesByMask(fonts, folder / "*.shx", {.clearFirst = true});
            for (QWidget* page : {miscPage_, exchangePage_}) {
                for (const char* name : {"CDefaultChr", "CDxfFont"}) {
                    // Both names are tried on both pages; findChild gives null where a page has no
                    // such combo box, and that pair is skipped.
                    if (auto* combo = page->findChild<NameCombo*>(name)) combo->SetNames(fonts);
                }
            }
        }
    }

    void Reset() {
        const std::string question =
            GetMsg(msg::ResetQuestion) + "\n" + GetMsg(msg::ResetNothingWritten) + "\n\n" + GetMsg(msg::ResetGoOn);
        if (ShowMsgDlg(question, BoxKind::Confirmation, {Button::Yes, Button::No}) == Button::No) return;
        switch (CurrentPage()) {
        case SettingsPage::Paths:
            // The order matters: the rows are reset first, then shown, and then the other pages
            // take their lists from the new values.
            ResetPathSettings(paths_);
            pathsPage_->Reload();
            FollowResetFolders();
            break;
        case SettingsPage::Misc:
            ResetMiscSettings(misc_);
            ReloadControls(*miscPage_);
            // The two snap switches are kept with the interface settings but go back to on with
            // this page. Fill then shows them, as the controls of the other page would keep their
            // old state.
            interface_.dynamicSnap = interface_.dynamicSnapHint = true;
            interfacePage_->Fill();
            break;
        // Unlike the other cases this one takes effect at once, and Cancel does not take it back.
        case SettingsPage::Interface: interfacePage_->ResetAndApply(); break;
        case SettingsPage::Exchange:
            // Uses the vector font as it stands on the General page, even if that choice has not
            // been confirmed.
            exchange_ = ResetExchangeSettings(misc_.shxFont);
            ReloadControls(*exchangePage_);
            break;
        case SettingsPage::Toolbox: toolboxPage_->Reset(); break;
        }
    }

    Dialog dialog_;
    QTabWidget* tabs_ = new QTabWidget;
    std::vector<PathSetting> paths_;
    PathsPage* pathsPage_ = nullptr;
    MiscSettings misc_;
    // Const, so that it stays the state at opening while misc_ is edited.
    const MiscSettings openedMisc_;
    QWidget* miscPage_ = nullptr;
    ExchangeSettings exchange_;
    QWidget* exchangePage_ = nullptr;
    InterfaceSettings interface_;
    InterfacePage* interfacePage_ = nullptr;
    ToolboxSettings toolbox_ = LoadToolboxSettings();
    ToolboxPage* toolboxPage_ = nullptr;
    bool okPressed_ = false;
};

}  // namespace

bool RunSettingsDialog() {
    // Checked before TFConfig is built, as its constructor asks the primary screen for its width.
    // The caller gets the same false as after Cancel.
    if (!HasDesktop()) return false;
    TFConfig dialog;
    return dialog.Run();
}

}  // namespace zk
