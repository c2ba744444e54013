#pragma once

namespace zk {

// The plotter menu and the states that it starts.
void RegisterPlot();

}  // namespace zk
