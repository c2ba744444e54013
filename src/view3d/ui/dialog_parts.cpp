#include "view3d/ui/dialog_parts.h"

#include <QPushButton>

#include "base/text/lines.h"

namespace zk {

void SetSwatch(QPushButton& button, Rgb colour) {
    button.setStyleSheet(
        QString("background-color: rgb(%1, %2, %3)").arg(colour.red).arg(colour.green).arg(colour.blue));
}

std::optional<FilePath> ChooseOne(FilePurpose purpose, Msg title, Msg filter, std::string extension, FilePath folder) {
    FileRequest request{.purpose = purpose,
                        .title = GetMsg(title),
                        .filter = GetMsg(filter),
                        .extension = std::move(extension),
                        .folder = std::move(folder),
                        .plain = true};
    FileChoice choice = ChooseFiles(request);
    if (choice.names.empty()) return std::nullopt;
    return choice.names.front();
}

}  // namespace zk
