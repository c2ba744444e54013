#include "widgets/label_list.h"

#include <fmt/format.h>
#include <QTreeWidget>

#include "base/text/code_page.h"
#include "base/text/label_files.h"
#include "base/text/messages.h"
#include "engine/menu/function_keys.h"
#include "platform/boxes.h"
#include "platform/desktop.h"

namespace zk {
namespace {

void AddRow(QTreeWidget& list, const LabelRow& row) {
    auto* item = new QTreeWidgetItem(&list);
    item->setText(0, QString::number(row.number));
    item->setText(1, ToQString(row.longCaption));
    item->setText(2, ToQString(row.shortCaption));
    item->setText(3, ToQString(row.hint));
    item->setText(4, ToQString(row.title));
}

void Report(const Result<>& written, const FilePath& file) {
    const std::string name = FromUtf8(file.string());
    if (written) {
        ShowMsgDlg(GetMsg(msg::LabelFileSaved) + name, BoxKind::Information);
    } else {
        ShowMsgDlg(GetMsg(msg::LabelFileNotSaved) + name, BoxKind::Error);
    }
}

}  // namespace

void FillLabelList(QTreeWidget& list, bool menuOnly) {
    list.clear();
    list.setColumnCount(5);
    if (!menuOnly) {
        for (const LabelRow& row : AllLabelRows()) AddRow(list, row);
        return;
    }
    const TSavedLabels& shown = ShownLabels();
    if (shown.titleTag != 0) AddRow(list, LabelRowOf(shown.titleTag, shown.title));
    for (const KeyLabel& key : shown.keys) {
        if (key.labelNumber != 0) AddRow(list, LabelRowOf(key.labelNumber, shown.title));
    }
}

bool SaveLabelFiles(bool report) {
    const LabelFilesWritten written = WriteLabelFiles();
    if (report) {
        Report(written.first, GetLabelFileName());
        Report(written.second, GetLabelFile2Name());
    }
    return written.Whole();
}

}  // namespace zk
