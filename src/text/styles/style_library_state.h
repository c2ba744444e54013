// The state that keeps and uses the text style library.
#pragma once

namespace zk {

void RegisterTextStyleLibrary();

}  // namespace zk
