// Connects the engine to the layers below it.
#pragma once

namespace zk {

// A drawing is ready for input once `drawing.Get<Machine>().ResetStateMachine()` has started its root state.
void RegisterEngine();

}  // namespace zk
