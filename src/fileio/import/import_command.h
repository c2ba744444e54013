// The Import command of the File menu: a file dialog, then the import of what was chosen into the current drawing.
#pragma once

namespace zk {

void ImportFileDialog();

}  // namespace zk
