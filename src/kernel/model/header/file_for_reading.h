// Another file that is a paged store, loaded only to be read from: the drawing that an xref shows or that a copy takes
// from, a symbol file, a layer file. The file itself is neither written nor held, and nothing is shown: what went
// wrong comes back for each caller to say in its own words.
#pragma once

#include <memory>
#include <optional>

#include "base/files/file_path.h"
#include "base/message.h"
#include "base/result.h"
#include "kernel/model/header/file_version.h"
#include "kernel/records/drawing.h"

namespace zk {

enum class ReadRefusal {
    CannotOpen,  // it is not there, or may not be read
    NotItsKind,  // not a file of the kind asked for, or of a later version
    TooOld,      // from before version 11, which is not a paged store
    Damaged,     // cut short, or its pages do not hold together
    TooLarge,    // more pages than a store holds
};

// Where the pages lie while they are read.
enum class ReadPages : bool {
    InMemory,
    // A private copy in the swap folder, which has no name once it is open: for a drawing that stays loaded for as long
    // as an xref shows it.
    WorkingCopy,
};

struct ReadRequest {
    // The title that a symbol or layer file carries after its first block; its header page may also hold records.
    // Without one the file is a drawing, whose header text and variables are read. A drawing that is not plain pages,
    // being compressed or DWG or DXF, is made into them by the program's working copy.
    std::optional<Msg> title;
    ReadPages pages = ReadPages::InMemory;
};

struct FileForReading {
    std::unique_ptr<Drawing> drawing;
    FileVersion version = FileVersion::Current;
};

// Database errors met on the way are a damaged file. In memory, pages that a settings block follows are read without
// it.
Result<FileForReading, ReadRefusal> LoadFileForReading(const FilePath& name, const ReadRequest& request = {});

// What the opening of a drawing says for each refusal, for a caller that has no words of its own.
Msg DrawingRefusalMsg(ReadRefusal refusal);

}  // namespace zk
