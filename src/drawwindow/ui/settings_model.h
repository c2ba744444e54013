// What the program's settings dialog edits: the support folders of the paths table and the other preferences, as the
// program INI stores them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"
#include "base/message.h"
#include "base/settings/ini_file.h"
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

// The Misc page. What the page cannot show is carried along, and written back as it was read.
struct MiscSettings {
    std::string shxFont, trueTypeFont;  // for new drawings, from the next start
    bool andCopyRemembered = true;
    bool copyInColour = true, multiStroke = true;  // what the clipboard copies
    bool expandStampsOnClipboard = false;          // plot stamps reach it with their values
    bool rememberFreeZoom = false, rememberPanScroll = false;
    bool isometricPreview = false;  // of symbols
    bool ctrlWheelZoom = false;     // the wheel zooms only with Ctrl held
    bool clipCubeShown = true;
    bool xrefNesting = true;
    bool showReferencePoint = false, showSnapPoint = false, showAbsoluteZero = false;
    int autosaveMinutes = 15;

    std::string defaultDrawing;  // without its extension
    bool useDefaultDrawing = false;
    int drawingSessions = 0;
    bool textScaleKeys = true;
    bool showExternalLineTypes = true, showExternalHatches = true;
};

// The Toolbox page: the macros of a folder, and those that Toolbox offers, in the menu's order.
struct ToolboxSettings {
    FilePath folder;                     // whose macros are offered; not stored
    std::vector<std::string> available;  // file names with their extensions, sorted
    std::vector<std::string> menu;       // full file names
};

ToolboxSettings LoadToolboxSettings();
// The compiled macros of the folder, then the macro sources, sorted within each.
std::vector<std::string> MacrosInFolder(const FilePath& folder);
// Appends the chosen file names of the folder that the menu does not hold yet.
void AddToToolbox(ToolboxSettings& settings, const std::vector<std::string>& chosen);
// Exchanges the entry with its neighbour; false when it has none on that side.
bool MoveToolboxEntry(ToolboxSettings& settings, std::size_t entry, int by);

// The macros of the [ToolBox] section in the order of the file, without the empty ones.
std::vector<std::string> ToolboxMacros(const TZKIniFile& ini);
// Replaces the section by the files, under keys numbered from MCR_01 in their order.
void WriteToolboxMacros(TZKIniFile& ini, const std::vector<std::string>& macros);

MiscSettings LoadMiscSettings();
void ResetMiscSettings(MiscSettings& settings);
// What changed acts at once on the open drawings.
void WriteMiscSettings(const MiscSettings& settings, const MiscSettings& opened);

}  // namespace zk
