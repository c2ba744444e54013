// Where the pages of a store lie while they are not in frames: in a file, or in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <system_error>
#include <vector>

#include "base/files/file_path.h"

namespace zk {

class PageFile {
public:
    virtual ~PageFile() = default;

    virtual std::uint64_t Size() const = 0;
    virtual bool IsReadOnly() const { return false; }

    // Both work from the start of a page, and fail unless every byte is moved.
    [[nodiscard]] virtual bool ReadPageBytes(int page, std::span<std::byte> bytes) const = 0;
    [[nodiscard]] virtual bool WritePageBytes(int page, std::span<const std::byte> bytes) = 0;
    // What the system gave as the cause where the last write of a page failed; none after one that succeeded.
    virtual std::error_code LastWriteFault() const { return {}; }

    // A whole page's bytes where the file already holds them in memory that stays as it is for as long as the pointer
    // is held, so that a reader may read them there rather than copy them; null where it holds none. They are the
    // page's only until the page is written.
    virtual std::shared_ptr<const std::byte> LendPage(int /*page*/) const { return nullptr; }

    // Cuts the file to its first pages. False when it could not be cut, which leaves it as it was.
    [[nodiscard]] virtual bool Truncate(int pages) = 0;

    // Removes the file from its folder, if it is in one.
    virtual void Delete() {}
};

// For reading and writing, or for reading alone where that is all that is allowed. Null when it cannot be opened.
std::unique_ptr<PageFile> OpenStoreFile(const FilePath& name);
// Empties a file that exists. Null when it cannot be made.
std::unique_ptr<PageFile> CreateStoreFile(const FilePath& name);

std::unique_ptr<PageFile> MemoryStoreFile(std::vector<std::byte> bytes = {});
// A copy of the file, in memory. Null when it cannot be read.
std::unique_ptr<PageFile> LoadStoreFile(const FilePath& name);

}  // namespace zk
