// The clip files: each copy to the clipboard is a symbol file in the clip folder, numbered from 00, the newest, to one
// less than [Clipboard] "MaxClips" (10). The name is the folder, a base name, the number and the extension.
#pragma once

#include <string>
#include <vector>

#include "base/files/file_path.h"

namespace zk {

struct ClipHistory {
    FilePath folder;
    std::string baseName;  // without dots, which would end the name
    int length = 10;       // at least 1

    FilePath Name(int number) const;
    // The files that exist, newest first.
    std::vector<FilePath> Existing() const;
    // Moves each file one number on, deleting the oldest when the history is full, and returns the name of 00, which
    // is then free. No file is overwritten.
    FilePath MakeRoomForNewest() const;
};

// As the settings and the desktop give it.
ClipHistory TheClipHistory();

}  // namespace zk
