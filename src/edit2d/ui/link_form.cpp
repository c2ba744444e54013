/*
 * Builds a modal form around one field, fills it from the model and writes the text back on
 * confirmation. The model decides whether the field is an editable list of views or a plain line,
 * and whether a file button stands beside the line. A cancelled form leaves the model untouched.
 */
#include "edit2d/ui/link_form.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/files/file_path.h"
#include "edit2d/links/messages.h"
#include "widgets/conversions.h"
#include "widgets/dialog.h"
#include "widgets/file_dialog.h"

namespace zk {
namespace {

constexpr int FieldWidth = 320;

// Starts in the folder of the file named, with that name.
void ChooseLinkedFile(QLineEdit& edit) {
    FileRequest request{
        .purpose = FilePurpose::Open, .title = GetMsg(msg::ChooseLinkedFile), .filter = GetMsg(msg::LinkedFileFilter)};
    const std::string typed = FromQString(edit.text());
    if (!typed.empty()) {
        // The text is split for the file dialog: "parts/door.x" opens in "parts" with "door.x"
        // proposed. An empty field leaves both unset.
        const FilePath named(typed);
        request.folder = named.parent_path();
        request.proposal = named.filename();
    }
    const FileChoice choice = ChooseFiles(request);
    // No names means nothing was chosen, and the field keeps its text.
    if (!choice.names.empty()) edit.setText(ToQString(choice.names.front().string()));
}

}  // namespace

bool RunLinkForm(LinkFormModel& model) {
    Dialog dialog("InputForm", model.title);
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* label = new QLabel(ToQString(GetMsg(model.prompt)));
    label->setObjectName("lblInput");
    dialog.Body().addWidget(label);

    auto* row = new QHBoxLayout;
    dialog.Body().addLayout(row);
    QComboBox* views = nullptr;
    QLineEdit* edit = nullptr;
    if (model.viewList) {
        views = new QComboBox;
        views->setObjectName("cbxViews");
        views->setEditable(true);
        for (const std::string& name : model.views) views->addItem(ToQString(name));
        // Qt makes the first item added the current one. That is undone before the text is set, or
        // the field would start with the first view instead of the present link.
        views->setCurrentIndex(-1);
        views->setEditText(ToQString(model.text));
        views->setMinimumWidth(FieldWidth);
        label->setBuddy(views);
        row->addWidget(views);
    } else {
        edit = new QLineEdit(ToQString(model.text));
        edit->setObjectName("edInput");
        edit->setMaxLength(255);
        edit->setMinimumWidth(FieldWidth);
        label->setBuddy(edit);
        row->addWidget(edit);
        if (model.fileButton) {
            auto* file = new QPushButton(ToQString(GetMsg(msg::LinkFileButton)));
            file->setObjectName("FileBtn");
            QObject::connect(file, &QPushButton::clicked, &dialog, [edit] { ChooseLinkedFile(*edit); });
            row->addWidget(file);
        }
    }
    if (!dialog.Run()) return false;
    // Just one of the two pointers was set above, depending on viewList.
    model.text = FromQString(views ? views->currentText() : edit->text());
    return true;
}

}  // namespace zk
