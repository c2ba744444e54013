/*
 * Runs the report window over a ReportSession, which holds the forms, the symbols, the checks and
 * the report lines, while the widgets only mirror it. A user's change goes to the session first,
 * then Rerun makes the report again and ShowReport puts it in the memo. Filling a list from the
 * session happens with its signals blocked, so that it does not come back as a user's change. The
 * finished report can be saved or printed from the open window, or the window closes and tells its
 * caller to place it in the drawing.
 */
#include "symbols/ui/report_form_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolButton>

#include "base/files/file_system.h"
#include "base/settings/messages.h"
#include "base/settings/paths.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "engine/selection/messages.h"
#include "platform/boxes.h"
#include "platform/desktop.h"
#include "symbols/attributes/messages.h"
#include "symbols/reports/messages.h"
#include "symbols/reports/report_output.h"
#include "symbols/reports/report_session.h"
#include "text/columns/messages.h"
#include "widgets/conversions.h"
#include "widgets/dialog.h"
#include "widgets/dialogs/folder_dialog.h"
#include "widgets/file_dialog.h"
#include "widgets/messages.h"

namespace zk {
namespace {

constexpr QSize SmallestSize{632, 540};
constexpr std::string_view MemoFamily = "Courier New";

// The size of the report's letters follows the screen, as the function keys' fixed-pitch font does.
int MemoPointSize() {
    // Without a screen the width counts as 0 and gives the smallest letters. A width of 1920 gives
    // 10 points, exactly 1024 gives 8, and 640 gives 6.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int width = screen ? screen->geometry().width() : 0;
    if (width > 1024) return 10;
    if (width >= 800) return 8;
    return 6;
}

// The memo and both lists exist before the constructor's body runs, but the three output buttons
// are made in ReportColumn. ShowReport uses those buttons, so the columns must be built before the
// first Show call.
class TFTpl final : public Dialog {
public:
    explicit TFTpl(ReportSession& session)
        : Dialog("FTpl", msg::ReportFormsFolder, {.buttons = DialogButtons::None, .resizable = true}),
          session_(session) {
        setMinimumSize(SmallestSize);
        auto* columns = new QHBoxLayout;
        columns->addLayout(ReportColumn(), 3);
        columns->addWidget(Panel(), 2);
        Body().addLayout(columns, 1);
        ShowForms();
        ShowSymbols();
        ShowReport();
    }

    // Set by the drawing button alone; every other way of closing leaves it false. ShowReportForm
    // reads it once the dialog has ended.
    bool placeInDrawing = false;

private:
    QVBoxLayout* ReportColumn() {
        auto* column = new QVBoxLayout;
        memo_->setObjectName("TextMemo");
        memo_->setReadOnly(true);
        // Each report line stays on one line of the memo, and the fixed pitch keeps characters of
        // different lines under one another. The style hint and the pitch steer the choice of a
        // substitute where the named family is not installed.
        memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
        QFont font(ToQString(MemoFamily), MemoPointSize());
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
        memo_->setFont(font);
        column->addWidget(memo_, 1);

        auto* buttons = new QHBoxLayout;
        file_ = Button("BtnFile", msg::SaveReport, [this] { SaveToFile(); });
        printer_ = Button("BtnPrinter", msg::PrintReport, [this] { Print(); });
        drawing_ = Button("BtnDrawing", msg::PlaceReport, [this] {
            placeInDrawing = true;
            accept();
        });
        buttons->addWidget(file_);
        buttons->addWidget(printer_);
        buttons->addWidget(drawing_);
        buttons->addStretch();
        buttons->addWidget(Button("BtnExit", Caption(lbl::CloseOutline), [this] { reject(); }));
        column->addLayout(buttons);
        return column;
    }

    QWidget* Panel() {
        auto* panel = new QWidget;
        panel->setObjectName("Panel1");
        auto* column = new QVBoxLayout(panel);
        column->setContentsMargins(0, 0, 0, 0);

        auto* symbolsCaption = new QLabel(Caption(msg::ReportSymbols).text);
        symbolsCaption->setObjectName("Label3");
        column->addWidget(symbolsCaption);
        symbols_->setObjectName("ChkSymbList");
        symbolsCaption->setBuddy(symbols_);
        // The row serves as the index into the session's symbols, so the list must keep the
        // session's order; sorting it here would check the wrong symbols.
        connect(symbols_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
            session_.Check(static_cast<std::size_t>(symbols_->row(item)), item->checkState() == Qt::Checked);
            Rerun();
        });
        column->addWidget(symbols_, 1);
        auto* checks = new QHBoxLayout;
        checks->addWidget(Button("BtnAll", msg::CheckAllSymbols, [this] { CheckAll(true); }));
        checks->addWidget(Button("BtnNone", msg::CheckNoSymbols, [this] { CheckAll(false); }));
        column->addLayout(checks);

        auto* formCaption = new QLabel(Caption(msg::ReportFormList).text);
        formCaption->setObjectName("Label1");
        column->addWidget(formCaption);
        auto* formRow = new QHBoxLayout;
        forms_->setObjectName("CBFormFiles");
        formCaption->setBuddy(forms_);
        // Qt reports -1 when nothing is selected, which the session takes as no form. The signal
        // also comes when code changes the index, not only the user, which is why ShowForms blocks
        // it.
        connect(forms_, &QComboBox::currentIndexChanged, this, [this](int index) {
            session_.ChooseForm(index < 0 ? std::nullopt : std::optional<std::size_t>(index));
            Rerun();
        });
        formRow->addWidget(forms_, 1);
        auto* folderCaption = new QLabel(Caption(msg::ReportFormsFolderButton).text);
        folderCaption->setObjectName("Label2");
        formRow->addWidget(folderCaption);
        auto* folder = new QToolButton;
        folder->setObjectName("BitBtnFolder");
        folder->setToolTip(Caption(msg::ReportFormsFolderButton).text);
        SetBrowseGlyph(*folder);
        connect(folder, &QToolButton::clicked, this, [this] { ChooseFolder(); });
        folderCaption->setBuddy(folder);
        formRow->addWidget(folder);
        column->addLayout(formRow);

        auto* search = new QGroupBox(Caption(msg::ReportLayersGroup).text);
        search->setObjectName("RGLyrSrch");
        auto* choices = new QGridLayout(search);
        const std::pair<Scan, Msg> items[] = {{Scan::OneLayer, msg::ReportActiveLayer},
                                              {Scan::LayersOn, msg::ReportLayersOn},
                                              {Scan::AllLayers, msg::ReportAllLayers}};
        auto* group = new QButtonGroup(search);
        for (int i = 0; i < 3; ++i) {
            auto* radio = new QRadioButton(Caption(items[i].second).text);
            // Checking a button here starts no report, since idClicked answers only to clicks. The
            // group's id is the Scan value itself and not the position in the row, so the handler
            // can cast it straight back.
            radio->setChecked(items[i].first == session_.Search());
            group->addButton(radio, static_cast<int>(items[i].first));
            choices->addWidget(radio, 0, i);
        }
        connect(group, &QButtonGroup::idClicked, this, [this](int id) {
            session_.SetSearch(static_cast<Scan>(id));
            // The list is filled again after the new search is set, so that it shows the session's
            // symbols as they stand under that search.
            ShowSymbols();
            Rerun();
        });
        column->addWidget(search);
        return panel;
    }

    QPushButton* Button(const char* name, const Caption& caption, std::function<void()> action) {
        auto* button = new QPushButton(caption.text);
        button->setObjectName(name);
        // Push buttons in a Qt dialog are otherwise automatic defaults, and Enter could press one
        // of them unasked.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, std::move(action));
        return button;
    }

    void ShowForms() {
        // Without the blocker, the first addItem would make row 0 current and send it to
        // ChooseForm, so the session's choice would be overwritten before ChosenForm is read
        // below.
        const QSignalBlocker quiet(forms_);
        forms_->clear();
        for (const std::string& name : session_.Forms()) forms_->addItem(ToQtName(FilePath(name)));
        const std::optional<std::size_t> chosen = session_.ChosenForm();
        forms_->setCurrentIndex(chosen ? static_cast<int>(*chosen) : -1);
        forms_->setEnabled(!session_.Forms().empty());
        // Without a form there is no report to choose symbols for, so the symbol list is disabled
        // along with the form list.
        symbols_->setEnabled(forms_->isEnabled());
    }

    void ShowSymbols() {
        // Setting the flags and the check state each emits itemChanged, which would write back to
        // the session and rerun the report for each row while the list is still being filled.
        const QSignalBlocker quiet(symbols_);
        symbols_->clear();
        for (const ReportListEntry& entry : session_.Symbols()) {
            auto* item = new QListWidgetItem(ToQString(entry.name), symbols_);
            // An entry that is not enabled still shows its check mark, but the user cannot change
            // it.
            Qt::ItemFlags flags = Qt::ItemIsUserCheckable;
            if (entry.enabled) flags |= Qt::ItemIsEnabled;
            item->setFlags(flags);
            item->setCheckState(entry.checked ? Qt::Checked : Qt::Unchecked);
        }
    }

    void ShowReport() {
        QStringList text;
        for (const std::string& line : session_.Lines()) text << ToQString(line);
        memo_->setPlainText(text.join('\n'));
        const bool any = session_.HasReport();
        file_->setEnabled(any);
        printer_->setEnabled(any);
        drawing_->setEnabled(any);
    }

    // Expects the session to hold the new choice already; what is shown in the lists is not read
    // here.
    void Rerun() {
        session_.Run();
        ShowReport();
    }

    // Changes the session in one call and then redraws the list quietly, so the report runs once
    // and not once for each symbol.
    void CheckAll(bool checked) {
        session_.CheckAll(checked);
        ShowSymbols();
        Rerun();
    }

    void ChooseFolder() {
        FilePath folder = GetPathDir(PathEntry::ReportForms);
        // The folder goes in as the starting place and comes back as the choice. Cancelling leaves
        // the session, the forms and the report untouched.
        if (!BrowseForFolderMsg(msg::BrowseFolderTitle, msg::ChooseFormsFolder, folder)) return;
        session_.SetFormsFolder(folder);
        ShowForms();
        Rerun();
    }

    void SaveToFile() {
        std::string extension = GetMsg(msg::ColumnTextExtension);
        // The extension is passed on without its leading dot. The proposed name is the drawing's
        // without its own extension, so "plans/house.abc" proposes "house".
        if (!extension.empty() && extension.front() == '.') extension.erase(0, 1);
        const FileChoice choice = ChooseFiles({.purpose = FilePurpose::Save,
                                               .title = GetMsgText(msg::SaveReportTitle),
                                               .filter = GetMsg(msg::ReportFileFilter),
                                               .extension = extension,
                                               .folder = GetPathDir(PathEntry::PlotFiles),
                                               .proposal = FilePath(session_.OfDrawing().Path().stem().native()),
                                               .plain = true});
        // No name means that the user cancelled.
        if (choice.names.empty()) return;
        const FilePath& file = choice.names.front();
        // The question comes before anything is written, so answering no leaves the existing file
        // as it is.
        if (FileExists(file) &&
            !ConfirmYesNo(GetMsgText(msg::TheFile) + FromUtf8(file.native()) + GetMsgText(msg::IsThereAlready) + "\n" +
                          GetMsgText(msg::ReplaceLayerFile))) {
            return;
        }
        if (const Result<> written = WriteReportFile(file, session_.Lines()); !written) {
            ShowMsgDlg(written.error().text, BoxKind::Error);
        }
    }

    void Print() {
        // The system's fixed font may be known by a general name only; QFontInfo gives the family
        // that is really used for it. The session's lines are printed, not the memo's text, so the
        // size chosen for the screen plays no part.
        const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        PrintReport(session_.Lines(), FromQString(QFontInfo(fixed).family()));
    }

    // Only referred to, so the session must outlive the dialog; the choices made here remain in it
    // afterwards.
    ReportSession& session_;
    QPlainTextEdit* memo_ = new QPlainTextEdit;
    QListWidget* symbols_ = new QListWidget;
    QComboBox* forms_ = new QComboBox;
    QPushButton* file_ = nullptr;
    QPushButton* printer_ = nullptr;
    QPushButton* drawing_ = nullptr;
};

}  // namespace

bool ShowReportForm(ReportSession& session) {
    // Without a desktop no window is built, the session is not touched, and the answer is the same
    // as for a user who only closes the window.
    if (!HasDesktop()) return false;
    TFTpl dialog(session);
    dialog.Run();
    return dialog.placeInDrawing;
}

}  // namespace zk
