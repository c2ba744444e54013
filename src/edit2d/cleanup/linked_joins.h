// The T and X joins of the walls of linked lines, which the fence joins give way to in that mode of the drawing.
#pragma once

#include <memory>

#include "engine/machine/state.h"

namespace zk {

std::unique_ptr<State> LinkedTState();
std::unique_ptr<State> LinkedXState();

}  // namespace zk
