// The messages of dimension style files and of the style library.
#pragma once

#include "base/message.h"

namespace zk::msg {
inline constexpr Msg DimStyleExtension{4075, ".zds", Msg::Data};
inline constexpr Msg SaveDimStyleTitle{4054, "Save Dimension Style"};
inline constexpr Msg LoadDimStyleTitle{4055, "Load Dimension Style"};
}  // namespace zk::msg
