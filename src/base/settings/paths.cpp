/*
 * Turns the folder stored in the INI for each kind of file into an absolute one, and a chosen
 * folder back into stored text. A constant table gives each entry its key, default sub-folder and
 * caption. GetPathDir reads the key and resolves it against the install or the documents folder,
 * and the functions that build file names start from its result. SetPathDir goes the other way. No
 * folder is kept in a variable here, so each call asks the INI again.
 */
#include "base/settings/paths.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/files/file_path.h"
#include "base/files/file_system.h"
#include "base/files/profile.h"
#include "base/settings/messages.h"
#include "base/settings/program_ini.h"
#include "base/text/strings.h"

namespace zk {
namespace {

// A row may stop after the key: the sub-folder is then empty and there is no caption.
struct PathRow {
    PathEntry entry;
    std::string_view key;
    // Ends in "/" where it is given. GetPathDir uses it for Swap and Recovery only; for other
    // entries it counts when GetPathOrDefault is called.
    std::string_view subFolder;
    std::optional<Msg> caption;
};

using enum PathEntry;

// The user's own work goes where a newcomer looks for it.
constexpr std::string_view InDocuments = "$XDG_DOCUMENTS_DIR/";

// Rows are found by their entry, not by position, since the numbers of PathEntry have gaps. The
// keys are what users' INI files already hold, so a renamed key loses the folder stored under the
// old one. Several entries may share a default, as five do with "Symbols/".
constexpr PathRow Rows[] = {
    {Drawings, "PATH_DRAWING", InDocuments, msg::DrawingsFolder},
    {Templates, "PATH_TEMPLATE", "Templates/", msg::TemplatesFolder},
    {Symbols, "PATH_SYMBOL", "Symbols/", msg::SymbolsFolder},
    {ReportForms, "PATH_FORMS", "Report Forms/", msg::ReportFormsFolder},
    {Macros, "PATH_MACROS", "Macros/", msg::MacrosFolder},
    {Fonts, "PATH_FONT", "Fonts/", msg::FontsFolder},
    {Support, "PATH_SUPPORT", "Support Files/"},
    {LayerFiles, "PATH_LAYER", "Layer Files/", msg::LayerFilesFolder},
    {PlotFiles, "PATH_OUTPUT", InDocuments, msg::PlotFilesFolder},
    {Temp, "PATH_TEMP"},
    {Swap, "PATH_SWAP", "Working/"},
    {Defaults, "PATH_DEFAULTS", "Support Files/Program Defaults/"},
    {Transfer, "PATH_DXF", InDocuments, msg::TransferFolder},
    {DefaultDrawing, "PATH_DEFAULT_DWG"},
    {FontPof, "PATH_FONTPOF"},
    {HatchPof, "PATH_HATCHPOF"},
    {LinePof, "PATH_LINEPOF"},
    {Sessions, "PATH_SESSIONS"},
    {Toolbars, "PATH_BMP", "Support Files/Toolbars/", msg::ToolbarsFolder},
    {Help, "PATH_HELP", "Help/", msg::HelpFolder},
    {Install, "INSTALL_DIR"},
    {Language, "PATH_LANGUAGE"},
    {Render, "PATH_ZKRENDER", "RAY/", msg::RenderFolder},
    {Bitmaps, "PATH_SHADER", "Bitmaps/", msg::BitmapsFolder},
    {O2cObjects, "PATH_O2C", "o2c Objects/", msg::O2cObjectsFolder},
    {Materials, "PATH_O2C_MAT", "Materials/", msg::MaterialsFolder},
    {Textures, "PATH_O2C_TEX", "Textures/", msg::TexturesFolder},
    {SymbolInsert, "PATH_SYM_INSERT", "Symbols/", msg::SymbolInsertFolder},
    {Xrefs, "PATH_XREF"},
    {PenTables, "PATH_PENTABLE", "Support Files/Pen Tables/", msg::PenTablesFolder},
    {EstimateDatabase, "PATH_ESTDBASE"},
    {EstimateExtract, "PATH_ESTEXTRACT"},
    {Tags, "PATH_TAGS"},
    {Dbf, "PATH_DBF"},
    {InsertMetafile, "PATH_INSERTMETAFILE"},
    {SaveAsPdf, "PATH_SAVEASPDF", InDocuments},
    {Recovery, "PATH_RECOVERY", "Recovery/"},
    {LineTypes, "PATH_LINETYPES", "Support Files/Line Types/", msg::LineTypesFolder},
    {HatchPatterns, "PATH_HATCHPATTERNS", "Support Files/Hatch Patterns/", msg::HatchPatternsFolder},
    {Databases, "PATH_DATABASES", "Databases/", msg::DatabasesFolder},
    {SketchUp, "PATH_SKETCHUP", "SketchUp/", msg::SketchUpFolder},
    {TextStyles, "PATH_TXTSTYLES", "Support Files/Text Styles/", msg::TextStylesFolder},
    {Spreadsheets, "PATH_EXCELFILES"},
    {WallTypes, "PATH_WALLTYPES", "Support Files/Wall Types/", msg::WallTypesFolder},
    {DoorTypes, "PATH_DOORTYPES", "Support Files/Door Types/", msg::DoorTypesFolder},
    {WindowTypes, "PATH_WINDOWTYPES", "Support Files/Window Types/", msg::WindowTypesFolder},
    {MaterialBase, "PATH_O2CMATERIALBASEPATH", "Materials/", msg::MaterialBaseFolder},
    {DoorSymbols, "PATH_SMARTDOORSYMBOLPATH", "Symbols/", msg::DoorSymbolsFolder},
    {SymbolBase, "PATH_SYMBOLBASEPATH", "Symbols/", msg::SymbolBaseFolder},
    {TextureBase, "PATH_O2CTEXTUREBASEPATH", "Textures/", msg::TextureBaseFolder},
    {TypesBase, "PATH_TYPESBASEPATH", "Support Files/", msg::TypesBaseFolder},
    {XrefBase, "PATH_XREFBASEPATH"},
    {ClipboardFiles, "PATH_CLIPBOARDFILES"},
    {WindowSymbols, "PATH_SMARTWINDOWSYMBOLPATH", "Symbols/", msg::WindowSymbolsFolder},
    {PlotterSettings, "PATH_PLOTTERSETTINGSPATH", "Support Files/Plotter Settings/", msg::PlotterSettingsFolder},
    {SpellCheck, "PATH_SPELLCHECK"},
    {Palettes, "PATH_PALETTES", "Support Files/Color Palettes/", msg::PalettesFolder},
    {DimensionStyles, "PATH_DIMSTYLES", "Support Files/Dimension Styles/", msg::DimensionStylesFolder},
    {MessagesAndLabels, "PATH_MESSAGES_LABELS_MENU", "Support Files/Messages and Labels/",
     msg::MessagesAndLabelsFolder},
    {SunShader, "PATH_SUN_SHADER", "Sun Shader/"},
};

// A number without a row, such as 7, gets the key PATH_UNKNOWN, no sub-folder and no caption, so
// callers need no check. The row is returned by value because that one exists only here.
PathRow RowOf(PathEntry entry) {
    const auto* row = std::ranges::find(Rows, entry, &PathRow::entry);
    return row != std::end(Rows) ? *row : PathRow{entry, "PATH_UNKNOWN"};
}

// Reads its entry directly and not through GetPathDir, which comes here for an entry without a
// value: with no install folder stored, the two would call each other without end.
FilePath InstallFolder() {
    const FilePath stored = ReadPathEntry(Install);
    return stored.empty() ? GetExeDir() : AsFolder(stored);
}

// An unset entry gives the install folder itself, even where the table has a default: an unset
// Macros is not "Macros/" below it. Only Swap and Recovery add theirs, to the state folder.
FilePath UnsetFolder(PathEntry entry) {
    return entry == Swap || entry == Recovery ? GetStateDir() / DefaultSubFolder(entry) : InstallFolder();
}

}  // namespace

// The row is a temporary, but its views point at string literals, so the results here and in
// DefaultSubFolder stay valid for the whole run.
std::string_view PathKeyName(PathEntry entry) { return RowOf(entry).key; }
std::string_view DefaultSubFolder(PathEntry entry) { return RowOf(entry).subFolder; }
std::optional<Msg> PathCaption(PathEntry entry) { return RowOf(entry).caption; }

std::string ReadPathEntry(PathEntry entry) { return Read_Ini_String(PathsSection, PathKeyName(entry)); }

// "$XDG_DOCUMENTS_DIR/Plans" leaves "/Plans" behind the token and becomes "Plans" below the
// documents folder; "Symbols/" has no token and goes below the install folder.
FilePath ResolveStoredFolder(const FilePath& stored) {
    const std::string text = WithSlashes(FilePath(std::string(Trim(stored.native())))).native();
    if (!text.starts_with(DocumentsToken)) return ResolveFolder(text, InstallFolder());
    const std::string_view below = std::string_view(text).substr(DocumentsToken.size());
    // The token must be a whole folder name. "$XDG_DOCUMENTS_DIRS/x" leaves "S/x", which does not
    // start with a slash, so the text is taken as an ordinary folder name.
    if (!below.empty() && below.front() != '/') return ResolveFolder(text, InstallFolder());
    // The slash left behind the token has to go, or "/Plans" would count as an absolute path and
    // the documents folder would be ignored.
    return ResolveFolder(FilePath(std::string(below)).relative_path(), DocumentsFolder());
}

FilePath GetPathDir(PathEntry entry, CreateFolder create) {
    const FilePath stored = WithSlashes(ReadPathEntry(entry));
    const FilePath folder = ResolveName(stored.empty() ? UnsetFolder(entry) : ResolveStoredFolder(stored));
    if (create == CreateFolder::No) return folder;
    // Working copies and what is kept for recovery are the user's alone, whatever the drawings allow.
    const bool personal = entry == Swap || entry == Recovery;
    // On failure the caller still gets a folder, but not the one stored; GetPathOrDefault
    // recognises this case by comparing with the program folder.
    if (!ForceDirs(folder, personal ? FolderAccess::Private : FolderAccess::Shared)) return GetExeDir();
    // Only the default folder has its rights set, and also when it existed before. A folder named
    // in the INI keeps the rights it has.
    if (personal && stored.empty()) {
        std::error_code unchanged;
        // This replaces the whole mode, leaving 0700. The error code keeps a failure from
        // throwing; the folder is then used with the rights it has.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, unchanged);
    }
    return folder;
}

// A bare name such as "Plan.qaf" has no parent folder and goes on to the entry's folder.
FilePath FolderBesideOr(const FilePath& drawing, PathEntry entry) {
    const FilePath beside = drawing.parent_path();
    if (!beside.empty() && FolderExists(beside)) return beside;
    // The entry most often names the folder of the last drawing saved, which may be the very one that is gone: a
    // dialog that only starts somewhere makes no folder the user has deleted.
    const FilePath folder = GetPathDir(entry);
    return FolderExists(folder) ? folder : GetPathDir(Install);
}

FilePath GetPathOrDefault(PathEntry entry, const FilePath& subFolder) {
    FilePath folder = GetPathDir(entry, CreateFolder::Yes);
    // The program folder comes back when it is what the entry resolves to, or when the entry's
    // folder could not be made. Both lead to the sub-folder.
    if (!SameFileName(folder.native(), GetExeDir().native())) return folder;

    folder = ResolveName(ResolveFolder(subFolder, GetExeDir()));
    ForceDirs(folder);
    // Once stored, the sub-folder is what GetPathDir finds, so later calls return above.
    SetPathDir(folder, entry);
    return folder;
}

FilePath GetPathOrDefault(PathEntry entry) { return GetPathOrDefault(entry, DefaultSubFolder(entry)); }

void SetPathDir(const FilePath& path, PathEntry entry, PathIs kind) {
    if (!IsAbsoluteName(path)) return;
    // The kind matters for a path without a closing slash: "/a/b" is stored as "/a/b/" when it is
    // a folder, but as "/a/" when it is a file.
    FilePath folder = kind == PathIs::Folder ? AsFolder(path) : WithSlashes(Trim(path.native())).remove_filename();
    // The install folder is the base of the others and must stay absolute, as it cannot be
    // relative to itself.
    if (entry != Install) folder = MakeRelativeFolder(folder, InstallFolder());
    Write_Ini_String(PathsSection, PathKeyName(entry), folder.native());
}

FilePath MakePathAbsolute(PathEntry entry, const FilePath& name) { return MakeAbsoluteTo(GetPathDir(entry), name); }

FilePath MakePathAbsoluteStr(PathEntry entry, const FilePath& name) {
    // Joining with "/" drops the left side when the right one starts at the root, so a leading
    // slash is removed first to keep the entry's folder.
    return IsAbsoluteName(name) ? WithSlashes(name) : GetPathDir(entry) / WithSlashes(name).relative_path();
}

FilePath MakePathRelative(PathEntry entry, const FilePath& name) { return StripFolderPrefix(GetPathDir(entry), name); }

// Any folder in the name is dropped. The file is only looked for, not created, so a second call
// before it is written gives the same name again.
FilePath MakeNumberedFileName(PathEntry entry, const FilePath& name, Numbered numbered) {
    const FilePath folder = GetPathDir(entry);
    const FilePath file = WithSlashes(name).filename();
    if (numbered == Numbered::No) return folder / file;
    // The first gap is taken: with 01 and 03 present, the result is 02. Numbers have at least two
    // digits and grow to three from 100 on.
    for (int number = 1;; ++number) {
        FilePath candidate =
            folder / NameWithin(file.stem().native(), fmt::format("{:02}{}", number, file.extension().native()));
        if (!FileExists(candidate)) return candidate;
    }
}

// The folder is created so that the file can be written at once. While Support is unset, this is
// the install folder and not "Support Files/".
FilePath GetToolbarsGuiFileName() { return GetPathDir(Support, CreateFolder::Yes) / "ZdrkwinToolbars.gui"; }
FilePath GetDialogsGuiFileName() { return GetPathDir(Support, CreateFolder::Yes) / "ZdrkwinDialogs.gui"; }

}  // namespace zk
