// The DXF/DWG page of the settings dialog.
#pragma once

#include "fileio/import/exchange_settings.h"

class QWidget;

namespace zk {

// The page edits the settings, which must outlive it; choosing another settings file shows that file's defaults.
QWidget* MakeDxfSettingsPage(ExchangeSettings& settings);

}  // namespace zk
