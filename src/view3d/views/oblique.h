// The oblique view: the plan turned and heights drawn straight up, or a view along a direction with the depth aslant.
#pragma once

#include "geometry/point.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/view_vars.h"

namespace zk {

// The direction runs from `from` to `to`; only the elevation oblique uses it.
void SetObliqueView(Drawing& drawing, ObliqueType type, Point from, Point to, double angle, double ratio);

void RegisterOblique();

}  // namespace zk
