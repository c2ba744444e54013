#include "kernel/model/linetypes/line_type_files.h"

#include <fmt/format.h>

#include "base/files/file_system.h"
#include "base/settings/ini_file.h"
#include "base/settings/paths.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/linetypes/messages.h"
#include "platform/boxes.h"

namespace zk {
namespace {

constexpr std::string_view Section = "Line Definition";
constexpr std::string_view CountKey = "Segments";
constexpr std::string_view EndCorrectionKey = "EndCorrection";
constexpr std::string_view FactorKey = "Factor";

std::string SegmentKey(int number) { return fmt::format("Seg{}", number); }

std::optional<LineTypeSegment> ParseSegment(std::string_view text) {
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    return LineTypeSegment{PasStrToRealDef(text.substr(0, blank), 0), PasStrToRealDef(text.substr(blank), 0)};
}

// Without name and segments.
line_desc ReadSettings(const TZKIniFile& ini) {
    line_desc desc;
    desc.endCorrection = ini.ReadBool(Section, EndCorrectionKey, true);
    desc.factor = UsableFactor(ini.ReadFloat(Section, FactorKey, 0));
    return desc;
}

bool MayReplace(const FilePath& file) {
    return !FileExists(file) ||
           MsgBoxAnswerIs(GetMsg(msg::LineTypeFileExists) + '\n' + GetMsg(msg::ReplaceLineTypeFile),
                          GetMsg(msg::SaveLineTypeCaption), BoxKind::Confirmation, {Button::Yes, Button::No},
                          Button::Yes);
}

}  // namespace

std::string GetLineTypeFileExt() { return GetMsg(msg::LineTypeExtension); }

LibraryFolder LineTypeLibrary() { return {GetPathOrDefault(PathEntry::LineTypes), GetLineTypeFileExt()}; }

std::optional<line_desc> ReadLineTypeFile(std::string_view name) {
    const TZKIniFile ini = TZKIniFile::Load(LineTypeLibrary().FileOf(name)).value_or({});
    const int count = ini.ReadInteger(Section, CountKey, 0);
    if (count > MaxLineTypeSegments) return std::nullopt;

    line_desc desc = ReadSettings(ini);
    desc.name = name.substr(0, MaxLineTypeName);
    for (int number = 1; number <= count; ++number) {
        const std::string text = ini.ReadString(Section, SegmentKey(number));
        if (const auto segment = ParseSegment(Trim(text))) desc.segments.push_back(*segment);
    }
    if (desc.segments.empty()) return std::nullopt;
    return desc;
}

Result<> WriteLineTypeFile(const FilePath& file, const line_desc& desc, AskFirst ask) {
    if (ask == AskFirst::Yes && !MayReplace(file)) return {};
    Result<TZKIniFile> ini = TZKIniFile::Load(file);
    if (!ini) return ini.error();

    ini->EraseSection(Section);
    ini->WriteInteger(Section, CountKey, static_cast<int>(desc.segments.size()));
    ini->WriteBool(Section, EndCorrectionKey, desc.endCorrection);
    ini->WriteFloat(Section, FactorKey, desc.factor);
    for (int number = 0; const auto& [x, y] : desc.segments) {
        ini->WriteString(Section, SegmentKey(++number), fmt::format("{:.15g} {:.15g}", x, y));
    }
    return ini->Save(file);
}

Result<> SaveLineTypeToFile(Drawing& drawing, std::string_view name, FilePath file) {
    const std::optional<int> slot = LineTypes(drawing).SlotNamed(name, FirstCustomLineType);
    if (!slot) return Error{GetMsg(msg::NoLineTypeToSave)};
    if (!EndsWithNoCase(file.native(), GetLineTypeFileExt())) file += GetLineTypeFileExt();
    return WriteLineTypeFile(file, LineTypeOfDrawing(drawing, *slot));
}

int LoadLineType(Drawing& drawing, std::string_view name, Reload reload) {
    const std::optional<int> known = FindLineTypeByName(drawing, name);
    if (known && reload == Reload::No) return *known;

    std::optional<line_desc> desc = ReadLineTypeFile(name);
    if (!desc) return SolidLineType;
    if (!known) return LineTypes(drawing).Add(*std::move(desc)).value_or(SolidLineType);
    LineTypes(drawing).Put(*known, *std::move(desc));
    return *known;
}

std::optional<int> GetLineTypeIndex(Drawing& drawing, std::string_view name) {
    LoadLineType(drawing, Trim(name));
    return FindLineTypeByName(drawing, Trim(name));
}

std::vector<std::string> GetLoadedLines(Drawing& drawing, NameListOptions options) {
    std::vector<std::string> names;
    if (options.withFiles) names = LineTypeLibrary().Names();
    for (const line_desc* desc : LineTypes(drawing).Custom()) names.push_back(desc->name);
    names = DistinctNames(std::move(names), options.sorted);
    for (int slot = DashDotLineType; slot >= SolidLineType; --slot) {
        names.insert(names.begin(), LineTypeOfDrawing(drawing, slot).name);
    }
    return names;
}

std::vector<std::string> BuiltInLineTypeNames() {
    const LineTypeTable builtIn;
    std::vector<std::string> names;
    for (const line_desc* desc : builtIn.All()) names.push_back(desc->name);
    return names;
}

std::vector<std::string> GetLoadedWinLines(Drawing& drawing, bool sorted) {
    std::vector<std::string> names;
    for (const TWinLineDesc* desc : WinLineTypes(drawing).All()) names.push_back(desc->name);
    return DistinctNames(std::move(names), sorted);
}

bool& ShowExternalLineTypes() {
    static bool show = true;
    return show;
}

TLinePatternData TLinePatternData::CreateFromDesc(const line_desc& desc) {
    return {.endCorrection = desc.endCorrection, .factor = desc.factor};
}

TLinePatternData TLinePatternData::CreateFromFile(const FilePath& file, bool loadPending) {
    TLinePatternData data = CreateFromDesc(ReadSettings(TZKIniFile::Load(file).value_or({})));
    data.loadPending = loadPending;
    return data;
}

}  // namespace zk
