// Where a run of zbench keeps the files that its benchmarks write.
#pragma once

#include "base/files/file_path.h"

namespace zk::bench {

// A folder of this run's own, made when the run starts and removed with all it holds when the run ends, so that runs
// side by side, from one build or from several, never write over each other's plans.
const FilePath& RunFolder();

}  // namespace zk::bench
