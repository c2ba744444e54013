// From the desktop's keys to the program's key codes.
#pragma once

#include <QKeyCombination>
#include <QString>

#include "engine/keys.h"

namespace zk {

// These answer Key::None for a key that they do not know.

// The keys that work even while the input field is shown: Tab, the page keys and F1 to F10.
Key TranslateFunctionKey(QKeyCombination pressed);

// Those, and all others that type nothing. They go before the shortcuts of the menus.
Key TranslateCommandKey(QKeyCombination pressed);

// A character of the code page, a control character among them.
Key TranslateTypedKey(QKeyCombination pressed, const QString& text);

// The case that typed text takes while case conversion is on.
char TranslateInputChar(char typed, bool capsLock);

}  // namespace zk
