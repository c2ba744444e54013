// What the widgets ask of the windows above them.
#pragma once

#include <QIcon>
#include <functional>
#include <string_view>

namespace zk {

struct WidgetHooks {
    // The icon of a command by its name, as the toolbars show it: the program's own or the user's.
    std::function<QIcon(std::string_view name)> commandIcon;
};
WidgetHooks& GetWidgetHooks();

}  // namespace zk
