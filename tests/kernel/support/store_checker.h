// Judges a drawing's store as a whole: every block in use has exactly one owner, every chain is closed and linked both
// ways, and every count is right.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "kernel/records/address.h"
#include "kernel/records/drawing.h"

namespace zk::test {

// One line for each thing that is wrong. Layers that are kept out of the chains on purpose must be named.
std::vector<std::string> StoreFaults(Drawing& drawing, const std::vector<lgl_addr>& looseLayers = {});

// EXPECT_TRUE(IsSound(drawing));
testing::AssertionResult IsSound(Drawing& drawing, const std::vector<lgl_addr>& looseLayers = {});

}  // namespace zk::test
