// What can go wrong with a raster image.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg ImageFileMissing{4506, "This image file cannot be found: "};  // then the file's name
inline constexpr Msg HighColourImage{4361, "Images of 16 bits per pixel cannot be shown. Save the image with 24 bits."};

}  // namespace zk::msg
