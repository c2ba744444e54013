// What must be in place before the first window opens.
#pragma once

#include <functional>

#include "base/result.h"

namespace zk {

// Fills the profile and loads what the program cannot do without. False after a box that says what is missing. The
// fonts are checked last, as they wait for the helper that reads the installed fonts: `beforeFonts` runs just before
// that, once every other check has passed, so that work that needs no font is done while the helper finishes. Once all
// have passed, the heap that the window is about to write is faulted in aside.
[[nodiscard]] bool RunStartupChecks(const std::function<void()>& beforeFonts = {});

// In a box, and on standard error.
void ReportStartupFailure(const Error& error);

}  // namespace zk
