// The tool window in which those who keep the label files change the captions and hints of the function keys. It is
// offered only when the program INI's [Debug] "InHouseTesting" or "LabelFileEditor" is on.
#pragma once

namespace zk {

bool LabelEditorEnabled();

// Shows the window with that label chosen in both lists; 0 chooses none. Does nothing unless it is enabled.
void ShowLabelEditorAt(int label);

// Asks whether stored but unsaved changes are to be saved, when there are any. For the end of the program.
void CloseLabelEditor();

}  // namespace zk
