// The texts of plotting.
#pragma once

#include "base/message.h"

namespace zk::msg {

// Pen tables
inline constexpr Msg DefaultPenTableBase{1849, "Default", Msg::Data};
inline constexpr Msg PenTableExtension{4217, ".DPF", Msg::Data};
inline constexpr Msg DefaultPenTableFile{2618, "Default.DPF", Msg::Data};

// Paper
inline constexpr Msg CustomPaper{2740, "Custom size"};
inline constexpr Msg CustomPaperNeedsSize{2741, "A custom paper needs a width and a length."};
inline constexpr Msg CustomPaperAdvice{2742, " Enter both, or choose a paper from the list."};
inline constexpr Msg EffectiveSize{2743, "Printable area: "};
inline constexpr Msg InchesUnit{2744, " in"};
inline constexpr Msg MillimetresUnit{2745, " mm"};
inline constexpr Msg PaperBy{1568, " x "};

// A printer that is missing
inline constexpr Msg NoPrinterSetUp{2757, "This drawing"};
inline constexpr Msg NoPrinterSetUpMiddle{2758, " has no printer"};
inline constexpr Msg NoPrinterSetUpEnd{2759, " yet"};
inline constexpr Msg ChoosePrinterNext{4088, "Choose a printer and a paper next. The printer \"PDF\" writes a file."};
inline constexpr Msg DrawingsPrinter{4085, "This drawing is set up for the printer \""};
inline constexpr Msg PrinterIsMissing{4086, "\", which is not available here."};
inline constexpr Msg UseDefaultPrinterInstead{4087, " Use the default printer instead?"};
inline constexpr Msg PrinterMissingCaption{4090, "Printer not found"};
inline constexpr Msg DrawingsCheckPrinter{4091, "This drawing sends its check plots to \""};
inline constexpr Msg CheckPrinterIsMissing{4092, "\", which is not available here."};
inline constexpr Msg CheckPlotsAreOff{4093, " Check plotting has been switched off."};
inline constexpr Msg CheckPrinterMissingCaption{4094, "Check-plot printer not found"};
inline constexpr Msg JobPrinter{4082, "The printer \""};
inline constexpr Msg JobPrinterRefused{4083, "\" did not take the plot."};
inline constexpr Msg JobPrinterAdvice{4084, " See that it is switched on, or choose another in the print setup."};
inline constexpr Msg JobRefusedCaption{4089, "Nothing was plotted"};

// A plot
inline constexpr Msg PlottingTo{1854, "Plotting to "};
inline constexpr Msg CheckPlottingTo{4365, "Check plots go to "};
inline constexpr Msg PlotInterrupted{1630, "The plot was interrupted, and is not complete."};
inline constexpr Msg PlotTime{1758, "Time taken to plot: "};

}  // namespace zk::msg
