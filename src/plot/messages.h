// The texts of plotting.
#pragma once

#include "base/message.h"
#include "edit2d/identify/messages.h"
#include "layers/shared_messages.h"
#include "widgets/messages.h"

namespace zk::msg {

// Pen tables
inline constexpr Msg DefaultPenTableBase{1849, "Default", Msg::Data};
// The point is part of this text, unlike in PdfExtension and SettingsExtension, so a base name
// goes straight before it.
inline constexpr Msg PenTableExtension{4217, ".DPF", Msg::Data};
// These are the texts of DefaultPenTableBase and PenTableExtension joined. Nothing ties the three
// together, so a change to one of them has to be made in the others by hand.
inline constexpr Msg DefaultPenTableFile{2618, "Default.DPF", Msg::Data};

// Paper
inline constexpr Msg CustomPaper{2740, "Custom size"};
inline constexpr Msg CustomPaperNeedsSize{2741, "A custom paper needs a width and a length."};
// The space at the front parts this sentence from CustomPaperNeedsSize when the two are read as
// one message.
inline constexpr Msg CustomPaperAdvice{2742, " Enter both, or choose a paper from the list."};
inline constexpr Msg EffectiveSize{2743, "Printable area: "};
// The units bring their own space, so a number goes straight before them: 8.5 and this text read
// "8.5 in".
inline constexpr Msg InchesUnit{2744, " in"};
inline constexpr Msg MillimetresUnit{2745, " mm"};

// A printer that is missing
inline constexpr Msg NoPrinterSetUp{2757, "This drawing"};
// The middle of a sentence in three pieces, "This drawing" + " has no printer" + " yet". The
// spaces stand at the front of the second and third pieces, and dropping one would run two words
// together.
inline constexpr Msg NoPrinterSetUpMiddle{2758, " has no printer"};
inline constexpr Msg NoPrinterSetUpEnd{2759, " yet"};
inline constexpr Msg ChoosePrinterNext{4088, "Choose a printer and a paper next. The printer \"PDF\" writes a file."};
// This ends in an opening quotation mark that PrinterIsMissing closes, with the printer's name
// between them. A change to the quotation marks has to be made in both texts.
inline constexpr Msg DrawingsPrinter{4085, "This drawing is set up for the printer \""};
inline constexpr Msg PrinterIsMissing{4086, "\", which is not available here."};
// The question reads on from PrinterIsMissing, which ends in a full stop without a space, so the
// space is here.
inline constexpr Msg UseDefaultPrinterInstead{4087, " Use the default printer instead?"};
inline constexpr Msg PrinterMissingCaption{4090, "Printer not found"};
// Built like DrawingsPrinter: the name of the printer follows, then CheckPrinterIsMissing with the
// closing quotation mark, then CheckPlotsAreOff.
inline constexpr Msg DrawingsCheckPrinter{4091, "This drawing sends its check plots to \""};
inline constexpr Msg CheckPrinterIsMissing{4092, "\", which is not available here."};
inline constexpr Msg CheckPlotsAreOff{4093, " Check plotting has been switched off."};
inline constexpr Msg CheckPrinterMissingCaption{4094, "Check-plot printer not found"};
// The name goes between this and JobPrinterRefused. With a printer called Hall the whole reads:
// The printer "Hall" did not take the plot.
inline constexpr Msg JobPrinter{4082, "The printer \""};
inline constexpr Msg JobPrinterRefused{4083, "\" did not take the plot."};
inline constexpr Msg JobPrinterAdvice{4084, " See that it is switched on, or choose another in the print setup."};
inline constexpr Msg JobRefusedCaption{4089, "Nothing was plotted"};

// A plot
inline constexpr Msg PlottingTo{1854, "Plotting to "};
// The space at the end is for the name that follows, as in PlottingTo.
inline constexpr Msg CheckPlottingTo{4365, "Check plots go to "};
inline constexpr Msg PlotInterrupted{1630, "The plot was interrupted, and is not complete."};
inline constexpr Msg PlotTime{1758, "Time taken to plot: "};

}  // namespace zk::msg

namespace zk::msg {

// Printers
inline constexpr Msg NoPrinters{2764, "No printer is installed"};
// The second of four pieces that start with NoPrinters. The full stop comes only with
// NoPrintersEnd, so the advice can be left off but the end cannot.
inline constexpr Msg NoPrintersMiddle{2765, " on this computer"};
inline constexpr Msg NoPrintersEnd{2766, ", so nothing can be plotted."};
inline constexpr Msg NoPrintersAdvice{2767, " Install a printer through the desktop's settings, and try again."};
// The same words as NoPrinters under another number. This one is closed by NoPrinterInstalledEnd,
// which has the full stop that NoPrintersMiddle lacks.
inline constexpr Msg NoPrinterInstalled{2707, "No printer is installed"};
inline constexpr Msg NoPrinterInstalledEnd{2708, " on this computer."};
inline constexpr Msg InstallAPrinter{4071, "Install a printer through the desktop's settings, and plot again."};
inline constexpr Msg NoUsablePrinterCaption{4081, "No printer is ready"};
inline constexpr Msg NoUsablePrinter{9706,
                                     "None of the printers is ready. See that one is switched on, and plot again."};
inline constexpr Msg StoredPrinterMissing{2760, "The drawing's printer is not installed here."};
inline constexpr Msg PrinterRefusedStart{4076, "That printer is not ready"};
// The comma at the front joins this to PrinterRefusedStart, which therefore has no full stop of
// its own.
inline constexpr Msg PrinterRefusedMiddle{4077, ", so the default printer takes its place."};
inline constexpr Msg PrinterRefusedEnd{4078, " See that it is switched on, and choose it again."};

// The plotter menu
inline constexpr Msg PreparingPlot{5500, "Preparing to plot..."};
inline constexpr Msg PlotterPrompt{169, "Press Plot, or change the settings first."};
// The width counts from 1 and not from 0, so an answer of 1 leaves the lines as they are.
inline constexpr Msg EnterPenWidth{174, "Enter the extra width of plotted lines, in dots (1 is none):"};
// One word in lower case without a full stop, unlike the prompts around it, so it only makes sense
// inside a longer text.
inline constexpr Msg SelectToPlot{164, "plot"};
inline constexpr Msg PlotRotationOn{1253, "The plot is turned."};
inline constexpr Msg PlotRotationOff{1254, "The plot is no longer turned."};
inline constexpr Msg PreviewOn{3068, "Plots are shown in a preview first."};
inline constexpr Msg PreviewOff{3069, "Plots go straight to the printer."};

// The frame
inline constexpr Msg PaperLength{1523, "Paper: "};
// A value is written straight after the space at the end, as with PaperLength.
inline constexpr Msg FrameScale{2494, "Scale "};
inline constexpr Msg PlaceTheSheet{165, "Click where the middle of the sheet is to be."};
inline constexpr Msg PlacingTheSheet{153, "Placing the sheet"};
inline constexpr Msg EnterZoomPercent{671, "Enter how much of the window the sheet is to fill, in percent:"};
inline constexpr Msg EnterColumns{1108, "Enter the number of columns of the sheet:"};
inline constexpr Msg EnterRows{1109, "Enter the number of rows of the sheet:"};
inline constexpr Msg ExtentsOnlyOn{1218, "Only the extents of the drawing are shown."};
inline constexpr Msg ExtentsOnlyOff{1219, "The drawing is shown in full."};

// Print setup
inline constexpr Msg PrintSetupTitle{2710, "Printer / Plotter Settings"};
inline constexpr Msg PrinterGroup{2711, "Printer"};
inline constexpr Msg PrinterName{2712, "Name"};
inline constexpr Msg PrinterWhere{2713, "Where"};
inline constexpr Msg PaperGroup{2714, "Paper"};
inline constexpr Msg PaperSizeLabel{2715, "Size"};
inline constexpr Msg DeviceOrientation{2716, "Paper orientation at the printer"};
// The words for portrait and landscape are kept once for the printer and once for the check plot,
// in CheckNormal and CheckRotated, each under its own number. Rewording one pair leaves the other
// as it is.
inline constexpr Msg DeviceNormal{2717, "Portrait"};
inline constexpr Msg DeviceRotated{2718, "Landscape"};
inline constexpr Msg CustomPaperGroup{2719, "Custom paper size"};
inline constexpr Msg UnitsGroup{2720, "Units"};
inline constexpr Msg EnglishUnits{2721, "Inches"};
inline constexpr Msg MetricUnits{2722, "Millimetres"};
inline constexpr Msg CustomWidth{2723, "Width"};
inline constexpr Msg CustomLength{2724, "Length"};
inline constexpr Msg CheckPlotGroup{2725, "Check plot"};
inline constexpr Msg CheckPlotScaling{2726, "Scaling"};
inline constexpr Msg CheckPlotNone{2727, "None"};
inline constexpr Msg CheckPlotFitTo{2728, "Fit to:"};
inline constexpr Msg CheckPlotFactor{2729, "Use this factor:"};
inline constexpr Msg PercentSign{2730, "%"};
// This and the two orientation texts after the paper's label are about the check plot's own
// printer, which is set apart from the one in PrinterGroup.
inline constexpr Msg CheckPlotPrinter{2731, "On the printer"};
inline constexpr Msg CheckPlotPaper{9707, "Its paper"};
inline constexpr Msg CheckOrientation{2732, "Its paper orientation"};
inline constexpr Msg CheckNormal{2733, "Portrait"};
inline constexpr Msg CheckRotated{2734, "Landscape"};
inline constexpr Msg LayoutGroup{2735, "The drawing on the sheet"};
inline constexpr Msg SetupOk{2736, "OK"};
inline constexpr Msg SetupCancel{2737, "Cancel"};
// This choice turns the drawing on the sheet, while DeviceNormal and DeviceRotated are about how
// the paper lies at the printer. The two are separate settings.
inline constexpr Msg LayoutNormal{2738, "Along the sheet"};
inline constexpr Msg LayoutRotated{2739, "Across the sheet"};
inline constexpr Msg PrinterProperties{2763, "Properties..."};
inline constexpr Msg CopiesGroup{2846, "Copies"};

// Plot files
inline constexpr Msg SavePlotterOutput{9700, "Save plotter output to:"};
// A filter is a row of pairs, each a description and a pattern, with a bar after every part. This
// one has three pairs and so six bars; a missing bar would make a description be taken for a
// pattern.
inline constexpr Msg PlotFileFilter{9701, "Plot files (*.PLT)|*.plt|Print files (*.PRN)|*.prn|All files (*.*)|*.*|"};
inline constexpr Msg SavePdfTitle{9702, "Save the Plot as PDF"};
inline constexpr Msg SaveSheetTitle{9708, "Save the Sheet as PDF or Picture"};
inline constexpr Msg PdfFilter{3091, "PDF files (*.pdf)|*.pdf|"};
// Since each filter ends in a bar, this one can follow PdfFilter directly, and the result is a
// valid list of two pairs.
inline constexpr Msg PictureFilter{3095, "SVG pictures (*.svg)|*.svg|"};
// Without a point, unlike PenTableExtension.
inline constexpr Msg PdfExtension{3093, "pdf", Msg::Data};
inline constexpr Msg PlotWrittenTo{9703, "The plot is in "};

// The preview
inline constexpr Msg PreviewTitle{3086, "Print Preview"};
inline constexpr Msg PreviewSaveAs{3071, "Save As..."};
inline constexpr Msg PreviewZoomIn{3072, "Zoom In"};
inline constexpr Msg PreviewZoomOut{3073, "Zoom Out"};
inline constexpr Msg PreviewFullPage{3074, "Full Page"};
inline constexpr Msg PreviewPlot{3075, "Plot"};
inline constexpr Msg PreviewClose{3076, "Close"};
inline constexpr Msg Copying{3082, "Copying the sheet to the clipboard..."};
inline constexpr Msg Copied{3083, "The sheet is on the clipboard."};
inline constexpr Msg SavingTo{3084, "Saving "};
inline constexpr Msg Saved{3085, "The sheet is saved."};
// The file's name follows the space at the end, so this text has no full stop, while Saved is a
// whole sentence.
inline constexpr Msg SaveFailed{3094, "The sheet could not be saved as "};
// The heading of three choices that answer to PdfLayering::None, ByLayer and ByDetail. A plot that
// has no details is written with a group for each layer even when the last one is chosen.
inline constexpr Msg PdfLayering{4251, "Groups in the PDF"};
inline constexpr Msg PdfLayeringNone{4252, "None"};
inline constexpr Msg PdfLayeringLayers{4253, "One for each layer"};
inline constexpr Msg PdfLayeringDetails{4254, "One for each detail"};

}  // namespace zk::msg

namespace zk::lbl {

// A label holds its number, a short name, a full name and a line of explanation. No number written
// out in this header occurs twice, messages and labels taken together.
inline constexpr Label Plotter{1, "Plot", "Plot", "Print the drawing, or lay it out on sheets"};
inline constexpr Label Plot{143, "Plot", "Plot", "Plot what the frame holds"};
inline constexpr Label PlotToFile{219, "ToFile", "Plot to File", "Plot what the frame holds into a file"};
inline constexpr Label PlotScale{145, "Scale", "Plot Scale", "Choose the scale of the plot"};
inline constexpr Label PensByScale{1324, "PenScale", "Pens by Scale", "Choose a pen table for each plot scale"};
inline constexpr Label PenTable{987, "PenTable", "Pen Table", "Choose the pens of the colours"};
inline constexpr Label PenWidth{148, "PenWidth", "Pen Width", "Make every plotted line wider"};
inline constexpr Label PlotSelection{1140, "Select", "Plot Selection", "Plot only the entities that you select"};
inline constexpr Label MoveFrame{940, "MoveFrm", "Move Frame", "Place the sheet on the drawing"};
inline constexpr Label RotatePlot{1331, "Rotate", "Rotate Plot", "Turn the drawing on the sheet"};
inline constexpr Label SaveSettings{1289, "SaveSet", "Save Settings", "Keep the printer, paper and scale in a file"};
inline constexpr Label LoadSettings{1286, "LoadSet", "Load Settings", "Take the printer, paper and scale from a file"};
inline constexpr Label Preview{1004, "Preview", "Preview", "Show each plot before it is printed"};
inline constexpr Label Layout{941, "Layout", "Layout", "Lay details out on sheets"};
inline constexpr Label PrintSetup{938, "Setup", "Print Setup", "Choose the printer and the paper"};
inline constexpr Label Views3d{18, "3D Views", "3D Views", "Choose the view to plot"};
// This takes over a label declared elsewhere, so its number and words change with ScaleKey.
// PlotScale is a separate label with a number of its own.
inline constexpr Label ChoosePlotScale = ScaleKey;
inline constexpr Label ZoomPercent{281, "Zoom %", "Zoom Percent", "Set how much of the window the sheet fills"};
inline constexpr Label Divisions{472, "Division", "Divisions", "Divide the sheet into columns and rows"};
inline constexpr Label ExtentsOnly{444, "Extents", "Extents Only", "Show only the extents of the drawing"};
inline constexpr Label Remeasure{560, "Measure", "Measure Again", "Measure the extents of the drawing again"};

}  // namespace zk::lbl

namespace zk::msg {

// Spaces at both ends, because text stands on both sides: "plan.PLT" gives "plan.PLT already
// exists. " and the question goes on from there.
inline constexpr Msg PlotFileExists{9704, " already exists. "};  // after the file's name, then ReplaceIt
inline constexpr Msg SaveSettingsTitle{4861, "Save the Plot Settings As"};
inline constexpr Msg SettingsFilter{4862, "Plot settings (*.DPS)|*.DPS|"};
inline constexpr Msg OpenSettingsTitle{4863, "Load Plot Settings"};
// The same letters as the pattern in SettingsFilter. If they differed, a file saved with this
// extension would not be listed when settings are loaded.
inline constexpr Msg SettingsExtension{9705, "DPS", Msg::Data};

}  // namespace zk::msg

namespace zk::msg {

// The pen table dialog
inline constexpr Msg PenTableTitle{2631, "Pen Table"};
inline constexpr Msg PenDensity{2627, "Density %"};
inline constexpr Msg PenNumber{2628, "Pen"};
inline constexpr Msg PenWidthMm{2629, "Width mm"};
// The heading tells the user the form of an entry: a hash sign and two hexadecimal digits each for
// red, green and blue, so #FF0000 is pure red. An empty entry keeps the drawing's colour.
inline constexpr Msg PenMapsTo{2630, "Colour on paper (#RRGGBB, empty for the drawing's)"};
inline constexpr Msg PenAssignments{2749, "Which colour plots with which pen"};
inline constexpr Msg PenSettings{2755, "The pens"};
inline constexpr Msg PenReset{2750, "Reset"};
inline constexpr Msg PenLoad{2751, "Load..."};
inline constexpr Msg PlotAllBlack{2756, "Plot everything in black"};
// The three choices after this finish its sentence, as in "Fills and images are plotted" and
// "Last", so they have to be reworded together.
inline constexpr Msg FillOrder{3748, "Fills and images are plotted"};
inline constexpr Msg FillsFirst{3749, "First"};
inline constexpr Msg FillsLast{3750, "Last"};
inline constexpr Msg FillsInOrder{4221, "With their pens"};
inline constexpr Msg MapFills{3911, "Fills take the colour and the density of their pen"};
inline constexpr Msg ColourToAssign{4220, "Colour"};
inline constexpr Msg NonPrintingPen{3450, "Pen 0 does not print."};
inline constexpr Msg SavePenTableTitle{2679, "Save the Pen Table As"};
inline constexpr Msg PenTableFilter{4218, "Pen tables (*.DPF)|*.DPF|"};
inline constexpr Msg OpenPenTableTitle{2680, "Load a Pen Table"};
// Loading accepts two kinds of file in one pair, their patterns parted by a semicolon, while
// PenTableFilter offers only *.DPF for saving.
inline constexpr Msg OpenPenTableFilter{4219, "Pen tables (*.DPF;*.pen)|*.DPF;*.pen|"};

// Pen tables by scale or view
inline constexpr Msg PenTablesOfViews{4915, "Detail"};
inline constexpr Msg PenTablesOfScales{4916, "Plot scale"};
// The heading of the column beside the plot scales or details. An entry left empty means that the
// drawing's own pen table is used.
inline constexpr Msg PenTableColumn{4917, "Pen table (empty for the drawing's own)"};
inline constexpr Msg PenTablesOk{4918, "OK"};
inline constexpr Msg PenTablesClearAll{4919, "Clear All"};
inline constexpr Msg PenTablesCancel{4920, "Cancel"};
inline constexpr Msg PenTablesTitle{4921, "Pen Tables by Scale or Detail"};

}  // namespace zk::msg
