// The twenty function keys as the user sees them. A command clears them, sets some, and then shows them.
// Keys are numbered 1 to 20; any other number is ignored.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/message.h"
#include "base/signal.h"
#include "engine/keys.h"

namespace zk {

class Drawing;

enum class KeyLook { Normal, SwitchOn, SwitchOff, ActiveLayer, Highlighted };

struct KeyLabel {
    std::string caption;  // a key without one is hidden
    std::string hint;
    KeyLook look = KeyLook::Normal;
    bool marked = false;    // underlined
    int labelNumber = 0;    // 0 when the caption did not come from the label files
    bool available = true;  // false: greyed, and the hint says that the command is not available

    bool IsShown() const { return !caption.empty(); }
    bool operator==(const KeyLabel&) const = default;
};

struct TSavedLabels {
    std::string title;
    int titleTag = 0;        // the title's label number, if it has one
    int contextToolbar = 0;  // the page that goes with this menu
    std::array<KeyLabel, FunctionKeyCount> keys;
    unsigned labelTexts = 0;  // the LabelTextsVersion that the texts were read in; kept copies only

    const KeyLabel& Key(int number) const { return keys.at(static_cast<std::size_t>(number - 1)); }
    bool operator==(const TSavedLabels&) const = default;
};

// What the panel shows for the current drawing; an empty menu when there is none.
const TSavedLabels& ShownLabels();
Signal<>& ShownLabelsChanged();

// "F1" to "F0", then "S1" to "S0".
std::string FunctionKeyName(int key);

void Lblsinit();
// A blank caption leaves the key as it is.
void Lblset(int key, std::string_view caption, std::string_view hint = {}, KeyLook look = KeyLook::Normal);
void Lblset(int key, KeyLabel label);
void Lblseti(int key, Label label, KeyLook look = KeyLook::Normal);
void Lblsett(int key, std::string_view caption, bool on, std::string_view hint = {});
void lblsetti(int key, Label label, bool on);
void LblMsg(int key, std::string_view hint);
void MarkLbl(int key);
void SetLblSwitch(int key, bool on);
void lblson();
void lblson1();    // with Exit on the last key
void lblsinit1();  // nothing but Exit

// These take effect at once.
void HideLbl(int key);
void wrtlvl(std::string_view title, int tag = 0);
void wrtlvli(Label title);
void SetContextToolbar(int page);

std::string GetLblCaption(int key);  // empty when the key is hidden
std::string GetLblHint(int key);
bool LblIsOn(int key);
std::string GetMenuLevelText();
int GetMenuTitleTag();

// After a switch has been changed elsewhere: the keys that show it follow.
void SyncToggleLbls();
// After a label's texts have changed: the keys that show it, and the title if it is that label, follow.
void RelabelShownKeys(int labelNumber);
// After the label files have been read again, as when the keys change between short and long captions: every key and
// title of a drawing's menu, or of the menu without a drawing, that came from them follows.
void RelabelAllKeys(Drawing* drawing);

// Around an interposed command. Keys that came from the label files show their present texts when they come back.
TSavedLabels SaveLblState();
enum class ShowLabels : bool { No, Yes };
void RestoreLblState(const TSavedLabels& saved, ShowLabels show = ShowLabels::Yes);

constexpr KeyLook SwitchLook(bool on) { return on ? KeyLook::SwitchOn : KeyLook::SwitchOff; }

}  // namespace zk
