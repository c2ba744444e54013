// A macro library, loaded for one run of a macro and unloaded when the run ends.
#pragma once

#include <memory>

#include "base/files/file_path.h"
#include "base/result.h"
#include "macro/library/library_api.h"

namespace zk {

class MacroLibrary {
public:
    // Loads the library and calls its InitZMX, if it has one. Fails for a file that cannot be loaded, or that has no
    // Main.
    static Result<std::unique_ptr<MacroLibrary>> Load(const FilePath& path);
    ~MacroLibrary();

    MacroLibrary(const MacroLibrary&) = delete;
    MacroLibrary& operator=(const MacroLibrary&) = delete;

    // The size of the frame that the library wants for a state, which it reports through SetLocalSize.
    std::size_t FrameSize(int state, void* args);
    int Main(int state, LibraryAction action, void* frame, void* args);

private:
    MacroLibrary(void* handle, ZkMainEntry main) : handle_(handle), main_(main) {}

    void* handle_;
    ZkMainEntry main_;
};

// What the host table's SetLocalSize last reported.
void SetLocalSize(std::int32_t bytes);

}  // namespace zk
