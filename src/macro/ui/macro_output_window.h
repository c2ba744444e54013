// The windows of "Macro Output".
#pragma once

namespace zk {

void RegisterMacroOutputWindow();

}  // namespace zk
