#include "plot/batch/session_files.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "plot/batch/messages.h"

namespace zk {
namespace {

constexpr std::string_view Section = "BatchPlot";
constexpr std::string_view DefaultOptionsFile = "ZKPLOT.OPT";

// Blanks end a token outside double quotes, which are dropped.
std::vector<std::string> Tokens(std::string_view line) {
    // Quotes may open inside a token: /OF:"a b" /Q gives the two tokens /OF:a b and /Q. A quote
    // left open runs to the end of the line.
    std::vector<std::string> tokens;
    std::string token;
    bool quoted = false;
    bool any = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
            // Makes "" count as a token, though it adds no character.
            any = true;
        } else if (c == ' ' && !quoted) {
            if (any || !token.empty()) tokens.push_back(std::move(token));
            // The token was moved from, so it is cleared to start the next one from a known state.
            token.clear();
            any = false;
        } else {
            token += c;
        }
    }
    if (any || !token.empty()) tokens.push_back(std::move(token));
    return tokens;
}

// Where AddOption puts a line, not what the line does; Translate works from the key itself.
enum class OptionCode { Other, Open, Close, Printer, PlotCommand };

struct Option {
    std::string key;  // upper case
    std::string value;
};

std::optional<Option> ParseOption(std::string_view line) {
    if (!line.starts_with("*/") || line.ends_with(':')) return std::nullopt;
    const std::string_view body = line.substr(2);
    const std::size_t colon = body.find(':');
    return Option{UpperCase(body.substr(0, colon)),
                  colon == body.npos ? std::string() : std::string(body.substr(colon + 1))};
}

OptionCode CodeOf(std::string_view key) {
    if (key == "OPEN") return OptionCode::Open;
    if (key == "CLOSE") return OptionCode::Close;
    if (key == "PR" || key == "PRINTER") return OptionCode::Printer;
    for (const std::string_view plot : {"Q", "V3", "V", "VN", "SHEET", "INTERNAL"}) {
        if (key == plot) return OptionCode::PlotCommand;
    }
    return OptionCode::Other;
}

// Settings come before the first plot of the drawing, and the drawing closes after its last.
void AddOption(TBPFileOverrides& entry, const std::string& line) {
    // Both plot indexes are below zero until a plot is added, and every insertion must keep them
    // on their lines. From OPEN, Q the indexes are 1 and 1; adding LW:2 gives OPEN, LW:2, Q with
    // both at 2, and adding V3:A then makes the last one 3.
    const std::optional<Option> option = ParseOption(line);
    const OptionCode code = option ? CodeOf(option->key) : OptionCode::Other;
    auto& commands = entry.commands;
    switch (code) {
    case OptionCode::PlotCommand:
        commands.push_back(line);
        if (entry.firstPlotIndex < 0) entry.firstPlotIndex = static_cast<int>(commands.size()) - 1;
        entry.lastPlotIndex = static_cast<int>(commands.size()) - 1;
        return;
    // With no plot yet the last index is -1, and the line goes to the very front.
    case OptionCode::Close: commands.insert(commands.begin() + (entry.lastPlotIndex + 1), line); return;
    // The printer is kept in the entry and not as a line; a later one replaces it. Translate puts
    // it right after the opening of the drawing.
    case OptionCode::Printer: entry.printer = option->value; return;
    case OptionCode::Open:
    case OptionCode::Other:
        if (entry.firstPlotIndex < 0) {
            commands.push_back(line);
            return;
        }
        commands.insert(commands.begin() + entry.firstPlotIndex, line);
        ++entry.firstPlotIndex;
        ++entry.lastPlotIndex;
        return;
    }
}

// A drawing's name as the session gives it, found beside the session when it is relative.
FilePath DrawingNameIn(const FilePath& folder, std::string_view written) {
    return MakeAbsoluteTo(folder, WithSlashes(std::string(written)));
}

// The command word and the option keys are read in any case; the names of files keep theirs. A line is the program's
// text, whether the file was written in UTF-8 or in the code page.
Result<std::vector<TBPFileOverrides>> ParseProject(const std::vector<std::string_view>& lines, const FilePath& folder,
                                                   const ProjectSettings& settings) {
    std::vector<TBPFileOverrides> entries;
    TBPFileOverrides pending{.kind = SessionEntryKind::Project};
    bool named = false;
    for (std::string_view raw : lines) {
        // The test for a blank line comes first, as front() needs a character.
        if (Trim(raw).empty() || raw.front() == ';') continue;
        std::string line = FromUtf8(raw);
        if (StartsWithNoCase(line, settings.commandWord) && !settings.defaultOptions.empty()) {
            line += " " + settings.defaultOptions;
        }
        const std::vector<std::string> tokens = Tokens(line);
        if (tokens.size() >= 2 && UpperCase(tokens[0]) == UpperCase(settings.commandWord)) {
            // The lines gathered since the last command line belong to the drawing before. For the
            // first drawing nothing is pushed, so command lines ahead of it stay in its entry and
            // run before it opens.
            if (named) entries.push_back(std::exchange(pending, {.kind = SessionEntryKind::Project}));
            named = true;
            pending.file = DrawingNameIn(folder, ToUtf8(tokens[1]));
            // OPEN goes in before the other options, while there is no plot yet, so it stays ahead
            // of them all.
            AddOption(pending, "*/OPEN:" + FromUtf8(pending.file.native()));
            for (std::size_t i = 2; i < tokens.size(); ++i) AddOption(pending, "*" + tokens[i]);
            // A drawing for which no plot was asked plots its current view.
            if (pending.lastPlotIndex < 0) AddOption(pending, "*/Q");
            AddOption(pending, "*/CLOSE");
        } else if (settings.commandLines) {
            // The "_" tells TranslateProject that this is a command line. It joins the entry
            // behind what is already there, so after a drawing's CLOSE. Where the settings do not
            // allow command lines, it is dropped.
            pending.commands.push_back("_" + std::string(settings.debugging ? "ECHO " : "") + line);
        }
    }
    // Command lines in a project that names no drawing have no entry to go with, and are left out.
    if (named) entries.push_back(std::move(pending));
    return entries;
}

// One option line as the run's commands.
void Translate(const Option& option, const TBPFileOverrides& entry, int& pause, BatchCommandList& list) {
    const std::string& key = option.key;
    const std::string& value = option.value;
    const auto add = [&list](BatchCommand command, std::string argument = {}) {
        list.push_back({command, std::move(argument)});
    };
    const auto number = [&value] { return std::to_string(BatchNumber(value)); };
    // Options that become exactly one command. A numeric one passes its value through BatchNumber,
    // the others as written, and those without a value drop it.
    struct Simple {
        std::array<std::string_view, 2> keys;
        BatchCommand command;
        bool withValue;
        bool numeric;
    };
    static constexpr Simple Simples[] = {
        {{"CLOSE", ""}, BatchCommand::Close, false, false},
        {{"LF", "LAYERFILE"}, BatchCommand::LayerFile, true, false},
        {{"LW", "LINEWEIGHT"}, BatchCommand::ShowLineWeight, true, true},
        {{"PW", "PENWIDTH"}, BatchCommand::SetPenWidth, true, true},
        {{"OS", "OVERSHOOT"}, BatchCommand::SetOvershoot, true, true},
        {{"S", ""}, BatchCommand::DateTimeStamp, false, false},
        {{"F", ""}, BatchCommand::SetPlotToFile, false, false},
        {{"F+", ""}, BatchCommand::SetPlotToPltFile, false, false},
        {{"PDF", ""}, BatchCommand::SetPlotToPdfFile, false, false},
        {{"PT", "PENSET"}, BatchCommand::LoadPenTable, true, false},
        {{"PR", "PRINTER"}, BatchCommand::SetPrinter, true, false},
        {{"B", "BIN"}, BatchCommand::SetPrinterBin, true, false},
        {{"INTERNAL", ""}, BatchCommand::GetViewsToPlot, false, false},
        {{"OF", "OUTPUTFOLDER"}, BatchCommand::SetOutputFolder, true, false},
        {{"HT", "HATCHDISPLAY"}, BatchCommand::ShowHatch, true, true},
    };
    for (const Simple& simple : Simples) {
        if (key != simple.keys[0] && (simple.keys[1].empty() || key != simple.keys[1])) continue;
        return add(simple.command, simple.withValue ? (simple.numeric ? number() : value) : std::string());
    }
    if (key == "OPEN") {
        add(BatchCommand::OpenFromProject, value);
        // The printer is set between the opening and Prepare, so Prepare runs with it already
        // chosen.
        if (!entry.printer.empty()) add(BatchCommand::SetPrinter, entry.printer);
        return add(BatchCommand::Prepare);
    }
    if (key == "Q") {
        add(BatchCommand::CurrentView);
        return add(BatchCommand::Plot);
    }
    const std::pair<std::string_view, BatchCommand> named[] = {
        {"V3", BatchCommand::View3dByName}, {"VN", BatchCommand::ViewByName}, {"SHEET", BatchCommand::Sheet}};
    for (const auto& [name, command] : named) {
        if (key != name) continue;
        add(command, value);
        return add(BatchCommand::Plot);
    }
    // Each character is a view with its own plot: "130" goes to the views 1, 3 and 10 and plots
    // after each. An empty value plots nothing.
    if (key == "V") {
        for (const char c : value) {
            const int digit = c >= '1' && c <= '9' ? c - '0' : 10;  // 0 and anything else stand for the tenth
            add(BatchCommand::ViewByNumber, std::to_string(digit));
            add(BatchCommand::Plot);
        }
        return;
    }
    if (key == "P") {
        pause = BatchNumber(value);
        return;
    }
    // Only the first character of the value is passed on.
    if (key == "K") return add(BatchCommand::KeyboardMacro, value.substr(0, 1));
    if (key == "GO") {
        add(BatchCommand::Plot);
        if (pause > 0) add(BatchCommand::Pause, std::to_string(pause));
    }
}

void TranslateProject(const TBPFileOverrides& entry, BatchCommandList& list) {
    // Starts at zero for each entry, so a pause never carries over to the next drawing.
    int pause = 0;
    bool block = false;
    // Ends an open block of command lines, then pauses if a pause is set. It does nothing when no
    // block is open, so it can be called before every option.
    const auto closeBlock = [&] {
        if (!block) return;
        block = false;
        list.push_back({BatchCommand::EndDosCommands, {}});
        if (pause > 0) list.push_back({BatchCommand::Pause, std::to_string(pause)});
    };
    for (std::size_t i = 0; i < entry.commands.size(); ++i) {
        const std::string& line = entry.commands[i];
        if (line.starts_with('_')) {
            // Neighbouring command lines share one block, which only the first of them opens. With
            // a pause of 5, CLOSE, _a, _b become Close, BeginDosCommands, a, b, EndDosCommands,
            // Pause 5.
            if (!std::exchange(block, true)) list.push_back({BatchCommand::BeginDosCommands, {}});
            list.push_back({BatchCommand::DosCommand, line.substr(1)});
            // No option follows the last line to close the block, so it is closed here.
            if (i + 1 == entry.commands.size()) closeBlock();
            continue;
        }
        closeBlock();
        if (const std::optional<Option> option = ParseOption(line)) Translate(*option, entry, pause, list);
    }
}

}  // namespace

ProjectSettings ReadProjectSettings() {
    ProjectSettings settings;
    const std::string word = Read_Ini_String(Section, "ZKPLOTCommand");
    // A blank setting keeps the command word that ProjectSettings starts with.
    if (!Trim(word).empty()) settings.commandWord = word;
    settings.commandLines = Read_Ini_Bool(Section, "DOSCommandSupport", false);
    settings.debugging = Read_Ini_Bool(Section, "Debugging", false);
    // Only the first line of the options file counts; without the file there are no options to
    // append.
    if (const auto text = ReadFile(GetPathDir(PathEntry::Install) / DefaultOptionsFile)) {
        const std::vector<std::string_view> lines = SplitLines(*text);
        if (!lines.empty()) settings.defaultOptions = Trim(lines.front());
    }
    return settings;
}

Result<std::vector<TBPFileOverrides>> ParseSessionText(std::string_view text, const FilePath& file,
                                                       const ProjectSettings& settings) {
    std::vector<std::string_view> lines = SplitLines(text);
    const std::string name = FromUtf8(file.native());
    // Tested before the header is taken, since front() of an empty list is undefined.
    if (lines.empty()) return Error{name + " " + GetMsg(msg::NotASessionFile)};
    const std::string_view header = Trim(lines.front());
    lines.erase(lines.begin());
    const FilePath folder = file.parent_path();
    if (EqualNoCase(header, ProjectFileHeader)) return ParseProject(lines, folder, settings);
    // WriteDrawingList writes this same message as its first line, and the two must stay alike for
    // saved lists to load.
    if (!EqualNoCase(header, GetMsg(msg::DrawingListHeader))) return Error{name + " " + GetMsg(msg::NotASessionFile)};
    std::vector<TBPFileOverrides> entries;
    for (const std::string_view line : lines) {
        if (Trim(line).empty() || line.front() == ';') continue;
        // The name is kept as the list gives it, without joining it to the session's folder as a
        // project does. The entry has no commands, which is how BuildFilesSession knows it.
        entries.push_back({.file = WithSlashes(ToUtf8(FromUtf8(Trim(line))))});
    }
    return entries;
}

Result<std::vector<TBPFileOverrides>> ReadSessionFile(const FilePath& file, const ProjectSettings& settings) {
    const Result<std::string> text = ReadFile(file);
    if (!text) return Error{GetMsg(msg::UnreadableSessionFile) + FromUtf8(file.native()) + "."};
    return ParseSessionText(*text, file, settings);
}

Result<> WriteDrawingList(const FilePath& file, const std::vector<FilePath>& drawings) {
    std::string text = GetMsg(msg::DrawingListHeader) + "\r\n";
    // Only names are written, one a line, in the form that ParseSessionText reads back.
    for (const FilePath& drawing : drawings) text += FromUtf8(drawing.native()) + "\r\n";
    return WriteFile(file, text);
}

BatchCommandList BuildFilesSession(const std::vector<TBPFileOverrides>& entries) {
    BatchCommandList list;
    for (const TBPFileOverrides& entry : entries) {
        // A project entry brings its own opening and closing. A plain drawing gets them here, with
        // GetViewsToPlot between them in place of named views.
        if (!entry.commands.empty()) {
            TranslateProject(entry, list);
            continue;
        }
        const std::string file = FromUtf8(entry.file.native());
        list.push_back({BatchCommand::Open, file});
        list.push_back({BatchCommand::Prepare, {}});
        list.push_back({BatchCommand::GetViewsToPlot, {}});
        list.push_back({BatchCommand::Close, {}});
    }
    // End is added even when there are no entries.
    list.push_back({BatchCommand::End, {}});
    return list;
}

}  // namespace zk
