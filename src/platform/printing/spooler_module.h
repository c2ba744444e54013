// Between the program and its print module, the only code that links Qt's print support. The module is built with the
// program and shares its C++ and Qt, but it is loaded, not linked: what it needs of the program comes through the host.
#pragma once

#include <string>
#include <string_view>

#include "platform/printing/printers.h"

class QPainter;
class QString;

namespace zk {

inline constexpr std::string_view PrintModuleName = "zandrik-print.so";

struct SpoolerHost {
    bool (*hasDesktop)();
    QString (*toQString)(std::string_view text);
    std::string (*fromQString)(const QString& text);
    // Paints the page as the preferences say, through the painter's transformation from its dots to the printer's.
    void (*paintPage)(QPainter& painter, PageContent content);
};

}  // namespace zk

namespace zk {

// The input slots that a printer's description lists: the InputSlot of a PPD file, or the media-source values that a
// driverless queue answers. The module reads them through the desktop's print system.
struct PaperBinSource {
    const char* ppdFile = nullptr;              // read when it is given
    const char* const* mediaSources = nullptr;  // else these, as a queue's attributes give them
    int mediaSourceCount = 0;
};

}  // namespace zk

extern "C" {

// The module's spooler, which lives as long as the program; the host must too.
using ZkDesktopSpoolerEntry = zk::Spooler* (*)(const zk::SpoolerHost* host);
inline constexpr const char* ZkDesktopSpoolerEntryName = "ZkDesktopSpooler";

using ZkPaperBinsEntry = std::vector<zk::PaperBin> (*)(const zk::PaperBinSource* source);
inline constexpr const char* ZkPaperBinsEntryName = "ZkPaperBins";
}
