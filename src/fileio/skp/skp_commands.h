// What the menus start for SketchUp models.
#pragma once

namespace zk {

// Export > SketchUp Model: says that this system writes none, before any dialog.
void ExportSketchUpCommand();

}  // namespace zk
