// Numbered texts. The build writes the message and label files from the constants in the messages.h headers;
// the program reads those files, so users can edit or translate them.
#pragma once

#include <string>
#include <string_view>

namespace zk {

// A prompt, a report or a fragment of one. Negative numbers live in the second message file.
struct Msg {
    // Data (an extension, a signature, a character code) is read by the program, so nothing is ever added to it.
    enum Use { Shown, Data };

    int number;
    std::string_view text;  // Windows-1252, as shipped
    Use use = Shown;
};

// The caption of a function key.
struct Label {
    int number;
    std::string_view shortCaption;  // at most 8 characters
    std::string_view longCaption;   // at most 16
    std::string_view hint;
};

// The text of a message as the message files have it; its shipped text until they are loaded.
std::string GetMsg(Msg message);
// The same where a message is optional: number 0 stands for none, and has no text.
inline std::string GetMsgText(Msg message) { return message.number == 0 ? std::string() : GetMsg(message); }

}  // namespace zk
