// The one folder picker of the program: remembered where it was left, with a caption of the caller's, a button for a
// new folder, and a word to the caller at every change of the selection.
#pragma once

#include <functional>
#include <string>

#include "base/files/file_path.h"
#include "base/message.h"

class QAbstractButton;

namespace zk {

using FolderChanged = std::function<void(const FilePath& folder)>;

struct FolderRequest {
    std::string caption;
    std::string prompt;
    FolderChanged onChange;  // may be empty
    bool allowNewFolder = true;
};

// The folder opens selected and expanded; on OK it becomes the one chosen, with a trailing separator. After Cancel it
// is left as it was.
bool BrowseForFolder(const FolderRequest& request, FilePath& folder);
bool BrowseForFolderMsg(Msg caption, Msg prompt, FilePath& folder, FolderChanged onChange = {},
                        bool allowNewFolder = true);

// Gives a button that opens a file or folder dialog the icon of browsing, beside or instead of its caption.
void SetBrowseGlyph(QAbstractButton& button);

// "New Folder", or the first of "New Folder (1)", "New Folder (2)" ... that is not a folder inside `parent`.
std::string FreeFolderName(const FilePath& parent, std::string_view base);

}  // namespace zk
