#include "base/text/message_files.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <utility>
#include <vector>

#include "base/files/file_system.h"
#include "base/files/profile.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/strings.h"

namespace zk {
namespace {

constexpr std::size_t LongestLine = 255;
constexpr char EndOfText = '\xAA';

std::string_view ExtractMsgText(std::string_view line) {
    const std::size_t bar = line.find('|');
    const std::size_t start = bar == line.npos ? 0 : bar + 1;
    const std::size_t end = line.find(EndOfText);
    return end < start ? std::string_view() : line.substr(start, end - start);
}

std::optional<MessageFiles>& Loaded() {
    static ProfileCache<std::optional<MessageFiles>> files;
    return files.Get();
}

}  // namespace

// A message file, and where its lines start as far as they have been looked for. Messages may be asked for on any
// thread.
class MessageFiles::Lines {
public:
    explicit Lines(std::string content) : content_(std::move(content)) {}

    std::optional<std::string_view> Line(std::size_t index) {
        const std::scoped_lock lock(finding_);
        while (starts_.size() <= index && next_ < content_.size() && next_ <= LastStart) {
            starts_.push_back(static_cast<std::uint32_t>(next_));
            next_ = FindLine(content_, next_).next;
        }
        if (index >= starts_.size()) return std::nullopt;
        const std::size_t start = starts_[index];
        return FindLine(content_, start).Text(content_, start);
    }

private:
    // Four bytes a line: the lines of a file of more than 4 GiB, which is no message file, are found up to there.
    static constexpr std::size_t LastStart = std::numeric_limits<std::uint32_t>::max();

    const std::string content_;
    std::mutex finding_;
    std::vector<std::uint32_t> starts_;
    std::size_t next_ = 0;  // where the line after the last of them starts
};

MessageFiles::MessageFiles(std::string firstContent, std::string secondContent, bool showNumbers)
    : first_(std::make_shared<Lines>(std::move(firstContent))),
      second_(std::make_shared<Lines>(std::move(secondContent))),
      showNumbers_(showNumbers) {}

std::string MessageFiles::Text(Msg message) const {
    Lines& lines = message.number > 0 ? *first_ : *second_;
    const auto index = static_cast<std::size_t>(std::llabs(message.number));
    const std::optional<std::string_view> line = lines.Line(index);
    const bool listed = line.has_value();
    const std::string_view text = listed ? ExtractMsgText(line->substr(0, LongestLine)) : std::string_view();

    // A file that the user has edited outlives upgrades, and may lack data that the program has come to need.
    if (message.use == Msg::Data) return std::string(!text.empty() ? text : message.text);
    if (!listed) return "Unable to read message from message file.";
    return showNumbers_ ? fmt::format("({}) {}", index + 1, text) : std::string(text);
}

const std::optional<MessageFiles>& LoadedMsgFiles() { return Loaded(); }

Result<> LoadMsgFiles() {
    const FilePath folder = GetPathDir(PathEntry::MessagesAndLabels, CreateFolder::Yes);
    auto first = ReadFile(folder / FirstMessageFileName);
    if (!first) return first.error();
    auto second = ReadFile(folder / SecondMessageFileName);
    if (!second) return second.error();

    Loaded().emplace(*std::move(first), *std::move(second), ReadDebugFlag("ShowMessageNumbers", false));
    return {};
}

}  // namespace zk
