/*
 * Decides whether a printable key begins a number or stands for a command. The sign keys can be
 * either, by preference.
 */
#include "engine/prompts/key_map.h"

#include "base/settings/preferences.h"
#include "engine/prompts/messages.h"

namespace zk {
namespace {

constexpr int FirstMappedCode = 512;

// These begin a number, unless a preference has made commands of them.
struct SignKey {
    char typed;
    bool Preferences::*isCommand;
    Key command;
};

constexpr SignKey SignKeys[] = {
    {',', &Preferences::commaKeyErasesLastEntity, Key::EraseLastEntity},
    {'.', &Preferences::periodKeyRestoresLastEntity, Key::RestoreErased},
    {'-', &Preferences::minusKeyTogglesOvershoot, Key::ToggleOvershoot},
};

// Null when the character is no sign key.
const SignKey* FindSignKey(char typed) {
    const auto found = std::ranges::find(SignKeys, typed, &SignKey::typed);
    return found == std::end(SignKeys) ? nullptr : found;
}

}  // namespace

bool StartsCoordinates(Key key) {
    const auto typed = PrintableOf(key);
    if (!typed) return false;
    // A sign begins a number only while its preference is off.
    if (const SignKey* sign = FindSignKey(*typed)) return !(Prefs().*sign->isCommand);
    return *typed >= '0' && *typed <= '9';
}

Key CommandOf(Key key) {
    const auto typed = PrintableOf(key);
    if (!typed) return key;
    // Comes before the maps, so they cannot give N another meaning.
    if (typed == 'n' || typed == 'N') return Key::Snap;
    for (const Msg map : {msg::CommandKeys, msg::SecondCommandKeys}) {
        const std::size_t place = GetMsg(map).find(*typed);
        // The place in the text is the command: a character at place 2 of either map gives 514.
        // The first map wins when both have it.
        if (place != std::string::npos) return Key{FirstMappedCode + static_cast<int>(place)};
    }
    // The preference is not consulted here: '-' gives ToggleOvershoot either way unless a map has
    // it, so StartsCoordinates has to be asked separately.
    const SignKey* sign = FindSignKey(*typed);
    return sign ? sign->command : key;
}

}  // namespace zk
