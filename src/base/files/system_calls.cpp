/*
 * Passes file operations on to the system through one replaceable object. Callers go through the
 * active pointer, so an object of a derived class put there receives the calls instead. Reads and
 * writes name their own offset, so they neither use nor move a descriptor's position.
 */
#include "base/files/system_calls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace zk {
namespace {

constinit SystemCalls realCalls;

}  // namespace

constinit SystemCalls* SystemCalls::active = &realCalls;

// The permissions, 0666 less the umask, matter only when the flags create a file.
int SystemCalls::Open(const char* name, int flags) { return open(name, flags | O_CLOEXEC, DEFFILEMODE); }
int SystemCalls::Close(int file) { return close(file); }

ssize_t SystemCalls::Read(int file, std::span<std::byte> bytes, off_t offset) {
    // Retried after a signal, yet it may still read fewer bytes than asked.
    return TEMP_FAILURE_RETRY(pread(file, bytes.data(), bytes.size(), offset));
}

ssize_t SystemCalls::Write(int file, std::span<const std::byte> bytes, off_t offset) {
    return TEMP_FAILURE_RETRY(pwrite(file, bytes.data(), bytes.size(), offset));
}

int SystemCalls::Resize(int file, off_t size) { return ftruncate(file, size); }
int SystemCalls::Sync(int file) { return fsync(file); }
// Does not wait: a lock held elsewhere fails at once with EWOULDBLOCK.
int SystemCalls::Lock(int file) { return flock(file, LOCK_EX | LOCK_NB); }
int SystemCalls::SetPermissions(int file, mode_t permissions) { return fchmod(file, permissions); }
int SystemCalls::Rename(const char* from, const char* to) { return std::rename(from, to); }
int SystemCalls::Link(const char* from, const char* to) { return link(from, to); }
int SystemCalls::Remove(const char* name) { return unlink(name); }
int SystemCalls::MakeFolder(const char* name, mode_t permissions) { return mkdir(name, permissions); }
int SystemCalls::RemoveFolder(const char* name) { return rmdir(name); }

}  // namespace zk
