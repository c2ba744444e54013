// Choosing how points are typed. While a 3D point is asked for, these choose among its six styles instead.
#pragma once

namespace zk {

// The number of an InputStyle or of an InputStyle3d; any other counts as the nearest.
void SetInputStyle(int style);

void NextInputStyle();

}  // namespace zk
