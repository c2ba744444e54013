/*
 * Splits one text file of many patterns into a library file for each, with defaults looked up by
 * title in a companion INI file. A flag in the program's settings records that a conversion went
 * through, which decides whether the default file is still converted and whether replacing a file
 * needs a question. The pattern lines are handed on as text, without being parsed.
 */
#include "kernel/model/hatches/old_pattern_file.h"

#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_system.h"
#include "base/settings/ini_file.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/strings.h"
#include "geometry/angles.h"
#include "kernel/model/hatches/messages.h"
#include "kernel/model/hatches/pattern_files.h"
#include "kernel/model/library/converted_files.h"

namespace zk {
namespace {

constexpr std::string_view IniSection = "HatchPatterns";
constexpr std::string_view ConvertedKey = "Converted";
constexpr std::string_view ScaleToViewKey = "Scale to View";
constexpr std::string_view CompanionName = "zdrkwin.pat.ini";
constexpr std::string_view CompanionGeneral = "General";
constexpr int DefaultDisplayScale = 10;
constexpr std::size_t LongestLine = 255;

struct OldPattern {
    std::string title;
    std::vector<std::string> lines;
};

std::vector<OldPattern> ParseOldPatterns(std::string_view text) {
    std::vector<OldPattern> patterns;
    bool inLines = false;
    for (const std::string_view line : SplitLines(text)) {
        if (line.starts_with('*')) {
            patterns.push_back({std::string(line.substr(1)), {}});
            inLines = true;
        } else if (Trim(line).empty()) {
            // Text after an empty line is skipped until the next title, as is text before the
            // first one, so back() below has a pattern to refer to.
            inLines = false;
        } else if (inLines) {
            patterns.back().lines.emplace_back(line.substr(0, LongestLine));
        }
    }
    return patterns;
}

HatchDefaults CompanionDefaults(const TZKIniFile& companion, const std::string& title) {
    // The whole title after the asterisk is the section name, so "*Brick, running bond" looks in
    // "Brick, running bond". Angles are in degrees there.
    return {.scale = companion.ReadFloat(title, "Scale", HatchDefaults{}.scale),
            .angle = radians(companion.ReadFloat(title, "Angle", 0)),
            .displayScale = companion.ReadInteger(title, "Display Scale", DefaultDisplayScale)};
}

}  // namespace

FilePath DefaultOldHatchPatternFile() { return GetPathDir(PathEntry::Support) / GetMsg(msg::OldHatchPatternFileName); }

Result<> ConvertOldHatchPatternFile(const FilePath& file) {
    const bool convertedBefore = Read_Ini_Bool(IniSection, ConvertedKey, false);
    if (convertedBefore && file.empty()) return {};
    const LibraryFolder library = HatchPatternLibrary();
    const FilePath& folder = library.folder;
    // The folder is created for a first conversion only; later, a missing folder ends the call
    // quietly.
    if (!convertedBefore) ForceDirs(folder);
    if (!FolderExists(folder)) return {};
    const Result<std::string> text = ReadFile(file.empty() ? DefaultOldHatchPatternFile() : file);
    // Returns before the flag is set, so a default file that turns up later is still converted.
    if (!text) return {};

    const TZKIniFile companion = TZKIniFile::Load(GetPathDir(PathEntry::Support) / CompanionName).value_or({});
    Write_Ini_Bool(IniSection, ScaleToViewKey, IniReadBoolText(companion, CompanionGeneral, ScaleToViewKey, true));

    Result<> outcome;
    // Shared by all titles of this run, so that two equal ones do not end up in the same file.
    TakenNames taken;
    ReplaceQuestion question(msg::TheHatchPatternFile, convertedBefore);
    for (const OldPattern& pattern : ParseOldPatterns(*text)) {
        const FilePath target = library.FileOf(MakeUniqueLineTypeName(pattern.title, taken));
        if (question.Allows(target))
            outcome = SavePatternFile(CompanionDefaults(companion, pattern.title), pattern.lines, target);
        // Stopping at the question leaves the outcome a success, so the flag is still set below.
        // After a failed write it is not, and a first conversion starts over, replacing the files
        // it had already written.
        if (question.Cancelled() || !outcome) break;
    }
    // A file that could not be written is tried again at the next start.
    if (outcome) Write_Ini_Bool(IniSection, ConvertedKey, true);
    return outcome;
}

}  // namespace zk
