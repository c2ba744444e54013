// The drawing variables as a library sees them: the two records of their place in the drawing file, copied out of the
// active drawing before each call into the library and read back after it, when the library changed them.
#pragma once

#include "kernel/vars/vars_storage.h"

namespace zk::api {

// The records that PGSavevar and PGSv hand out. They live as long as the program.
VarsImage& LibraryVarsImage();

// Lasts for one call into a library: InitZMX, or Main.
class [[nodiscard]] LibraryCallVars {
public:
    LibraryCallVars();
    ~LibraryCallVars();
    LibraryCallVars(const LibraryCallVars&) = delete;
    LibraryCallVars& operator=(const LibraryCallVars&) = delete;

private:
    VarsImage before_;               // what the library was given, to learn whether it wrote anything
    const void* drawing_ = nullptr;  // whose variables they are; compared, never followed
};

}  // namespace zk::api
