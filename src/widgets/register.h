// What the shared dialogs offer the layers below them.
#pragma once

namespace zk {

void RegisterWidgets();

}  // namespace zk
