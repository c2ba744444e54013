// Where windows were left, and their own options: one section for each window in ZdrkwinDialogs.gui.
// This file decides; whoever owns a window measures it and applies the answer.
#pragma once

#include <string_view>
#include <vector>

#include "base/settings/ini_file.h"

namespace zk {

// Pixels on the desktop, y down.
struct WindowRect {
    int left = 0, top = 0, width = 0, height = 0;

    bool operator==(const WindowRect&) const = default;
};

struct FormPlacement {
    WindowRect bounds;
    bool maximized = false;

    bool operator==(const FormPlacement&) const = default;
};

struct DesktopLayout {
    WindowRect primaryScreen;
    WindowRect allScreens;
    std::vector<WindowRect> workAreas;  // the primary screen's first; never empty
    WindowRect mainWindow;
};

struct FormToPlace {
    std::string_view name;
    FormPlacement initial;  // its present size, and its state when none is stored
    bool isMainWindow = false;
    int neededWidth = 0;  // the outer size at which all of its controls show
    int neededHeight = 0;
};

enum class WithSize : bool { No, Yes };

// Does nothing while the preferences ask for centred dialogs.
void SaveFormPlacement(std::string_view form, const FormPlacement& placement, WithSize withSize);
// The stored placement, unless that is out of sight or dialogs are to be centred.
FormPlacement RestoreFormPlacement(const FormToPlace& form, WithSize withSize, const DesktopLayout& desktop);

bool ReadFormOption(std::string_view form, std::string_view key, bool fallback);
void WriteFormOption(std::string_view form, std::string_view key, bool value);

// Corrects "Left" and "Top" of a section, each if it puts the window off the desktop.
void EnsurePlacementOnDesktop(TZKIniFile& ini, std::string_view section, const WindowRect& fallback,
                              const DesktopLayout& desktop);

}  // namespace zk
