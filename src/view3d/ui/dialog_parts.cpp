/*
 * Links colours and files to the pickers that choose them, so that dialogs see only a result or a
 * cancel. Colours pass through the packed form that the colour dialog works on, and come back
 * split into their parts.
 */
#include "view3d/ui/dialog_parts.h"

#include <QPushButton>

#include "base/text/lines.h"
#include "kernel/model/colors/rgb.h"
#include "widgets/dialogs/colour_dialog.h"

namespace zk {

void SetSwatch(QPushButton& button, Rgb colour) {
    button.setStyleSheet(
        QString("background-color: rgb(%1, %2, %3)").arg(colour.red).arg(colour.green).arg(colour.blue));
}

bool ChooseSwatchColour(QPushButton& button, Rgb& colour) {
    std::int32_t packed = PackRGB(colour);
    // A cancel returns before the caller's colour or the button is touched.
    if (!PickColor(ColourMode::FreeRgb, packed)) return false;
    colour = SplitRGB(packed);
    SetSwatch(button, colour);
    return true;
}

std::optional<FilePath> ChooseOne(FilePurpose purpose, Msg title, Msg filter, std::string extension, FilePath folder) {
    FileRequest request{.purpose = purpose,
                        .title = GetMsg(title),
                        .filter = GetMsg(filter),
                        .extension = std::move(extension),
                        .folder = std::move(folder),
                        .plain = true};
    FileChoice choice = ChooseFiles(request);
    // An empty list of names is how a cancel arrives.
    if (choice.names.empty()) return std::nullopt;
    return choice.names.front();
}

}  // namespace zk
