// The line-type library: a folder with one file for each line type.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/library_folder.h"
#include "base/result.h"
#include "kernel/model/linetypes/line_desc.h"
#include "kernel/records/drawing.h"

namespace zk {

std::string GetLineTypeFileExt();
LibraryFolder LineTypeLibrary();

// Nothing when the file is missing, or holds no segment that can be read.
std::optional<line_desc> ReadLineTypeFile(std::string_view name);

// Other sections of an existing file are kept. Declining to replace it is no failure.
enum class AskFirst : bool { No, Yes };
Result<> WriteLineTypeFile(const FilePath& file, const line_desc& desc, AskFirst ask = AskFirst::No);
// Writes one of the drawing's own line types, whose file gets the extension if it lacks it.
Result<> SaveLineTypeToFile(Drawing& drawing, std::string_view name, FilePath file);

// The slot of a line type, which is read from the library if the drawing lacks it. The solid line when it cannot be
// read, or the table is full.
enum class Reload : bool { No, Yes };
int LoadLineType(Drawing& drawing, std::string_view name, Reload reload = Reload::No);
// The same for a typed name, with nothing in place of that solid line.
std::optional<int> GetLineTypeIndex(Drawing& drawing, std::string_view name);

// Names to choose from. The four built-in line types come first, however the rest are ordered.
std::vector<std::string> GetLoadedLines(Drawing& drawing, NameListOptions options = {});
std::vector<std::string> GetLoadedWinLines(Drawing& drawing, bool sorted = false);
// The four that every drawing has, for a list shown while no drawing is open.
std::vector<std::string> BuiltInLineTypeNames();

// Whether lists offer the library's line types beside the drawing's. Read from the program INI at start.
bool& ShowExternalLineTypes();

// What the line-type manager holds for an entry of its list until the user applies it.
struct TLinePatternData {
    static TLinePatternData CreateFromDesc(const line_desc& desc);
    static TLinePatternData CreateFromFile(const FilePath& file, bool loadPending);

    bool modified = false;
    bool loadPending = false;  // it stands for a file that is still to be loaded
    bool replaces = false;     // over the drawing's line type of that name
    bool endCorrection = true;
    double factor = DefaultLineTypeFactor;
};

}  // namespace zk
