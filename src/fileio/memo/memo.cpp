/*
 * Writes the memo of a drawing as lines of text: project data, editing times, layers with their
 * entity counts, symbols and folders. DrawingMemoLines lets one helper after another append to a
 * single list, and MemoLine sets the texts of a line into columns. Figures from the disk are
 * collected beforehand in MemoFacts and passed in. Editing times are not kept as running totals
 * but worked out on demand from start stamps, paused minutes and the minutes stored with the
 * project, so a reset has to change stamps and minutes together. Exporting the memo and purging
 * symbols ask the user first.
 */
#include "fileio/memo/memo.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>

#include "base/clock.h"
#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/settings/paths.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "fileio/documents.h"
#include "fileio/memo/messages.h"
#include "kernel/derived/reports.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/boxes.h"
#include "symbols/attributes/messages.h"
#include "symbols/attributes/symbol_purge.h"
#include "widgets/messages.h"

namespace zk {
namespace {

// A layer name longer than this moves the columns after it.
constexpr int ShortLayerName = 20;
constexpr int BytesPerKilobyte = 1024;
// A double, so that the division in FreeMegabytes keeps its fraction for the two decimals shown.
constexpr double BytesPerMegabyte = 1024.0 * 1024.0;
// Still accepted itself: 32000 passes ProjectNumber, 32001 does not.
constexpr int MostProjectNumber = 32000;

// One line of the folder section: the caption on the left, and the entry whose path is read for
// the right.
struct FolderRow {
    Msg caption;
    PathEntry entry;
};

// The order here is the order in the memo. The rows hold message ids rather than texts, so a
// caption is looked up when the memo is built.
constexpr FolderRow FolderRows[] = {
    {msg::InstallFolderRow, PathEntry::Install},
    {msg::DrawingsFolderRow, PathEntry::Drawings},
    {msg::DefaultDrawingRow, PathEntry::DefaultDrawing},
    {msg::SessionsFolderRow, PathEntry::Sessions},
    {msg::XrefsFolderRow, PathEntry::Xrefs},
    {msg::XrefBaseFolderRow, PathEntry::XrefBase},
    {msg::TransferFolderRow, PathEntry::Transfer},
    {msg::LayerFilesRow, PathEntry::LayerFiles},
    {msg::WallTypesFolder, PathEntry::WallTypes},
    {msg::DoorTypesFolder, PathEntry::DoorTypes},
    {msg::DoorSymbolsFolder, PathEntry::DoorSymbols},
    {msg::WindowTypesFolder, PathEntry::WindowTypes},
    {msg::WindowSymbolsFolder, PathEntry::WindowSymbols},
    {msg::TypesBaseFolder, PathEntry::TypesBase},
    {msg::FontsFolderRow, PathEntry::Fonts},
    {msg::TextStylesFolder, PathEntry::TextStyles},
    {msg::LineTypesFolder, PathEntry::LineTypes},
    {msg::HatchPatternsFolder, PathEntry::HatchPatterns},
    {msg::MaterialsFolderRow, PathEntry::Materials},
    {msg::MaterialBaseFolder, PathEntry::MaterialBase},
    {msg::TexturesFolderRow, PathEntry::Textures},
    {msg::TextureBaseFolder, PathEntry::TextureBase},
    {msg::MacrosFolderRow, PathEntry::Macros},
    {msg::SymbolInsertFolder, PathEntry::SymbolInsert},
    {msg::O2cObjectsRow, PathEntry::O2cObjects},
    {msg::SketchUpFolder, PathEntry::SketchUp},
    {msg::SpreadsheetsFolderRow, PathEntry::Spreadsheets},
    {msg::MetafilesFolderRow, PathEntry::InsertMetafile},
    {msg::BitmapsFolderRow, PathEntry::Bitmaps},
    {msg::PlotFilesRow, PathEntry::PlotFiles},
    {msg::PdfFolderRow, PathEntry::SaveAsPdf},
    {msg::RenderFolder, PathEntry::Render},
    {msg::TemplatesFolderRow, PathEntry::Templates},
    {msg::SymbolsFolderRow, PathEntry::Symbols},
    {msg::SymbolBaseFolder, PathEntry::SymbolBase},
    {msg::HelpFolder, PathEntry::Help},
    {msg::ToolbarsFolder, PathEntry::Toolbars},
    {msg::ReportFormsRow, PathEntry::ReportForms},
    {msg::PenTablesFolder, PathEntry::PenTables},
    {msg::PlotterSettingsFolder, PathEntry::PlotterSettings},
    {msg::ClipboardFolderRow, PathEntry::ClipboardFiles},
    {msg::DatabasesFolder, PathEntry::Databases},
    {msg::SpellCheckRow, PathEntry::SpellCheck},
    {msg::SupportFolderRow, PathEntry::Support},
    {msg::DefaultsFolderRow, PathEntry::Defaults},
    {msg::RecoveryFolderRow, PathEntry::Recovery},
    {msg::TempFolderRow, PathEntry::Temp},
    {msg::SwapFolderRow, PathEntry::Swap},
};

std::string M(Msg message) { return GetMsgText(message); }

// The present goes first, so a stamp in the past gives a positive number.
std::int64_t MinutesSince(PackedTime stamp) { return TimeDiff(GetTimeStamp(), stamp); }

// Pauses that have ended are already summed in pausedMinutes; one still running is added on top.
// With 10 minutes summed and a pause begun 5 minutes ago the result is 15. The stamp pausedSince
// counts only while paused is set.
std::int64_t PausedMinutes(const SessionVars& session) {
    return session.pausedMinutes + (session.paused ? MinutesSince(session.pausedSince) : 0);
}

// An unknown amount becomes an empty text, which MemoLine::At ignores, so the memo shows the
// caption with nothing beside it.
std::string FreeSpace(std::optional<double> megabytes) {
    if (!megabytes) return {};
    char text[32];
    std::snprintf(text, sizeof text, "%.2f MB", *megabytes);
    return text;
}

void AddBlank(std::vector<std::string>& lines, int count = 1) { lines.insert(lines.end(), count, std::string{}); }

// Puts times on the left and disk figures on the right of the same lines, so the two halves have
// to be changed together.
void AddTimes(std::vector<std::string>& lines, Drawing& drawing, const MemoFacts& facts) {
    const EditingTimes times = DrawingEditingTimes(drawing);
    lines.push_back(MemoLine()
                        .At(2, M(msg::MemoTotalTime))
                        .At(23, MemoTime(times.total))
                        .At(34, M(msg::MemoFileSize))
                        .At(57, std::to_string(facts.fileBytes / BytesPerKilobyte) + " K")
                        .Text());
    lines.push_back(
        MemoLine().At(2, M(msg::MemoPeriodTime)).At(23, MemoTime(times.period)).At(34, M(msg::MemoPeriodNote)).Text());
    lines.push_back(MemoLine()
                        .At(2, M(msg::MemoSessionTime))
                        .At(23, MemoTime(times.session))
                        .At(38, M(msg::MemoFreeDrawings))
                        .At(57, FreeSpace(facts.freeDrawingsMb))
                        .Text());
    lines.push_back(MemoLine().At(38, M(msg::MemoFreeSwap)).At(57, FreeSpace(facts.freeSwapMb)).Text());
    AddBlank(lines, 2);
}

void AddLayers(std::vector<std::string>& lines, Drawing& drawing) {
    // The rows are collected before anything is written, because the columns depend on the longest
    // name among them.
    struct Row {
        std::string name;
        bool on;
        std::int32_t colour;
        std::int32_t count;
    };
    std::vector<Row> rows;
    int longest = 0;
    for (const TLayerRec& layer : Layers(drawing)) {
        rows.push_back({GetFullLayerName(layer), layer.on, layer.colour, layer.entCount});
        // Length in bytes, which is also how MemoLine::At counts its columns.
        longest = std::max(longest, static_cast<int>(rows.back().name.size()));
    }
    // Moves the columns right just far enough for the longest name: 19 bytes give a shift of 0, 20
    // give 1, and 25 give 6, which puts the on column at 33 instead of 27. Without layers longest
    // stays 0 and nothing moves.
    const int shift = longest < ShortLayerName ? 0 : longest - (ShortLayerName - 1);
    const int onColumn = shift + 27;
    const int colourColumn = shift + 35;
    const int countColumn = shift + 50;
    // Two of the headings start left of their values, by 2 and 5 columns, so a change to a column
    // offset moves both.
    lines.push_back(MemoLine()
                        .At(2, M(msg::MemoLayer))
                        .At(onColumn - 2, M(msg::MemoShown))
                        .At(colourColumn, M(msg::ColourRow))
                        .At(countColumn - 5, M(msg::CountColumn))
                        .Text());
    AddBlank(lines);
    // Room for every layer's line at once: a list that grows by doubling moves the lines that it holds each time.
    constexpr std::size_t LinesAfterRows = 3;
    // The three extra lines are the blank, the total and the closing blank added after the loop.
    lines.reserve(lines.size() + rows.size() + LinesAfterRows);
    // Every row is put together in one line, which keeps its room, so that a row costs a single allocation: its text.
    const std::string shown = M(msg::MemoLayerOn);
    const std::string hidden = M(msg::MemoLayerOff);
    MemoLine line;
    // Wider than the 32-bit counts it adds up, so that many large layers cannot overflow the
    // total.
    std::int64_t sum = 0;
    for (const Row& row : rows) {
        lines.push_back(line.Clear()
                            .At(5, row.name)
                            .At(onColumn, row.on ? shown : hidden)
                            .At(colourColumn, GetColorNameStr(row.colour))
                            .At(countColumn, std::to_string(row.count))
                            .Text());
        sum += row.count;
    }
    AddBlank(lines);
    lines.push_back(M(msg::MemoEntitiesInAll) + std::to_string(sum));
    AddBlank(lines);
}

void AddSymbols(std::vector<std::string>& lines, Drawing& drawing) {
    lines.push_back(M(msg::MemoSymbols));
    int number = 0;
    for (const TSymbolRec& symbol : Symbols(drawing)) {
        if (AtrFindInChain(symbol, XRefFileAttrib)) continue;  // made for a reference
        char count[16];
        // Counted up after the skip above, so the listed symbols are numbered without gaps. The
        // number is padded to four places: the seventh starts with three blanks, and numbers up to
        // 9999 keep the names aligned.
        std::snprintf(count, sizeof count, "%4d", ++number);
        lines.push_back(std::string(count) + ".   " + symbol.name.str());
    }
    AddBlank(lines, 2);
}

void AddFolders(std::vector<std::string>& lines) {
    lines.push_back(M(msg::MemoFolders));
    // A caption of up to 25 bytes leaves the arrow in column 31; a longer one pushes the arrow,
    // and if need be the path, to the right.
    for (const FolderRow& row : FolderRows)
        lines.push_back(MemoLine().At(5, M(row.caption)).At(31, "-->").At(35, ReadPathEntry(row.entry)).Text());
}

std::optional<double> FreeMegabytes(PathEntry entry) {
    std::error_code failed;
    // With an error code this does not throw for a folder that is missing or cannot be reached;
    // the caller gets no value instead.
    const std::filesystem::space_info space = std::filesystem::space(GetPathDir(entry).native(), failed);
    if (failed) return std::nullopt;
    // What an ordinary process may use, which can be less than what is free on the volume.
    return static_cast<double>(space.available) / BytesPerMegabyte;
}

}  // namespace

MemoFacts MemoFactsOf(Drawing& drawing) {
    MemoFacts facts{.caption = drawing.Path().filename().native(),
                    .freeDrawingsMb = FreeMegabytes(PathEntry::Drawings),
                    .freeSwapMb = FreeMegabytes(PathEntry::Swap)};
    std::error_code failed;
    // The size of the file on disk under the drawing's path, so changes not yet saved there do not
    // count.
    const std::uintmax_t size = std::filesystem::file_size(drawing.Path().native(), failed);
    // On failure file_size returns the largest unsigned value, which must not reach the memo;
    // fileBytes then keeps its initial value.
    if (!failed) facts.fileBytes = static_cast<std::int64_t>(size);
    return facts;
}

// Gives a value only when the whole text is a number from 0 to MostProjectNumber.
std::optional<int> ProjectNumber(std::string_view typed) {
    int value = -1;
    const auto [end, failed] = std::from_chars(typed.data(), typed.data() + typed.size(), value);
    // from_chars stops at the first character that does not fit, so "12a" is caught by comparing
    // end. Empty text, a leading blank or a plus sign fails in the parse, as does a number too
    // large for an int; "-5" parses and falls to the range test.
    if (failed != std::errc{} || end != typed.data() + typed.size() || value < 0 || value > MostProjectNumber)
        return std::nullopt;
    return value;
}

bool ExportDrawingMemo(Drawing& drawing, const std::vector<std::string>& lines) {
    // GetDrawingName takes no drawing, so this one has to be the current one while the file name
    // is formed.
    const ScopedDrawing current(drawing);
    const FilePath file = GetPathDir(PathEntry::Drawings) / (GetDrawingName() + GetMsg(msg::MemoFileEnding));
    // The question comes only when the file exists; a new file is written without asking.
    const bool replace =
        !FileExists(file) || ConfirmYesNo(GetMsgText(msg::TheFile) + FromUtf8(file.native()) +
                                          GetMsgText(msg::IsThereAlready) + "\n" + GetMsgText(msg::ReplaceLayerFile));
    // Stays true when the user declines to replace the file: false means that a write was tried
    // and failed.
    bool written = true;
    if (replace) {
        std::string content;
        for (const std::string& line : lines) content += line + "\n";
        if (const Result<> result = WriteFile(file, content); !result) {
            wrterr(result.error().text);
            written = false;
        }
    }
    // Asked whatever became of the file, even after a failed write or a refusal to replace it.
    if (ConfirmYesNo(GetMsgText(msg::MemoResetPeriod))) ResetEditingTimes(drawing, ResetTimes::Period);
    return written;
}

// No value means that the user said no; 0 means that the purge ran and found nothing to remove.
std::optional<int> PurgeMemoSymbols(Drawing& drawing) {
    if (!ConfirmYesNo(GetMsgText(msg::PurgeSymbolsQuestion))) return std::nullopt;
    const int count = PurgeSymbolsClearingUndo(drawing);
    WrtReport(std::to_string(count) + GetMsgText(count == 1 ? msg::SymbolPurged : msg::SymbolsPurged));
    return count;
}

// Columns count from 1 and must not be less, since column - 1 is turned into an unsigned number.
// Calls have to run from left to right, as text is only ever appended.
MemoLine& MemoLine::At(int column, std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    if (last == std::string_view::npos) return *this;  // blanks alone put nothing that a later text could run into
    // The wanted column gives way when the line already reaches it, leaving one blank between the
    // texts. On a line of 10 bytes, column 5 gives a start of 11, so the text lands in column 12;
    // on an empty line it gets 4 blanks before it.
    const std::size_t start = std::max<std::size_t>(column - 1, line_.empty() ? 0 : line_.size() + 1);
    // The start lies beyond the present end of a line that has text, so this adds blanks and does
    // not cut anything off.
    line_.resize(start, ' ');
    line_.append(text.substr(0, last + 1));
    return *this;
}

std::string MemoLine::Text() const { return line_; }

MemoLine& MemoLine::Clear() {
    line_.clear();
    return *this;
}

// Hours do not wrap into days, and the seconds are a fixed 00 because times are kept in whole
// minutes: 135 gives 2:15:00 and 1500 gives 25:00:00.
std::string MemoTime(std::int64_t minutes) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:00", static_cast<long long>(minutes / 60),
                  static_cast<long long>(minutes % 60));
    return text;
}

EditingTimes DrawingEditingTimes(Drawing& drawing) {
    const TDrawingVars& vars = drawing.Vars();
    const std::int64_t paused = PausedMinutes(vars.session);
    // Open for 90 minutes with 20 of them paused, the session counts 70. With 500 stored in
    // totalMinutes, the total below is 570.
    const std::int64_t session = MinutesSince(vars.session.totalSince) - paused;
    return {.total = session + vars.project.totalMinutes,
            .period = MinutesSince(vars.session.periodSince) - paused + vars.project.periodMinutes,
            .session = session};
}

// The period is reset in both cases, and the total along with it unless only the period was asked
// for.
void ResetEditingTimes(Drawing& drawing, ResetTimes which) {
    TDrawingVars& vars = drawing.Vars();
    const PackedTime now = GetTimeStamp();
    vars.project.periodMinutes = 0;
    // Stored minutes and start stamp are the two parts of one sum: clearing the minutes alone
    // would leave the time since the old stamp in it.
    vars.session.periodSince = now;
    if (which == ResetTimes::Period) return;
    vars.project.totalMinutes = 0;
    // Uses the moment taken above, so that total and period start from the same stamp after a full
    // reset.
    vars.session.totalSince = now;
}

// The cases share the columns 2, 16, 42 and 65, which keeps the three lines aligned under each
// other. A number other than 1 or 2 gives the billing line.
std::string MemoProjectLine(Drawing& drawing, int number) {
    const ProjectVars& project = drawing.Vars().project;
    switch (number) {
    case 1:
        return MemoLine()
            .At(2, M(msg::MemoProject))
            .At(16, project.name)
            .At(42, M(msg::MemoDepartment))
            .At(65, std::to_string(project.department))
            .Text();
    case 2:
        return MemoLine()
            .At(2, M(msg::MemoEmployee))
            .At(16, project.employee)
            .At(42, M(msg::MemoPhase))
            .At(65, std::to_string(project.phase))
            .Text();
    default:
        return MemoLine()
            .At(2, M(msg::MemoBilling))
            .At(16, std::to_string(project.billing))
            .At(42, M(msg::MemoService))
            .At(65, std::to_string(project.service))
            .Text();
    }
}

// The order of the calls is the order of the sections. Times are written whatever the sections
// say; the other parts depend on their flags.
std::vector<std::string> DrawingMemoLines(Drawing& drawing, const MemoSections& sections, const MemoFacts& facts) {
    std::vector<std::string> lines;
    if (sections.project) {
        for (int number = 1; number <= 3; ++number) lines.push_back(MemoProjectLine(drawing, number));
        // The file name stands in column 16, under the values of the project lines above.
        lines.push_back(MemoLine().At(2, M(msg::MemoDrawing)).At(16, facts.caption).Text());
        AddBlank(lines, 2);
    }
    AddTimes(lines, drawing, facts);
    if (sections.layers) AddLayers(lines, drawing);
    if (sections.symbols) AddSymbols(lines, drawing);
    if (sections.paths) AddFolders(lines);
    return lines;
}

}  // namespace zk
