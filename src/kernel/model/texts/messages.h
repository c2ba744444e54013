// The messages of texts.
#pragma once

#include "base/message.h"

namespace zk::msg {

// The family's name goes between this and FamilyUnusableAfter. Each holds one of the two quotation
// marks, so a translation has to keep both.
inline constexpr Msg FamilyUnusableBefore{3768, "The TrueType font \""};
inline constexpr Msg FamilyUnusableAfter{3769, "\" cannot be used. Texts in it are not drawn."};

// The plot stamps, as the Insert > Plot Stamp menu names them
inline constexpr Msg StampPlotDate{3829, "Plot date"};
inline constexpr Msg StampPlotDateLong{3830, "Plot date, long"};
inline constexpr Msg StampPlotTime{3831, "Plot time"};
inline constexpr Msg StampPlotTime24{3832, "Plot time, 24 hours"};
inline constexpr Msg StampPlotDay{3833, "Plot weekday"};
inline constexpr Msg StampPlotDayLong{3834, "Plot weekday, long"};
inline constexpr Msg StampDrawingName{3835, "Drawing name"};
inline constexpr Msg StampDrawingNameExt{3836, "Drawing name and extension"};
inline constexpr Msg StampDrawingFolder{3837, "Drawing folder"};
inline constexpr Msg StampDrawingFullName{3838, "Drawing folder and name"};
inline constexpr Msg StampDrawingFullNameExt{3839, "Drawing file"};
// The three stamps of the saved file are left out of the menu when the setting AllowFileModified
// is off.
inline constexpr Msg StampModifiedDate{3840, "Date the drawing was saved"};
inline constexpr Msg StampModifiedTime{3841, "Time the drawing was saved"};
inline constexpr Msg StampModifiedDateTime{3842, "Date and time the drawing was saved"};
// Takes the place of the value when the drawing has no file or the file's time cannot be read.
inline constexpr Msg StampUnknownDate{3843, "(not saved)"};
// Ends in a blank because the keyword follows at once.
inline constexpr Msg StampHint{3827, "Place the stamp "};  // and its keyword
// This stamp and the computer's are offered just when the system gives a name for them.
inline constexpr Msg StampUserName{3934, "User name"};
inline constexpr Msg StampComputerName{3935, "Computer name"};

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label PlotStampText{1103, "Stamp", "Plot Stamp", "Place the plot stamp chosen from the menu"};

}  // namespace zk::lbl
