// How the function keys, the lines and the tool windows look, as the program INI has it.
#pragma once

#include <QColor>
#include <QFont>

#include "base/rgb.h"
#include "engine/menu/function_keys.h"
#include "mainwindow/tool_windows.h"
#include "widgets/conversions.h"

namespace zk {

struct InterfaceSettings;

struct ButtonColours {
    QColor text;
    QColor hot;  // the face while the mouse is over it
    QColor hotText;
    QColor face = Qt::transparent;
};

struct Appearance {
    // Reads the settings.
    Appearance();
    explicit Appearance(const InterfaceSettings& settings);

    ButtonColours ColoursOf(KeyLook look) const;

    QFont menuFont;
    QFont drawingFont;  // of what the drawing windows write of their own
    int rowSpacing;
    int extraButtonWidth;
    bool flatButtons;
    bool keyNamesShown;

    QColor keyName;
    ButtonColours normal, switchOn, switchOff, activeLayer;
    QColor hint;
    bool hideUndockedToolbars;  // while another program is in front
    ToolbarFrameLook toolbarFrames;

    // The panels below the function keys
    bool navigationShown;
    bool projectionShown;
    bool statusShown;
};

// Gives the whole program its style, the drawings their background, and the hints their delay.
void ApplyProgramStyle();

// Light whatever the desktop's theme, because the keys' colours are chosen for that.
QPalette ProgramPalette();

// Gives the whole program its palette, and the hints their colour.
void ApplyProgramPalette(const Appearance& look);

}  // namespace zk
