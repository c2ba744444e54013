// The fill tool and the placing of images.
#pragma once

#include <string>

namespace zk {

// The record of StateId::PlaceImage. Without a file the user chooses one.
struct PlaceImageArgs {
    std::string file;
    bool pasteAllowed = true;  // the clipboard may be pasted in place of an image
};

void RegisterSolidFill();
void RegisterImagePlacement();

}  // namespace zk
