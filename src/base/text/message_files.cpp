/*
 * Looks up the texts of numbered messages in two line files and keeps the loaded pair for later
 * calls. LoadMsgFiles opens both files and then replaces the shared pair, which LoadedMsgFiles
 * hands out. Text picks a file by the sign of the number, fetches one line under that file's lock
 * and cuts the message out of it.
 */
#include "base/text/message_files.h"

#include <fmt/format.h>

#include <cstdlib>
#include <mutex>
#include <utility>

#include "base/files/line_file.h"
#include "base/files/profile.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"

namespace zk {
namespace {

constexpr std::size_t LongestLine = 255;
constexpr char EndOfText = '\xAA';

std::string_view ExtractMsgText(std::string_view line) {
    const std::size_t bar = line.find('|');
    const std::size_t start = bar == line.npos ? 0 : bar + 1;
    const std::size_t end = line.find(EndOfText);
    // An end mark before the bar would make the length wrap round, so such a line gives an empty
    // text.
    return end < start ? std::string_view() : line.substr(start, end - start);
}

std::optional<MessageFiles>& Loaded() {
    static ProfileCache<std::optional<MessageFiles>> files;
    return files.Get();
}

}  // namespace

// A message file, whose lines may be asked for on any thread.
class MessageFiles::Lines {
public:
    explicit Lines(LineFile file) : file_(std::move(file)) {}

    std::optional<std::string> Line(std::size_t index) {
        const std::scoped_lock lock(reading_);
        const std::optional<std::string_view> line = file_.Line(index);
        // The copy is made while the lock is held, so no caller keeps a view into a file that
        // another thread may be reading.
        return line ? std::optional<std::string>(*line) : std::nullopt;
    }

private:
    std::mutex reading_;
    LineFile file_;
};

MessageFiles::MessageFiles(LineFile first, LineFile second, bool showNumbers)
    : first_(std::make_shared<Lines>(std::move(first))),
      second_(std::make_shared<Lines>(std::move(second))),
      showNumbers_(showNumbers) {}

MessageFiles::MessageFiles(std::string firstContent, std::string secondContent, bool showNumbers)
    : MessageFiles(LineFile(std::move(firstContent)), LineFile(std::move(secondContent)), showNumbers) {}

std::string MessageFiles::Text(Msg message) const {
    Lines& lines = message.number > 0 ? *first_ : *second_;
    // Messages 5 and -5 both have index 5, the sixth line, in different files; showNumbers puts
    // "(6)" before the text.
    const auto index = static_cast<std::size_t>(std::llabs(message.number));
    const std::optional<std::string> line = lines.Line(index);
    const bool listed = line.has_value();
    const std::string_view text =
        listed ? ExtractMsgText(std::string_view(*line).substr(0, LongestLine)) : std::string_view();

    // A file that the user has edited outlives upgrades, and may lack data that the program has come to need.
    if (message.use == Msg::Data) return std::string(!text.empty() ? text : message.text);
    if (!listed) return "Unable to read message from message file.";
    return showNumbers_ ? fmt::format("({}) {}", index + 1, text) : std::string(text);
}

const std::optional<MessageFiles>& LoadedMsgFiles() { return Loaded(); }

Result<> LoadMsgFiles() {
    const FilePath folder = GetPathDir(PathEntry::MessagesAndLabels, CreateFolder::Yes);
    auto first = LineFile::Open(folder / FirstMessageFileName);
    if (!first) return first.error();
    auto second = LineFile::Open(folder / SecondMessageFileName);
    if (!second) return second.error();

    // Nothing is replaced until both files are open, so an early return leaves the loaded pair
    // alone. Copies made earlier keep their old lines through the shared pointers.
    Loaded().emplace(*std::move(first), *std::move(second), ReadDebugFlag("ShowMessageNumbers", false));
    return {};
}

}  // namespace zk
