// The groups of macro services, each registered by its own file.
#pragma once

namespace zk {

void RegisterPromptServices();
void RegisterSelectionServices();
void RegisterFileServices();
void RegisterDrawingServices();

}  // namespace zk
