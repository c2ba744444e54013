#pragma once

namespace zk {

void RegisterPolygons();

}  // namespace zk
