/*
 * Works out the paths of the numbered clip files and keeps number 00 free for the next copy. The
 * folder, base name and length are settled when the history is built from the settings. The other
 * methods derive the paths from these and keep no list, so each call looks at the disk anew.
 */
#include "symbols/clipboard/clip_files.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/files/file_system.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/messages.h"
#include "platform/desktop_names.h"
#include "symbols/clipboard/messages.h"

namespace zk {

namespace {

std::string DefaultBaseName() {
    std::string name = Read_Ini_String("Clipboard", "Filename");
    if (name.empty()) name = GetLanCalls().UserName();
    if (name.empty()) name = GetLanCalls().ComputerName();
    std::ranges::replace(name, '.', ' ');
    return name;
}

}  // namespace

FilePath ClipHistory::Name(int number) const {
    return folder / fmt::format("{}{:02d}{}", baseName, number, GetMsg(msg::ClipFileExtension));
}

std::vector<FilePath> ClipHistory::Existing() const {
    std::vector<FilePath> files;
    for (int number = 0; number < length; ++number) {
        if (FileExists(Name(number))) files.push_back(Name(number));
    }
    return files;
}

FilePath ClipHistory::MakeRoomForNewest() const {
    std::vector<std::pair<FilePath, FilePath>> moves;
    int target = 1;
    for (int number = 0; number < length; ++number) {
        const FilePath from = Name(number);
        if (!FileExists(from)) continue;
        if (target >= length) {
            (void)RemoveFile(from);
            continue;
        }
        // A gap in the numbers takes up the shift. With 00, 01 and 03 present, 00 and 01 move on
        // by one and 03 stays.
        if (target != number) moves.emplace_back(from, Name(target));
        ++target;
    }
    // Going from the highest number down frees each target first: 01 goes to 02 before 00 goes to
    // 01.
    for (auto move = moves.rbegin(); move != moves.rend(); ++move) (void)RenameFile(move->first, move->second);
    return Name(0);
}

ClipHistory TheClipHistory() {
    FilePath folder = GetPathDir(PathEntry::ClipboardFiles, CreateFolder::Yes);
    if (!FolderExists(folder)) folder = GetPathDir(PathEntry::Temp);
    return {folder, DefaultBaseName(), std::max(1, Read_Ini_Integer("Clipboard", "MaxClips", 10))};
}

}  // namespace zk
