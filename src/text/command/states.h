// The states of the text commands, and their argument records.
#pragma once

#include <optional>

#include "engine/keys.h"
#include "geometry/point.h"

namespace zk {

// The record of StateId::Text.
struct TextArgs {
    bool attributes = false;  // place attribute definitions from the start
};

// The record of StateId::TextSettings, which other tools start to let the user change the lettering before they
// place their own text.
enum class LetteringOf { Texts, Dimensions, SecondFont };
struct TextSettingsArgs {
    LetteringOf edit = LetteringOf::Texts;
    std::optional<Key> key;  // the key that ended the menu; none when a point did
    Point point;
};

void RegisterTextCommand();
void RegisterTextSettings();
void RegisterFontName();
void RegisterTextToFile();

}  // namespace zk
