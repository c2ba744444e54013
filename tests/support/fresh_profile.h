// A profile of its own for one test.
#pragma once

#include "base/files/file_path.h"
#include "support/temp_dir.h"

namespace zk::test {

// Filled with the shipped data, as at a first start. Every ProfileCache is emptied when it begins and when it ends.
// The program INI is read at its first use, so a test can write its own before that.
class FreshProfile : public TempDir {
public:
    FreshProfile();
    ~FreshProfile();

private:
    FilePath previous_;
    std::string previousDocuments_;
};

}  // namespace zk::test
