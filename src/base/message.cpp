/*
 * Answers from the loaded message files, or with a copy of the built-in text.
 */
#include "base/message.h"

#include "base/text/message_files.h"

namespace zk {

std::string GetMsg(Msg message) {
    const auto& files = LoadedMsgFiles();
    return files ? files->Text(message) : std::string(message.text);
}

}  // namespace zk
