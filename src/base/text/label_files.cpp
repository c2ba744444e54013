#include "base/text/label_files.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <future>
#include <optional>
#include <system_error>
#include <utility>

#include "base/files/file_system.h"
#include "base/files/profile.h"
#include "base/files/safe_writer.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/messages.h"
#include "base/text/strings.h"

namespace zk {
namespace {

struct LabelTexts {
    std::string caption, hint;
};

// Every line of both files is cut at the same two places.
struct Columns {
    std::size_t firstBar, secondBar;
};

// The texts that are read whole hold the lines; a line that is edited is held on its own. The shown texts are cut from
// a line when they are asked for, so reading the files makes no string for each of their 25,000 lines.
class LineStore {
public:
    std::string_view Keep(std::string text) { return held_.emplace_back(std::move(text)); }

private:
    std::deque<std::string> held_;  // a deque, so that the lines point into texts that never move
};

// The lines of a label file: found in the text as read until one is edited, and held one by one from then on. A start
// reads some 25,000 lines and edits none.
class LabelLines {
public:
    LabelLines() = default;
    explicit LabelLines(std::string_view text) : read_(text) {}

    std::size_t size() const { return held_ ? held_->size() : read_.size(); }
    std::string_view operator[](std::size_t line) const { return held_ ? (*held_)[line] : read_[line]; }

    std::vector<std::string_view>& Edited() {
        if (!held_) {
            held_.emplace();
            held_->reserve(read_.size());
            for (std::size_t line = 0; line < read_.size(); ++line) held_->push_back(read_[line]);
        }
        return *held_;
    }

private:
    LineIndex read_;
    std::optional<std::vector<std::string_view>> held_;
};

std::string_view ShortCaption(std::string_view line, Columns columns);
std::string_view LongCaption(std::string_view line, Columns columns);
std::string_view Hint(std::string_view line, Columns columns);

// How the labels are shown, as the settings say.
struct Showing {
    bool shortCaptions = UsesShortLabels();
    bool numbers = ReadDebugFlag("ShowLabelNumbers", false);  // for the screen only: they never reach the files
};

LabelTexts ShownLabel(std::string_view line, Columns columns, int number, Showing showing) {
    LabelTexts shown{std::string(showing.shortCaptions ? ShortCaption(line, columns) : LongCaption(line, columns)),
                     std::string(Hint(line, columns))};
    // The number of the line in its own file, which a label of the second file shows without its sign.
    if (showing.numbers) shown.hint.insert(0, fmt::format("({})", std::abs(number)));
    return shown;
}

// Both files' lines, found in their texts.
using FoundLines = std::pair<LabelLines, LabelLines>;

struct LabelFiles {
    LineStore store;
    std::string_view firstText;          // as read
    LabelLines firstLines, secondLines;  // as read, and as they are written back
    Columns columns{};
    Showing showing;
    // The lines of the texts as read are found beside the rest of the start, and are waited for when the labels are
    // first asked for. Last, so that it is waited for before the texts go.
    std::future<FoundLines> finding;

    // Before any line is looked at.
    void FinishFinding() {
        if (finding.valid()) std::tie(firstLines, secondLines) = finding.get();
    }

    const LabelLines& LinesOf(int number) const { return number > 0 ? firstLines : secondLines; }

    std::optional<std::string_view> Line(int number) const {
        const auto& lines = LinesOf(number);
        const long long line = std::llabs(number);
        if (line < 1 || line > std::ssize(lines)) return std::nullopt;
        return lines[static_cast<std::size_t>(line - 1)];
    }

    LabelTexts Find(int number) const {
        const std::optional<std::string_view> line = Line(number);
        return line ? ShownLabel(*line, columns, number, showing) : LabelTexts{"********", "********"};
    }

    std::string_view Caption(std::string_view line) const {
        return showing.shortCaptions ? ShortCaption(line, columns) : LongCaption(line, columns);
    }
};

// The second line of the first file shows the columns. Failing that, they are taken to be as shipped.
Columns ColumnsOf(std::string_view content) {
    constexpr Columns Shipped{8, 25};
    const std::size_t firstBreak = content.find_first_of("\r\n");
    if (firstBreak == content.npos) return Shipped;
    std::size_t start = firstBreak + 1;
    if (content[firstBreak] == '\r' && start < content.size() && content[start] == '\n') ++start;
    const std::string_view second = content.substr(start, content.find_first_of("\r\n", start) - start);
    if (std::ranges::count(second, '|') < 2) return Shipped;
    const std::size_t firstBar = second.find('|');
    return {firstBar, second.find('|', firstBar + 1)};
}

std::string_view Between(std::string_view line, std::size_t start, std::size_t end) {
    return start < line.size() ? Trim(line.substr(start, end - start)) : std::string_view();
}

std::string_view ShortCaption(std::string_view line, Columns columns) { return Between(line, 0, columns.firstBar); }
std::string_view LongCaption(std::string_view line, Columns columns) {
    return Between(line, columns.firstBar + 1, columns.secondBar);
}
std::string_view Hint(std::string_view line, Columns columns) {
    return Between(line, columns.secondBar + 1, line.size());
}

// The files as loaded, before their lines need be found.
std::optional<LabelFiles>& Read() {
    static ProfileCache<std::optional<LabelFiles>> files;
    return files.Get();
}

std::optional<LabelFiles>& Loaded() {
    std::optional<LabelFiles>& files = Read();
    if (files) files->FinishFinding();
    return files;
}

FilePath LabelFile(Msg name) { return GetPathDir(PathEntry::MessagesAndLabels) / GetMsg(name); }

}  // namespace

std::string LblGetText(Label label) {
    return Loaded() ? Loaded()->Find(label.number).caption : std::string(label.longCaption);
}

std::string LblGetHint(Label label) { return Loaded() ? Loaded()->Find(label.number).hint : std::string(label.hint); }

bool UsesShortLabels() { return Read_Ini_Integer("MenuBtn", "ShortLabels", 0) % 2 != 0; }

std::vector<std::string> AllLabelCaptions() {
    std::vector<std::string> captions;
    ForEachLabelCaption([&](std::string_view caption) { captions.emplace_back(caption); });
    return captions;
}

void ForEachLabelCaption(FunctionRef<void(std::string_view)> visit) {
    const auto& files = Loaded();
    if (!files) return;
    for (const LabelLines* lines : {&files->firstLines, &files->secondLines}) {
        for (std::size_t line = 0; line < lines->size(); ++line) visit(files->Caption((*lines)[line]));
    }
}

FilePath GetLabelFileName() { return LabelFile(msg::FirstLabelFile); }

FilePath GetLabelFile2Name() { return LabelFile(msg::SecondLabelFile); }

void LoadLabelFiles() {
    LabelFiles& files = Loaded().emplace();
    const std::string_view first = files.store.Keep(ReadFile(GetLabelFileName()).value_or(""));
    const std::string_view second = files.store.Keep(ReadFile(GetLabelFile2Name()).value_or(""));
    files.firstText = first;
    files.columns = ColumnsOf(first);
    try {
        files.finding = std::async(std::launch::async,
                                   [first, second] { return FoundLines(LabelLines(first), LabelLines(second)); });
    } catch (const std::system_error&) {
        // Without a thread of their own they are found at once.
        files.firstLines = LabelLines(first);
        files.secondLines = LabelLines(second);
    }
}

namespace {

LabelFiles& Files() {
    if (!Loaded()) LoadLabelFiles();
    return *Loaded();
}

// The line of a label, which is made when the file has none yet.
std::string_view& LineOf(LabelFiles& files, int number) {
    auto& lines = (number > 0 ? files.firstLines : files.secondLines).Edited();
    const auto index = static_cast<std::size_t>(std::llabs(number) - 1);
    if (lines.size() <= index) lines.resize(index + 1);
    return lines[index];
}

Result<> WriteLines(const FilePath& file, const LabelLines& lines) {
    std::string content;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        content += lines[line];
        content += "\r\n";
    }
    return WriteFile(file, content);
}

}  // namespace

bool FirstLabelFileHolds(std::size_t lines) {
    if (!Read()) LoadLabelFiles();
    const LabelFiles& files = *Read();
    if (!files.finding.valid()) return files.firstLines.size() >= lines;
    // Counted in the text as read, so that the lines are still found beside the start.
    std::size_t counted = 0;
    for (std::size_t start = 0; start < files.firstText.size() && counted < lines; ++counted) {
        start = FindLine(files.firstText, start).next;
    }
    return counted >= lines;
}

Signal<int>& LabelTextChanged() {
    static Signal<int> changed;
    return changed;
}

void SetLabelText(int number, std::string_view shortCaption, std::string_view longCaption, std::string_view hint) {
    if (number == 0) return;
    LabelFiles& files = Files();
    const Columns columns = files.columns;
    const auto fitted = [](std::string_view caption, std::size_t width) {
        return strpad(caption.substr(0, width), width);
    };
    LineOf(files, number) =
        files.store.Keep(fitted(shortCaption, columns.firstBar) + "|" +
                         fitted(longCaption, columns.secondBar - columns.firstBar - 1) + "|" + std::string(hint));
    files.showing = Showing{};
    LabelTextChanged()(number);
}

int LabelColumnWidth(LabelColumn column) {
    const Columns columns = Files().columns;
    switch (column) {
    case LabelColumn::ShortCaption: return static_cast<int>(columns.firstBar);
    case LabelColumn::LongCaption: return static_cast<int>(columns.secondBar - columns.firstBar - 1);
    }
    return 0;
}

bool SetLabelColumnWidth(LabelColumn column, int width) {
    const int old = LabelColumnWidth(column);
    if (width == old || width < 0) return false;
    LabelFiles& files = Files();
    const std::size_t start = column == LabelColumn::ShortCaption ? 0 : files.columns.firstBar + 1;
    const std::size_t end = start + static_cast<std::size_t>(old);  // where the column's bar stands
    const int change = width - old;
    for (LabelLines* lines : {&files.firstLines, &files.secondLines}) {
        for (std::string_view& held : lines->Edited()) {
            if (held.size() < end) continue;
            std::string line(held);
            if (change > 0) {
                line.insert(end, static_cast<std::size_t>(change), ' ');
            } else {
                line.erase(end - static_cast<std::size_t>(-change), static_cast<std::size_t>(-change));
            }
            held = files.store.Keep(std::move(line));
        }
    }
    if (column == LabelColumn::ShortCaption) files.columns.firstBar += change;
    files.columns.secondBar += change;
    return true;
}

LabelRow LabelRowOf(int number, std::string_view title) {
    LabelFiles& files = Files();
    const std::string_view line = files.Line(number).value_or("");
    return {number, std::string(LongCaption(line, files.columns)), std::string(ShortCaption(line, files.columns)),
            LblGetHint(Label{number, "", "", ""}), std::string(title)};
}

std::vector<LabelRow> AllLabelRows() {
    LabelFiles& files = Files();
    std::vector<LabelRow> rows;
    rows.reserve(files.firstLines.size() + files.secondLines.size());
    for (std::size_t n = 1; n <= files.firstLines.size(); ++n) rows.push_back(LabelRowOf(static_cast<int>(n)));
    for (std::size_t n = 1; n <= files.secondLines.size(); ++n) rows.push_back(LabelRowOf(-static_cast<int>(n)));
    return rows;
}

LabelFilesWritten WriteLabelFiles() {
    const LabelFiles& files = Files();
    return {WriteLines(GetLabelFileName(), files.firstLines), WriteLines(GetLabelFile2Name(), files.secondLines)};
}

}  // namespace zk
