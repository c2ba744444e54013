// What is said when a drawing cannot be made, opened or saved, and the name of its first layer.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg LayerWord{102, "Layer", Msg::Data};

inline constexpr Msg CannotCreateDrawing{2672, "The drawing could not be created. Check the space on the disk."};
inline constexpr Msg DrawingCutShort{4503, "The drawing file is damaged or incomplete, and was not opened."};
inline constexpr Msg CannotOpenDrawing{9100, "The drawing file could not be opened."};
inline constexpr Msg NotADrawing{9101, "This file is not a drawing, or is from a later version of the program."};
inline constexpr Msg DrawingNeedsConverting{9102, "This drawing has an old format, and must be converted first."};
inline constexpr Msg CannotUpdateDrawing{9103, "The drawing was not saved: it is full, or its disk cannot be written."};
// Joined to the system's reason and a full stop: "...could not be written: No space left on device."
inline constexpr Msg WorkingCopyNotWritten{9104,
                                           "The drawing was not saved, as its working copy could not be written: "};

}  // namespace zk::msg
