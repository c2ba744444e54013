// The names of the object kinds: a caption, "=", and a longer one.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg ClassObject{-1642, "Object=Object of an unknown kind"};
inline constexpr Msg ClassPlainText{-1643, "Paragraph=Paragraph of plain text"};
inline constexpr Msg ClassRichText{-1644, "Rich text=Paragraph of formatted text"};
inline constexpr Msg ClassSpreadsheet{-1645, "Table=Spreadsheet table"};
inline constexpr Msg ClassWall{-1646, "Wall=Wall object"};
inline constexpr Msg ClassDoor{-1647, "Door=Door object"};
inline constexpr Msg ClassWindow{-1648, "Window=Window object"};
inline constexpr Msg ClassCutOut{-1674, "Cut-out=Wall cut-out"};

}  // namespace zk::msg
