// The PCX format, which Qt does not read.
#pragma once

#include <optional>
#include <string_view>

#include "platform/canvas/image.h"

namespace zk {

bool IsPcx(std::string_view bytes);

// Two to 256 colours, or three or four planes of eight bits. Nothing for a file that is cut short.
std::optional<Image> DecodePcx(std::string_view bytes);

}  // namespace zk
