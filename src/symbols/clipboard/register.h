// Cut, copy and paste.
#pragma once

namespace zk {

void RegisterClipboard();

}  // namespace zk
