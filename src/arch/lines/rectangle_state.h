// The rectangle tool: four lines, or four walls, from two opposite corners.
#pragma once

namespace zk {

void RegisterRectangle();

}  // namespace zk
