#pragma once

#include "base/units/expression.h"
#include "kernel/records/drawing.h"

namespace zk {

// What an expression that is typed in this drawing can refer to.
ExprContext ExprContextOf(Drawing& drawing = CurrentDrawing());

}  // namespace zk
