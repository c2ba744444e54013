// The names of the built-in line types, and what the line-type library tells the user.
#pragma once

#include "base/message.h"

namespace zk::msg {

// Style files refer to line types by these names.
inline constexpr Msg SolidLineName{135, "Solid", Msg::Data};
inline constexpr Msg DashedLineName{136, "Dashed", Msg::Data};
inline constexpr Msg DottedLineName{137, "Dotted", Msg::Data};
inline constexpr Msg DashDotLineName{138, "Dash Dot", Msg::Data};

inline constexpr Msg RoundSolidPen{4696, "Solid (round)", Msg::Data};
inline constexpr Msg FlatSolidPen{4712, "Solid (flat)", Msg::Data};
inline constexpr Msg SquareSolidPen{4704, "Solid (square)", Msg::Data};
inline constexpr Msg RoundDotPen{4697, "Dot (round)", Msg::Data};
inline constexpr Msg SquareDotPen{4705, "Dot (square)", Msg::Data};
inline constexpr Msg RoundDashPen{4698, "Dash (round)", Msg::Data};
inline constexpr Msg SquareDashPen{4706, "Dash (square)", Msg::Data};
inline constexpr Msg RoundShortDashPen{5000, "Short dash (round)", Msg::Data};
inline constexpr Msg SquareShortDashPen{5001, "Short dash (square)", Msg::Data};
inline constexpr Msg RoundLongDashPen{4998, "Long dash (round)", Msg::Data};
inline constexpr Msg SquareLongDashPen{4999, "Long dash (square)", Msg::Data};
inline constexpr Msg RoundSpacedDashPen{5004, "Spaced dash (round)", Msg::Data};
inline constexpr Msg SquareSpacedDashPen{5005, "Spaced dash (square)", Msg::Data};
inline constexpr Msg RoundDashDotPen{4699, "Dash dot (round)", Msg::Data};
inline constexpr Msg SquareDashDotPen{4707, "Dash dot (square)", Msg::Data};
inline constexpr Msg RoundShortDashDotPen{5002, "Short dash dot (round)", Msg::Data};
inline constexpr Msg SquareShortDashDotPen{5003, "Short dash dot (square)", Msg::Data};
inline constexpr Msg RoundLongDashDotPen{4996, "Long dash dot (round)", Msg::Data};
inline constexpr Msg SquareLongDashDotPen{4997, "Long dash dot (square)", Msg::Data};
inline constexpr Msg RoundCenterPen{4700, "Center (round)", Msg::Data};
inline constexpr Msg SquareCenterPen{4708, "Center (square)", Msg::Data};
inline constexpr Msg RoundPhantomPen{4701, "Phantom (round)", Msg::Data};
inline constexpr Msg SquarePhantomPen{4709, "Phantom (square)", Msg::Data};
inline constexpr Msg RoundShortPhantomPen{4702, "Short phantom (round)", Msg::Data};
inline constexpr Msg SquareShortPhantomPen{4710, "Short phantom (square)", Msg::Data};
inline constexpr Msg RoundThreeDotPen{4703, "Dash three dots (round)", Msg::Data};
inline constexpr Msg SquareThreeDotPen{4711, "Dash three dots (square)", Msg::Data};

inline constexpr Msg LineTypeExtension{4370, ".zlt", Msg::Data};
inline constexpr Msg OldLineTypeFileName{528, "zdrkwin.lin", Msg::Data};

inline constexpr Msg LineTypeFileExists{4371, "The library already has a line type of this name."};
inline constexpr Msg ReplaceLineTypeFile{4372, "Replace it?"};
inline constexpr Msg SaveLineTypeCaption{4373, "Save Line Type"};
inline constexpr Msg TheLineTypeFile{4564, "The line type file "};  // then the file's name and what became of it
inline constexpr Msg NoLineTypeToSave{9410, "The drawing has no line type of its own by that name. Nothing was saved."};
inline constexpr Msg LineTypesNotSaved{9412,
                                       "The drawing is full: some line types were not saved. Purge it and save again."};
inline constexpr Msg LineTypesPurged{5213, " unused line types were removed."};  // after their count

}  // namespace zk::msg
