#include "base/text/label_files.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "base/files/file_system.h"
#include "base/files/profile.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/messages.h"
#include "base/text/strings.h"

namespace zk {
namespace {

struct LabelTexts {
    std::string caption, hint;
};

struct LabelFiles {
    std::vector<LabelTexts> first, second;

    LabelTexts Find(int number) const {
        const auto& labels = number > 0 ? first : second;
        const long long line = std::llabs(number);
        return line >= 1 && line <= std::ssize(labels) ? labels[line - 1] : LabelTexts{"********", "********"};
    }
};

// Every line of both files is cut at the same two places.
struct Columns {
    std::size_t firstBar, secondBar;
};

// The second line of the first file shows the columns. Failing that, they are taken to be as shipped.
Columns ColumnsOf(std::string_view content) {
    constexpr Columns Shipped{8, 25};
    const auto lines = SplitLines(content);
    if (lines.size() < 2 || std::ranges::count(lines[1], '|') < 2) return Shipped;
    const std::size_t firstBar = lines[1].find('|');
    return {firstBar, lines[1].find('|', firstBar + 1)};
}

std::string_view Between(std::string_view line, std::size_t start, std::size_t end) {
    return start < line.size() ? Trim(line.substr(start, end - start)) : std::string_view();
}

std::vector<LabelTexts> ReadLabels(std::string_view content, Columns columns) {
    const bool shortCaptions = UsesShortLabels();
    const bool showNumbers = ReadDebugFlag("ShowLabelNumbers", false);

    std::vector<LabelTexts> labels;
    for (const std::string_view line : SplitLines(content)) {
        const std::string_view caption =
            shortCaptions ? Between(line, 0, columns.firstBar) : Between(line, columns.firstBar + 1, columns.secondBar);
        std::string hint = showNumbers ? fmt::format("({})", labels.size() + 1) : "";
        hint += Between(line, columns.secondBar + 1, line.size());
        labels.push_back({std::string(caption), hint});
    }
    return labels;
}

std::optional<LabelFiles>& Loaded() {
    static ProfileCache<std::optional<LabelFiles>> files;
    return files.Get();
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
    if (const auto& files = Loaded()) {
        for (const LabelTexts& label : files->first) captions.push_back(label.caption);
        for (const LabelTexts& label : files->second) captions.push_back(label.caption);
    }
    return captions;
}

FilePath GetLabelFileName() { return LabelFile(msg::FirstLabelFile); }

FilePath GetLabelFile2Name() { return LabelFile(msg::SecondLabelFile); }

void LoadLabelFiles() {
    const std::string first = ReadFile(GetLabelFileName()).value_or("");
    const std::string second = ReadFile(GetLabelFile2Name()).value_or("");
    const Columns columns = ColumnsOf(first);
    Loaded() = LabelFiles{ReadLabels(first, columns), ReadLabels(second, columns)};
}

}  // namespace zk
