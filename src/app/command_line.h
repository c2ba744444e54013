// The program's arguments.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/result.h"

namespace zk {

struct CommandLine {
    std::vector<FilePath> files;  // absolute
    std::string answer;           // to --help or --version: the program prints it and ends
};

// Takes the arguments without the program's own name.
Result<CommandLine> ParseCommandLine(std::span<const char* const> arguments);

std::string GetProductVersionText();

}  // namespace zk
