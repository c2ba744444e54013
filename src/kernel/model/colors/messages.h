// The names of the first colours, and the files that palettes are kept in.
#pragma once

#include "base/message.h"

namespace zk::msg {

// Pairs message numbers with the default names of the basic colours and with the texts for palette
// files. The table in the palette's code, not the order here, ties a name to a colour: White is 1
// and Yellow is 15.
inline constexpr Msg ColorWhite{602, "White"};
inline constexpr Msg ColorRed{603, "Red"};
inline constexpr Msg ColorGreen{604, "Green"};
inline constexpr Msg ColorBlue{605, "Blue"};
inline constexpr Msg ColorCyan{606, "Cyan"};
inline constexpr Msg ColorMagenta{607, "Magenta"};
inline constexpr Msg ColorBrown{608, "Brown"};
inline constexpr Msg ColorLightGrey{609, "Light Grey"};
inline constexpr Msg ColorDarkGrey{610, "Dark Grey"};
inline constexpr Msg ColorLightRed{611, "Light Red"};
inline constexpr Msg ColorLightGreen{612, "Light Green"};
inline constexpr Msg ColorLightBlue{613, "Light Blue"};
inline constexpr Msg ColorLightCyan{614, "Light Cyan"};
inline constexpr Msg ColorLightMagenta{615, "Light Magenta"};
inline constexpr Msg ColorYellow{616, "Yellow"};

// Used as the palette's file name when the program INI gives none.
inline constexpr Msg DefaultPaletteFile{2619, "Default.rgb", Msg::Data};
inline constexpr Msg PaletteExtension{3461, ".rgb", Msg::Data};

}  // namespace zk::msg
