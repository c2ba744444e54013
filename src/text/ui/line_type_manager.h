// The dialog that loads, saves, edits and purges the line types of a drawing.
#pragma once

namespace zk {

class Drawing;

void RunLineTypeManager(Drawing& drawing);

}  // namespace zk
