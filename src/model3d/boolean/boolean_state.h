// The 3D Boolean command.
#pragma once

#include <string>

#include "geometry/solids/boolean_modeller.h"

namespace zk {

void RegisterBoolean3d();

// The progress line of the modeller's passes: "Pass 2   40% done, Esc stops."
std::string SolidProgressLine(int pass, int percent);

}  // namespace zk
