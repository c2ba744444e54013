// Whether the program shows that it is busy. For a scope, use the kernel's BusyCursor.
#pragma once

#include "base/signal.h"

namespace zk {

// Answers whether it was showing.
bool SetBusyCursor(bool busy);
bool IsCursorDefault();

// For the windows, which change the pointer.
Signal<bool>& BusyCursorChanged();

}  // namespace zk
