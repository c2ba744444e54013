// What becomes of an exception that nobody has dealt with. It costs the command, and only a broken store the drawing.
#pragma once

#include <exception>

#include "base/signal.h"

namespace zk {

class Drawing;

// Ends the current command, and goes on as ReportFailure.
void AppException(const std::exception& failure);

// Tells the user. A drawing whose store is broken is closed, once a recovery copy has been written.
void ReportFailure(Drawing* drawing, const std::exception& failure);

Signal<const std::exception&>& FailureReported();

}  // namespace zk
