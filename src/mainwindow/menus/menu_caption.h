// A menu item's caption and shortcut from one text: "Print|P" is Print on Ctrl+P, "Preview|Ctrl+Shift+V" names its
// keys, and "Close|" keeps the shortcut that the item had.
#pragma once

#include <string_view>

class QAction;

namespace zk {

void SetMenuItemCaption(QAction& item, std::string_view text);

}  // namespace zk
