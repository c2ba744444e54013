// The file dialog.
#include "widgets/file_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>

#include "base/settings/paths.h"
#include "base/settings/preferences.h"
#include "platform/desktop.h"
#include "widgets/conversions.h"
#include "widgets/file_preview.h"
#include "widgets/messages.h"

namespace zk {
namespace {

ScopedFileChooser::Chooser standIn;

QStringList NameFilters(std::string_view filter) {
    const QStringList parts = ToQString(filter).split('|', Qt::SkipEmptyParts);
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString masks = QString(parts[i + 1]).replace("*.*", "*").replace(';', ' ');
        filters << QString("%1 (%2)").arg(parts[i].section(" (", 0, 0), masks);
    }
    return filters;
}

QFileDialog::FileMode ModeFor(FilePurpose purpose) {
    if (purpose == FilePurpose::Open) return QFileDialog::ExistingFile;
    return purpose == FilePurpose::OpenSeveral ? QFileDialog::ExistingFiles : QFileDialog::AnyFile;
}

// Ticking the box asks for the drawing to start from.
void AddTemplateChoice(QFileDialog& dialog, FilePath& chosen) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);  // which could not take another control
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (!grid) return;
    const QString caption = ToQString(GetMsg(msg::UseDefaultDrawing));
    auto* box = new QCheckBox(caption, &dialog);
    grid->addWidget(box, grid->rowCount(), 0, 1, -1);

    QObject::connect(box, &QCheckBox::clicked, [box, caption, &chosen](bool ticked) {
        const FileRequest request{FilePurpose::Open, GetMsg(msg::DefaultDrawingTitle), GetMsg(msg::DrawingFilter), "",
                                  GetPathDir(PathEntry::DefaultDrawing)};
        const std::vector<FilePath> names = ticked ? ChooseFiles(request).names : std::vector<FilePath>();
        chosen = names.empty() ? FilePath() : names.front();
        box->setChecked(!chosen.empty());
        box->setText(chosen.empty() ? caption : caption + ": " + ToQtName(chosen.filename()));
    });
}

// Beside the list, the picture of the selected file.
// Beside the list, the picture of the selected file, or of the one that is to be saved.
void AddPreview(QFileDialog& dialog, const QImage* saved) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (!grid) return;
    auto* pane = new TPreviewPane(saved);
    grid->addWidget(pane, 0, grid->columnCount(), grid->rowCount(), 1);
    if (!saved) QObject::connect(&dialog, &QFileDialog::currentChanged, pane, &TPreviewPane::UpdatePreview);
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

FileChoice RunFileDialog(const FileRequest& request) {
    FileChoice choice;
    QFileDialog dialog(QApplication::activeWindow(), ToQString(request.title), ToQtName(request.folder));
    if (request.purpose == FilePurpose::New) AddTemplateChoice(dialog, choice.templateFile);
    const bool opens = request.purpose == FilePurpose::Open || request.purpose == FilePurpose::OpenSeveral;
    if ((opens && !Prefs().oldFileDialogs) || request.preview) AddPreview(dialog, request.preview);
    const HostedFrames frames(dialog, request);
    if (request.onFileSelected) {
        QObject::connect(&dialog, &QFileDialog::currentChanged,
                         [&request](const QString& name) { request.onFileSelected(FromQtName(name)); });
    }
    dialog.setFileMode(ModeFor(request.purpose));
    if (dialog.fileMode() == QFileDialog::AnyFile) dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (request.purpose == FilePurpose::New)
        dialog.setLabelText(QFileDialog::Accept, ToQString(GetMsg(msg::CreateButton)));
    if (request.preview) dialog.setLabelText(QFileDialog::Accept, ToQString(GetMsg(msg::SaveButton)));
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = NameFilters(request.filter);
    dialog.setNameFilters(filters);
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[request.filterIndex - 1]);
    dialog.setDefaultSuffix(ToQString(request.extension));
    dialog.selectFile(ToQtName(request.proposal));
    if (dialog.exec() != QDialog::Accepted) return {};

    for (const QString& name : dialog.selectedFiles()) choice.names.push_back(FromQtName(name));
    choice.filterIndex = static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())) + 1;
    return choice;
}

}  // namespace

FileChoice ChooseFiles(const FileRequest& request) {
    if (standIn) return standIn(request);
    return HasDesktop() ? RunFileDialog(request) : FileChoice();
}

ScopedFileChooser::ScopedFileChooser(Chooser chooser) : installed_(standIn, std::move(chooser)) {}

}  // namespace zk
