// The contour tool.
#pragma once

namespace zk {

void RegisterContours();

}  // namespace zk
