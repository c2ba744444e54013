// The texts of the drawing memo: its report, and its window.
#pragma once

#include "base/message.h"
#include "base/settings/messages.h"  // the folders
#include "layers/messages.h"         // the layers box
#include "layers/ui/messages.h"      // the count column

namespace zk::msg {

// The window
inline constexpr Msg MemoTitle{3105, "Drawing Information"};
inline constexpr Msg MemoShowGroup{3100, "Show"};
// The captions from here to MemoService name the project's fields. MemoProjectLine builds the
// three lines of that section one at a time, by number, so the window can replace one line without
// building the whole report again.
inline constexpr Msg MemoProject{228, "Project:"};
inline constexpr Msg MemoEmployee{229, "Employee:"};
inline constexpr Msg MemoBilling{230, "Billing:"};
inline constexpr Msg MemoDepartment{231, "Department:"};
inline constexpr Msg MemoPhase{232, "Phase:"};
inline constexpr Msg MemoService{233, "Service:"};
inline constexpr Msg MemoPathsBox{4942, "Folders"};
// ExportDrawingMemo asks before it replaces a file that exists, and after writing it may go on to
// MemoResetPeriod.
inline constexpr Msg MemoWriteFile{4941, "Write to File..."};
// PurgeMemoSymbols asks first. Declining gives no count at all, which is not the same as a purge
// that found 0 symbols to delete.
inline constexpr Msg MemoPurgeSymbols{3039, "Purge Symbols"};
inline constexpr Msg MemoClose{4940, "Close"};
inline constexpr Msg MemoResetTimes{4545, "Reset Times"};
// The limits are written out in the text, so they have to change together with those of
// ProjectNumber: 0 and 32000 are accepted, -1 and 32001 are not.
inline constexpr Msg MemoNumberRange{5996, "Type a whole number from 0 to 32000. The value was not changed."};
// It is joined straight to the name, so the hyphen and the extension belong to it: "Plan" gives
// "Plan-info.txt".
inline constexpr Msg MemoFileEnding{1467, "-info.txt", Msg::Data};  // after the drawing's name
// This goes with ResetTimes::Period, which leaves the total running; MemoResetBothTimes goes with
// ResetTimes::Both.
inline constexpr Msg MemoResetPeriod{1399, "Start a new period, so that its editing time counts from now?"};
inline constexpr Msg MemoResetBothTimes{4546, "Set both editing times of this drawing back to nothing?"};

// The report. Each caption of the times ends before column 23, and of the sizes before column 57.
inline constexpr Msg MemoDrawing{1061, "Drawing:"};
// From column 1 this caption's 15 characters end in column 15, well before 23. A caption that
// reached the column of its value would not be overwritten: MemoLine::At would move the value to
// one blank after it, out of line with the values above and below.
inline constexpr Msg MemoTotalTime{234, "Editing in all:"};
inline constexpr Msg MemoFileSize{1427, "Drawing file:"};
inline constexpr Msg MemoPeriodTime{235, "This period:"};
inline constexpr Msg MemoPeriodNote{1424, "(since the last reset)"};
inline constexpr Msg MemoSessionTime{236, "This session:"};
// The figure is optional in MemoFacts, as is the one for swap, so there may be no number to show.
inline constexpr Msg MemoFreeDrawings{1425, "Free for drawings:"};
inline constexpr Msg MemoFreeSwap{1426, "Free for swap:"};
inline constexpr Msg MemoLayer{237, "Layer"};
inline constexpr Msg MemoShown{239, "Shown"};
inline constexpr Msg ColourRow{240, "Colour"};
inline constexpr Msg MemoLayerOn{241, "on"};
inline constexpr Msg MemoLayerOff{242, "off"};
// The blank at the end parts the text from the count that is joined to it, as in "Entities in all:
// 42".
inline constexpr Msg MemoEntitiesInAll{1335, "Entities in all: "};  // then the count
inline constexpr Msg MemoSymbols{1031, "Symbols in the drawing:"};
inline constexpr Msg MemoFolders{1661, "Folders:"};

// The folders that the report lists and the settings do not
inline constexpr Msg InstallFolderRow{4972, "Program folder"};
// This is also the folder that the exported report is written to, and whose free space
// MemoFreeDrawings gives.
inline constexpr Msg DrawingsFolderRow{1663, "Drawings"};
inline constexpr Msg DefaultDrawingRow{1677, "Default drawing"};
inline constexpr Msg SessionsFolderRow{4985, "Sessions"};
inline constexpr Msg XrefsFolderRow{4948, "External references"};
inline constexpr Msg XrefBaseFolderRow{4967, "Base folder of external references"};
inline constexpr Msg TransferFolderRow{1676, "DXF and DWG files"};
inline constexpr Msg LayerFilesRow{1671, "Layer files"};
inline constexpr Msg FontsFolderRow{1668, "Fonts"};
inline constexpr Msg MaterialsFolderRow{4970, "Materials"};
inline constexpr Msg TexturesFolderRow{4971, "Textures"};
inline constexpr Msg MacrosFolderRow{1667, "Macros"};
inline constexpr Msg O2cObjectsRow{4969, "o2c objects"};
inline constexpr Msg SpreadsheetsFolderRow{4958, "Spreadsheets"};
inline constexpr Msg MetafilesFolderRow{4978, "Pictures to insert"};
inline constexpr Msg BitmapsFolderRow{4946, "Bitmaps"};
inline constexpr Msg PlotFilesRow{1672, "Plot files"};
inline constexpr Msg PdfFolderRow{4950, "PDF files"};
inline constexpr Msg TemplatesFolderRow{1664, "Templates"};
inline constexpr Msg SymbolsFolderRow{1665, "Symbols"};
inline constexpr Msg ReportFormsRow{1666, "Report forms"};
inline constexpr Msg ClipboardFolderRow{4968, "Clipboard files"};
inline constexpr Msg SpellCheckRow{5041, "Spelling dictionaries"};
inline constexpr Msg SupportFolderRow{1669, "Support files"};
inline constexpr Msg DefaultsFolderRow{1675, "Defaults"};
inline constexpr Msg RecoveryFolderRow{4951, "Recovery"};
inline constexpr Msg TempFolderRow{1673, "Temporary files"};
inline constexpr Msg SwapFolderRow{1674, "Swap files"};

}  // namespace zk::msg

namespace zk::lbl {

// MemoSections leaves the project, the symbols and the folders out unless they are asked for; the
// layers are the one section that is on by default.
inline constexpr Label MemoProjectBox{99, "Project", "Project", "Show the project's fields"};
inline constexpr Label MemoSymbolsBox{1003, "Symbols", "Symbols", "List the symbols of the drawing"};

}  // namespace zk::lbl
