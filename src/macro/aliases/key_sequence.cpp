/*
 * Turns the text of a key sequence into strokes and puts them in the key buffer. SequenceReader
 * collects keys and comments, following calls of other aliases, and Queue fills the buffer only
 * after reading has ended without a fault. ExpandAlias finds the text by its name and adds an
 * abort in front, while PlayKeys needs no reading. KeyMacro().recordedIn3d is shared state: it is
 * cleared before reading, since a '!' in the sequence sets it.
 */
#include "macro/aliases/key_sequence.h"

#include <charconv>
#include <variant>

#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "engine/input/key_buffer.h"
#include "macro/aliases/alias_file.h"
#include "macro/messages.h"
#include "platform/boxes.h"
#include "platform/break_poll.h"

namespace zk {
namespace {

constexpr char Separator = '^';
constexpr char AliasMark = '\xA9';
constexpr int MaxAliasDepth = 32;
constexpr int FirstNumberCode = 8000;

constexpr Key SequenceStart{1};
constexpr std::size_t MaxStrokes = KeyBufferCapacity - 3;  // besides the start, the end and an alias's abort

using Comment = std::string;  // with its mark
using Stroke = std::variant<Key, Comment>;

class SequenceReader {
public:
    std::vector<Stroke> strokes;
    std::optional<std::string> fault;

    void Read(std::string_view text, int depth = 0) {
        text = text.substr(0, text.find_first_of("\r\n"));
        // Reading goes on until there is one stroke more than MaxStrokes, which is how
        // RunKeySequence sees that the sequence is too long.
        while (!text.empty() && !fault && strokes.size() <= MaxStrokes && !interrupted_) {
            // A lone F or S at the end of the text still answers 2, one more than is left, and
            // remove_prefix must not go past the end.
            text.remove_prefix(std::min(ReadCommand(text, depth), text.size()));
            if (BreakRequested() != Break::None) interrupted_ = true;
        }
    }

private:
    // Answers how many characters it has used.
    std::size_t ReadCommand(std::string_view text, int depth) {
        // The mark after the argument decides its meaning: "12$" types 1 and 2 and presses Enter,
        // "12#" is a number, and "^" or the end of the text makes it a command.
        const std::string_view argument = text.substr(0, text.find_first_of("^$#"));
        const char end = argument.size() < text.size() ? text[argument.size()] : Separator;
        if (end == '$') {
            Type(argument);
            strokes.push_back(Key::Enter);
        } else if (end == '#') {
            ReadNumber(argument);
        } else if (!argument.empty()) {
            // Answers only what the command used, so the rest is read as the next one: "ET^" gives
            // Escape, then Tab, and the separator is dropped last.
            return ReadPlainCommand(argument, depth);
        }
        return argument.size() + 1;
    }

    std::size_t ReadPlainCommand(std::string_view command, int depth) {
        switch (UpCaseChar(command.front())) {
        case 'F': return ReadFunctionKey(command, 0);
        case 'S': return ReadFunctionKey(command, FunctionKeysPerRow);
        case 'E': strokes.push_back(Key::Escape); return 1;
        case 'T': strokes.push_back(Key::Tab); return 1;
        case ';': strokes.push_back(Key::Abort); return 1;
        case ':': strokes.insert(strokes.end(), {Key::Abort, Key::ShiftF10}); return 1;
        case '!': KeyMacro().recordedIn3d = true; return 1;
        case '\xB7':
        case '\xB8':
        case '\xC8':
        case '\xC9': return 1;
        case AliasMark: CallAlias(command.substr(1), depth); break;
        case CommentMark: strokes.push_back(Comment(command)); break;
        default: Type(command);
        }
        return command.size();
    }

    std::size_t ReadFunctionKey(std::string_view command, int firstOfRow) {
        if (command.size() > 1 && IsDigitChar(command[1])) {
            // The digit 0 stands for the last key of the row; S3 gives FunctionKeysPerRow + 3.
            strokes.push_back(FunctionKey(firstOfRow + (command[1] == '0' ? FunctionKeysPerRow : command[1] - '0')));
        }
        return 2;
    }

    void ReadNumber(std::string_view argument) {
        const std::string_view digits = Trim(argument);
        std::int16_t number = 0;
        const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // The whole argument has to be a number of 16 bits: "12" gives the code 8012, while "12x"
        // stops early and "40000" overflows, and both become faults.
        if (error == std::errc{} && stop == digits.data() + digits.size()) {
            strokes.push_back(Key{FirstNumberCode + number});
        } else {
            fault = GetMsg(msg::NoCommandNumber) + std::string(argument);
        }
    }

    void CallAlias(std::string_view name, int depth) {
        // Ends an alias that calls itself: the 33rd nested call is a fault, which stops the loops
        // of all the callers too.
        if (depth == MaxAliasDepth) {
            fault = GetMsg(msg::AliasCallsItself) + std::string(name);
            return;
        }
        const std::string keys = LookupAlias(name);
        if (keys.empty()) {
            fault = GetMsg(msg::NoSuchAlias) + std::string(name);
            return;
        }
        const std::size_t start = keys.find(Separator);
        // Text before the first separator is skipped, as in RunKeySequence, but a called alias may
        // also have no separator at all.
        Read(start == keys.npos ? keys : keys.substr(start), depth + 1);
    }

    void Type(std::string_view text) {
        for (const char c : text) strokes.push_back(KeyOf(c));
    }

    // Shared by the nested calls of Read, so that a break within a called alias stops its callers
    // as well.
    bool interrupted_ = false;
};

bool RunsIncomplete() {
    return ShowMsgDlg("Buffer limit reaced its max. Macro has been truncated\nDo you wish to run incomplete macro?",
                      BoxKind::Error, {Button::Yes, Button::No}) == Button::Yes;
}

void Queue(std::span<const Stroke> strokes) {
    KeyBufferClear();
    KeyBufferPushBack(SequenceStart);
    for (const Stroke& stroke : strokes) {
        const Key* key = std::get_if<Key>(&stroke);
        key ? KeyBufferPushBack(*key) : PushMacroText(std::get<Comment>(stroke));
    }
    KeyBufferPushBack(Key::Pause);
}

}  // namespace

bool RunKeySequence(std::string_view text) {
    KeyMacro().recordedIn3d = false;
    const std::size_t start = text.find(Separator);
    if (start == text.npos) return false;

    // Emptied before reading, so that a faulty sequence leaves no keys of an earlier one waiting.
    KeyBufferClear();
    SequenceReader reader;
    reader.Read(text.substr(start));
    if (reader.fault) {
        wrterr(*reader.fault);
        return false;
    }
    if (reader.strokes.size() > MaxStrokes) {
        if (!RunsIncomplete()) return false;
        reader.strokes.resize(MaxStrokes);
    }
    Queue(reader.strokes);
    return true;
}

void ExpandAlias(std::string_view name) {
    if (name.empty()) return;
    const std::string keys = LookupAlias(name);
    if (keys.empty()) {
        wrterr(GetMsg(msg::NoSuchAlias) + std::string(name));
        return;
    }
    // Added last because Queue empties the buffer first; MaxStrokes keeps a place for it.
    if (RunKeySequence(keys)) KeyBufferPushFront(Key::Abort);
}

void PlayKeys(std::span<const Key> keys) {
    KeyMacro().recordedIn3d = false;
    Queue(std::vector<Stroke>(keys.begin(), keys.end()));
}

}  // namespace zk
