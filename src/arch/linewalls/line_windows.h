// The command that draws windows into walls of lines.
#pragma once

namespace zk {

void RegisterLineWindows();

}  // namespace zk
