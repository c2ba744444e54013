/*
 * Answers which paper a setup means, how much of it can be printed on, and how far a check plot
 * shrinks. Papers are measured in tenths of a millimetre as the printer lists them, sheets in
 * drawing units along the drawing's axes; AsLaidOut turns the printable area from one into the
 * other. PaperOf falls back on the printer's first paper, so it needs a printer that has one,
 * which UsablePrinter ensures.
 */
#include "plot/setup/print_setup.h"

#include <fmt/format.h>

#include "base/settings/preferences.h"
#include "base/settings/program_ini.h"
#include "base/units/formats.h"
#include "kernel/vars/project_vars.h"
#include "plot/messages.h"

namespace zk {
namespace {

constexpr double Percent = 100;
constexpr double UnitsPerTenth = UnitsPerInch / TenthsPerInch;
constexpr int CustomSheetKind = 0;
constexpr int A0SheetKind = 11;

bool IsGiven(PaperSize paper) { return paper.width >= 1 && paper.length >= 1; }

PaperSize WithinMargins(const PrinterInfo& printer, PaperSize paper) {
    // Margins come off both sides: 2159 with a margin of 50 leaves 2059. The floor of 1 keeps the
    // size positive for the division in FitFactor when the margins use up the paper.
    return {std::max(paper.width - 2 * printer.margins.width, 1.0),
            std::max(paper.length - 2 * printer.margins.length, 1.0)};
}

double FitFactor(const PrintSetupType& setup) {
    const auto main = UsablePrinter(setup.printer.name);
    const auto check = UsablePrinter(setup.checkPrinter.name);
    if (!main || !check) return 1;

    PaperSize from = PaperOf(*main, setup.printer.paperIndex, setup.customPaper);
    // No custom size is passed, so an index past the list means the check printer's first paper.
    PaperSize to = PaperOf(*check, setup.checkPrinter.paperIndex);
    if (Read_Ini_Bool("Printer", "New FitTo", true)) {
        from = WithinMargins(*main, from);
        to = WithinMargins(*check, to);
    }
    // The smaller ratio lets both sides fit: from 2000 x 3000 to 1000 x 1200 gives 0.5 and 0.4, so
    // 0.4.
    return std::min(to.width / from.width, to.length / from.length);
}

}  // namespace

double PrintSetupType::CheckPlotFactor() const {
    return checkPlot == CheckPlot::None ? 1 : std::clamp(factorPercent, 1, MaxCheckPlotPercent) / Percent;
}

int& PlotCopies() {
    static int copies = 1;
    return copies;
}

std::optional<PrinterInfo> UsablePrinter(std::string_view name) {
    std::optional<PrinterInfo> printer = LookUpPrinter(name);
    const bool usable = printer && !printer->papers.empty() && (printer->ready || !Prefs().strongPrinterChecks);
    return usable ? printer : std::nullopt;
}

std::vector<std::string> PaperNames(const PrinterInfo& printer, OfferCustom offer) {
    std::vector<std::string> names;
    for (const Paper& paper : printer.papers) names.push_back(paper.name);
    // Its place in the list equals the number of papers, the index that PaperOf takes for the
    // custom size.
    if (offer == OfferCustom::Yes && printer.customPaper) names.push_back(GetMsg(msg::CustomPaper));
    return names;
}

PaperSize PaperOf(const PrinterInfo& printer, int paperIndex, PaperSize custom) {
    // A negative index, such as the -1 of a settings file that names no paper, also means the
    // first paper.
    if (paperIndex < std::ssize(printer.papers)) return printer.papers.at(std::max(paperIndex, 0)).size;
    if (!IsGiven(custom) || !printer.customPaper) return printer.papers.at(0).size;

    // Drops fractions of a tenth and caps at the printer's largest, where 0 means no limit: 2159.6
    // becomes 2159, or 2000 under a limit of 2000.
    const auto whole = [](double size, double most) { return std::trunc(most > 0 ? std::min(size, most) : size); };
    const PaperSize largest = printer.customPaper->largest;
    return {whole(custom.width, largest.width), whole(custom.length, largest.length)};
}

SheetSize AsLaidOut(PaperSize paper, bool layoutRotated) {
    const double along = paper.length * UnitsPerTenth;
    const double across = paper.width * UnitsPerTenth;
    // Unrotated, the x axis follows the paper's length: 2159 x 2794 tenths gives a sheet 11 inches
    // wide and 8.5 long.
    return layoutRotated ? SheetSize{across, along} : SheetSize{along, across};
}

SheetSize GetPrintableArea(const PrintSetupType& setup) {
    const auto printer = UsablePrinter(setup.printer.name);
    const PaperSize area = printer
                               ? WithinMargins(*printer, PaperOf(*printer, setup.printer.paperIndex, setup.customPaper))
                               : StandardPapers().front().size;
    return AsLaidOut(area, setup.layoutRotated);
}

SheetSize GetSheetSize(const PlotVars& plot, const PrintSetupType& setup) {
    if (plot.sheetKind < CustomSheetKind) return GetPrintableArea(setup);
    if (plot.sheetKind == CustomSheetKind) return {plot.customWidth * UnitsPerInch, plot.customLength * UnitsPerInch};

    // Kinds count from 1 and the list from 0. A kind past the end of the list is taken as 11,
    // which is entry 10.
    const int kind = plot.sheetKind <= std::ssize(StandardPapers()) ? plot.sheetKind : A0SheetKind;
    const PaperSize paper = StandardPapers()[kind - 1].size;
    return {paper.width * UnitsPerTenth, paper.length * UnitsPerTenth};
}

std::string EffectiveSizeText(const PrintSetupType& setup) {
    const SheetSize area = GetPrintableArea(setup);
    const auto text = [&](double size) {
        return fmt::format("{:.2f}{}", size / UnitsPerTenth / setup.ShownUnit(),
                           GetMsg(setup.englishUnits ? msg::InchesUnit : msg::MillimetresUnit));
    };
    // The length goes first because AsLaidOut has swapped the sides: for an unrotated layout it is
    // the paper's width.
    return GetMsg(msg::EffectiveSize) + text(area.length) + GetMsg(msg::PaperBy) + text(area.width);
}

double ComputeCheckPlotFactor(const PrintSetupType& setup) {
    if (setup.checkPlot != CheckPlot::FitToPaper) return setup.CheckPlotFactor();
    // The adjustment is in percentage points: a fit of 0.80 with -5 gives 0.75. No limit is
    // applied here; CommitPrintSetup does that.
    return FitFactor(setup) + Read_Ini_Integer("Printer", "FitTo Adjustment", 0) / Percent;
}

Result<> CheckPaper(const PrintSetupType& setup) {
    const auto printer = LookUpPrinter(setup.printer.name);
    // Without the printer there is no list to judge the index by, so the setup passes.
    if (!printer || setup.printer.paperIndex < std::ssize(printer->papers) || IsGiven(setup.customPaper)) return {};
    return Error{GetMsg(msg::CustomPaperNeedsSize) + GetMsg(msg::CustomPaperAdvice)};
}

void UseDefaultPrinter(PrinterChoice& choice) {
    const auto preferred = UsablePrinter(DefaultPrinterName());
    choice.name = preferred ? preferred->name : PdfPrinterName;
    // The feed rotation in `choice` is left as it was.
    choice.paperIndex = 0;
}

}  // namespace zk
