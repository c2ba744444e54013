// An open file, read and written by position.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "base/files/file_path.h"
#include "base/result.h"

namespace zk {

// What a write to a file changes: its size and its times, in nanoseconds. Equal stamps of one open file saw the same
// content, but for writes within one step of the clock that stamps files.
struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t modified = 0, changed = 0;

    bool operator==(const FileStamp&) const = default;
};

// Closes itself. Call Close() where a late write error must not go unnoticed.
class File {
public:
    enum class Mode {
        Read,
        Write,         // an existing file, left as it is
        ReadWrite,     // likewise
        OpenOrCreate,  // this and the following read and write
        Create,        // empties an existing file
        CreateNew,     // fails if the name is taken
    };

    static Result<File> Open(const FilePath& name, Mode mode = Mode::Read);
    // A new file named prefix, some random characters, suffix. It is the caller's to remove.
    static Result<File> CreateTemporary(const FilePath& folder, std::string_view prefix, std::string_view suffix = "");

    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();

    const FilePath& Name() const { return name_; }  // resolved
    Result<std::uint64_t> Size() const;
    Result<FileStamp> Stamp() const;
    bool WasRemoved() const;  // from its folder, since it was opened

    // How many bytes were read: fewer than asked for only at the end of the file.
    Result<std::size_t> ReadUpTo(std::uint64_t offset, std::span<std::byte> bytes) const;
    // All of the bytes, or an error.
    Result<> ReadAt(std::uint64_t offset, std::span<std::byte> bytes) const;
    Result<> WriteAt(std::uint64_t offset, std::span<const std::byte> bytes);

    Result<> Resize(std::uint64_t size);
    Result<> SetPermissions(std::filesystem::perms permissions);
    Result<> Sync();
    // Asks the system to start writing the bytes to the disk, and returns at once: a Sync that follows has less to
    // wait for. Only a hint, which changes nothing that the file holds, so it passes no door that a test could shut.
    void StartWritingOut(std::uint64_t offset, std::uint64_t length);
    // Asks the system to set aside room on the disk for the file's first `length` bytes at once, which writing them
    // would otherwise claim a page at a time. Only a hint too: the file's size and bytes stay as they are.
    void SetAsideRoom(std::uint64_t length);
    // An exclusive lock, held until the file is closed. When it is taken, the cause is errc::operation_would_block.
    Result<> TryLock();
    Result<> Close();

private:
    static constexpr int Closed = -1;

    File(int descriptor, FilePath name) : descriptor_(descriptor), name_(std::move(name)) {}
    Result<> Checked(int answer, std::string_view action) const;

    int descriptor_;
    FilePath name_;
};

// The sentence "Could not <action> "<name>": <reason>." for an errno value.
Error FileError(std::string_view action, const FilePath& name, int cause);

}  // namespace zk
