// How the program's own interface looks, as the program INI keeps it: the fonts and colours of the function keys and
// the drawings, the hints, the toolbars and the keys' captions.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/rgb.h"
#include "drawwindow/hooks.h"

namespace zk {

// The colours of one kind of function key: its caption, and its face and caption while the mouse is over it.
struct KeyColourSet {
    Rgb text;
    Rgb highlight{43, 72, 160};
    Rgb highlightText{255, 255, 255};

    bool operator==(const KeyColourSet&) const = default;
};

struct InterfaceSettings {
    FontChoice menuFont;             // of the function keys and the lines; a blank name is the desktop's font
    FontChoice drawingFont;          // of the drawing windows
    Rgb functionKey{148, 148, 128};  // the key names beside the buttons
    KeyColourSet normal{};
    KeyColourSet activeLayer{{43, 72, 160}};
    KeyColourSet switchOn{{90, 117, 42}};
    KeyColourSet switchOff{{153, 0, 51}};
    Rgb drawingArea{0, 0, 0};
    Rgb hint{251, 233, 167};

    // In milliseconds: the tooltips of the controls, and the hint at a snap point.
    int hintDelay = 800, hintHideDelay = 2500;
    int snapHintDelay = 250, snapHintHideDelay = 2500;
    bool dynamicSnap = true, dynamicSnapHint = true;
    int snapType = 0;  // 0 a star, 1 a large square

    bool hideUndockedToolbars = true;  // while the program is not the active one
    bool dockedCloseButton = true;     // docked toolbars have one too, not only floating ones
    bool stretchedToolbars = true;     // the last toolbar of a docked row fills the row
    bool classicStyle = false;         // raised function keys
    bool shortLabels = false;
    int iconSize = 16;  // from the next start

    // Of the two toolbars of commands; nothing when the main window has none.
    std::array<std::optional<UserToolbarChoice>, 2> toolbars;
};

// The screen's width decides the size of the fonts that are not stored.
InterfaceSettings LoadInterfaceSettings(int screenWidth);
// Those of a new installation. The toolbars show "Draw" and "Edit".
InterfaceSettings InterfaceDefaults(int screenWidth, const InterfaceSettings& now);

// What a font is called in the program INI and back. Any style but bold and italic is dropped.
std::string FontStyleText(bool bold, bool italic);
FontChoice ReadFontChoice(std::string_view section, FontChoice fallback);

// Writes the page to the program INI and the preferences, and puts it into effect: the drawings are regenerated when
// their background changed, the label files read again when the captions' length did, and the main window takes the
// rest. The icon size waits for the next start.
void WriteInterfaceSettings(const InterfaceSettings& settings);

}  // namespace zk
