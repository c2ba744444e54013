#pragma once

namespace zk {

void RegisterPolylineEditor();
void RegisterPolylineVoids();

}  // namespace zk
