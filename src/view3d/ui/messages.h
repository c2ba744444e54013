#pragma once

#include "base/message.h"

namespace zk::msg {
// The rendering preferences
inline constexpr Msg RenderPreferencesTitle{9745, "Rendering Preferences"};
inline constexpr Msg MaterialsGivenBy{9746,
                                      "Materials are given|Which of its properties gives an entity without a "
                                      "material of its own its material"};
inline constexpr Msg MaterialsByColour{9747, "By the colour of the entity"};
inline constexpr Msg MaterialsByLayer{9748, "By the layer of the entity"};
}  // namespace zk::msg
