#pragma once

#include "base/message.h"

namespace zk::msg {
// The progress of hidden-line removal: "Tile 2 of 6:  40% done. Press Esc to stop." The percentage takes the three
// characters after the third part.
inline constexpr Msg HideTile{-3, "Tile "};
inline constexpr Msg HideTileOf{-828, " of "};
inline constexpr Msg HideTileDone{-829, ": "};
inline constexpr Msg HidePercent{-6, "% done. Press Esc to stop."};

inline constexpr Msg HideInterrupted{711, "Hidden-line removal was stopped. The lines found so far were kept."};
inline constexpr Msg HideStoreFull{712,
                                   "The model has more faces than hidden-line removal can hold. The lines found so far "
                                   "were kept; switch on tiles, or hide a smaller part, and try again."};
}  // namespace zk::msg
