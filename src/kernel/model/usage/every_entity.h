// For questions of what a drawing uses, which concern its symbols as much as its layers.
#pragma once

#include "base/function_ref.h"
#include "kernel/records/drawing.h"
#include "kernel/records/entity.h"

namespace zk {

// The entities of every layer, on or off, and of every symbol definition.
void ForEveryEntity(Drawing& drawing, FunctionRef<void(const TEntityRec&)> visit);

}  // namespace zk
