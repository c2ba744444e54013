#include "kernel/store/page_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "base/scoped.h"
#include "kernel/store/block.h"

namespace zk {
namespace {

std::size_t StartOf(int page) { return static_cast<std::size_t>(page) * PageSize; }

class DiskFile final : public PageFile, Pinned {
public:
    DiskFile(int descriptor, std::filesystem::path path) : descriptor_(descriptor), path_(std::move(path)) {}
    ~DiskFile() override { ::close(descriptor_); }

    std::uint64_t Size() const override {
        struct stat status {};
        return ::fstat(descriptor_, &status) == 0 ? status.st_size : 0;
    }

    bool IsReadOnly() const override { return (::fcntl(descriptor_, F_GETFL) & O_ACCMODE) == O_RDONLY; }

    bool ReadPageBytes(int page, std::span<std::byte> bytes) const override { return Move(::pread, page, bytes); }
    bool WritePageBytes(int page, std::span<const std::byte> bytes) override { return Move(::pwrite, page, bytes); }

    void Delete() override { ::unlink(path_.c_str()); }

private:
    bool Move(auto transfer, int page, auto bytes) const {
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t moved = transfer(descriptor_, bytes.data() + done, bytes.size() - done, StartOf(page) + done);
            if (moved < 0 && errno == EINTR) continue;
            if (moved <= 0) return false;
            done += moved;
        }
        return true;
    }

    int descriptor_;
    std::filesystem::path path_;
};

class MemoryFile final : public PageFile {
public:
    explicit MemoryFile(std::vector<std::byte> bytes) : bytes_(std::move(bytes)) {}

    std::uint64_t Size() const override { return bytes_.size(); }

    bool ReadPageBytes(int page, std::span<std::byte> bytes) const override {
        if (StartOf(page) + bytes.size() > bytes_.size()) return false;
        std::copy_n(bytes_.data() + StartOf(page), bytes.size(), bytes.data());
        return true;
    }

    bool WritePageBytes(int page, std::span<const std::byte> bytes) override {
        bytes_.resize(std::max(bytes_.size(), StartOf(page) + bytes.size()));
        std::ranges::copy(bytes, bytes_.data() + StartOf(page));
        return true;
    }

private:
    std::vector<std::byte> bytes_;
};

std::unique_ptr<PageFile> Open(const std::filesystem::path& path, int flags) {
    const int descriptor = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
    return descriptor < 0 ? nullptr : std::make_unique<DiskFile>(descriptor, path);
}

// Judged by the permission bits, which bind the superuser too.
bool IsWriteProtected(const std::filesystem::file_status& status) {
    using enum std::filesystem::perms;
    return (status.permissions() & (owner_write | group_write | others_write)) == none;
}

}  // namespace

std::unique_ptr<PageFile> OpenStoreFile(const std::filesystem::path& path) {
    std::error_code ignored;
    const auto status = std::filesystem::status(path, ignored);
    if (!std::filesystem::is_regular_file(status)) return nullptr;
    if (!IsWriteProtected(status)) {
        if (auto file = Open(path, O_RDWR)) return file;
    }
    return Open(path, O_RDONLY);
}

std::unique_ptr<PageFile> CreateStoreFile(const std::filesystem::path& path) {
    return Open(path, O_RDWR | O_CREAT | O_TRUNC);
}

std::unique_ptr<PageFile> MemoryStoreFile(std::vector<std::byte> bytes) {
    return std::make_unique<MemoryFile>(std::move(bytes));
}

}  // namespace zk
