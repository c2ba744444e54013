#include "app/startup.h"

#include <fmt/format.h>

#include <csignal>
#include <span>

#include "app/messages.h"
#include "base/files/file_system.h"
#include "base/files/profile.h"
#include "base/settings/paths.h"
#include "base/settings/preferences.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/label_files.h"
#include "base/text/message_files.h"
#include "base/text/strings.h"
#include "kernel/model/colors/drawing_palette.h"
#include "kernel/model/fonts/chr_font.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/hatches/old_pattern_file.h"
#include "kernel/model/linetypes/old_line_type_file.h"
#include "kernel/model/lists/list_files.h"
#include "mainwindow/menus/menu_texts.h"
#include "platform/box_dialogs.h"
#include "platform/desktop.h"
#include "platform/heap_pages.h"
#include "text/fonts/font_lists.h"

namespace zk {
namespace {

Result<> Require(std::initializer_list<FilePath> files) {
    for (const FilePath& file : files) {
        if (!FileExists(file)) return Error{FromUtf8(file.string()) + GetMsg(msg::DoesNotExist)};
    }
    return {};
}

Result<> LoadSettings() {
    if (auto found = Require({GetZdrkwinIniFileName()}); !found) return found;
    LoadProgramPreferences();
    for (const ClipSetting kind : {ClipSetting::Extents, ClipSetting::Display, ClipSetting::Snap}) {
        LoadClipSetting(kind);
    }
    SetBoxLook(Read_Ini_Bool("General", "ZDRKMessageDialogs", true) ? BoxLook::Own : BoxLook::Standard);
    return {};
}

Result<> FindSupportFolders() {
    using enum PathEntry;
    for (const PathEntry entry : {Support, Defaults, MessagesAndLabels, Palettes, SunShader}) GetPathOrDefault(entry);
    return {};
}

// A file that is missing is named as such; one that is there says why it cannot be read.
Result<> LoadMessages() {
    const Result<> loaded = LoadMsgFiles();
    if (loaded) return {};
    const FilePath folder = GetPathDir(PathEntry::MessagesAndLabels);
    if (auto found = Require({folder / FirstMessageFileName, folder / SecondMessageFileName}); !found) return found;
    return loaded;
}

// The menu text file is looked for where it is opened, and the label files where they are read.
Result<> FindSupportFiles() {
    if (!OpenMenuTextFile()) {
        if (auto found = Require({MenuTextFileName()}); !found) return found;
    }
    using enum ListKind;
    return Require(
        {DefaultListFile(Scales), DefaultListFile(Angles), DefaultListFile(Distances), DefaultListFile(Numbers)});
}

Result<> LoadLabels() {
    const LabelFilesOpened opened = LoadLabelFiles();
    if (!opened.first) {
        if (auto found = Require({GetLabelFileName()}); !found) return found;
    }
    if (!opened.second) {
        if (auto found = Require({GetLabelFile2Name()}); !found) return found;
    }
    if (FirstLabelFileHolds(2)) return {};
    // Read once more, to say why.
    if (const Result<std::string> labels = ReadFile(GetLabelFileName()); !labels) return labels.error();
    return Error{FromUtf8(GetLabelFileName().string()) + GetMsg(msg::HasNoLabels)};
}

Result<> FindPalette() {
    CurrentPaletteFileName() = ConfiguredPaletteFileName();
    return Require({GetPathDir(PathEntry::Palettes) / CurrentPaletteFileName()});
}

Result<> LoadDefaultFont() {
    ConvertChrFonts();
    LoadFontLists();
    if (CheckDefaultFont()) return {};
    return Error{DefaultVectorFontName() + GetMsg(msg::DoesNotExist)};
}

// The library of line types is filled once from a line-type file of the older form, if there is one.
Result<> ConvertOldLineTypes() {
    if (FileExists(DefaultOldLineTypeFile())) std::ignore = ImportOldLineTypeFile({.convert = true});
    return {};
}

// The older single file of patterns becomes the library, once. Its failure does not keep the program from starting.
Result<> ConvertOldHatchPatterns() {
    if (const Result<> converted = ConvertOldHatchPatternFile(); !converted)
        ShowMsgDlg(converted.error().text, BoxKind::Error);
    return {};
}

using StartupStep = Result<> (*)();

// Each relies on those before it. None needs the installed fonts, which a helper reads meanwhile.
constexpr StartupStep StartupSteps[] = {
    [] { return FillProfile(); },
    LoadSettings,
    FindSupportFolders,
    LoadMessages,
    FindSupportFiles,
    LoadLabels,
    FindPalette,
    ConvertOldLineTypes,
    ConvertOldHatchPatterns,
};

bool RunSteps(std::span<const StartupStep> steps) {
    for (const StartupStep step : steps) {
        if (const Result<> done = step(); !done) {
            ReportStartupFailure(done.error());
            return false;
        }
    }
    return true;
}

}  // namespace

bool RunStartupChecks(const std::function<void()>& beforeFonts) {
    // A write past the system's limit on a file's size fails as a full disk does and is told as such, rather than
    // ending the program with the work since its last save.
    std::signal(SIGXFSZ, SIG_IGN);
    if (!RunSteps(StartupSteps)) return false;
    if (beforeFonts) beforeFonts();
    const StartupStep last[] = {LoadDefaultFont};
    if (!RunSteps(last)) return false;
    // Only now, since the mappings that Qt makes as it loads its libraries, and those of the helpers that read fonts,
    // would wait for each step of it.
    FaultInStartHeapAside();
    return true;
}

void ReportStartupFailure(const Error& error) {
    if (HasDesktop()) fmt::print(stderr, "{}\n", ToUtf8(error.text));  // without one, the box itself goes there
    ShowMsgDlg(error.text, BoxKind::Error);
}

}  // namespace zk
