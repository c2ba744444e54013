#pragma once

namespace zk {

// Gives the layers below what only the windows can do: the busy cursor, and a drawing's miniature.
void RegisterDrawWindow();

}  // namespace zk
