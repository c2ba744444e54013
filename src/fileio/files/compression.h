// The compressed form of a drawing file: 255 bytes of header that begin with "(size)", then one zlib stream.
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <span>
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
// first. Those given a value are made as usual. The room begins at a cache line, as a store's frames do, so that a
// page read where it lies there meets each of its blocks in one line.
template <class T>
struct UnzeroedAllocator : std::allocator<T> {
    static constexpr std::align_val_t Alignment{BlockSize};

    UnzeroedAllocator() = default;
    template <class U>
    UnzeroedAllocator(const UnzeroedAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        if (count > std::allocator_traits<std::allocator<T>>::max_size(*this)) throw std::bad_array_new_length();
        return static_cast<T*>(::operator new(count * sizeof(T), Alignment));
    }
    void deallocate(T* room, std::size_t count) noexcept { ::operator delete(room, count * sizeof(T), Alignment); }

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

// The plain file, and the checksum of the stream that it must agree with: none where the stream has lost its checksum,
// or where it was compared already as the stream was inflated.
template <class Bytes>
struct Expansion {
    Bytes plain;
    std::optional<std::uint32_t> checksum;
};

// As ExpandFile, but the stored blocks that our own save writes are copied into place without taking their checksum,
// so that the caller can compare it meanwhile: until ChecksumAgrees, the plain file may be damaged. Defined for
// ExpandedBytes.
template <class Bytes>
Result<Expansion<Bytes>, ExpandError> ExpandFileLeavingChecksum(const File& compressed);

bool ChecksumAgrees(std::span<const std::byte> plain, std::optional<std::uint32_t> checksum);

}  // namespace zk
