// States 8100 to 8200, which the drawing's macro library carries out.
#pragma once

namespace zk {

void RegisterLibraryStates();

}  // namespace zk
