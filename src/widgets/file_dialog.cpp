// The file dialog.
#include "widgets/file_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>
#include <optional>

#include "base/files/file_system.h"
#include "base/settings/extensions.h"
#include "base/settings/messages.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "kernel/records/drawing.h"
#include "platform/boxes.h"
#include "platform/desktop.h"
#include "widgets/conversions.h"
#include "widgets/dialogs/folder_dialog.h"
#include "widgets/file_preview.h"
#include "widgets/form.h"
#include "widgets/messages.h"

namespace zk {
namespace {

ScopedFileChooser::Chooser standIn;

QStringList NameFilters(std::string_view filter) {
    const QStringList parts = ToQString(filter).split('|', Qt::SkipEmptyParts);
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString masks = QString(parts[i + 1]).replace("*.*", "*").replace(';', ' ');
        const QString name = parts[i].section(" (", 0, 0);
        // A filter that names only its masks shows them once, not as "*.zly (*.zly)".
        filters << (name == masks ? masks : QString("%1 (%2)").arg(name, masks));
    }
    return filters;
}

QFileDialog::FileMode ModeFor(FilePurpose purpose) {
    if (purpose == FilePurpose::Open) return QFileDialog::ExistingFile;
    return purpose == FilePurpose::OpenSeveral ? QFileDialog::ExistingFiles : QFileDialog::AnyFile;
}

// The drawing that the settings name as the default, whether or not new drawings are to start from it.
FilePath NamedDefaultDrawing() {
    return GetPathDir(PathEntry::DefaultDrawing) / Read_Ini_String("General", "DEFAULT_DRAWING_NAME");
}

bool StartsFromDefaultDrawing() { return Read_Ini_Bool("General", "USE_DFLT_DWG", false); }

// Below the list of a new-drawing dialog: whether the drawing starts from the default drawing, and which that is.
// It starts as the settings have it; what is chosen here holds for this drawing only.
class DefaultDrawingPanel {
public:
    explicit DefaultDrawingPanel(QFileDialog& dialog) : use_(StartsFromDefaultDrawing()), name_(NamedDefaultDrawing()) {
        auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
        if (!grid) return;
        auto* panel = new QWidget(&dialog);
        panel->setObjectName("FDefBtnPanel");
        auto* rows = new QGridLayout(panel);
        rows->setContentsMargins(0, 0, 0, 0);
        auto* check = new QCheckBox(panel);
        check->setObjectName("FDefCheck");
        SetCaption(*check, msg::UseDefaultDrawing);
        check->setChecked(use_);
        button_ = NewButton(lbl::ChooseDefaultDrawing, [this] { PickDefaultDrawing(); });
        button_->setObjectName("FDefaultButton");
        SetBrowseGlyph(*button_);
        shown_ = new QLabel(ToQtName(name_), panel);
        shown_->setObjectName("FDef_FName");
        auto* note = new QLabel(ToQString(GetMsg(msg::DefaultDrawingNote)), panel);
        note->setObjectName("FDefaultLabel");
        rows->addWidget(check, 0, 0);
        rows->addWidget(shown_, 0, 1);
        rows->addWidget(button_, 1, 0);
        rows->addWidget(note, 1, 1);
        rows->setColumnStretch(1, 1);
        grid->addWidget(panel, grid->rowCount(), 0, 1, -1);
        QObject::connect(check, &QCheckBox::toggled, [this](bool ticked) {
            use_ = ticked;
            Enable();
        });
        Enable();
    }

    FilePath Chosen() const { return use_ ? name_ : FilePath(); }

private:
    void Enable() {
        button_->setEnabled(use_);
        shown_->setEnabled(use_);
    }

    // Asks again until the file is a drawing that exists, or the question is cancelled.
    void PickDefaultDrawing() {
        FileRequest request{FilePurpose::Open,
                            GetMsg(msg::DefaultDrawingTitle),
                            GetMsg(msg::DrawingFilter),
                            GetMsg(msg::DrawingExtension),
                            GetPathDir(PathEntry::DefaultDrawing),
                            name_};
        for (;;) {
            const std::vector<FilePath> names = ChooseFiles(request).names;
            if (names.empty()) return;
            const FilePath& chosen = names.front();
            const bool exists = FileExists(chosen);
            if (exists && IsDwgFileExt(chosen.extension().string())) {
                name_ = chosen;
                shown_->setText(ToQtName(name_));
                return;
            }
            ShowMsgDlg(GetMsg(msg::TheDefaultDrawing) + FromUtf8(chosen.native()) +
                           GetMsg(exists ? msg::IsNotADrawing : msg::IsMissing),
                       BoxKind::Error);
            request.proposal = chosen;
        }
    }

    bool use_;
    FilePath name_;
    QPushButton* button_ = nullptr;
    QLabel* shown_ = nullptr;
};

// Beside the list, the picture of the selected file, or of the one that is to be saved.
void AddPreview(QFileDialog& dialog, const QImage* saved) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (!grid) return;
    auto* pane = new TPreviewPane(saved);
    grid->addWidget(pane, 0, grid->columnCount(), grid->rowCount(), 1);
    if (!saved) QObject::connect(&dialog, &QFileDialog::currentChanged, pane, &TPreviewPane::UpdatePreview);
}

// Its OK button creates the drawing.
void SetNewDrawingMode(QFileDialog& dialog) {
    dialog.setLabelText(QFileDialog::Accept, Caption(lbl::CreateDrawing).text);
}

// The caller's frames, beside and below the list; they go back to the caller with the dialog.
class HostedFrames {
public:
    HostedFrames(QFileDialog& dialog, const FileRequest& request) : request_(request) {
        if (!request.rightFrame && !request.bottomFrame) return;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
        if (!grid) return;
        const int rows = grid->rowCount(), columns = grid->columnCount();
        if (request.rightFrame) grid->addWidget(request.rightFrame, 0, columns, rows, 1);
        if (request.bottomFrame) grid->addWidget(request.bottomFrame, rows, 0, 1, columns);
    }
    ~HostedFrames() {
        for (QWidget* frame : {request_.rightFrame, request_.bottomFrame}) {
            if (frame) frame->setParent(nullptr);
        }
    }

private:
    const FileRequest& request_;
};

// The columns right of the name in the detailed list (size, type, date) take the width of what they show, and the name
// the rest: the widths that they start with show a size of some tens of KiB as "56....KiB" and cut the date in half.
void FitDetailColumns(QFileDialog& dialog) {
    auto* details = dialog.findChild<QTreeView*>("treeView");
    if (!details) return;
    QHeaderView& header = *details->header();
    header.setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header.count(); ++column)
        header.setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

// The dialog starts wide enough for the name of a drawing beside the other columns, the places and a preview, as far as
// the screen allows: at its own width the name kept a handful of letters.
void WidenForNames(QFileDialog& dialog) {
    constexpr int NameLetters = 36;
    const int wanted = dialog.sizeHint().width() + NameLetters * dialog.fontMetrics().averageCharWidth();
    const QScreen* screen = dialog.screen();
    const int most = screen ? screen->availableGeometry().width() * 9 / 10 : wanted;
    dialog.resize(std::max(dialog.width(), std::min(wanted, most)), dialog.height());
}

// The detailed list's Type column names our own files, which the desktop may not know: it called a drawing "unknown".
class OwnFileTypes final : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override {
        if (info.isFile()) {
            const std::string extension = '.' + FromQString(info.suffix());
            if (IsDwgFileExt(extension)) return ToQString(GetMsg(msg::DrawingFileType));
            if (IsSymbolFileExt(extension)) return ToQString(GetMsg(msg::SymbolFileType));
        }
        return QFileIconProvider::type(info);
    }
};

// A new drawing goes into a folder that exists: the dialog says so of a name typed into one that does not, and stays
// open for another, where it would hand on a drawing that could be neither locked nor saved.
class FileDialog final : public QFileDialog {
public:
    explicit FileDialog(const FileRequest& request)
        : QFileDialog(QApplication::activeWindow(), ToQString(request.title), ToQtName(request.folder)),
          needsFolder_(request.purpose == FilePurpose::New) {}

    void accept() override {
        const QStringList names = selectedFiles();
        if (needsFolder_ && !names.isEmpty()) {
            const QFileInfo chosen(names.first());
            if (!chosen.isDir() && !chosen.dir().exists()) {
                ShowMsgText(GetMsg(msg::TypedFolderMissing) + FromUtf8(FromQtName(chosen.absolutePath()).native()) +
                            GetMsg(msg::TypedFolderAgain));
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    bool needsFolder_;
};

FileChoice RunFileDialog(const FileRequest& request) {
    FileChoice choice;
    FileDialog dialog(request);
    OwnFileTypes types;
    dialog.setIconProvider(&types);
    // Older and newer, the dialog chooses whether a new drawing starts from the default drawing, and from which.
    std::optional<DefaultDrawingPanel> defaultDrawing;
    if (request.purpose == FilePurpose::New) {
        dialog.setOption(QFileDialog::DontUseNativeDialog);  // which could not take other controls
        defaultDrawing.emplace(dialog);
        SetNewDrawingMode(dialog);
    }
    const bool opens = request.purpose == FilePurpose::Open || request.purpose == FilePurpose::OpenSeveral;
    if ((opens && !request.plain) || request.preview) AddPreview(dialog, request.preview);
    const HostedFrames frames(dialog, request);
    if (request.onFileSelected) {
        QObject::connect(&dialog, &QFileDialog::currentChanged,
                         [&request](const QString& name) { request.onFileSelected(FromQtName(name)); });
    }
    dialog.setFileMode(ModeFor(request.purpose));
    if (dialog.fileMode() == QFileDialog::AnyFile) dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (request.preview) dialog.setLabelText(QFileDialog::Accept, ToQString(GetMsg(msg::SaveButton)));
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = NameFilters(request.filter);
    dialog.setNameFilters(filters);
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[request.filterIndex - 1]);
    dialog.setDefaultSuffix(ToQString(request.extension));
    dialog.selectFile(ToQtName(request.proposal));
    FitDetailColumns(dialog);
    WidenForNames(dialog);
    if (dialog.exec() != QDialog::Accepted) return {};

    for (const QString& name : dialog.selectedFiles()) choice.names.push_back(FromQtName(name));
    if (request.purpose == FilePurpose::New) choice.templateFile = defaultDrawing->Chosen();
    choice.filterIndex = static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())) + 1;
    return choice;
}

}  // namespace

FilePath DefaultDrawingFromSettings() { return StartsFromDefaultDrawing() ? NamedDefaultDrawing() : FilePath(); }

FilePath FolderOfCurrentDrawing() {
    const Drawing* drawing = FindCurrentDrawing();
    if (!drawing || drawing->Path().empty()) return {};
    FilePath folder = drawing->Path().parent_path();
    return FolderExists(folder) ? folder : FilePath();
}

FileChoice ChooseFiles(const FileRequest& request) {
    if (standIn) return standIn(request);
    return HasDesktop() ? RunFileDialog(request) : FileChoice();
}

ScopedFileChooser::ScopedFileChooser(Chooser chooser) : installed_(standIn, std::move(chooser)) {}

}  // namespace zk
