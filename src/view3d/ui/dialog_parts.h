// What the dialogs of materials and shading share: a colour shown on its button, and a file chosen from a folder.
#pragma once

#include <optional>
#include <string>

#include "base/files/file_path.h"
#include "base/message.h"
#include "base/rgb.h"
#include "widgets/file_dialog.h"

class QPushButton;

namespace zk {

void SetSwatch(QPushButton& button, Rgb colour);

// Offers any colour, starting from the one given. When the user confirms, the colour is the one chosen and the button
// shows it; false when the user cancels.
bool ChooseSwatchColour(QPushButton& button, Rgb& colour);

// Nothing when the user cancels.
std::optional<FilePath> ChooseOne(FilePurpose purpose, Msg title, Msg filter, std::string extension, FilePath folder);

}  // namespace zk
