// On which printer and paper a drawing is plotted, and which way round.
#pragma once

#include "platform/printing/printers.h"

namespace zk {

struct PlotVars;

// A check plot goes to a printer of its own, at a smaller size. Drawings and files hold the numbers.
enum class CheckPlot : int { None = 0, FitToPaper = 1, ByFactor = 2 };

enum class SetupStatus { CheckPrinterMissing = -2, PrinterMissing = -1, NotSetUp = 0, Loaded = 1 };

struct PrinterChoice {
    std::string name{PdfPrinterName};
    int paperIndex = 0;          // in the printer's list; past its end is the custom size
    bool deviceRotated = false;  // the paper is fed as landscape, which does not change what is on it

    bool operator==(const PrinterChoice&) const = default;
};

inline constexpr int MaxCheckPlotPercent = 1000;

// A drawing's slot; see drawing_setup.h.
struct PrintSetupType {
    PrinterChoice printer;
    PrinterChoice checkPrinter;
    bool layoutRotated = false;  // the drawing's x axis runs across the paper, and not along it
    PaperSize customPaper;
    bool englishUnits = true;  // in which the custom size is shown
    CheckPlot checkPlot = CheckPlot::None;
    int factorPercent = 100;  // of a check plot of either kind
    SetupStatus status = SetupStatus::NotSetUp;

    // The one that gets the job.
    const PrinterChoice& Output() const { return checkPlot == CheckPlot::None ? printer : checkPrinter; }
    bool IsOutputRotated() const { return Output().deviceRotated; }
    double CheckPlotFactor() const;

    // How many tenths of a millimetre the unit of the custom size has.
    double ShownUnit() const { return englishUnits ? TenthsPerInch : TenthsPerMm; }

    bool operator==(const PrintSetupType&) const = default;
};

// For all drawings, until the program ends.
int& PlotCopies();

// Nothing when it is not installed or has no paper, or when the preferences ask for a check and it is not ready.
std::optional<PrinterInfo> UsablePrinter(std::string_view name);

// For a list to choose from. The custom size, where it is offered and the printer takes it, comes last.
enum class OfferCustom : bool { No, Yes };
std::vector<std::string> PaperNames(const PrinterInfo& printer, OfferCustom offer);

// The first paper stands in for one that the printer lacks, and for a custom size that was never given.
PaperSize PaperOf(const PrinterInfo& printer, int paperIndex, PaperSize custom = {});

// A sheet as the drawing lies on it, in drawing units at full size: the width runs along the drawing's x axis.
struct SheetSize {
    double width = 0;
    double length = 0;

    bool operator==(const SheetSize&) const = default;
};

SheetSize AsLaidOut(PaperSize paper, bool layoutRotated);

// Of the main printer, or of the PDF printer's first paper while that is not to be had.
SheetSize GetPrintableArea(const PrintSetupType& setup);

// Of the drawing's sheet kind: one of the standard papers, its custom size, or the printable area.
SheetSize GetSheetSize(const PlotVars& plot, const PrintSetupType& setup);

// "Printable area: 8.50 in x 11.00 in"
std::string EffectiveSizeText(const PrintSetupType& setup);

// What the mode and the two papers call for, whatever percentage a fit came to last.
double ComputeCheckPlotFactor(const PrintSetupType& setup);

// Says what is wrong with a custom paper that lacks a size.
Result<> CheckPaper(const PrintSetupType& setup);

// With its first paper: the desktop's default printer, or the first that is usable.
void UseDefaultPrinter(PrinterChoice& choice);

}  // namespace zk
