// Keys that wait to be read before the user's: key macros, menu items that are key sequences, and the view keys
// pressed during long work. There is one buffer, and it is emptied when another drawing becomes active.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/scoped.h"
#include "engine/keys.h"
#include "engine/status/observed.h"

namespace zk {

inline constexpr std::size_t KeyBufferCapacity = 1023;

// False, and the key is lost, when the buffer is full or a comment is shown.
bool KeyBufferPushBack(Key key);
bool KeyBufferPushFront(Key key);

// Key::None where there is no key.
Key KeyBufferPop();
Key KeyBufferPeek(std::size_t distance = 0);

bool KeyBufferHasKeys();  // never while a comment is shown
bool KeyBufferAtEnd();    // empty, or nothing but a Pause
bool KeyBufferIsComment();
void KeyBufferClear();

// The key macro that the buffer is playing.
struct KeyMacroState {
    bool running = false;
    bool recordedIn3d = false;
    bool promptKeysFromBuffer = false;  // prompts for texts and file names read the buffer key by key
    bool caseConversion = false;        // text that is typed into the drawing changes its case
};

KeyMacroState& KeyMacro();

// A macro's text that starts with this is a comment: it hands the next question to the user, with an explanation.
inline constexpr char CommentMark = '\xAA';

// Appends a comment, and answers whether it fitted. For any other text, answers KeyBufferHasKeys.
bool PushMacroText(std::string_view text);

// What the macro-comment line shows; nothing while it is hidden.
Observed<std::optional<std::string>>& ShownMacroComment();

// Every prompt has one. If a comment is next in the buffer, it is shown and holds back the keys behind it until the
// prompt has been answered.
class MacroComment : Pinned {
public:
    MacroComment();
    ~MacroComment();

    bool IsShown() const { return shown_; }

private:
    bool shown_;
    bool keysFromBuffer_;
};

}  // namespace zk
