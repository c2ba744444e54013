#include "macro/library/macro_library.h"

#include <dlfcn.h>

#include <algorithm>

#include "macro/api/exports.h"
#include "macro/api/saved_vars.h"
#include "macro/library/library_run.h"
#include "macro/messages.h"

namespace zk {
namespace {

std::int32_t& ReportedSize() {
    static std::int32_t size = 0;
    return size;
}

constexpr std::int32_t LargestFrame = 1 << 20;  // the state machine's area for all frames of a drawing

}  // namespace

void SetLocalSize(std::int32_t bytes) { ReportedSize() = bytes; }

Result<std::unique_ptr<MacroLibrary>> MacroLibrary::Load(const FilePath& path) {
    // Bound at once, so that a missing symbol fails here and not in the middle of a run; and kept to itself, so that
    // nothing of it can stand in for what other libraries need.
    ResetLibraryRun();
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        return Error{GetMsg(msg::MacroLibraryNotLoaded) + (why ? why : "")};
    }
    const auto main = reinterpret_cast<ZkMainEntry>(dlsym(handle, "Main"));
    if (!main) {
        dlclose(handle);
        return Error{GetMsg(msg::MacroLibraryWithoutMain)};
    }
    if (const auto init = reinterpret_cast<ZkInitEntry>(dlsym(handle, "InitZMX"))) {
        const api::LibraryCallVars vars;
        const LibraryCall call;
        init(&api::HostTable());
    }
    return std::unique_ptr<MacroLibrary>(new MacroLibrary(handle, main));
}

MacroLibrary::~MacroLibrary() { dlclose(handle_); }

std::size_t MacroLibrary::FrameSize(int state, void* args) {
    ReportedSize() = 0;
    const api::LibraryCallVars vars;
    const LibraryCall call;
    (void)main_(state, static_cast<unsigned char>(LibraryAction::FrameSize), nullptr, args);
    return static_cast<std::size_t>(std::clamp(ReportedSize(), 0, LargestFrame));
}

int MacroLibrary::Main(int state, LibraryAction action, void* frame, void* args) {
    const api::LibraryCallVars vars;
    const LibraryCall call;
    return main_(state, static_cast<unsigned char>(action), frame, args);
}

}  // namespace zk
