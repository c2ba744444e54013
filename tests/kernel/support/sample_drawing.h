// A little of everything that a drawing can hold, for tests that go over a whole file.
#pragma once

#include "kernel/records/drawing.h"

namespace zk::test {

// Adds two layers, a symbol, a material, a saved view, and an entity of every kind with attributes, voids and set
// memberships.
void AddOneOfEverything(Drawing& drawing);

}  // namespace zk::test
