// The paths table: the folder for each kind of file, kept in the section "Paths" of the program INI.
// Every folder returned here ends in "/".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/files/file_path.h"
#include "base/message.h"

namespace zk {

inline constexpr std::string_view PathsSection = "Paths";

// Macros know the entries by these numbers.
enum class PathEntry {
    Drawings = 0,
    Templates = 1,
    Symbols = 2,
    ReportForms = 3,
    Macros = 4,
    Fonts = 5,
    Support = 6,
    LayerFiles = 8,
    PlotFiles = 9,
    Temp = 10,
    Swap = 11,
    Defaults = 12,
    Transfer = 13,
    DefaultDrawing = 14,
    FontPof = 18,
    HatchPof = 19,
    LinePof = 20,
    Sessions = 27,
    Toolbars = 28,
    Help = 29,
    Install = 30,  // what the others are relative to
    Language = 31,
    Render = 32,
    Bitmaps = 33,
    O2cObjects = 34,
    Materials = 35,
    Textures = 36,
    SymbolInsert = 37,
    Xrefs = 38,
    PenTables = 39,
    EstimateDatabase = 41,
    EstimateExtract = 42,
    Tags = 43,
    Dbf = 44,
    InsertMetafile = 45,
    SaveAsPdf = 46,
    Recovery = 47,
    LineTypes = 49,
    HatchPatterns = 50,
    Databases = 51,
    SketchUp = 52,
    TextStyles = 54,
    Spreadsheets = 55,
    WallTypes = 56,
    DoorTypes = 57,
    WindowTypes = 58,
    MaterialBase = 59,
    DoorSymbols = 60,
    SymbolBase = 61,
    TextureBase = 62,
    TypesBase = 63,
    XrefBase = 64,
    ClipboardFiles = 65,
    WindowSymbols = 66,
    PlotterSettings = 67,
    SpellCheck = 68,
    Palettes = 69,
    DimensionStyles = 70,
    MessagesAndLabels = 71,
    SunShader = 72,
};

std::string_view PathKeyName(PathEntry entry);
std::string_view DefaultSubFolder(PathEntry entry);  // as stored: most below the program folder; empty for some
std::optional<Msg> PathCaption(PathEntry entry);     // for those that the settings dialog lists

std::string ReadPathEntry(PathEntry entry);  // as stored

// At the start of a stored folder, it stands for the desktop's documents folder.
inline constexpr std::string_view DocumentsToken = "$XDG_DOCUMENTS_DIR";
// A stored folder made absolute: below the install folder unless it starts with "/" or with the documents token.
FilePath ResolveStoredFolder(const FilePath& stored);

// An entry without a value is the install folder; Swap and Recovery then lie in the state folder. A folder that should
// be created, and cannot, gives way to the program folder.
enum class CreateFolder : bool { No, Yes };
FilePath GetPathDir(PathEntry entry, CreateFolder create = CreateFolder::No);

// Where a file dialog about a drawing starts: the drawing's own folder, since the rest of its job most likely lies
// beside it; while that does not exist, the entry's folder, or else the install folder. None of them is created.
FilePath FolderBesideOr(const FilePath& drawing, PathEntry entry);

// The entry's folder, created. If that is just the program folder, the sub-folder is created and stored instead.
FilePath GetPathOrDefault(PathEntry entry, const FilePath& subFolder);
FilePath GetPathOrDefault(PathEntry entry);

// Stores a folder, or the folder of a file; relative to the install folder if it lies below. Ignores a relative path.
enum class PathIs { File, Folder };
void SetPathDir(const FilePath& path, PathEntry entry, PathIs kind = PathIs::Folder);

// Puts the entry's folder before a relative name. The first trims the name and leaves an empty one empty;
// the second does not trim, and gives the folder for an empty name.
FilePath MakePathAbsolute(PathEntry entry, const FilePath& name);
FilePath MakePathAbsoluteStr(PathEntry entry, const FilePath& name);
FilePath MakePathRelative(PathEntry entry, const FilePath& name);

// The name's file part in the entry's folder; when numbered, the first of Plan01.qaf, Plan02.qaf ... that is free.
enum class Numbered : bool { No, Yes };
FilePath MakeNumberedFileName(PathEntry entry, const FilePath& name, Numbered numbered);

FilePath GetToolbarsGuiFileName();
FilePath GetDialogsGuiFileName();

}  // namespace zk
