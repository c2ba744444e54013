// The compressed form of a drawing file: 255 bytes of header that begin with "(size)", then one zlib stream.
#pragma once

#include <memory>
#include <new>
#include <vector>

#include "base/files/safe_writer.h"
#include "kernel/store/store.h"

namespace zk {

// Failed writes are the writer's to report.
Result<> CompressFile(const File& plain, FileKind kind, SafeWriter& target);

// Users quote these numbers.
enum class ExpandError {
    CannotRead = 102,
    SizeNotANumber = 103,
    SizeOutOfRange = 104,
    NoSize = 105,
    BrokenStream = 106,  // also one that holds more or less than the header says
};

// Makes elements that are given no value without one, so that room which is about to be filled whole is not zeroed
// first. Those given a value are made as usual.
template <class T>
struct UnzeroedAllocator : std::allocator<T> {
    UnzeroedAllocator() = default;
    template <class U>
    UnzeroedAllocator(const UnzeroedAllocator<U>&) noexcept {}

    template <class U>
    void construct(U* at) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(at)) U;
    }
    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
        std::construct_at(at, std::forward<Args>(args)...);
    }
};

// Bytes that inflating writes before anything reads them.
using ExpandedBytes = std::vector<std::byte, UnzeroedAllocator<std::byte>>;

// The plain file, in memory: the header bounds it by the size of the largest store. Defined for std::vector<std::byte>
// and for ExpandedBytes.
template <class Bytes = std::vector<std::byte>>
Result<Bytes, ExpandError> ExpandFile(const File& compressed);

}  // namespace zk
