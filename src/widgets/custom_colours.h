// The sixteen custom colours of the desktop's colour dialog, kept in the program's settings when they say so.
#pragma once

#include <string>
#include <string_view>

#include "base/rgb.h"

namespace zk {

inline constexpr int CustomColourCount = 16;

// [PaletteFile] "ColorA" to "ColorP": the hexadecimal number of blue, green and red, as "FF8000" for a blue of 255
// and a green of 128. A missing or unreadable one is white.
Rgb CustomColourFromText(std::string_view text);
std::string CustomColourText(Rgb colour);

// While one lives, and [PaletteFile] "DoCustomColors" is on, the colour dialog offers the custom colours of the
// settings. Keep() writes back those that the dialog has then, after its OK.
class SettingsCustomColours {
public:
    SettingsCustomColours();
    void Keep() const;

private:
    bool own_;
};

}  // namespace zk
