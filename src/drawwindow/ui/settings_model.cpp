#include "drawwindow/ui/settings_model.h"

#include <algorithm>

#include "base/files/file_system.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"

namespace zk {
namespace {

using enum PathEntry;

// In the order of the page.
constexpr PathEntry ShownEntries[] = {
    Drawings,      Transfer,    LayerFiles,  WallTypes,  DoorTypes,    DoorSymbols,     WindowTypes,
    WindowSymbols, TypesBase,   Fonts,       TextStyles, LineTypes,    HatchPatterns,   Materials,
    MaterialBase,  Textures,    TextureBase, Macros,     SymbolInsert, O2cObjects,      SketchUp,
    Bitmaps,       PlotFiles,   Render,      Templates,  Symbols,      SymbolBase,      Help,
    Toolbars,      ReportForms, PenTables,   Databases,  Palettes,     DimensionStyles, MessagesAndLabels,
};

FilePath InstallDir() { return GetPathDir(Install); }

}  // namespace

SettingsPage& RememberedSettingsPage() {
    static SettingsPage page = SettingsPage::Paths;
    return page;
}

std::vector<PathSetting> LoadPathSettings() {
    std::vector<PathSetting> rows;
    for (const PathEntry entry : ShownEntries) {
        if (const std::optional<Msg> caption = PathCaption(entry))
            rows.push_back({entry, *caption, ReadPathEntry(entry)});
    }
    return rows;
}

void ResetPathSettings(std::vector<PathSetting>& rows) {
    for (PathSetting& row : rows) row.value = std::string(DefaultSubFolder(row.entry));
}

void WritePathSettings(const std::vector<PathSetting>& rows) {
    EditProgramIni([&](TZKIniFile& ini) {
        for (const PathSetting& row : rows) ini.WriteString(PathsSection, PathKeyName(row.entry), row.value);
    });
}

FilePath ExpandToInstallDir(std::string_view folder) {
    return ResolveFolder(WithSlashes(FilePath(std::string(Trim(folder)))), InstallDir());
}

std::string RelativeToInstallDir(const FilePath& folder) {
    return MakeRelativeFolder(AsFolder(folder), InstallDir()).native();
}

FilePath IniPathFolder(PathEntry entry) { return ExpandToInstallDir(ReadPathEntry(entry)); }

void listFilesByMask(std::vector<std::string>& list, const FilePath& mask, FileListOptions options) {
    if (options.clearFirst) list.clear();
    for (const FileInfo& file : ListFolder(mask.parent_path(), mask.filename().native())) {
        const FilePath name = file.name.filename();
        const std::string shown = FromUtf8((options.keepExtension ? name : name.stem()).native());
        if (std::ranges::any_of(list, [&](const std::string& held) { return EqualNoCase(held, shown); })) continue;
        if (!options.sorted) {
            list.push_back(shown);
            continue;
        }
        auto place = list.end();
        while (place != list.begin() && CompareNoCase(*std::prev(place), shown) > 0) --place;
        list.insert(place, shown);
    }
}

void StripIniKeys(std::vector<std::string>& lines) {
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        const std::size_t equals = line->find('=');
        *line = equals == std::string::npos ? std::string() : line->substr(equals + 1);
    }
    std::erase_if(lines, [](const std::string& value) { return value.empty(); });
}

}  // namespace zk
