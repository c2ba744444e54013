// Asking for the name of a file.
#pragma once

#include <optional>

#include "base/settings/paths.h"
#include "engine/command.h"

namespace zk {

enum class FileUse : bool { Open, Save };

// The record of StateId::GetFileName.
struct FileNameArgs {
    FileUse use = FileUse::Open;
    PathEntry folder = PathEntry::Drawings;  // where the search starts; it receives the folder that is chosen
    Msg filter;                              // "Scale lists (*.scl)|*.scl"
    Msg title;

    std::optional<FilePath> name;  // the answer, with its folder and extension
};

// After Cancel, the command prompts again.
inline Next AskFileName(FileNameArgs question, Action<const FilePath&> then) {
    return Ask(StateId::GetFileName, std::move(question),
               [then](const FileNameArgs& answer) { return answer.name ? then(*answer.name) : std::nullopt; });
}

}  // namespace zk
