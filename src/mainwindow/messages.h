#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg ConfirmEndSession{3958, "The desktop session is ending. Close all drawings now?"};

// Then the cause.
inline constexpr Msg CommandFailed{9525, "The command failed and was ended. Your drawing is still open. The cause: "};
inline constexpr Msg CommandFailedWithoutDrawing{9530, "The command failed and was ended. The cause: "};
inline constexpr Msg StoreBroken{9526, "The drawing is damaged and must be closed. Its file is as you last saved it."};
inline constexpr Msg RecoveryCopyIs{9527, "A copy with your later work was written to "};      // then the file's name
inline constexpr Msg NoRecoveryCopy{9528, "No copy with your later work could be written. "};  // then the reason

// In front of the fields of the coordinate bar
inline constexpr Msg NoDrawingOpen{9529, "Begin with File > New (Ctrl+N) or File > Open (Ctrl+O)."};
// After "There is no folder " and its path, for a drawing named on the command line.
inline constexpr Msg NamedFolderMissing{21012, ". No drawing was made; name one in a folder that exists."};

inline constexpr Msg CoordX{4208, "X"};
inline constexpr Msg CoordY{4209, "Y"};
inline constexpr Msg CoordAngle{4210, "Angle"};
inline constexpr Msg CoordDistance{4211, "Length"};
inline constexpr Msg CoordBase{4212, "Base"};
inline constexpr Msg CoordHeight{4213, "Top"};

inline constexpr Msg CloseToolbar{9865, "Close this toolbar"};

}  // namespace zk::msg
