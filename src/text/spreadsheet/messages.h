// The texts of spreadsheets placed in a drawing.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg SpreadsheetKindUnread{
    14251, "Only spreadsheets saved as CSV or TXT can be placed. Save the sheet as CSV and place that file."};
inline constexpr Msg SpreadsheetUnreadable{14252, "This spreadsheet file could not be read: "};  // then the file

inline constexpr Msg SpreadsheetNotConverted{14253, "The drawing of the spreadsheet could not be written: "};
// Each joined to the spreadsheet's name, which the layers of its drawing carry.
inline constexpr Msg SheetGridLayerSuffix{-1560, " grid"};
inline constexpr Msg SheetTextLayerSuffix{-1561, " text"};

}  // namespace zk::msg
