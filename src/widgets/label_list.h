// The label file editor's services that show something: a list of labels, and saving with a report.
#pragma once

class QTreeWidget;

namespace zk {

// Five columns: the number, the long and the short caption, the hint, and the menu's title. With `menuOnly`, the
// title and the twenty keys of the menu shown; otherwise every label of both files.
void FillLabelList(QTreeWidget& list, bool menuOnly);

// With `report`, a box says for each file where it went, or that it could not be written. True only when both were.
bool SaveLabelFiles(bool report);

}  // namespace zk
