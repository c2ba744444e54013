// Taking back what was drawn last on the current layer, and bringing back what was erased last.
#pragma once

namespace zk {

void EraseLastEntity();
void EraseLastGroup();

// Each entity returns to its layer, or to the current one if that is gone. Those of a locked layer stay erased.
void RestoreErased();

}  // namespace zk
