// The one door between the program and its files, so that a test can make any call fail.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <span>

namespace zk {

// Each call answers as the system's does: -1, with the reason in errno, when it fails.
class SystemCalls {
public:
    virtual ~SystemCalls() = default;

    virtual int Open(const char* name, int flags);
    virtual int Close(int file);
    virtual ssize_t Read(int file, std::span<std::byte> bytes, off_t offset);
    virtual ssize_t Write(int file, std::span<const std::byte> bytes, off_t offset);
    virtual int Resize(int file, off_t size);
    virtual int Sync(int file);
    virtual int Lock(int file);
    virtual int SetPermissions(int file, mode_t permissions);
    virtual int Rename(const char* from, const char* to);
    virtual int Link(const char* from, const char* to);
    virtual int Remove(const char* name);
    virtual int MakeFolder(const char* name, mode_t permissions);
    virtual int RemoveFolder(const char* name);  // an empty one

    static SystemCalls* active;  // never null
};

}  // namespace zk
