/*
 * Keeps one queue of keys in which an entry may carry a comment. When a prompt starts,
 * MacroComment looks at the front entry; if that is a comment, it raises commentShown, which
 * refuses new keys and makes KeyBufferHasKeys answer false, and its destructor removes the entry.
 * KeyBufferPeek and KeyBufferPop do not look at that flag.
 */
#include "engine/input/key_buffer.h"

#include <deque>

#include "base/settings/preferences.h"
#include "base/text/strings.h"

namespace zk {
namespace {

struct TMacroKeyBuffer {
    struct Entry {
        Key key;
        std::optional<std::string> comment;
    };

    bool HasRoom() const { return !commentShown && entries.size() < KeyBufferCapacity; }

    std::deque<Entry> entries;
    bool commentShown = false;
};

TMacroKeyBuffer& Buffer() {
    static TMacroKeyBuffer buffer;
    return buffer;
}

}  // namespace

bool KeyBufferPushBack(Key key) {
    if (!Buffer().HasRoom()) return false;
    Buffer().entries.push_back({key});
    return true;
}

bool KeyBufferPushFront(Key key) {
    if (!Buffer().HasRoom()) return false;
    Buffer().entries.push_front({key});
    return true;
}

Key KeyBufferPop() {
    const Key key = KeyBufferPeek();
    if (!Buffer().entries.empty()) Buffer().entries.pop_front();
    return key;
}

Key KeyBufferPeek(std::size_t distance) {
    return distance < Buffer().entries.size() ? Buffer().entries[distance].key : Key::None;
}

bool KeyBufferHasKeys() { return !Buffer().entries.empty() && !Buffer().commentShown; }

bool KeyBufferAtEnd() {
    return Buffer().entries.empty() || (Buffer().entries.size() == 1 && KeyBufferPeek() == Key::Pause);
}

bool KeyBufferIsComment() { return !Buffer().entries.empty() && Buffer().entries.front().comment; }

void KeyBufferClear() {
    // Lowers commentShown too, by which a MacroComment that is still alive learns that its entry
    // is gone.
    Buffer() = {};
    ShownMacroComment().Set(std::nullopt);
}

KeyMacroState& KeyMacro() {
    static KeyMacroState macro;
    return macro;
}

bool PushMacroText(std::string_view text) {
    if (!text.starts_with(CommentMark)) return KeyBufferHasKeys();
    if (!KeyBufferPushBack(KeyOf(CommentMark))) return false;
    // The mark went in as an ordinary key that holds the place; the text without its mark is now
    // attached to that entry.
    Buffer().entries.back().comment = Trim(text.substr(1));
    return true;
}

Observed<std::optional<std::string>>& ShownMacroComment() {
    static Observed<std::optional<std::string>> comment;
    return comment;
}

// KeyBufferHasKeys is false while another comment is shown, so a nested prompt neither shows that
// comment again nor removes it.
MacroComment::MacroComment()
    : shown_(KeyBufferHasKeys() && KeyBufferIsComment()), keysFromBuffer_(KeyMacro().promptKeysFromBuffer) {
    if (!shown_) return;
    Buffer().commentShown = true;
    if (!Prefs().suppressMacroHintToolbar) ShownMacroComment().Set(Buffer().entries.front().comment);
}

MacroComment::~MacroComment() {
    // The buffer may have been cleared, and filled again, in the meantime.
    if (!shown_ || !std::exchange(Buffer().commentShown, false)) return;
    ShownMacroComment().Set(std::nullopt);
    if (KeyBufferIsComment()) KeyBufferPop();
    KeyMacro().promptKeysFromBuffer = keysFromBuffer_;
}

}  // namespace zk
