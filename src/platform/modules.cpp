/*
 * Finds functions in modules, keeping each module's handle, or the error of its failed load, for
 * the rest of the run.
 */
#include "platform/modules.h"

#include <dlfcn.h>

#include <map>
#include <mutex>

#include "base/files/profile.h"

namespace zk {
namespace {

// A program at /usr/bin/zandrik has its modules in /usr/lib/zandrik.
FilePath ModuleFolder() { return ExecutableFile().parent_path().parent_path() / "lib/zandrik"; }

}  // namespace

Result<void*> ModuleEntry(std::string_view module, const char* entry) {
    static std::mutex guard;
    static std::map<std::string, Result<void*>, std::less<>> loaded;
    const std::lock_guard held(guard);
    auto known = loaded.find(module);
    // A failure is stored too, so later calls get the same error without another dlopen. The lock
    // keeps two threads from loading one module twice.
    if (known == loaded.end()) {
        const FilePath file = ModuleFolder() / module;
        void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        const char* why = handle ? nullptr : dlerror();
        known = loaded.emplace(module, handle ? Result<void*>(handle) : Error{why ? why : file.native()}).first;
    }
    if (!known->second) return known->second.error();
    void* address = dlsym(*known->second, entry);
    if (!address) return Error{(ModuleFolder() / module).native()};
    return address;
}

}  // namespace zk
