// The readers of outside files, each wrapped so that it takes a file's bytes and goes on as the program would.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"

namespace zk::fuzz {

struct Reader {
    std::string_view name;
    // Where files of the kind lie among the shipped data and the tests, with the extensions that mark them.
    std::vector<std::string> seedFolders;
    std::vector<std::string> extensions;
    // True when the reader took the bytes for a file of its kind.
    std::function<bool(std::string_view bytes)> read;
    // Seeds that cannot be shipped as files, made afresh.
    std::function<std::vector<std::string>()> madeSeeds = {};
    // False for a reader that hands the bytes to a library of the system's which is known to read past its buffers on
    // damaged files: it runs only by its name, so that "all" shows what the program's own code does.
    bool inAll = true;
};

// In a profile that the caller has filled, with the features registered.
std::span<const Reader> Readers();
void PrepareReaders(const FilePath& workFolder);

// Those of settings, support files and the files beside a drawing.
std::vector<Reader> SupportReaders();
// Those of the spreadsheets that are placed in a drawing.
std::vector<Reader> SpreadsheetReaders();
// Those of pictures and drawings from other programs.
std::vector<Reader> ExchangeReaders();
// Those of the files that a project keeps beside its drawings.
std::vector<Reader> ProjectReaders();

}  // namespace zk::fuzz
