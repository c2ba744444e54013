// Asking for the name of a file: from the keys that a macro has queued, or in the file dialog.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/settings/paths.h"
#include "engine/command.h"
#include "engine/machine/state_id.h"

namespace zk {

enum class FileUse : bool { Open, Save };

// The record of StateId::GetFileName.
struct FileNameArgs {
    FileUse use = FileUse::Open;
    PathEntry folder = PathEntry::Drawings;  // where the search starts; it receives the folder that is chosen
    Msg filter;                              // "Scale lists (*.scl)|*.scl", or just ".scl"
    Msg title;                               // none: the message line's text
    bool keepExtension = true;               // else the answer has none
    bool rememberFolder = true;              // the chosen folder becomes the path entry's
    std::size_t maxLength = 255;             // of the whole name

    std::optional<FilePath> name;  // in: a name that the dialog proposes; out: the answer, with folder and extension
    bool tooLong = false;          // a name from the keys did not fit, and stands cut short
};

// The record of StateId::GetFileNamePreset: the same question, with a filter as it stands and a folder of the
// caller's own instead of messages and a folder entry.
struct FileNameInFolderArgs {
    FileUse use = FileUse::Open;
    FilePath folder;     // where the search starts; it receives the folder that is chosen
    std::string filter;  // as for FileNameArgs
    Msg title;           // none: the message line's text
    bool keepExtension = true;
    std::size_t maxLength = 255;

    std::optional<FilePath> name;  // as for FileNameArgs
    bool tooLong = false;
};

// After Cancel, the command prompts again.
inline Next AskFileName(FileNameArgs question, Action<const FilePath&> then) {
    return Ask(StateId::GetFileName, std::move(question),
               [then](const FileNameArgs& answer) { return answer.name ? then(*answer.name) : std::nullopt; });
}

// The text after the first "." behind the first "|", up to the next ";" or "|": "Plans|*.qaf;*.zk5|" gives "qaf".
std::string ExtFromFilter(std::string_view filter);

// What the dialog is given. A filter that is only an extension (".scl") is made "*.scl|*.scl".
struct FileFilter {
    std::string filter;
    std::string extension;  // without its dot, in lower case
};
FileFilter PrepareFileFilter(std::string_view filter);

// A name that a macro typed: placed in `folder`, or below the installation when it names a folder of its own, or
// taken as it stands when it is a full path. Its extension becomes the wanted one, or goes.
FilePath NameFromKeys(std::string_view typed, const FilePath& folder, std::string_view extension, bool keepExtension);

}  // namespace zk
