// What the program's settings dialog edits: the support folders of the paths table, as the program INI stores them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"
#include "base/message.h"
#include "base/settings/paths.h"

namespace zk {

enum class SettingsPage { Paths, Misc, Interface, Exchange, Toolbox };

// The page that the dialog opens on: the one it last closed on, for the rest of the run.
SettingsPage& RememberedSettingsPage();

// One row of the Paths page.
struct PathSetting {
    PathEntry entry;
    Msg caption;
    std::string value;  // as stored: below the install folder relative to it, else absolute
};

// The rows of the Paths page, in their order, as the program INI holds them now.
std::vector<PathSetting> LoadPathSettings();
// Back to the folders that a new installation has. Writes nothing.
void ResetPathSettings(std::vector<PathSetting>& rows);
void WritePathSettings(const std::vector<PathSetting>& rows);

// Between a folder as typed or stored and the folder itself.
FilePath ExpandToInstallDir(std::string_view folder);
std::string RelativeToInstallDir(const FilePath& folder);
FilePath IniPathFolder(PathEntry entry);

// The names that match a mask ("/fonts/*.shx") added to a list, leaving out those that it holds in any case. With
// `sorted` each goes after the last that does not sort after it.
struct FileListOptions {
    bool sorted = false;
    bool clearFirst = false;
    bool keepExtension = false;
};
void listFilesByMask(std::vector<std::string>& list, const FilePath& mask, FileListOptions options = {});

// The values of the lines "key=value" of a section, in their order; lines without a value go.
void StripIniKeys(std::vector<std::string>& lines);

}  // namespace zk
