// The messages of panning and zooming.
#pragma once

#include "base/message.h"

namespace zk::msg {
inline constexpr Msg AtLargestScale{106, "This is the largest scale of the list."};
inline constexpr Msg AtSmallestScale{107, "The list has no smaller scale."};
// ZoomStep shows this instead of AtLargestScale when the zoom in force is not a list entry and no
// suitable entry is larger.
inline constexpr Msg BeyondLargestScale{2697, "The list has no larger scale. The mouse wheel zooms in further."};
inline constexpr Msg AtZoomLimit{2174, "The view cannot be enlarged any further."};
inline constexpr Msg NoPreviousView{144, "There is no earlier view to go back to."};
}  // namespace zk::msg
