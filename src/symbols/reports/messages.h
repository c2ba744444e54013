// The texts of the report forms and of their window.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg ReportFormExtension{369, ".frm", Msg::Data};
// Label and pattern alternate between the bars, so a new file type needs both parts.
inline constexpr Msg ReportFileFilter{3040, "Text files (*.txt)|*.txt|All files (*)|*|", Msg::Data};
inline constexpr Msg SaveReportTitle{626, "Save the Report As"};

inline constexpr Msg NoReportForms{4173, "There is no report form in the forms folder. Choose another folder."};
inline constexpr Msg NoSymbolChecked{4174, "Check the symbols to report on."};
// Then the form file's name.
inline constexpr Msg ReportFormUnreadable{4302, "This report form cannot be read, so there is no report: "};
// PrintReport shows this when the spooler names no default printer, before it loads a font.
inline constexpr Msg NoPrinter{14200,
                               "There is no printer on this desktop. Nothing was printed; save the report to a file."};
// Comes after the printer has been found, when the outlines of the fixed-pitch family cannot be
// loaded.
inline constexpr Msg NoPrintFont{14202, "The fixed-pitch font of this desktop cannot be read. Nothing was printed."};
inline constexpr Msg PrinterRefused{14201, "The printer did not take the report. Nothing was printed."};

// The window
inline constexpr Msg PrintReport{3036, "&Print"};
// The letter after "&" is the button's access key by the usual dialog convention. P, F, D, A and N
// are taken in this window, so a further button needs another letter.
inline constexpr Msg SaveReport{3037, "Save to &File..."};
inline constexpr Msg PlaceReport{3038, "Place in &Drawing"};
inline constexpr Msg ReportSymbols{4176, "Symbols of the drawing"};
inline constexpr Msg CheckAllSymbols{4177, "Check &All"};
inline constexpr Msg CheckNoSymbols{4178, "Check &None"};
inline constexpr Msg ReportFormList{4179, "Report form"};
inline constexpr Msg ReportFormsFolderButton{4180, "Forms folder"};
inline constexpr Msg ChooseFormsFolder{4064, "Choose the folder that holds the report forms."};

}  // namespace zk::msg

namespace zk::lbl {

// Heads the menu while the report waits for its point.
inline constexpr Label PlaceMeasure{184, "Place", "Place as Text", "Write the last result into the drawing"};

}  // namespace zk::lbl
