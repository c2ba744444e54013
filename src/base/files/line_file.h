// A text file of many short lines, of which a run asks for a few: its lines are read from the disk when they are first
// asked for, and cut as SplitLines cuts them.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/files/file.h"
#include "base/files/file_path.h"
#include "base/result.h"

namespace zk {

// The file stays open, so that one replaced under its name, as a safe writer replaces it, is still read as it was
// opened. Each read is checked against the stamp that the file had when it was opened: a file that was written over in
// place is read again whole when that is seen, since its lines may have moved, and so is one whose stamp is too young
// to tell a later write. Neither copies nor is shared between threads.
class LineFile {
public:
    // A file without lines.
    LineFile() = default;
    // The lines of a text, held whole.
    explicit LineFile(std::string text);
    // Reads nothing yet but the file's stamp, unless the file was written less than `settled` ago: the clock that
    // stamps files moves in steps, so a later write might leave the same stamp, and such a file is read whole at once.
    static Result<LineFile> Open(const FilePath& name, std::chrono::nanoseconds settled = std::chrono::seconds(2));

    LineFile(LineFile&&) noexcept = default;
    LineFile& operator=(LineFile&&) noexcept = default;

    // Line `index`, from 0; none past the last line, nor where the file cannot be read. The text lasts until the file
    // is next asked for.
    std::optional<std::string_view> Line(std::size_t index);
    // Whether the file has at least this many lines. Counts only as far as it must.
    bool Holds(std::size_t lines);
    // Finds where every line starts, so that no later line need be looked for.
    void FindAll();
    // The whole text, read now: as it was when opened, or as it is if it has been written over since. Empty when it
    // cannot be read.
    std::string Whole() &&;

private:
    explicit LineFile(File file, FileStamp stamp);

    // Bytes from `offset` on, up to `count` of them and as many as the text has: a view of the held text, or of the
    // window that they were read into. None when the file cannot be read, or it was written over and is held anew.
    std::optional<std::string_view> Bytes(std::uint64_t offset, std::size_t count);
    // Counts lines until `lines` are found or the text ends. False when it could not be read.
    bool FindUpTo(std::size_t lines);
    std::size_t Found() const;  // the lines that start before `scanned_`
    std::optional<std::string_view> Cut(std::size_t index);
    // Reads the whole file now, and finds its lines again. After a failure it holds no lines.
    Result<> HoldWhole();
    // Does a step again once, when the file was found written over and is held anew. False when it cannot be read.
    template <class Step>
    bool Retried(Step step);
    std::uint64_t Size() const { return held_ ? held_->size() : stamp_.size; }

    std::optional<std::string> held_;  // the whole text, once it is read at once
    std::optional<File> file_;         // while the lines are read from it
    FileStamp stamp_;

    // How many lines end before each block of bytes: eight bytes for some dozens of lines, from which a line is cut by
    // reading its block.
    std::vector<std::uint64_t> blocks_{0};
    std::uint64_t breaks_ = 0;    // that end lines before `scanned_`
    std::uint64_t scanned_ = 0;   // a whole number of blocks, but at the end
    bool endsWithBreak_ = false;  // the last byte that was scanned

    std::unique_ptr<char[]> window_;  // the bytes last read from the file, reused for the next read
    std::size_t windowCapacity_ = 0, windowSize_ = 0;
    std::uint64_t windowStart_ = 0;
    std::unordered_map<std::size_t, std::string> read_;  // from the file, by index, until it is held anew
};

}  // namespace zk
