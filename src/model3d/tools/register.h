// The modelling tools, and the questions that they share.
#pragma once

namespace zk {

void RegisterModelTools();

}  // namespace zk
