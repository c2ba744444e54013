// The dialog that loads, saves, edits and purges the hatch patterns of a drawing.
#pragma once

namespace zk {

class Drawing;

void RunHatchPatternManager(Drawing& drawing);

}  // namespace zk
