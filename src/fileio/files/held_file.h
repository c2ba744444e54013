// A file that is this process's alone for as long as it is open. The operating system's lock decides, so a crash
// leaves nothing behind that counts.
#pragma once

#include <memory>

#include "base/files/file.h"
#include "base/scoped.h"

namespace zk {

class HeldFile : Pinned {
public:
    using Owner = std::unique_ptr<HeldFile>;

    // A new, empty file in place of one that nobody holds.
    static Result<Owner> Claim(const FilePath& name);
    // Whether a claim failed because the file is held, by whichever process.
    static bool MetHolder(const Error& error) { return error.cause == std::errc::operation_would_block; }
    static bool IsHeld(const FilePath& name);

    // Deletes the file, unless it is to be kept.
    ~HeldFile();
    void Keep() { keep_ = true; }

    File& Content() { return file_; }
    const FilePath& Name() const { return file_.Name(); }
    // False once somebody has deleted it.
    bool Stands() const { return !file_.WasRemoved(); }

private:
    explicit HeldFile(File file) : file_(std::move(file)) {}

    File file_;
    bool keep_ = false;
};

}  // namespace zk
