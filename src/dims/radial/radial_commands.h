// The radius and diameter dimension commands.
#pragma once

namespace zk {

void RegisterRadialDimensions();

}  // namespace zk
