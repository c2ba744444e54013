// Where the tests put the DXF files that an independent reader judges afterwards.
#pragma once

#include <optional>

#include "support/temp_dir.h"

namespace zk::test {

// The folder named by $ZK_DXF_SAMPLES, which outlives the test; else a folder of its own that goes with it.
class DxfSampleFolder {
public:
    DxfSampleFolder();
    const std::filesystem::path& Path() const { return path_; }

private:
    std::optional<TempDir> own_;
    std::filesystem::path path_;
};

}  // namespace zk::test
