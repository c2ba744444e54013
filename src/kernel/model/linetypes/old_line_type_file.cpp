#include "kernel/model/linetypes/old_line_type_file.h"

#include <cmath>

#include "base/files/file_system.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "geometry/angles.h"
#include "kernel/model/library/converted_files.h"
#include "kernel/model/linetypes/line_type_files.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/linetypes/messages.h"
#include "kernel/model/messages.h"

namespace zk {
namespace {

constexpr std::string_view IniSection = "LineTypes";
constexpr std::string_view ConvertedKey = "Converted";
constexpr double UnitsPerFoot = 384;

double TakeNumber(std::string_view& text) {
    text = TrimLeft(text);
    const std::string_view word = text.substr(0, text.find_first_of(" \t"));
    text.remove_prefix(word.size());
    return PasStrToRealDef(word, 1);
}

double ParseFactor(std::string_view line) {
    return UsableFactor(std::nearbyint(TakeNumber(line) * UnitsPerFoot * 100) / 100);
}

LineTypeSegment ParseMove(std::string_view line) {
    const double direction = radians(std::fmod(TakeNumber(line), 360));
    const double length = TakeNumber(line) / 100;
    const Point move = sincos(std::abs(length), direction);
    return {length > 0 ? move.x : move.x + LineTypeSegment::GapMark, move.y};
}

bool IsTitle(std::string_view line) { return line.starts_with('*') || line.starts_with('>'); }

}  // namespace

FilePath DefaultOldLineTypeFile() { return GetPathDir(PathEntry::Support) / GetMsg(msg::OldLineTypeFileName); }

std::vector<line_desc> ParseOldLineTypes(std::string_view text) {
    const std::vector<std::string_view> lines = SplitLines(text);
    std::vector<line_desc> types;
    TakenNames taken;
    auto line = std::ranges::find_if(lines, IsTitle);
    for (int slot = FirstCustomLineType; slot <= LastLineTypeSlot && line != lines.end(); ++slot) {
        line_desc desc;
        desc.slot = slot;
        desc.endCorrection = line->starts_with('>');
        const std::string_view title = line->substr(1, MaxLineTypeName);
        desc.name = MakeUniqueLineTypeName(Trim(title.substr(0, title.find(';'))), taken);
        if (++line != lines.end()) desc.factor = ParseFactor(*line++);
        for (; line != lines.end() && !IsTitle(*line); ++line) {
            if (!Trim(*line).empty()) desc.segments.push_back(ParseMove(*line));
        }
        if (!desc.segments.empty() && desc.segments.size() <= MaxLineTypeSegments) types.push_back(std::move(desc));
    }
    return types;
}

Result<> ImportOldLineTypeFile(const OldLineTypeImport& request) {
    const bool convertedBefore = request.convert && Read_Ini_Bool(IniSection, ConvertedKey, false);
    if ((convertedBefore && request.file.empty()) || (!request.convert && !request.drawing)) return {};
    const Result<std::string> text = ReadFile(request.file.empty() ? DefaultOldLineTypeFile() : request.file);
    if (!text) return text.error();

    Result<> outcome;
    ReplaceQuestion question(msg::TheLineTypeFile, convertedBefore);
    for (const line_desc& desc : ParseOldLineTypes(*text)) {
        if (request.wanted && !request.wanted->Test(desc.slot)) continue;
        if (request.convert && outcome) {
            const FilePath file = LineTypeLibrary().FileOf(desc.name);
            if (question.Allows(file)) outcome = WriteLineTypeFile(file, desc);
            if (question.Cancelled()) break;
        }
        if (request.drawing) LineTypes(*request.drawing).PutIfEmpty(desc.slot, desc);
    }
    if (request.convert && outcome) Write_Ini_Bool(IniSection, ConvertedKey, true);
    return outcome;
}

}  // namespace zk
