#include "base/text/message_files.h"

#include <fmt/format.h>

#include <cstdlib>
#include <utility>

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

MessageFiles::MessageFiles(std::string firstContent, std::string secondContent, bool showNumbers)
    : firstContent_(std::make_shared<const std::string>(std::move(firstContent))),
      secondContent_(std::make_shared<const std::string>(std::move(secondContent))),
      first_(*firstContent_),
      second_(*secondContent_),
      showNumbers_(showNumbers) {}

std::string MessageFiles::Text(Msg message) const {
    const auto& lines = message.number > 0 ? first_ : second_;
    const auto index = static_cast<std::size_t>(std::llabs(message.number));
    const bool listed = index < lines.size();
    const std::string_view text = listed ? ExtractMsgText(lines[index].substr(0, LongestLine)) : std::string_view();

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
