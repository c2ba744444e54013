/*
 * Joins the built-in PDF printer with those that the current spooler reports. Names are compared
 * without regard to case, and the PDF name is tested first, so looking it up asks the spooler
 * nothing. The other lookups go to the spooler anew each time, and nothing is cached here.
 */
#include "platform/printing/printers.h"

#include "base/text/code_page.h"

namespace zk {
namespace {

// Letter paper, 8.5 by 11 inches, becomes 2159 by 2794; A4 in InMm becomes 2100 by 2970.
constexpr PaperSize InInches(double width, double length) { return {width * TenthsPerInch, length * TenthsPerInch}; }
constexpr PaperSize InMm(double width, double length) { return {width * TenthsPerMm, length * TenthsPerMm}; }

// The limit is the largest page that the format allows.
PrinterInfo PdfPrinter() {
    const std::span<const Paper> papers = StandardPapers();
    return {.name = std::string(PdfPrinterName),
            .papers = {papers.begin(), papers.end()},
            .customPaper = PaperRange{InInches(1, 1), InInches(200, 200)}};
}

}  // namespace

// The table is static, so the span stays valid after the return.
std::span<const Paper> StandardPapers() {
    static const Paper papers[] = {
        {"8.5 x 11 in", InInches(8.5, 11)},
        {"11 x 17 in", InInches(11, 17)},
        {"18 x 24 in", InInches(18, 24)},
        {"24 x 36 in", InInches(24, 36)},
        {"36 x 48 in", InInches(36, 48)},
        {"A5", InMm(148, 210)},
        {"A4", InMm(210, 297)},
        {"A3", InMm(297, 420)},
        {"A2", InMm(420, 594)},
        {"A1", InMm(594, 841)},
        {"A0", InMm(841, 1189)},
        {"B5", InMm(176, 250)},
        {"B4", InMm(250, 353)},
        {"B3", InMm(353, 500)},
        {"B2", InMm(500, 707)},
        {"B1", InMm(707, 1000)},
        {"B0", InMm(1000, 1414)},
        {"C5", InMm(162, 229)},
        {"C4", InMm(229, 324)},
        {"C3", InMm(324, 458)},
        {"C2", InMm(458, 648)},
        {"C1", InMm(648, 917)},
        {"C0", InMm(917, 1297)},
    };
    return papers;
}

std::vector<std::string> PrinterNames() {
    std::vector<std::string> names{std::string(PdfPrinterName)};
    for (std::string& name : TheSpooler()->Names()) {
        // A desktop printer called "pdf" is left out, since LookUpPrinter would answer that name
        // with the built-in one.
        if (!EqualNoCase(name, PdfPrinterName)) names.push_back(std::move(name));
    }
    return names;
}

std::optional<PrinterInfo> LookUpPrinter(std::string_view name) {
    if (EqualNoCase(name, PdfPrinterName)) return PdfPrinter();
    for (const std::string& installed : TheSpooler()->Names()) {
        // Describe gets the spooler's own spelling, not the caller's: "laser" is described as
        // "Laser" if that is how it is installed.
        if (EqualNoCase(installed, name)) return TheSpooler()->Describe(installed);
    }
    return std::nullopt;
}

std::string DefaultPrinterName() {
    const std::string name = TheSpooler()->DefaultName();
    return name.empty() ? std::string(PdfPrinterName) : name;
}

}  // namespace zk
