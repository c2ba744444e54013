// What the settings dialog says.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg SettingsTitle{3675, "Preferences"};
inline constexpr Msg PathsPage{2632, "Paths"};
inline constexpr Msg MiscPage{2633, "Misc"};
inline constexpr Msg InterfacePage{2687, "Interface settings"};
inline constexpr Msg FolderColumn{-1308, "Folder for"};
inline constexpr Msg LocationColumn{-1309, "Location"};
inline constexpr Msg SettingsReset{2656, "&Reset|Put the settings of this page back to those of a new installation"};
inline constexpr Msg ResetQuestion{2695, "The settings of this page go back to those of a new installation."};
inline constexpr Msg ResetNothingWritten{2696, "Nothing is written until you click OK."};
inline constexpr Msg ResetGoOn{1442, "Do you want to go on?"};
inline constexpr Msg ChooseSupportFolder{4170, "Choose the folder: "};
inline constexpr Msg BrowseEllipsis{9964, "...|Browse for the folder"};

}  // namespace zk::msg
