// The texts of spreadsheets placed in a drawing.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg SpreadsheetKindUnread{
    14251, "Only spreadsheets saved as CSV or TXT can be placed. Save the sheet as CSV and place that file."};
inline constexpr Msg SpreadsheetUnreadable{14252, "This spreadsheet file could not be read: "};  // then the file
inline constexpr Msg SpreadsheetModuleNotLoaded{
    17412,
    "Zandrik could not load its spreadsheet module, so XLS files cannot be read until it is installed again. "
    "Spreadsheets saved as CSV or TXT can still be placed. The reason: "};

// Why a workbook could not be read: each follows SpreadsheetUnreadable, the file's name and a full stop.
inline constexpr Msg WorkbookDamaged{
    20200, "It is damaged or cut short. Open it in its spreadsheet program and save it again, or save it as CSV."};
inline constexpr Msg WorkbookProtected{
    20201, "It is protected by a password. Save it without one, or as CSV, and place that file."};
inline constexpr Msg WorkbookTooOld{
    20202, "It was saved in a format from before 1997. Save it again as an XLS or CSV file and place that file."};
inline constexpr Msg WorkbookNotCompound{
    20203, "It is no binary workbook (XLS), or it is damaged. Save the sheet as XLS or CSV and place that file."};

// Then the file's name.
inline constexpr Msg SpreadsheetNotConverted{14253, "The drawing of the spreadsheet could not be written: "};
// Each joined to the spreadsheet's name, which the layers of its drawing carry.
inline constexpr Msg SheetGridLayerSuffix{-1560, " grid"};
inline constexpr Msg SheetTextLayerSuffix{-1561, " text"};

// Placing a spreadsheet
inline constexpr Msg SpreadsheetFileTitle{-1555, "Choose Spreadsheet"};
inline constexpr Msg SpreadsheetFileFilter{
    -1556, "Spreadsheets (*.xls;*.csv;*.txt)|*.xls;*.csv;*.txt|All files (*.*)|*.*", Msg::Data};
inline constexpr Msg SpreadsheetFileExtension{-1557, "xls", Msg::Data};
inline constexpr Msg ClickSpreadsheetCorner{-1558, "Click the upper left corner of the spreadsheet."};
inline constexpr Msg ClickSpreadsheetDirection{-1559, "Click a point in the direction of its top edge."};
inline constexpr Msg OwnTextSettingsRow{-1575, "Own text settings"};
inline constexpr Msg SpreadsheetFileRow{-1576, "Spreadsheet file"};

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label Spreadsheet{14254, "Sheet", "Spreadsheet", "Place the sheets of a spreadsheet file"};
inline constexpr Label OwnTextSettings{14255, "OwnFont", "Own Lettering",
                                       "Letter the cells in a font of the spreadsheet's own"};

}  // namespace zk::lbl
