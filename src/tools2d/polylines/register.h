#pragma once

namespace zk {

void RegisterPolylineEditor();

}  // namespace zk
