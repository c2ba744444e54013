// Makes file access fail on purpose.
#pragma once

#include <atomic>
#include <cerrno>

#include "base/files/system_calls.h"
#include "base/scoped.h"

namespace zk::test {

// While it lives, the n-th file call (the first is 1) fails. To try every call of an operation:
//
//     for (int n = 1;; ++n) {
//         const FailingFiles files(n);
//         ...
//         if (!files.Struck()) break;
//     }
class FailingFiles final : SystemCalls, Pinned {
public:
    enum class Fails { Once, FromThenOn };

    explicit FailingFiles(int nth, Fails fails = Fails::Once, int cause = EIO)
        : nth_(nth), fails_(fails), cause_(cause) {}

    int Calls() const { return calls_; }
    bool Struck() const { return calls_ >= nth_; }

private:
    int Open(const char* name, int flags) override { return Strikes() ? -1 : next_.Open(name, flags); }
    int Close(int file) override {
        const int answer = next_.Close(file);  // even a close that fails releases the file
        return Strikes() ? -1 : answer;
    }
    ssize_t Read(int file, std::span<std::byte> bytes, off_t offset) override {
        return Strikes() ? -1 : next_.Read(file, bytes, offset);
    }
    ssize_t Write(int file, std::span<const std::byte> bytes, off_t offset) override {
        return Strikes() ? -1 : next_.Write(file, bytes, offset);
    }
    int Resize(int file, off_t size) override { return Strikes() ? -1 : next_.Resize(file, size); }
    int Sync(int file) override { return Strikes() ? -1 : next_.Sync(file); }
    int Lock(int file) override { return Strikes() ? -1 : next_.Lock(file); }
    int SetPermissions(int file, mode_t mode) override { return Strikes() ? -1 : next_.SetPermissions(file, mode); }
    int Rename(const char* from, const char* to) override { return Strikes() ? -1 : next_.Rename(from, to); }
    int Link(const char* from, const char* to) override { return Strikes() ? -1 : next_.Link(from, to); }
    int Remove(const char* name) override { return Strikes() ? -1 : next_.Remove(name); }
    int MakeFolder(const char* name, mode_t permissions) override {
        return Strikes() ? -1 : next_.MakeFolder(name, permissions);
    }

    int RemoveFolder(const char* name) override { return Strikes() ? -1 : next_.RemoveFolder(name); }

    // The working file is filled on a thread of its own while the open goes on, so calls may come from two threads.
    bool Strikes() {
        const int call = ++calls_;
        const bool strikes = fails_ == Fails::Once ? call == nth_ : call >= nth_;
        if (strikes) errno = cause_;
        return strikes;
    }

    int nth_;
    Fails fails_;
    int cause_;
    std::atomic<int> calls_ = 0;
    SystemCalls& next_ = *active;
    Override<SystemCalls*> installed_{active, this};
};

}  // namespace zk::test
