/*
 * Keeps the pages of a store either in a file on disk or in a vector of bytes, and reaches both by
 * page number: page n starts at byte n * PageSize. An existing file is opened for writing if it
 * can be, else for reading alone. A loaded file is read whole into memory, after which changes to
 * its pages no longer reach the disk.
 */
#include "kernel/store/page_file.h"

#include <algorithm>

#include "base/files/file.h"
#include "base/files/file_system.h"
#include "kernel/store/block.h"

namespace zk {
namespace {

// Widened before it is multiplied, so that the product is not made in int.
std::size_t StartOf(int page) { return static_cast<std::size_t>(page) * PageSize; }

class DiskFile final : public PageFile {
public:
    DiskFile(File file, File::Mode mode) : file_(std::move(file)), mode_(mode) {}

    std::uint64_t Size() const override { return file_.Size().value_or(0); }
    bool IsReadOnly() const override { return mode_ == File::Mode::Read; }

    bool ReadPageBytes(int page, std::span<std::byte> bytes) const override {
        return static_cast<bool>(file_.ReadAt(StartOf(page), bytes));
    }

    bool WritePageBytes(int page, std::span<const std::byte> bytes) override {
        // Taken before the write: when appending a page fails midway, the file is cut back to this
        // size.
        const std::uint64_t size = Size();
        const Result<> written = file_.WriteAt(StartOf(page), bytes);
        lastWriteFault_ = written ? std::error_code() : written.error().cause;
        if (written) return true;
        // A file that ended in part of a page could not be opened again.
        if (size == StartOf(page)) std::ignore = file_.Resize(size);
        return false;
    }

    std::error_code LastWriteFault() const override { return lastWriteFault_; }

    bool Truncate(int pages) override { return static_cast<bool>(file_.Resize(StartOf(pages))); }

    void Delete() override { std::ignore = RemoveFile(file_.Name()); }

private:
    File file_;
    File::Mode mode_;
    std::error_code lastWriteFault_;
};

class MemoryFile final : public PageFile {
public:
    explicit MemoryFile(std::vector<std::byte> bytes) : bytes_(std::move(bytes)) {}

    std::uint64_t Size() const override { return bytes_.size(); }

    bool ReadPageBytes(int page, std::span<std::byte> bytes) const override {
        // The whole read must lie within the bytes: with two pages held, even one byte of page 2
        // is refused.
        if (StartOf(page) + bytes.size() > bytes_.size()) return false;
        std::copy_n(bytes_.data() + StartOf(page), bytes.size(), bytes.data());
        return true;
    }

    bool WritePageBytes(int page, std::span<const std::byte> bytes) override {
        // Grows the bytes but never shrinks them; a gap left before the page is filled with zeros.
        bytes_.resize(std::max(bytes_.size(), StartOf(page) + bytes.size()));
        // From pointers, so that the copy is one move of memory rather than a loop over bytes.
        std::copy_n(bytes.data(), bytes.size(), bytes_.data() + StartOf(page));
        return true;
    }

    bool Truncate(int pages) override {
        // A count beyond the end changes nothing, so this can only cut.
        bytes_.resize(std::min(bytes_.size(), StartOf(pages)));
        return true;
    }

private:
    std::vector<std::byte> bytes_;
};

std::unique_ptr<PageFile> Open(const FilePath& name, File::Mode mode) {
    Result<File> file = File::Open(name, mode);
    return file ? std::make_unique<DiskFile>(std::move(*file), mode) : nullptr;
}

}  // namespace

std::unique_ptr<PageFile> OpenStoreFile(const FilePath& name) {
    const std::optional<FileInfo> info = InspectFile(name);
    if (!info || info->isFolder) return nullptr;
    // A file not marked read-only may still refuse to open for writing; it then falls through to
    // reading alone.
    if (!info->isReadOnly) {
        if (auto file = Open(name, File::Mode::ReadWrite)) return file;
    }
    return Open(name, File::Mode::Read);
}

std::unique_ptr<PageFile> CreateStoreFile(const FilePath& name) { return Open(name, File::Mode::Create); }

std::unique_ptr<PageFile> MemoryStoreFile(std::vector<std::byte> bytes) {
    return std::make_unique<MemoryFile>(std::move(bytes));
}

std::unique_ptr<PageFile> LoadStoreFile(const FilePath& name) {
    const Result<std::string> content = ReadFile(name);
    if (!content) return nullptr;
    const auto bytes = std::as_bytes(std::span(*content));
    return MemoryStoreFile({bytes.begin(), bytes.end()});
}

}  // namespace zk
