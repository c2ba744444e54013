// Counts the bytes that are read from files while it lives, on any thread. Other calls go to the system as they are.
#pragma once

#include <atomic>
#include <cstdint>

#include "base/files/system_calls.h"
#include "base/scoped.h"

namespace zk::test {

class CountedReads final : SystemCalls, Pinned {
public:
    std::int64_t Bytes() const { return bytes_; }

private:
    ssize_t Read(int file, std::span<std::byte> bytes, off_t offset) override {
        const ssize_t read = next_.Read(file, bytes, offset);
        if (read > 0) bytes_ += read;
        return read;
    }

    std::atomic<std::int64_t> bytes_ = 0;
    SystemCalls& next_ = *active;
    Override<SystemCalls*> installed_{active, this};
};

}  // namespace zk::test
