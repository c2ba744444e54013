// The two message files. A line is "anything|text", optionally followed by the byte 0xAA and a comment.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/message.h"
#include "base/result.h"

namespace zk {

class LineFile;

inline constexpr std::string_view FirstMessageFileName = "ZdrkWin.Msg";
inline constexpr std::string_view SecondMessageFileName = "ZdrkWin3.Msg";

// Message n is line n + 1 of the first file. Numbers from 0 downwards count the same way in the second.
class MessageFiles {
public:
    // With showNumbers, a message that is shown starts with the number of its line.
    MessageFiles(LineFile first, LineFile second, bool showNumbers);
    MessageFiles(std::string firstContent, std::string secondContent, bool showNumbers);

    std::string Text(Msg message) const;

private:
    class Lines;

    // Shared by every copy. The lines of a file are found as far as they are asked for, and a line is read from the
    // file when it is first asked for: a start shows a few hundred of some 25,000 messages, none near the end of a
    // file.
    std::shared_ptr<Lines> first_, second_;
    bool showNumbers_;
};

// What GetMsg answers from; nothing until the files are loaded.
const std::optional<MessageFiles>& LoadedMsgFiles();

// Reads both files from the profile, or reads them again. After a failure the messages are what they were.
Result<> LoadMsgFiles();

}  // namespace zk
