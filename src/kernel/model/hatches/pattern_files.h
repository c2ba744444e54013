// The hatch pattern library: a folder with one file for each pattern.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/library_folder.h"
#include "base/result.h"
#include "kernel/model/hatches/patterns.h"

namespace zk {

std::string HatchPatternFileExt();
LibraryFolder HatchPatternLibrary();

// "0,0,angle,x,y,dx,dy" and up to six dashes, of which the negative ones are gaps. Numbers keep single precision.
std::optional<THatchLineRec> ParseHatchPatternLine(std::string_view text);

struct HatchPatternLoad {
    FilePath folder;                        // empty for the library
    std::optional<HatchDefaults> defaults;  // in place of the file's; with these, a loaded pattern is read again
};

// Why a pattern was not loaded. A drawing without room has said so on the error line already.
enum class PatternTrouble { Missing, NoRoom };

// Succeeds when the drawing holds the whole pattern afterwards. A file that is missing or has no line changes nothing,
// and so does a drawing without room for all of it.
Result<std::monostate, PatternTrouble> LoadHatchPattern(Drawing& drawing, std::string_view name,
                                                        const HatchPatternLoad& options = {});
// What a pattern file holds. Nothing when it is missing, or has no line that can be read.
struct HatchPatternFile {
    std::vector<THatchLineRec> lines;
    HatchDefaults defaults;
};
std::optional<HatchPatternFile> ReadHatchPatternFile(const FilePath& file);

Result<> SavePatternFile(const THatchHeader& pattern, const FilePath& file);
// Keeps the lines as they are written.
Result<> SavePatternFile(const HatchDefaults& defaults, std::span<const std::string> lines, const FilePath& file);

std::vector<std::string> ListHatchPatterns(Drawing& drawing, NameListOptions options = {});

// What the pattern manager holds for an entry of its list until the user applies it.
struct THatchPatternData {
    static THatchPatternData CreateFromFile(Drawing& drawing, const FilePath& file, bool loadPending);
    static THatchPatternData CreateFromHeader(const THatchHeader& pattern, bool loadPending);

    // Brings each value into its range, which for the display scale is the drawing's list.
    void SetValues(Drawing& drawing, const HatchDefaults& given, bool pending);

    bool modified = false;
    bool loadPending = false;  // it stands for a file that is still to be loaded
    bool replaces = false;     // over the drawing's pattern of that name
    HatchDefaults values;
};

}  // namespace zk
