#include "kernel/model/lists/list_files.h"

#include <fmt/format.h>

#include <numbers>

#include "base/files/file_errors.h"
#include "base/files/record_file.h"
#include "base/files/safe_writer.h"
#include "base/settings/paths.h"
#include "base/text/numbers.h"
#include "geometry/angles.h"
#include "kernel/model/lists/messages.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

constexpr double EndMark = -1;
constexpr double InchesInAFoot = 12;

std::optional<double> ReadValue(FileRec& file) {
    double value = 0;
    if (f_rdreal(file, value) != FileCode::Ok || value == EndMark) return std::nullopt;
    f_rdln(file);
    return value;
}

ValueList ReadValues(FileRec& file) {
    ValueList list;
    while (list.count < MaxListEntries) {
        const std::optional<double> value = ReadValue(file);
        if (!value) break;
        list.entries[list.count++] = *value;
    }
    return list;
}

ScaleList ReadScales(FileRec& file) {
    ScaleList scales;
    while (scales.count < MaxListEntries) {
        const std::optional<double> value = ReadValue(file);
        std::string name;
        if (!value || (f_rdstrln(file, name) != FileCode::Ok && name.empty())) break;
        // What is no scale is refused, and so skipped.
        static_cast<void>(PutScale(scales, scales.count + 1, name, *value / InchesInAFoot));
    }
    return scales;
}

bool ReadList(ListVars& lists, ListKind kind, const FilePath& name) {
    FileRec file;
    if (const FileCode code = f_open(file, name, FileForm::Text); code != FileCode::Ok) {
        WrtFileError(code, name);
        return false;
    }
    f_rdln(file);
    if (kind == ListKind::Scales) {
        lists.scales = ReadScales(file);
    } else {
        ValuesOf(lists, kind) = ReadValues(file);
    }
    return f_close(file) == FileCode::Ok;
}

// A file may hold angles that were worked out in single precision.
double RoundedAngle(double angle) {
    constexpr int Decimals = 6;
    constexpr int Digits = 7;
    const double inDegrees = angle * 180 / std::numbers::pi_v<float>;
    return radians(ParseReal(FixedText(inDegrees, Decimals, Digits)).value_or(inDegrees));
}

std::string EntriesText(ListVars& lists, ListKind kind) {
    std::string text;
    if (kind == ListKind::Scales) {
        for (const ScaleEntry& entry : lists.scales.Used()) {
            text += fmt::format("{:.15G}\r\n{}\r\n", ScaleOfEntry(entry) * InchesInAFoot, entry.name);
        }
        return text;
    }
    for (const double value : ValuesOf(lists, kind).Used()) text += fmt::format("{:.15G}\r\n", value);
    return text;
}

}  // namespace

FilePath DefaultListFile(ListKind kind) {
    constexpr std::array Names{msg::ScaleListFile, msg::AngleListFile, msg::DistanceListFile, msg::NumberListFile};
    return GetPathDir(PathEntry::Defaults) / GetMsg(Names.at(static_cast<std::size_t>(kind)));
}

bool LoadDefaultList(ListVars& lists, ListKind kind) {
    if (!ReadList(lists, kind, DefaultListFile(kind))) return false;
    if (kind == ListKind::Angles) {
        for (double& angle : lists.angles.Used()) angle = RoundedAngle(angle);
    }
    return true;
}

bool LoadListFile(Drawing& drawing, ListKind kind, const FilePath& name) {
    ListVars& lists = drawing.Vars().lists;
    if (!ReadList(lists, kind, name)) return false;
    if (kind == ListKind::Scales) ReplaceScales(drawing, lists.scales);
    return true;
}

bool SaveListFile(Drawing& drawing, ListKind kind, const FilePath& name) {
    const Result<> written = WriteFile(name, fmt::format("0\r\n{}-1\r\n", EntriesText(drawing.Vars().lists, kind)));
    if (!written) WrtFileError(FileCodeOf(written.error(), name), name);
    return static_cast<bool>(written);
}

}  // namespace zk
