// The print module: the desktop's printers, through Qt's print support.
#include <QApplication>
#include <QFile>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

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
        const QPageSize page(QSizeF(ticket.paper.width, ticket.paper.length) / TenthsPerMm, QPageSize::Millimeter);

        QPainter painter;
        if (!printer.setPageSize(page) || !painter.begin(&printer)) return false;
        painter.setTransform(Placement(ticket, printer));
        host_.paintPage(painter, content);
        return painter.end() && printer.printerState() != QPrinter::Error;
    }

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
