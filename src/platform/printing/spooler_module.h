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

extern "C" {

// The module's spooler, which lives as long as the program; the host must too.
using ZkDesktopSpoolerEntry = zk::Spooler* (*)(const zk::SpoolerHost* host);
inline constexpr const char* ZkDesktopSpoolerEntryName = "ZkDesktopSpooler";
}
