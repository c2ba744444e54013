/*
 * Moves the dialog's settings between the program INI, the live preferences and plain structs that
 * the pages edit. Path rows and the toolbox menu are loaded, changed in memory and written back
 * whole, so the INI keeps its old values until a Write function runs. The Misc page draws on both
 * the INI and the preferences, and its writer takes the settings as opened beside the edited ones,
 * because some steps run only for a value that differs. Folders are held as their stored text and
 * expanded when they are needed.
 */
#include "drawwindow/ui/settings_model.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/files/file_system.h"
#include "base/settings/preferences.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "display/regenerate.h"
#include "engine/input/interrupts.h"
#include "engine/prompts/messages.h"
#include "fileio/autosave_timer.h"
#include "fileio/documents.h"
#include "kernel/model/texts/plot_stamps.h"
#include "kernel/model/xrefs/loading.h"
#include "kernel/records/drawing.h"
#include "kernel/records/entity_kind.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/desktop.h"
#include "text/fonts/font_lists.h"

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

// The caller changes the page by assigning through the reference. The value lives in memory only,
// so a new run starts at Paths again.
SettingsPage& RememberedSettingsPage() {
    static SettingsPage page = SettingsPage::Paths;
    return page;
}

std::vector<PathSetting> LoadPathSettings() {
    std::vector<PathSetting> rows;
    for (const PathEntry entry : ShownEntries) {
        // An entry without a caption gets no row. Rows can therefore be fewer than ShownEntries,
        // and a row is identified by its entry, not by its index.
        if (const std::optional<Msg> caption = PathCaption(entry))
            rows.push_back({entry, *caption, ReadPathEntry(entry)});
    }
    return rows;
}

void ResetPathSettings(std::vector<PathSetting>& rows) {
    for (PathSetting& row : rows) row.value = std::string(DefaultSubFolder(row.entry));
}

void WritePathSettings(const std::vector<PathSetting>& rows) {
    // Taken before the edit, because the old folder can't be read back afterwards. Both sides are
    // expanded and compared without case, so a change of case alone does not list the fonts again.
    const FilePath fonts = IniPathFolder(Fonts);
    EditProgramIni([&](TZKIniFile& ini) {
        for (const PathSetting& row : rows) ini.WriteString(PathsSection, PathKeyName(row.entry), row.value);
    });
    // The other folders are looked up at each use; the fonts are listed once.
    if (!EqualNoCase(IniPathFolder(Fonts).native(), fonts.native())) LoadFontLists();
}

FilePath ExpandToInstallDir(std::string_view folder) { return ResolveStoredFolder(std::string(folder)); }

std::string RelativeToInstallDir(const FilePath& folder) {
    return MakeRelativeFolder(AsFolder(folder), InstallDir()).native();
}

FilePath IniPathFolder(PathEntry entry) { return ExpandToInstallDir(ReadPathEntry(entry)); }

// The mask is split at its last part: the parent is the folder and the file name is the pattern.
// Unless clearFirst is set the list keeps what it held, so several calls can gather names from
// several folders.
void listFilesByMask(std::vector<std::string>& list, const FilePath& mask, FileListOptions options) {
    if (options.clearFirst) list.clear();
    for (const FileInfo& file : ListFolder(mask.parent_path(), mask.filename().native())) {
        const FilePath name = file.name.filename();
        const std::string shown = FromUtf8((options.keepExtension ? name : name.stem()).native());
        // Compares the name as shown. Without keepExtension, "a.shx" and "a.ttf" both become "a"
        // and only the first one found stays. Names from earlier calls count too.
        if (std::ranges::any_of(list, [&](const std::string& held) { return EqualNoCase(held, shown); })) continue;
        if (!options.sorted) {
            list.push_back(shown);
            continue;
        }
        // Walks back from the end while the neighbour sorts after the new name. With A, C in the
        // list and b to add, it passes C, stops at A and inserts between them. This only finds the
        // right place in a list that is already sorted; it does not sort what was there.
        auto place = list.end();
        while (place != list.begin() && CompareNoCase(*std::prev(place), shown) > 0) --place;
        list.insert(place, shown);
    }
}

void StripIniKeys(std::vector<std::string>& lines) {
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        // Only the first equals sign splits, so "k=a=b" gives "a=b". A line without one becomes
        // empty, as does "k=", and both are erased below. Erasing after the loop keeps the
        // iterators valid while it runs.
        const std::size_t equals = line->find('=');
        *line = equals == std::string::npos ? std::string() : line->substr(equals + 1);
    }
    std::erase_if(lines, [](const std::string& value) { return value.empty(); });
}

namespace {

constexpr std::string_view ToolboxSection = "ToolBox";

}  // namespace

// Each extension is listed into its own vector, so that sorting stays within one kind and the
// compiled macros come first. The names keep their extensions, which tells a compiled macro from a
// source of the same name.
std::vector<std::string> MacrosInFolder(const FilePath& folder) {
    std::vector<std::string> names;
    for (const Msg extension : {msg::CompiledMacroExtension, msg::MacroExtension}) {
        std::vector<std::string> ofKind;
        listFilesByMask(ofKind, folder / ToUtf8("*" + GetMsg(extension)), {.sorted = true, .keepExtension = true});
        names.insert(names.end(), ofKind.begin(), ofKind.end());
    }
    return names;
}

ToolboxSettings LoadToolboxSettings() {
    ToolboxSettings settings{.folder = IniPathFolder(Macros)};
    settings.available = MacrosInFolder(settings.folder);
    for (std::string macro : ToolboxMacros(ProgramIniFileOpen())) {
        // A stored name without an extension is taken as a macro source. The completed name lives
        // only in the menu until the section is next written. The same message completes the "*"
        // mask in MacrosInFolder.
        if (FilePath(ToUtf8(macro)).extension().empty()) macro += GetMsg(msg::MacroExtension);
        settings.menu.push_back(std::move(macro));
    }
    return settings;
}

void AddToToolbox(ToolboxSettings& settings, const std::vector<std::string>& chosen) {
    for (const std::string& name : chosen) {
        std::string macro = FromUtf8((settings.folder / ToUtf8(name)).native());
        // The search is exact, case included, and covers the full file name. Each new macro is in
        // the menu before the next is looked up, so a name chosen twice is added once.
        if (std::ranges::find(settings.menu, macro) == settings.menu.end()) settings.menu.push_back(std::move(macro));
    }
}

bool MoveToolboxEntry(ToolboxSettings& settings, std::size_t entry, int by) {
    // Signed arithmetic lets a step before the start show up as a negative number: entry 0 moved
    // by -1 gives -1 and is refused. In a menu of three, entry 2 moved by +1 gives 3, which is
    // refused as well.
    const std::ptrdiff_t to = std::ptrdiff_t(entry) + by;
    if (entry >= settings.menu.size() || to < 0 || to >= std::ssize(settings.menu)) return false;
    std::swap(settings.menu[entry], settings.menu[std::size_t(to)]);
    return true;
}

std::vector<std::string> ToolboxMacros(const TZKIniFile& ini) {
    std::vector<std::string> values;
    // Keys serve only to find the values. Their numbers are not looked at, so the place in the
    // file decides the order even where the numbering has gaps.
    for (const std::string& key : ini.Keys(ToolboxSection)) {
        if (std::string value = ini.ReadString(ToolboxSection, key); !value.empty()) values.push_back(std::move(value));
    }
    return values;
}

void WriteToolboxMacros(TZKIniFile& ini, const std::vector<std::string>& macros) {
    // Without this, a shorter list would leave old keys behind: going from five macros to three,
    // MCR_04 and MCR_05 would still be read back. An empty list leaves no entries at all.
    ini.EraseSection(ToolboxSection);
    for (std::size_t place = 0; place < macros.size(); ++place) {
        ini.WriteString(ToolboxSection, fmt::format("MCR_{:02}", place + 1), macros[place]);
    }
}

namespace {

constexpr std::string_view General = "General";
constexpr std::string_view ShxFontKey = "FONTNAME";
constexpr std::string_view TrueTypeFontKey = "FONTNAME_TTF";
constexpr std::string_view DefaultShxFont = "ROMANS";
constexpr std::string_view DefaultTrueTypeFont = "ARIAL";
constexpr std::string_view DefaultDrawingKey = "DEFAULT_DRAWING_NAME";
constexpr std::string_view DefaultDrawingName = "ZK12_DFLT";
// Added when a changed default drawing is written and cut off again by stem() on loading, so the
// page deals in bare names.
constexpr std::string_view DrawingExtension = ".QAF";

// The name as listed, or else the first of the list.
std::string Listed(FontKind kind, std::string_view name) {
    const std::span<const std::string> names = FontList(kind);
    for (const std::string& listed : names) {
        // Ignores case but returns the spelling of the list, so the result equals one of its
        // entries exactly.
        if (EqualNoCase(listed, name)) return listed;
    }
    // front() needs at least one entry; with no fonts listed, the wanted name itself is returned.
    return names.empty() ? std::string(name) : names.front();
}

}  // namespace

// Fills the struct from two sources: keys read from the INI, with the fallback given at each call,
// and preferences already in memory. A fallback here can differ from what ResetMiscSettings sets:
// a missing "Drawing Sessions" loads as 0, while a reset gives 3.
MiscSettings LoadMiscSettings() {
    const Preferences& prefs = Prefs();
    MiscSettings settings;
    settings.shxFont = Read_Ini_String(General, ShxFontKey, DefaultShxFont);
    settings.trueTypeFont = Read_Ini_String(General, TrueTypeFontKey, DefaultTrueTypeFont);
    settings.andCopyRemembered = Read_Ini_Bool(General, "AndCopyRemembersStatus", true);
    settings.copyInColour = Read_Ini_Bool("Clipboard", "CopyInColor", true);
    settings.multiStroke = Read_Ini_Bool("Clipboard", "MultiStroke", true);
    settings.expandStampsOnClipboard = Read_Ini_Bool("Stamp", "ClipboardExpand", false);
    settings.rememberFreeZoom = prefs.RememberFreeZoom;
    settings.rememberPanScroll = prefs.RememberPanScroll;
    // Only the exact word counts here, and the program follows the file at once.
    settings.isometricPreview = Read_Ini_String("TemplateWindow", "IsometricOn") == "TRUE";
    Prefs().isometricPreviews = settings.isometricPreview;
    settings.ctrlWheelZoom = Read_Ini_Bool(General, "CTRL_SCROLL_WHEEL_ZOOM", CtrlWheelZoomAtFirst);
    settings.clipCubeShown = ClipSwitch(ClipSetting::Display);
    settings.xrefNesting = prefs.allowXRefNesting;
    settings.showReferencePoint = prefs.showCurrentReferencePoint;
    settings.showSnapPoint = prefs.showObjectSnapPoint;
    settings.showAbsoluteZero = prefs.showAbsoluteZero;
    settings.autosaveMinutes = Read_Ini_Integer(General, "Autosave Interval", 15);

    // Folder and extension are dropped, so a stored "plans/HOUSE.QAF" appears as "HOUSE".
    // WriteMiscSettings compares this bare name to decide whether the stored one may stay.
    settings.defaultDrawing = FilePath(Read_Ini_String(General, DefaultDrawingKey)).stem().native();
    settings.useDefaultDrawing = Read_Ini_String(General, "USE_DFLT_DWG", "FALSE") == "TRUE";
    settings.drawingSessions = Read_Ini_Integer(General, "Drawing Sessions", 0);
    settings.textScaleKeys = Read_Ini_Bool(General, "TXTSCALE", true);
    settings.showExternalLineTypes = Read_Ini_Bool("LineTypes", "ShowExternal", true);
    settings.showExternalHatches = Read_Ini_Bool("HatchPatterns", "ShowExternal", true);
    return settings;
}

// Starts from the member initialisers in the header and then sets what differs from them. The
// isometric switch survives the reset. The fonts go through Listed, so that they name entries of
// the font lists when there are any. Nothing is written here.
void ResetMiscSettings(MiscSettings& settings) {
    const bool isometric = settings.isometricPreview;
    settings = MiscSettings{};
    settings.isometricPreview = isometric;
    settings.shxFont = Listed(FontKind::Shx, DefaultShxFont);
    settings.trueTypeFont = Listed(FontKind::TrueType, DefaultTrueTypeFont);
    settings.defaultDrawing = DefaultDrawingName;
    settings.drawingSessions = 3;
}

// `opened` must be the settings as they were loaded, since the stored drawing name, the stamp
// switch, the xref refresh and the redraw depend on the difference. Everything else is written
// whether it changed or not. There may be no current drawing, in which case the INI and
// preferences are still written.
void WriteMiscSettings(const MiscSettings& settings, const MiscSettings& opened) {
    Preferences& prefs = Prefs();
    Drawing* drawing = FindCurrentDrawing();
    bool redraw = false;
    EditProgramIni([&](TZKIniFile& ini) {
        // The dialog knows the default drawing by its name alone: as long as that stays, the stored name keeps its
        // folder and its case, which tell it from other files here.
        if (settings.defaultDrawing != opened.defaultDrawing) {
            ini.WriteString(General, DefaultDrawingKey,
                            UpperCase(settings.defaultDrawing + std::string(DrawingExtension)));
        }
        ini.WriteString(General, "USE_DFLT_DWG", settings.useDefaultDrawing ? "TRUE" : "FALSE");
        ini.WriteString(General, ShxFontKey, settings.shxFont);
        ini.WriteString(General, TrueTypeFontKey, settings.trueTypeFont);
    });
    Write_Ini_Bool("Clipboard", "CopyInColor", settings.copyInColour);
    Write_Ini_Bool("Clipboard", "MultiStroke", settings.multiStroke);
    if (settings.expandStampsOnClipboard != opened.expandStampsOnClipboard) {
        GetPlotStamper().SetClipboardExpand(settings.expandStampsOnClipboard);
    }
    prefs.RememberFreeZoom = settings.rememberFreeZoom;
    prefs.RememberPanScroll = settings.rememberPanScroll;
    SavePreference(&Preferences::RememberFreeZoom);
    SavePreference(&Preferences::RememberPanScroll);
    prefs.isometricPreviews = settings.isometricPreview;
    SavePreference(&Preferences::isometricPreviews);
    Write_Ini_Bool(General, "TXTSCALE", settings.textScaleKeys);
    Write_Ini_Bool(General, "CTRL_SCROLL_WHEEL_ZOOM", settings.ctrlWheelZoom);
    Write_Ini_Bool(General, "AndCopyRemembersStatus", settings.andCopyRemembered);

    // `redraw` becomes true only when there is a drawing. The dereference at UpdateDisplay relies
    // on this, so any new condition must test `drawing` too.
    redraw = drawing && settings.clipCubeShown != opened.clipCubeShown;
    ClipSwitch(ClipSetting::Display) = settings.clipCubeShown;
    SaveClipSetting(ClipSetting::Display);

    prefs.allowXRefNesting = settings.xrefNesting;
    SavePreference(&Preferences::allowXRefNesting);
    // The refresh is told not to redraw; it sets the flag instead, so that one UpdateDisplay below
    // covers this and the other visible changes.
    if (drawing && settings.xrefNesting != opened.xrefNesting) {
        (void)RefreshAllXRefs(*drawing, {.redraw = false});
        redraw = true;
    }

    Write_Ini_Integer(General, "Drawing Sessions", settings.drawingSessions);
    // These two, and savePlotScaleWithView below, have no field in MiscSettings. They are saved
    // with the value that the preferences hold at this moment.
    SavePreference(&Preferences::createSessionFiles);
    SavePreference(&Preferences::sessionFilesLiveWithDrawing);
    prefs.showCurrentReferencePoint = settings.showReferencePoint;
    prefs.showObjectSnapPoint = settings.showSnapPoint;
    SavePreference(&Preferences::showCurrentReferencePoint);
    SavePreference(&Preferences::showObjectSnapPoint);
    redraw = redraw || (drawing && settings.showAbsoluteZero != opened.showAbsoluteZero);
    prefs.showAbsoluteZero = settings.showAbsoluteZero;
    SavePreference(&Preferences::showAbsoluteZero);
    SavePreference(&Preferences::savePlotScaleWithView);
    // Comes after the clip cube, xref and absolute zero settings are in place, so that a single
    // pass shows them all.
    if (redraw) UpdateDisplay(*drawing, UpdateView);

    Write_Ini_Bool("LineTypes", "ShowExternal", settings.showExternalLineTypes);
    Write_Ini_Bool("HatchPatterns", "ShowExternal", settings.showExternalHatches);

    Write_Ini_Integer(General, "Autosave Interval", settings.autosaveMinutes);
    // The current drawing also keeps the interval among its own variables. After that the timer of
    // each open drawing is asked to apply it, provided that there is a desktop.
    if (drawing) drawing->Vars().project.autosaveMinutes = settings.autosaveMinutes;
    if (HasDesktop()) {
        for (Drawing* open : OpenDrawings()) open->Get<AutosaveTimer>().ApplyAutosaveInterval();
    }
    // Not edited through MiscSettings either; each is saved as it stands.
    for (const auto field :
         {&Preferences::editForceTo2D, &Preferences::editForceTo3D, &Preferences::doubleClickForProperties,
          &Preferences::doubleClickForRfm, &Preferences::doubleClickForSymbolEditor}) {
        SavePreference(field);
    }
}

}  // namespace zk
