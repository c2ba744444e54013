#include "base/text/label_files.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <future>
#include <optional>
#include <system_error>
#include <utility>

#include "base/files/file_system.h"
#include "base/files/line_file.h"
#include "base/files/profile.h"
#include "base/files/safe_writer.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/messages.h"
#include "base/text/strings.h"
#include "base/threads.h"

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

// The lines of a label file: read from the file as they are asked for, until every line is wanted; then found in the
// text as read, until one is edited; and held one by one from then on. A start asks for a few hundred of some 25,000
// lines, and edits none.
class LabelLines {
public:
    LabelLines() = default;
    explicit LabelLines(LineFile file) : file_(std::move(file)) {}

    // Lasts until the lines are next asked for.
    std::optional<std::string_view> Line(std::size_t line) {
        if (file_) return file_->Line(line);
        if (line >= size()) return std::nullopt;
        return (*this)[line];
    }

    bool Holds(std::size_t lines) { return file_ ? file_->Holds(lines) : size() >= lines; }

    void FindAll() {
        if (file_) file_->FindAll();
    }

    // Reads every line, which size() and [] then show.
    LabelLines& All(LineStore& store) {
        if (file_) {
            read_ = LineIndex(store.Keep(std::move(*file_).Whole()));
            file_.reset();
        }
        return *this;
    }

    std::size_t size() const { return held_ ? held_->size() : read_.size(); }
    std::string_view operator[](std::size_t line) const { return held_ ? (*held_)[line] : read_[line]; }

    std::vector<std::string_view>& Edited(LineStore& store) {
        All(store);
        if (!held_) {
            held_.emplace();
            held_->reserve(read_.size());
            for (std::size_t line = 0; line < read_.size(); ++line) held_->push_back(read_[line]);
        }
        return *held_;
    }

private:
    std::optional<LineFile> file_;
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

// The lines that the first file is counted to before its lines are found beside the start: those that show its columns.
constexpr std::size_t LinesBeforeFinding = 2;

struct LabelFiles {
    LineStore store;
    LabelLines firstLines, secondLines;
    std::size_t firstCounted = 0;  // of LinesBeforeFinding at most, before their lines were found
    Columns columns{};
    Showing showing;
    // The lines of both files are found beside the rest of the start, and are waited for when the labels are first
    // asked for, and before the lines go.
    std::future<void> finding;

    LabelFiles() = default;
    LabelFiles(const LabelFiles&) = delete;
    LabelFiles& operator=(const LabelFiles&) = delete;
    ~LabelFiles() {
        if (finding.valid()) finding.wait();
    }

    // Before any line is looked at.
    void FinishFinding() {
        if (finding.valid()) finding.get();
    }

    LabelLines& LinesOf(int number) { return number > 0 ? firstLines : secondLines; }

    std::optional<std::string_view> Line(int number) {
        const long long line = std::llabs(number);
        if (line < 1) return std::nullopt;
        return LinesOf(number).Line(static_cast<std::size_t>(line - 1));
    }

    LabelTexts Find(int number) {
        const std::optional<std::string_view> line = Line(number);
        return line ? ShownLabel(*line, columns, number, showing) : LabelTexts{"********", "********"};
    }

    std::string_view Caption(std::string_view line) const {
        return showing.shortCaptions ? ShortCaption(line, columns) : LongCaption(line, columns);
    }

    // Every line of both files, read now if need be.
    std::array<LabelLines*, 2> AllLines() { return {&firstLines.All(store), &secondLines.All(store)}; }
};

// The second line of the first file shows the columns. Failing that, they are taken to be as shipped.
Columns ColumnsOf(std::optional<std::string_view> second) {
    constexpr Columns Shipped{8, 25};
    if (!second || std::ranges::count(*second, '|') < 2) return Shipped;
    const std::size_t firstBar = second->find('|');
    return {firstBar, second->find('|', firstBar + 1)};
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

FilePath LabelFile(Msg name, const FilePath& folder = GetPathDir(PathEntry::MessagesAndLabels)) {
    return folder / GetMsg(name);
}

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
    auto& files = Loaded();
    if (!files) return;
    for (const LabelLines* lines : files->AllLines()) {
        for (std::size_t line = 0; line < lines->size(); ++line) visit(files->Caption((*lines)[line]));
    }
}

FilePath GetLabelFileName() { return LabelFile(msg::FirstLabelFile); }

FilePath GetLabelFile2Name() { return LabelFile(msg::SecondLabelFile); }

namespace {

unsigned& TextsVersion() {
    static unsigned version = 0;
    return version;
}

}  // namespace

unsigned LabelTextsVersion() { return TextsVersion(); }

LabelFilesOpened LoadLabelFiles() {
    ++TextsVersion();
    LabelFiles& files = Loaded().emplace();
    const FilePath folder = GetPathDir(PathEntry::MessagesAndLabels);
    Result<LineFile> first = LineFile::Open(LabelFile(msg::FirstLabelFile, folder));
    Result<LineFile> second = LineFile::Open(LabelFile(msg::SecondLabelFile, folder));
    const LabelFilesOpened opened{first ? Result<>() : first.error(), second ? Result<>() : second.error()};
    LineFile firstLines = std::move(first).value_or(LineFile());
    files.columns = ColumnsOf(firstLines.Line(1));
    files.firstCounted = firstLines.Holds(LinesBeforeFinding) ? LinesBeforeFinding : firstLines.Holds(1) ? 1 : 0;
    files.firstLines = LabelLines(std::move(firstLines));
    files.secondLines = LabelLines(std::move(second).value_or(LineFile()));
    try {
        files.finding = StartAside([&first = files.firstLines, &second = files.secondLines] {
            first.FindAll();
            second.FindAll();
        });
    } catch (const std::system_error&) {
        // Without a thread of their own they are found as they are asked for.
    }
    return opened;
}

namespace {

LabelFiles& Files() {
    if (!Loaded()) LoadLabelFiles();
    return *Loaded();
}

// The line of a label, which is made when the file has none yet.
std::string_view& LineOf(LabelFiles& files, int number) {
    auto& lines = files.LinesOf(number).Edited(files.store);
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
    LabelFiles& files = *Read();
    // Counted before the lines were found beside the start, as far as that tells.
    if (files.finding.valid() && (lines <= files.firstCounted || files.firstCounted < LinesBeforeFinding)) {
        return lines <= files.firstCounted;
    }
    files.FinishFinding();
    return files.firstLines.Holds(lines);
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
    ++TextsVersion();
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
        for (std::string_view& held : lines->Edited(files.store)) {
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
    LabelRow row{number, std::string(LongCaption(line, files.columns)), std::string(ShortCaption(line, files.columns)),
                 "", std::string(title)};
    row.hint = LblGetHint(Label{number, "", "", ""});  // which asks for the line again
    return row;
}

std::vector<LabelRow> AllLabelRows() {
    LabelFiles& files = Files();
    files.AllLines();
    std::vector<LabelRow> rows;
    rows.reserve(files.firstLines.size() + files.secondLines.size());
    for (std::size_t n = 1; n <= files.firstLines.size(); ++n) rows.push_back(LabelRowOf(static_cast<int>(n)));
    for (std::size_t n = 1; n <= files.secondLines.size(); ++n) rows.push_back(LabelRowOf(-static_cast<int>(n)));
    return rows;
}

LabelFilesWritten WriteLabelFiles() {
    LabelFiles& files = Files();
    const auto [first, second] = files.AllLines();
    return {WriteLines(GetLabelFileName(), *first), WriteLines(GetLabelFile2Name(), *second)};
}

}  // namespace zk
