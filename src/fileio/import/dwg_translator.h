// Reads a DWG file by turning it into DXF, which the DXF import then reads from memory. The DWG reader is an
// outside package that runs under node, as a program of its own, on a small script of ours, which turns one file after
// another for as long as the program runs.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/files/file_path.h"
#include "base/result.h"

namespace zk {

// Larger files are refused: their conversion would take more memory than a desktop should give it.
inline constexpr std::uintmax_t MaxDwgFileBytes = 256u << 20;

// Where the reader and what runs it are found.
struct DwgReader {
    FilePath node = "node";  // a name without a folder is looked for along PATH
    FilePath script;         // dwg_to_dxf.mjs
    FilePath package;        // the reader's package folder, which holds its package.json
    std::chrono::seconds timeout{120};
    std::function<bool()> keepGoing;  // false ends the conversion
    // A file that this reader has turned before, and that has not changed since, gives the DXF that it gave then.
    bool reuseTranslations = true;
};

// The reader that comes with the program, with the time-out of [DXF_DWG] "DwgTimeout"; End stops it.
DwgReader InstalledDwgReader();

struct DwgTranslation {
    std::shared_ptr<const std::string> dxf;  // the DXF's bytes, which the translations kept may share
    std::string warning;           // what the reader could not read, when it read the rest; empty when it read all
    bool anglesInRadians = false;  // as the reader writes many of those of the releases before R13 (DxfReadOptions)
};

// The DXF that the DWG file holds; the error says what went wrong and that nothing was read. The reader is started
// for the first file, and kept running for the next. The last few DXF files that it made are kept in memory, so that
// a file opened again is not turned again, nor written to the disk.
Result<DwgTranslation> TranslateDwg(const FilePath& dwg, const DwgReader& reader = InstalledDwgReader());

// Starts the reader on a thread of its own, so that the first DWG file need not wait for it; nothing when it cannot
// be, which the first file then says. A start does it when [DXF_DWG] "DwgReaderAtStart" is on.
void StartDwgReaderAside(DwgReader reader = InstalledDwgReader());

}  // namespace zk
