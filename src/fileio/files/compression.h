// The compressed form of a drawing file: 255 bytes of header that begin with "(size)", then one zlib stream.
#pragma once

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

// The plain file, in memory: the header bounds it by the size of the largest store.
Result<std::vector<std::byte>, ExpandError> ExpandFile(const File& compressed);

}  // namespace zk
