// The calls that the drawing windows and their dialogs make into the main window. Each is empty until a main window
// exists, and the callers manage without.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/files/file_path.h"

namespace zk {

// A font as the program INI keeps it. The style is "", "BOLD", "ITALIC" or "BOLD ITALIC".
struct FontChoice {
    std::string name;
    int points = 10;
    std::string style;

    bool operator==(const FontChoice&) const = default;
};

// One of the main window's two toolbars of commands.
struct UserToolbarChoice {
    bool shown = false;
    std::string file;  // without folder and extension
};

// The screen calibration that the settings dialog edits, and applies only on OK.
class CalibrationEdit {
public:
    virtual ~CalibrationEdit() = default;
    // Runs the calibration window on the dialog's copy.
    virtual void Run() = 0;
    // Puts the copy into effect, and stores it when it is calibrated.
    virtual void Apply() = 0;
};

struct DrawWindowCallbacks {
    std::function<std::vector<std::string>(const FilePath& folder)> listToolbarFiles;
    std::function<std::optional<UserToolbarChoice>(int which)> userToolbar;  // 0 or 1; nothing when it is missing
    std::function<void(int which, const UserToolbarChoice&)> setUserToolbar;
    // The width and height of a function key that has room for every caption in that font.
    std::function<std::pair<int, int>(const FontChoice&)> measureKeyButton;
    std::function<std::unique_ptr<CalibrationEdit>()> editCalibration;
    // Reads the fonts, colours and toolbar settings again and shows them.
    std::function<void()> applyAppearance;
};

inline DrawWindowCallbacks& DrawWindowHooks() {
    static DrawWindowCallbacks hooks;
    return hooks;
}

}  // namespace zk
