// What the DXF reader says about a file that it cannot read.
#pragma once

#include "base/message.h"

namespace zk::msg {

// Then the line, ": " and what is wrong there.
inline constexpr Msg DxfDamagedAtLine{9770, "The DXF file cannot be read at line "};
// Then the byte, ": " and what is wrong there.
inline constexpr Msg DxfDamagedAtByte{9771, "The DXF file cannot be read at byte "};
inline constexpr Msg DxfCodeNotNumber{9772, "a group code is not a number."};  // what is wrong, after DxfDamagedAtLine
inline constexpr Msg DxfValueNotNumber{9773, "a value is not a number."};      // what is wrong, after DxfDamagedAtLine
// What is wrong, after DxfDamagedAtLine.
inline constexpr Msg DxfEndsEarly{9774, "the file ends in the middle of a section."};
inline constexpr Msg DxfValueMissing{
    9775, "the file ends early, at a group code without its value."};  // what is wrong, after DxfDamagedAtLine
inline constexpr Msg DxfNotDxf{9776, "This is not a DXF file: it starts neither with a section nor with a comment."};
inline constexpr Msg DxfTooLarge{9778,
                                 "The DXF file is larger than 2 GB, which no drawing can hold. Nothing was read."};

}  // namespace zk::msg
