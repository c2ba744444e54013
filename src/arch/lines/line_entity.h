// Making the upright lines of a plan.
#pragma once

#include <optional>

#include "kernel/records/entity.h"
#include "kernel/records/style.h"

namespace zk {

// From the current base up to the current height.
TEntityRec InitLineEntity(Point from, Point to);

enum class LineHeight : bool { Flat, Current };

// Adds it to the current layer and draws it. Nothing when the layer refuses, which the error line then explains.
std::optional<lgl_addr> AddLineEntity(Point from, Point to, LineHeight height, const TEntityStyleRec& style);

}  // namespace zk
