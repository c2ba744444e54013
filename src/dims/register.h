// The dimensioning commands: linear, angular, diameter and radius dimensions, their settings and styles, and arrows.
#pragma once

namespace zk {

void RegisterDims();

}  // namespace zk
