#pragma once

namespace zk {

void RegisterPolygons();
void RegisterFreehand();

}  // namespace zk
