/*
 * Moves hatch patterns between the library's INI files and the drawing. A file has a header
 * section with the line count and the defaults, and a section of numbered lines in the
 * comma-separated form that ParseHatchPatternLine reads and FormatLine writes. Reading is lenient:
 * a bad line is skipped, and a file that yields no line counts as missing. Values read from a file
 * are raw until InRange fits them to a drawing, whose list of scales limits the display scale.
 */
#include "kernel/model/hatches/pattern_files.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "base/settings/ini_file.h"
#include "base/settings/paths.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "geometry/angles.h"
#include "kernel/model/hatches/messages.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

constexpr std::string_view HeaderSection = "Header";
constexpr std::string_view LinesSection = "Segments";
constexpr std::string_view CountKey = "Segments";
constexpr std::string_view ScaleKey = "Scale";
constexpr std::string_view AngleKey = "Angle";
constexpr std::string_view DisplayScaleKey = "Display Scale";

constexpr int DefaultDisplayScale = 10;
constexpr int MostLines = 10'000;
constexpr std::size_t LongestField = 81;

// At least three digits: 7 gives "007", 1000 gives "1000".
std::string HatchSegmentKey(int number) { return fmt::format("{:03}", number); }

double TakeNumber(std::string_view& fields) {
    const double value = ParseReal(TakeField(fields, ',').substr(0, LongestField)).value_or(0);
    // The range is tested before the cast, which is undefined for a value too large for a float.
    // Such a value, a NaN and unreadable text all become 0.
    return std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : 0;
}

std::string FormatLine(const THatchLineRec& line) {
    // Stands for the two leading fields that the parser skips.
    std::string text = "0,0";
    // Fifteen digits are enough to get a single precision number back, and they hide the last-bit
    // error of turning degrees into radians and back, so that 45 is written as 45.
    const auto add = [&](double value) { text += fmt::format(",{:.15g}", value); };
    for (const double value : {degrees(line.angle), line.origin.x, line.origin.y, line.offset.x, line.offset.y}) {
        add(value);
    }
    for (int i = 0; i < line.dashCount; ++i) add(line.SignedDash(i));
    return text;
}

HatchDefaults InRange(const HatchDefaults& given, Drawing& drawing) {
    const int scaleCount = drawing.Vars().lists.scales.count;
    // With 20 scales in the drawing's list, a display scale of 5 stays, 25 becomes 20, and 0 or
    // less also becomes 20, the last of the list.
    return {.scale = given.scale > 0 ? given.scale : HatchDefaults{}.scale,
            .angle = angnormalize(given.angle),
            .displayScale = given.displayScale >= 1 ? std::min(given.displayScale, scaleCount) : scaleCount};
}

HatchDefaults ReadDefaults(const TZKIniFile& ini) {
    return {.scale = ini.ReadFloat(HeaderSection, ScaleKey, HatchDefaults{}.scale),
            .angle = radians(ini.ReadFloat(HeaderSection, AngleKey, 0)),
            .displayScale = ini.ReadInteger(HeaderSection, DisplayScaleKey, DefaultDisplayScale)};
}

std::vector<THatchLineRec> ReadLines(const TZKIniFile& ini) {
    const int count = ini.ReadInteger(HeaderSection, CountKey, 0);
    // No lines at all rather than the first 10,000; callers treat that as a pattern that cannot be
    // used.
    if (count > MostLines) return {};
    std::vector<THatchLineRec> lines;
    for (int number = 1; number <= count; ++number) {
        const std::string text = ini.ReadString(LinesSection, HatchSegmentKey(number));
        // The result may be shorter than the count, because unreadable entries leave no gap.
        if (const auto line = ParseHatchPatternLine(text)) lines.push_back(*line);
    }
    return lines;
}

}  // namespace

std::string HatchPatternFileExt() { return GetMsg(msg::HatchPatternExtension); }

LibraryFolder HatchPatternLibrary() { return {GetPathOrDefault(PathEntry::HatchPatterns), HatchPatternFileExt()}; }

std::optional<THatchLineRec> ParseHatchPatternLine(std::string_view text) {
    std::string compact(text);
    std::erase(compact, ' ');
    std::string_view fields = compact;
    TakeField(fields, ',');
    TakeField(fields, ',');
    // Nothing after the two skipped fields means there is no line.
    if (fields.empty()) return std::nullopt;

    // Each TakeNumber consumes a field, which works because braces evaluate their initializers
    // from left to right. "0,0,45,0,0,0,8,4,-2" gives 45 degrees, origin 0,0, offset 0,8, a dash
    // of 4 and a gap of 2. Numbers after the last dash that fits are ignored.
    THatchLineRec line{.angle = radians(TakeNumber(fields)),
                       .origin = {TakeNumber(fields), TakeNumber(fields)},
                       .offset = {TakeNumber(fields), TakeNumber(fields)}};
    while (!fields.empty() && line.dashCount < THatchLineRec::MaxDashes) line.AddDash(TakeNumber(fields));
    return line;
}

Result<std::monostate, PatternTrouble> LoadHatchPattern(Drawing& drawing, std::string_view name,
                                                        const HatchPatternLoad& options) {
    std::optional<THatchHeader> pattern = FindHatchPattern(drawing, name);
    // A pattern already in the drawing counts as loaded, and its file is not looked at.
    if (pattern && !options.defaults) return {};

    const LibraryFolder library =
        options.folder.empty() ? HatchPatternLibrary() : LibraryFolder{options.folder, HatchPatternFileExt()};
    // A file that fails to load becomes an empty INI, which has no lines and so ends as Missing
    // below.
    const TZKIniFile ini = TZKIniFile::Load(library.FileOf(name)).value_or({});
    const std::vector<THatchLineRec> lines = ReadLines(ini);
    if (lines.empty()) return PatternTrouble::Missing;

    // Defaults from the caller are taken as they are; only those from the file are brought into
    // range.
    const HatchDefaults defaults = options.defaults ? *options.defaults : InRange(ReadDefaults(ini), drawing);
    bool whole = false;
    if (pattern) {
        // Changes the copy in memory only. SetHatchPatternLines stores it along with the lines, or
        // stores neither when there is no room.
        pattern->defaults = defaults;
        whole = SetHatchPatternLines(*pattern, lines);
    } else {
        whole = CreateHatchPattern(drawing, name, defaults, lines).has_value();
    }
    if (!whole) return PatternTrouble::NoRoom;
    return {};
}

std::optional<HatchPatternFile> ReadHatchPatternFile(const FilePath& file) {
    const auto ini = TZKIniFile::Load(file);
    if (!ini) return std::nullopt;
    // These defaults are not brought into range, as there is no drawing to supply the list of
    // scales.
    HatchPatternFile pattern{ReadLines(*ini), ReadDefaults(*ini)};
    if (pattern.lines.empty()) return std::nullopt;
    return pattern;
}

Result<> SavePatternFile(const THatchHeader& pattern, const FilePath& file) {
    std::vector<std::string> lines;
    for (const THatchLineRec& line : HatchPatternLines(pattern)) lines.push_back(FormatLine(line));
    return SavePatternFile(pattern.defaults, lines, file);
}

// Over a file that is there, what else it says (the line on what the pattern is for, keys of the office's own) stays.
Result<> SavePatternFile(const HatchDefaults& defaults, std::span<const std::string> lines, const FilePath& file) {
    Result<TZKIniFile> ini = TZKIniFile::Load(file);
    if (!ini) return ini.error();
    // Without this, going from five lines to three would leave keys 004 and 005 behind.
    ini->EraseSection(LinesSection);
    ini->WriteInteger(HeaderSection, CountKey, static_cast<int>(lines.size()));
    ini->WriteFloat(HeaderSection, ScaleKey, defaults.scale);
    ini->WriteFloat(HeaderSection, AngleKey, degrees(defaults.angle));
    ini->WriteInteger(HeaderSection, DisplayScaleKey, defaults.displayScale);
    for (int number = 0; const std::string& line : lines)
        ini->WriteString(LinesSection, HatchSegmentKey(++number), line);
    // Up to here the changes are in memory only.
    return ini->Save(file);
}

std::vector<std::string> ListHatchPatterns(Drawing& drawing, NameListOptions options) {
    std::vector<std::string> names;
    if (options.withFiles) names = HatchPatternLibrary().Names();
    // A pattern that is both in the library and in the drawing is in the list twice until
    // DistinctNames.
    for (const THatchHeader& pattern : HatchPatterns(drawing)) names.push_back(pattern.name);
    return DistinctNames(std::move(names), options.sorted);
}

THatchPatternData THatchPatternData::CreateFromFile(Drawing& drawing, const FilePath& file, bool loadPending) {
    // A file that cannot be loaded still gives an entry, with the standard scale, angle 0 and a
    // display scale of 10 or the end of the list.
    return {.loadPending = loadPending, .values = InRange(ReadDefaults(TZKIniFile::Load(file).value_or({})), drawing)};
}

THatchPatternData THatchPatternData::CreateFromHeader(const THatchHeader& pattern, bool loadPending) {
    // The drawing's list may have become shorter since the pattern was stored, so its values are
    // fitted again.
    return {.loadPending = loadPending, .values = InRange(pattern.defaults, *pattern.drawing)};
}

void THatchPatternData::SetValues(Drawing& drawing, const HatchDefaults& given, bool pending) {
    loadPending = pending;
    replaces = false;
    values = InRange(given, drawing);
}

}  // namespace zk
