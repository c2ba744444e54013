// The desktop's print system, in the print module that is loaded when a printer is first asked about: Qt's print
// support is needed only to print.
#include <QPainter>

#include "base/settings/preferences.h"
#include "platform/boxes.h"
#include "platform/desktop.h"
#include "platform/messages.h"
#include "platform/modules.h"
#include "platform/printing/qt_page.h"
#include "platform/printing/spooler_module.h"

namespace zk {
namespace {

void PaintAsPreferred(QPainter& painter, PageContent content) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform, Prefs().smoothPrintedImages);
    PaintPage(painter, 1, content);
}

constexpr SpoolerHost Host{
    .hasDesktop = HasDesktop,
    .toQString = ToQString,
    .fromQString = FromQString,
    .paintPage = PaintAsPreferred,
};

// Without its module the program knows no printer of the desktop, and a job for one is not taken; the PDF printer,
// which is the program's own, still prints.
class NoDesktopPrinters final : public Spooler {
    std::vector<std::string> Names() override { return {}; }
    std::string DefaultName() override { return {}; }
    PrinterInfo Describe(const std::string& name) override { return {.name = name, .ready = false}; }
    bool Print(const PrintTicket& /*ticket*/, PageContent /*content*/) override { return false; }
};

// Loads the module at the first question.
class DesktopSpooler final : public Spooler {
    std::vector<std::string> Names() override { return Loaded().Names(); }
    std::string DefaultName() override { return Loaded().DefaultName(); }
    PrinterInfo Describe(const std::string& name) override { return Loaded().Describe(name); }
    bool Print(const PrintTicket& ticket, PageContent content) override { return Loaded().Print(ticket, content); }
    std::optional<PrintTicket> EditProperties(const PrintTicket& ticket) override {
        return Loaded().EditProperties(ticket);
    }

    static Spooler& Loaded() {
        static Spooler& spooler = []() -> Spooler& {
            static NoDesktopPrinters none;
            const Result<void*> entry = ModuleEntry(PrintModuleName, ZkDesktopSpoolerEntryName);
            if (entry) return *reinterpret_cast<ZkDesktopSpoolerEntry>(*entry)(&Host);
            if (HasDesktop()) ShowMsgDlg(GetMsg(msg::PrintModuleNotLoaded) + entry.error().text, BoxKind::Warning);
            return none;
        }();
        return spooler;
    }
};

}  // namespace

Spooler*& TheSpooler() {
    static DesktopSpooler desktop;
    static Spooler* current = &desktop;
    return current;
}

}  // namespace zk
