// What must be in place before the first window opens.
#pragma once

#include "base/result.h"

namespace zk {

// Fills the profile and loads what the program cannot do without. False after a box that says what is missing.
[[nodiscard]] bool RunStartupChecks();

// In a box, and on standard error.
void ReportStartupFailure(const Error& error);

}  // namespace zk
