// Windows open where they were left.
#pragma once

#include <string_view>

#include "base/settings/window_placement.h"

class QRect;
class QWidget;

namespace zk {

WindowRect ToWindowRect(const QRect& rect);
DesktopLayout MeasureDesktop(const QWidget* mainWindow);

// `name` is the window's section in the placement file. The first time, it lies centred over its parent.
void RestorePlacement(QWidget& window, std::string_view name, WithSize withSize);
void SavePlacement(const QWidget& window, std::string_view name, WithSize withSize);

}  // namespace zk
