// The printers: those of the desktop, and one that is always there and writes PDF files.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "platform/printing/page.h"

namespace zk {

// Paper is measured in tenths of a millimetre.
inline constexpr double TenthsPerInch = 254;
inline constexpr double TenthsPerMm = 10;

// As it stands upright in the printer.
struct PaperSize {
    double width = 0;
    double length = 0;

    bool operator==(const PaperSize&) const = default;
};

struct Paper {
    std::string name;
    PaperSize size;
};

// Five in inches, then the A, B and C series, each from small to large. Drawings know them by their places.
std::span<const Paper> StandardPapers();

struct PaperRange {
    PaperSize smallest;
    PaperSize largest;
};

inline constexpr std::string_view PdfPrinterName = "PDF";

// An input slot of a printer: the name that it shows, and the option and word by which a job asks for it.
struct PaperBin {
    std::string name;
    std::string keyword;
    std::string option;  // "InputSlot" for a queue with a PPD, "media-source" for a driverless one

    bool operator==(const PaperBin&) const = default;
};

struct PrinterInfo {
    std::string name;
    std::string location;
    int dpi = 600;
    std::vector<Paper> papers;
    std::optional<PaperRange> customPaper;
    PaperSize margins;  // what it cannot print on at each end of the width, and of the length
    bool ready = true;
    std::vector<PaperBin> bins;  // in the printer's order; the first is bin 1

    // Its jobs are not for the spooler: they are files, under a name that the user chooses.
    bool WritesPdf() const { return name == PdfPrinterName; }
};

// The PDF printer comes first.
std::vector<std::string> PrinterNames();

// In any case.
std::optional<PrinterInfo> LookUpPrinter(std::string_view name);

// The desktop's, or else the PDF printer.
std::string DefaultPrinterName();

// One page for a printer of the desktop.
struct PrintTicket {
    std::string printer;
    std::string title;
    PaperSize paper;
    int dpi = 600;           // of the content
    bool landscape = false;  // how the printer is told to feed the paper
    bool turned = false;     // the content's x axis runs up the page as it is fed
    int copies = 1;
    std::string outputFile;  // a native path: the page goes into this file, as the desktop writes one, not onto paper
    std::optional<PaperBin> bin;  // to feed from; none for the printer's own choice
};

// The desktop's print system.
class Spooler {
public:
    virtual ~Spooler() = default;

    virtual std::vector<std::string> Names() = 0;
    virtual std::string DefaultName() = 0;  // empty when there is none
    virtual PrinterInfo Describe(const std::string& name) = 0;

    // False when the printer did not take the job.
    [[nodiscard]] virtual bool Print(const PrintTicket& ticket, PageContent content) = 0;

    // The desktop's own dialog for the printer's paper, feed and copies. The ticket comes back as the user left it;
    // nothing when the dialog was cancelled or the printer has none.
    virtual std::optional<PrintTicket> EditProperties(const PrintTicket& /*ticket*/) { return std::nullopt; }
};

// Never null. An Override puts another in its place.
Spooler*& TheSpooler();

}  // namespace zk
