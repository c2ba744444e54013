// Reads a DXF file of any version from AC1009 to AC1032, ASCII or binary, into plain structs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/files/file_path.h"
#include "base/result.h"
#include "fileio/dxf/dxf_file.h"

namespace zk {

// Larger files are refused: positions and lines are counted in 32 bits.
inline constexpr std::uint64_t MaxDxfFileBytes = 0x7FFFFFFF;

struct DxfReadOptions {
    // Told how far the reading has come, 0..1, now and then; false stops it, and what was read is kept.
    std::function<bool(double fraction)> keepGoing;
    // The angles of arcs and inserts, the turns and slants of texts, attributes and text styles and the turns of
    // dimension lines are in radians: the DWG reader writes them so for files of the releases before R13, where every
    // other file has them in degrees.
    bool anglesInRadians = false;
};

struct DxfReadResult {
    DxfInFile file;
    bool stopped = false;  // by keepGoing: the file holds what came before
};

// The bytes must be the whole file. A malformed file gives an Error that names its line.
Result<DxfReadResult> ReadDxf(std::string_view bytes, const DxfReadOptions& options = {});

// Reads a file in two halves, so that its entities can be taken one by one and the file is never held whole: first
// what the entities refer to (header, tables, blocks), then the entities of model and paper space.
class DxfStreamReader {
public:
    // The entity is the reader's until the call returns.
    using Take = std::function<void(const DxfInEntity& entity)>;

    // Reads the file's bytes; an Error when it cannot be read.
    static Result<DxfStreamReader> Open(const FilePath& name, DxfReadOptions options = {});
    // Reads a copy of the bytes.
    explicit DxfStreamReader(std::string_view bytes, DxfReadOptions options = {});
    // Reads bytes that others may hold too, without a copy.
    explicit DxfStreamReader(std::shared_ptr<const std::string> bytes, DxfReadOptions options = {});
    ~DxfStreamReader();
    DxfStreamReader(DxfStreamReader&&) noexcept;
    DxfStreamReader& operator=(DxfStreamReader&&) noexcept;

    // Everything up to the entities. A malformed file gives an Error that names its line. From there on, the entities
    // are read ahead on a thread of their own until ReadEntities takes them or the reader goes.
    Result<> ReadDefinitions();
    // What was read so far; its list of entities holds only those that had to wait for the end of the file.
    const DxfInFile& File() const;

    // The rest of the file, each entity handed to `take` in the order of the file. An entity that needs what only a
    // later section gives (the clip of an insert, the style of a multiline, a block that is still to come) waits with
    // all that follows it until the file is read. The entities of the first section of them are read on a thread of
    // their own, some thousands ahead of `take` at most; `take` and keepGoing are called on the caller's thread all the
    // same.
    Result<> ReadEntities(const Take& take);
    bool Stopped() const;     // by keepGoing: what came before was taken
    int Entities() const;     // handed to `take` so far
    double Fraction() const;  // of the bytes read, 0..1

private:
    struct Impl;
    explicit DxfStreamReader(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// The same for a file by its name.
Result<DxfReadResult> ReadDxfFile(const FilePath& name, const DxfReadOptions& options = {});

// The unit that a comment of our own writer names ("Lengths in feet"), if it speaks of units or lengths.
std::optional<DxfInUnit> UnitOfComment(std::string_view comment);

}  // namespace zk
