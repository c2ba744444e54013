// The dialogs that arrange the toolbars: which are shown, and what the context toolbar shows for each command.
#pragma once

#include <functional>
#include <string>
#include <vector>

class QMainWindow;

namespace zk {

// Lines such as "007|Walls=Arch". On OK they are numbered by their places and written to the context table file.
bool EditContextTable(std::vector<std::string>& table);

struct ClassicPads {
    bool navigation = false, projection = false, status = false;
    bool operator==(const ClassicPads&) const = default;
};

// The toolbars and tool windows in their order, each shown exactly when it is checked at Apply or OK. With pads,
// those below the function keys are chosen too, and a change goes to `layOut`.
void RunToolbarSwitchDialog(QMainWindow& window, const ClassicPads* pads,
                            std::function<void(const ClassicPads&)> layOut);

// The switch dialog for the main window, with the panels below its function keys.
void ManageToolbars(QMainWindow& window);

}  // namespace zk
