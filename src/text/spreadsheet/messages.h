// The texts of spreadsheets placed in a drawing.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg SpreadsheetKindUnread{
    14251, "Only spreadsheets saved as CSV or TXT can be placed. Save the sheet as CSV and place that file."};
inline constexpr Msg SpreadsheetUnreadable{14252, "This spreadsheet file could not be read: "};  // then the file

}  // namespace zk::msg
