/*
 * Turns the MIME types on the clipboard into a list of pasteable formats, shows it in a dialog and
 * posts the command for the chosen one. Rows are added in the order of the formats vector, so a
 * row number is also an index into it. The pasting itself is left to the posted command.
 */
#include "symbols/clipboard/ui/paste_special.h"

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMimeData>

#include "base/text/label_files.h"
#include "base/text/lines.h"
#include "engine/input/command_code.h"
#include "engine/input/feed.h"
#include "platform/desktop.h"
#include "symbols/clipboard/messages.h"
#include "symbols/clipboard/paste_formats.h"
#include "text/messages.h"
#include "widgets/dialog.h"

namespace zk {

namespace {

std::string FormatName(PasteFormat format) {
    switch (format) {
    case PasteFormat::Own: return GetMsg(msg::OwnClipFormat);
    case PasteFormat::Text: return LblGetText(lbl::Text);
    case PasteFormat::Picture: return GetMsg(msg::PictureFormat);
    case PasteFormat::Drawing: return GetMsg(msg::DrawingFormat);
    case PasteFormat::Metafile: return GetMsg(msg::MetafileFormat);
    }
    return {};
}

void PasteAs(PasteFormat format) {
    switch (format) {
    case PasteFormat::Own: PostCommand(tool::ClipboardPaste); return;
    case PasteFormat::Text: PostCommand(tool::PasteText); return;
    case PasteFormat::Picture:
    case PasteFormat::Drawing:
    case PasteFormat::Metafile:
        // These three share one paste command, which is given no format, so the choice is noted
        // before the command is posted.
        PreferNextPaste(format);
        PostCommand(tool::ClipboardPaste);
        return;
    }
}

}  // namespace

void PasteSpecial() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data || data->formats().isEmpty()) return;
    std::vector<std::string> types;
    for (const QString& type : data->formats()) types.push_back(FromQString(type));
    const std::vector<PasteFormat> formats = PasteableFormats(types);

    Dialog dialog("PasteSpecialForm", msg::PasteSpecialTitle);
    auto* list = new QListWidget;
    list->setObjectName("FormatList");
    for (const PasteFormat format : formats) list->addItem(ToQString(FormatName(format)));
    if (list->count() > 0) list->setCurrentRow(0);
    dialog.Body().addWidget(list);
    // With no formats the list has no current row, which reads as -1, so accepting an empty dialog
    // ends here instead of indexing the vector.
    if (!dialog.Run() || list->currentRow() < 0) return;
    PasteAs(formats[static_cast<std::size_t>(list->currentRow())]);
}

}  // namespace zk
