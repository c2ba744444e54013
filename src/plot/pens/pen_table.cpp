/*
 * Reads and writes pen tables as ini text, and reads the older layout that has one item to a line.
 * ParsePenFile lets IsOld pick the reader, and in both readers a number that cannot be read falls
 * back to a default instead of failing the load. LoadPenFile goes to the disk each time, while
 * ReadPenFile goes through one cache for the whole process, guarded by a mutex. SavePenFile first
 * drops the file's entry from that cache, then writes the table into the ini file loaded from the
 * same name.
 */
#include "plot/pens/pen_table.h"

#include <fmt/format.h>

#include <chrono>
#include <map>
#include <mutex>
#include <span>

#include "base/files/file.h"
#include "base/files/file_system.h"
#include "base/settings/ini_file.h"
#include "base/text/code_page.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "geometry/scalar.h"
#include "kernel/model/colors/rgb.h"
#include "plot/messages.h"

namespace zk {
namespace {

constexpr std::string_view Heading = "Zandrik Pen Assignment File";
constexpr std::string_view Fills = "Bitmaps and Fills";

std::string PenSection(int index) { return fmt::format("Pen {}", index + 1); }
std::string ColourSection(int index) { return fmt::format("Color {}", index + 1); }

constexpr std::pair<std::string_view, Rgb> ColourNames[] = {
    {"clBlack", {0, 0, 0}},       {"clMaroon", {128, 0, 0}},         {"clGreen", {0, 128, 0}},
    {"clOlive", {128, 128, 0}},   {"clNavy", {0, 0, 128}},           {"clPurple", {128, 0, 128}},
    {"clTeal", {0, 128, 128}},    {"clGray", {128, 128, 128}},       {"clSilver", {192, 192, 192}},
    {"clRed", {255, 0, 0}},       {"clLime", {0, 255, 0}},           {"clYellow", {255, 255, 0}},
    {"clBlue", {0, 0, 255}},      {"clFuchsia", {255, 0, 255}},      {"clAqua", {0, 255, 255}},
    {"clWhite", {255, 255, 255}}, {"clMoneyGreen", {192, 220, 192}}, {"clSkyBlue", {166, 202, 240}},
    {"clCream", {255, 251, 240}}, {"clMedGray", {160, 160, 164}},
};

// Black, unless it is a name or a number.
Rgb ColourOf(std::string_view text) {
    for (const auto& [name, colour] : ColourNames) {
        if (EqualNoCase(name, Trim(text))) return colour;
    }
    return SplitRGB(PasStrToIntDef(text, 0));
}

// The names are tried first, so 255, 0, 0 is written as clRed. A colour outside the list becomes a
// dollar sign and eight hex digits, as Pascal writes them.
std::string ColourText(Rgb colour) {
    for (const auto& [name, named] : ColourNames) {
        if (named == colour) return std::string(name);
    }
    return fmt::format("${:08X}", PackRGB(colour));
}

FillPlotOrder FillOrderOf(std::string_view text) {
    // The number is checked after the cast: 0 and 2 stand, while 1, 7 or text that is no number
    // all give Last. A table built in code starts with First instead.
    const FillPlotOrder order{PasStrToIntDef(text, static_cast<int>(FillPlotOrder::Last))};
    return order == FillPlotOrder::First || order == FillPlotOrder::WithTheirPens ? order : FillPlotOrder::Last;
}

PenTable ReadTable(const TZKIniFile& ini) {
    PenTable table{.fillOrder = FillOrderOf(ini.ReadString(Fills, "Order")),
                   .mapFillColours = IniReadBoolText(ini, Fills, "Map Fill Colors", false),
                   .allBlack = IniReadBoolText(ini, "General", "All Black", false)};
    for (int i = 0; i < PenCount; ++i) {
        const std::string section = PenSection(i);
        PlotPen& pen = table.pens[i];
        pen = {PenWidthOf(ini.ReadString(section, "Thickness")), PenDensityOf(ini.ReadString(section, "Density"))};
        if (IniReadBoolText(ini, section, "Map To Color", false)) {
            pen.colour = ColourOf(ini.ReadString(section, "Mapped Color"));
        }
    }
    for (int i = 0; i < PlotColourCount; ++i) {
        // The number is stored as it is read. PenTable::Pen answers one outside 1 to 15 with a
        // plain pen.
        table.penOfColour[i] = ini.ReadInteger(ColourSection(i), "Pen Assignment", 1);
    }
    return table;
}

void WriteTable(TZKIniFile& ini, const PenTable& table) {
    ini.WriteString(Heading, "Version", "2.00");
    for (int i = 0; i < PenCount; ++i) {
        const std::string section = PenSection(i);
        const PlotPen& pen = table.pens[i];
        ini.WriteString(section, "Map To Color", BoolToIniStr(pen.colour.has_value()));
        // A pen without a colour leaves an earlier Mapped Color in the file. It has no effect,
        // since ReadTable looks at that key only when Map To Color is true.
        if (pen.colour) ini.WriteString(section, "Mapped Color", ColourText(*pen.colour));
        ini.WriteString(section, "Thickness", PenWidthText(pen.width));
        ini.WriteInteger(section, "Density", pen.density);
    }
    for (int i = 0; i < PlotColourCount; ++i)
        ini.WriteInteger(ColourSection(i), "Pen Assignment", table.penOfColour[i]);
    ini.WriteInteger(Fills, "Order", static_cast<int>(table.fillOrder));
    ini.WriteString(Fills, "Map Fill Colors", BoolToIniStr(table.mapFillColours));
    ini.WriteString("General", "All Black", BoolToIniStr(table.allBlack));
}

// Two characters that do not matter, then "0.35;80", or "0.35;-80:clRed" for a pen with a colour.
PlotPen OldPen(std::string_view line) {
    const bool mapped = line.find('-') != line.npos;
    // The start is held to the line's length because substr throws when it lies past the end, as
    // it would for an empty line.
    std::string_view rest = line.substr(std::min<std::size_t>(2, line.size()));
    const double width = PenWidthOf(TakeField(rest, ';'));
    // An empty rest must leave here, since remove_prefix below may not be called on an empty view.
    if (!mapped || rest.empty()) return {width, PenDensityOf(rest)};

    // Drops the minus, which marks a mapped pen and is no sign: "-80:clRed" gives density 80 and
    // then the colour clRed.
    rest.remove_prefix(1);
    const int density = PenDensityOf(TakeField(rest, ':'));
    return {width, density, ColourOf(rest)};
}

// Goes by position alone: a line for each pen, one for each colour, then the fill order and the
// fill mapping. The lines are views into the text, which must outlive the call; the table keeps
// none of them.
PenTable ReadOldTable(std::string_view text, bool allBlack) {
    const std::vector<std::string_view> lines = SplitLines(text);
    std::size_t next = 0;
    // Past the last line this gives empty text, so a file cut short ends in default values.
    const auto takeLine = [&] { return next < lines.size() ? lines[next++] : std::string_view(); };
    const auto takeAfter = [&](char mark) {
        std::string_view line = takeLine();
        TakeField(line, mark);
        return line;
    };

    PenTable table;
    for (PlotPen& pen : table.pens) pen = OldPen(takeLine());
    for (std::int32_t& pen : table.penOfColour) {
        std::string_view number = takeAfter('[');
        pen = PasStrToIntDef(TakeField(number, ']'), 1);
    }
    // Must be asked before the next takeLine moves on: the caller's wish counts only if a line is
    // left after those of the colours.
    table.allBlack = allBlack && next < lines.size();
    table.fillOrder = FillOrderOf(takeLine());
    std::string_view mapFills = takeLine();
    const bool named = EqualNoCase(Trim(TakeField(mapFills, '=')), "MapFillColors");
    // Odd numbers mean yes, so 1 and -1 map the fills, and 0 and 2 do not. The test is against 0
    // because -1 % 2 is -1.
    table.mapFillColours = named && PasStrToIntDef(mapFills, 0) % 2 != 0;
    return table;
}

bool IsOld(const FilePath& name, const TZKIniFile& ini) {
    // Either sign is enough: a .pen file counts as old even if it holds a version.
    return name.extension() == ".pen" || !ini.Find(Heading, "Version");
}

PenFile ParsePenFile(const FilePath& name, std::string_view text) {
    const TZKIniFile ini = TZKIniFile::Parse(text);
    const bool old = IsOld(name, ini);
    return {old ? ReadOldTable(text, false) : ReadTable(ini), old};
}

// The files read before, each with its stamp when it was read, so that a batch of plots does not read its table again
// for every sheet. A file whose stamp differs is read anew. One whose last write was too recent to trust its stamp,
// since a second write within the same tick of the clock that stamps files leaves the stamp as it was, is compared
// byte for byte until its write has settled.
class KeptPenFiles {
public:
    // Opens the file and takes its stamp on every call, but reads the bytes only if the stamp is
    // new or not yet settled. An error returns before the map is changed.
    Result<PenFile> Read(const FilePath& name) {
        // Taken before the stamp, so that a write in between looks recent and is not taken for
        // settled.
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        const auto file = File::Open(name);
        if (!file) return file.error();
        const auto stamp = file->Stamp();
        if (!stamp) return stamp.error();

        // Held while the file is read and parsed, so a second thread that wants the same table
        // waits and then finds the entry.
        const std::lock_guard lock(mutex_);
        const auto kept = kept_.find(name);
        const bool sameStamp = kept != kept_.end() && kept->second.stamp == *stamp;
        if (sameStamp && kept->second.settled) return kept->second.read;

        std::string text(stamp->size, '\0');
        if (const auto read = file->ReadAt(0, std::as_writable_bytes(std::span(text))); !read) return read.error();
        // The later of the two times counts. A file written 1.5 seconds ago is unsettled; at 3
        // seconds it is settled, and from then on an equal stamp is enough.
        const bool settled = std::max(stamp->modified, stamp->changed) < (now - SettleTime).count();
        if (sameStamp && kept->second.text == text) {
            kept->second.settled = settled;
            return kept->second.read;
        }
        Kept& entry = kept_[name] = {*stamp, settled, ParsePenFile(name, text), {}};
        // Moved only after ParsePenFile has used it. The parsed table holds no views into the
        // text.
        if (!settled) entry.text = std::move(text);
        return entry.read;
    }

    void Forget(const FilePath& name) {
        const std::lock_guard lock(mutex_);
        kept_.erase(name);
    }

private:
    // Far longer than a tick of any file system's clock.
    static constexpr std::chrono::nanoseconds SettleTime = std::chrono::seconds(2);

    struct Kept {
        FileStamp stamp;
        bool settled = false;
        PenFile read;
        std::string text;  // while the write is unsettled
    };

    std::mutex mutex_;
    std::map<FilePath, Kept> kept_;
};

KeptPenFiles& KeptFiles() {
    static KeptPenFiles kept;
    return kept;
}

}  // namespace

double PenWidthOf(std::string_view text) { return PasStrToRealDef(text, PlotPen{}.width); }

int PenDensityOf(std::string_view text) {
    // "150" gives 100, "-20" gives 0, and text that is no number gives full density.
    return std::clamp(real_to_int32(PasStrToRealDef(text, FullDensity)), 0, FullDensity);
}

// Fifteen significant digits are what a double surely holds, so 0.35 is written as 0.35 without a
// tail of rounding digits.
std::string PenWidthText(double width) { return fmt::format("{:.15g}", width); }

bool IsOldPenFile(const FilePath& name) {
    const auto ini = TZKIniFile::Load(name);
    return ini && IsOld(name, *ini);
}

Result<FilePath> ConvertOldPenFile(const FilePath& name, bool allBlack) {
    const auto text = ReadFile(name);
    if (!text) return text.error();

    // Works on a copy, since replace_extension changes the path in place.
    const FilePath converted = FilePath(name).replace_extension(GetMsg(msg::PenTableExtension));
    const Result<> saved = SavePenFile(converted, ReadOldTable(*text, allBlack));
    if (!saved) return saved.error();
    return converted;
}

Result<PenTable> LoadPenFile(const FilePath& name) {
    const auto text = ReadFile(name);
    if (!text) return text.error();
    return ParsePenFile(name, *text).table;
}

Result<PenFile> ReadPenFile(const FilePath& name) { return KeptFiles().Read(name); }

Result<> SavePenFile(const FilePath& name, const PenTable& table) {
    // Done before anything can fail, so the next ReadPenFile after a failed save also reads the
    // file anew.
    KeptFiles().Forget(name);
    auto ini = TZKIniFile::Load(name);
    if (!ini) return ini.error();
    WriteTable(*ini, table);
    return ini->Save(name);
}

}  // namespace zk
