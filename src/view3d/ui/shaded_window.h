// The window of a shaded picture: it lies over the drawing's window until it is closed, and saves the picture.
#pragma once

#include "base/files/file_path.h"
#include "base/result.h"
#include "platform/canvas/image.h"

namespace zk {

// Replaces the picture that it shows, if it is open already. Without a desktop nothing is shown.
void ShowShadedPicture(const Image& picture);
void CloseShadedPicture();
bool ShadedPictureShown();
// The picture shown, through the dialog that asks for its name, as the window's own Save button does.
void SaveShadedPictureAs();

// As PNG, or in the format of the name's extension.
Result<> WriteShadedPicture(const Image& picture, const FilePath& name);

}  // namespace zk
