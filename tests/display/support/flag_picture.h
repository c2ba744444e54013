// An image fill of a small picture, written for a test.
#pragma once

#include "kernel/model/fills/fill.h"
#include "support/temp_dir.h"

namespace zk::test {

// Writes a picture twice as wide as high, red on the left and blue on the right, into the folder, and names it in a
// fill of the current drawing, which it places in that folder.
TFillRec FlagFill(const TempDir& folder, bool keepAspect);

}  // namespace zk::test
