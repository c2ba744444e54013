// The print module: the desktop's printers, through Qt's print support, and their input slots, through the desktop's
// print system.
#include <cups/cups.h>
#include <cups/ppd.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <QPrintEngine>
#include <memory>
#include <type_traits>

#include "platform/printing/spooler_module.h"

namespace zk {
namespace {

PaperSize SizeOf(const QPageSize& page) {
    const QSizeF size = page.size(QPageSize::Millimeter) * TenthsPerMm;
    return {size.width(), size.height()};
}

// The wider of each pair, so that it does not matter which way a sheet is turned.
PaperSize MarginsOf(QPageLayout layout) {
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF least = layout.minimumMargins() * TenthsPerMm;
    return {std::max(least.left(), least.right()), std::max(least.top(), least.bottom())};
}

// From the dots of the content to those of the printer, which count down from the top.
QTransform Placement(const PrintTicket& ticket, const QPrinter& printer) {
    const double scale = static_cast<double>(printer.resolution()) / ticket.dpi;
    const QSizeF page = printer.pageLayout().fullRect(QPageLayout::Inch).size() * printer.resolution();
    return ticket.turned ? QTransform(0, -scale, -scale, 0, page.width(), page.height())
                         : QTransform(scale, 0, 0, -scale, 0, page.height());
}

// The engine's property that takes a job's options for the print system, as name and value after each other.
constexpr auto PrintSystemOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);
// The job's attribute for the way its pages lie on the paper, and its value for landscape.
constexpr const char* OrientationRequested = "orientation-requested";
constexpr const char* LandscapeOrientation = "4";

// A PPD names its slots in the InputSlot option; the classic interface to it is all that reads a PPD file.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
std::vector<PaperBin> BinsOfPpd(const char* file) {
    std::vector<PaperBin> bins;
    const std::unique_ptr<ppd_file_t, decltype(&ppdClose)> ppd(ppdOpenFile(file), &ppdClose);
    const ppd_option_t* inputSlot = ppd ? ppdFindOption(ppd.get(), "InputSlot") : nullptr;
    for (int i = 0; inputSlot && i < inputSlot->num_choices; ++i) {
        const ppd_choice_t& choice = inputSlot->choices[i];
        bins.push_back({*choice.text ? choice.text : choice.choice, choice.choice, "InputSlot"});
    }
    return bins;
}

// A copy of the queue's PPD, which the print system writes into a file of its own; none for a driverless queue.
std::vector<PaperBin> BinsOfQueuePpd(const char* queue) {
    const char* file = cupsGetPPD2(CUPS_HTTP_DEFAULT, queue);
    if (!file) return {};
    std::vector<PaperBin> bins = BinsOfPpd(file);
    unlink(file);
    return bins;
}
#pragma GCC diagnostic pop

// The media-source values of a driverless queue are keywords, which serve as names too.
std::vector<PaperBin> BinsOfMediaSources(ipp_attribute_t* sources) {
    std::vector<PaperBin> bins;
    for (int i = 0; sources && i < ippGetCount(sources); ++i) {
        if (const char* keyword = ippGetString(sources, i, nullptr))
            bins.push_back({keyword, keyword, CUPS_MEDIA_SOURCE});
    }
    return bins;
}

std::vector<PaperBin> BinsOfQueue(const std::string& queue) {
    if (std::vector<PaperBin> bins = BinsOfQueuePpd(queue.c_str()); !bins.empty()) return bins;
    const std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> dest(
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), nullptr), [](cups_dest_t* d) { cupsFreeDests(1, d); });
    if (!dest) return {};
    const std::unique_ptr<cups_dinfo_t, decltype(&cupsFreeDestInfo)> info(
        cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest.get()), &cupsFreeDestInfo);
    if (!info) return {};
    return BinsOfMediaSources(cupsFindDestSupported(CUPS_HTTP_DEFAULT, dest.get(), info.get(), CUPS_MEDIA_SOURCE));
}

void AddJobOption(QPrinter& printer, const QString& name, const QString& value) {
    QStringList options = printer.printEngine()->property(PrintSystemOptions).toStringList();
    options << name << value;
    printer.printEngine()->setProperty(PrintSystemOptions, options);
}

void FeedFrom(QPrinter& printer, const std::optional<PaperBin>& bin, const SpoolerHost& host) {
    if (bin) AddJobOption(printer, host.toQString(bin->option), host.toQString(bin->keyword));
}

class QtSpooler final : public Spooler {
public:
    explicit QtSpooler(const SpoolerHost& host) : host_(host) {}

private:
    std::vector<std::string> Names() override {
        std::vector<std::string> names;
        if (!host_.hasDesktop()) return names;
        for (const QString& name : QPrinterInfo::availablePrinterNames()) names.push_back(host_.fromQString(name));
        return names;
    }

    std::string DefaultName() override {
        return host_.hasDesktop() ? host_.fromQString(QPrinterInfo::defaultPrinterName()) : "";
    }

    PrinterInfo Describe(const std::string& name) override {
        const QPrinterInfo device = QPrinterInfo::printerInfo(host_.toQString(name));
        if (device.isNull()) return {.name = name, .ready = false};

        const QPrinter printer(device, QPrinter::HighResolution);
        PrinterInfo info{.name = name,
                         .location = host_.fromQString(device.location()),
                         .dpi = printer.resolution(),
                         .margins = MarginsOf(printer.pageLayout()),
                         .ready = device.state() != QPrinter::Error};
        for (const QPageSize& page : device.supportedPageSizes()) {
            info.papers.push_back({host_.fromQString(page.name()), SizeOf(page)});
        }
        if (device.supportsCustomPageSizes()) {
            info.customPaper = {SizeOf(device.minimumPhysicalPageSize()), SizeOf(device.maximumPhysicalPageSize())};
        }
        info.bins = BinsOfQueue(name);
        return info;
    }

    bool Print(const PrintTicket& ticket, PageContent content) override {
        const QPrinterInfo device = QPrinterInfo::printerInfo(host_.toQString(ticket.printer));
        if (device.isNull()) return false;

        QPrinter printer(device, QPrinter::HighResolution);
        printer.setDocName(host_.toQString(ticket.title));
        printer.setFullPage(true);
        printer.setCopyCount(ticket.copies);
        if (!ticket.outputFile.empty()) printer.setOutputFileName(QFile::decodeName(ticket.outputFile.c_str()));
        printer.setPageOrientation(ticket.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        FeedFrom(printer, ticket.bin, host_);
        // Qt's job says "landscape=false" even of a landscape page, which it lays out across the paper itself, so the
        // print system took the sheet for a portrait one; it is told in the job's own words.
        if (ticket.landscape)
            AddJobOption(printer, QString::fromLatin1(OrientationRequested), QString::fromLatin1(LandscapeOrientation));
        const QPageSize page(QSizeF(ticket.paper.width, ticket.paper.length) / TenthsPerMm, QPageSize::Millimeter);

        QPainter painter;
        if (!printer.setPageSize(page) || !painter.begin(&printer)) return false;
        painter.setTransform(Placement(ticket, printer));
        host_.paintPage(painter, content);
        if (!painter.end() || printer.printerState() == QPrinter::Error) return false;
        return !ticket.outputFile.empty() || QueueTookTheJob();
    }

    // Qt hands the finished page to the print system as the painter ends, and drops its answer: a queue that refuses
    // jobs, or a print system that is not running, is known only by the error that the hand-over left behind, on this
    // thread.
    static bool QueueTookTheJob() { return cupsLastError() <= IPP_STATUS_OK_CONFLICTING; }

    std::optional<PrintTicket> EditProperties(const PrintTicket& ticket) override {
        const QPrinterInfo device = QPrinterInfo::printerInfo(host_.toQString(ticket.printer));
        if (device.isNull() || !host_.hasDesktop()) return std::nullopt;

        QPrinter printer(device, QPrinter::HighResolution);
        printer.setCopyCount(ticket.copies);
        printer.setPageOrientation(ticket.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        printer.setPageSize(
            QPageSize(QSizeF(ticket.paper.width, ticket.paper.length) / TenthsPerMm, QPageSize::Millimeter));
        QPageSetupDialog dialog(&printer, QApplication::activeWindow());
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;

        PrintTicket edited = ticket;
        edited.paper = SizeOf(printer.pageLayout().pageSize());
        edited.landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
        edited.copies = printer.copyCount();
        return edited;
    }

    const SpoolerHost host_;
};

}  // namespace
}  // namespace zk

extern "C" __attribute__((visibility("default"))) zk::Spooler* ZkDesktopSpooler(const zk::SpoolerHost* host) {
    static zk::QtSpooler spooler(*host);
    return &spooler;
}

static_assert(std::is_same_v<decltype(&ZkDesktopSpooler), ZkDesktopSpoolerEntry>);

// The slots of a PPD file, or of the attributes that a queue would answer, read as a queue's are.
extern "C" __attribute__((visibility("default"))) std::vector<zk::PaperBin> ZkPaperBins(
    const zk::PaperBinSource* source) {
    if (source->ppdFile) return zk::BinsOfPpd(source->ppdFile);
    const std::unique_ptr<ipp_t, decltype(&ippDelete)> queue(ippNew(), &ippDelete);
    ippAddStrings(queue.get(), IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "media-source-supported", source->mediaSourceCount,
                  nullptr, source->mediaSources);
    return zk::BinsOfMediaSources(ippFindAttribute(queue.get(), "media-source-supported", IPP_TAG_KEYWORD));
}

static_assert(std::is_same_v<decltype(&ZkPaperBins), ZkPaperBinsEntry>);
