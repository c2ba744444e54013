// Starting another program by a command line that a macro or a library gives: the line is split into the program and
// its arguments, and the program is started without a shell, so that nothing in the line is ever run as a command.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"

namespace zk {

struct ProgramCall {
    FilePath program;
    std::vector<std::string> arguments;

    bool operator==(const ProgramCall&) const = default;
};

// Blanks separate the words; double quotes hold blanks within one word and are dropped; a backslash is a character
// like any other, as it is in the names of files that come from other computers.
std::vector<std::string> SplitCommandLine(std::string_view line);

// The first word is the program, the others its arguments; nothing for a line without a word.
std::optional<ProgramCall> ParseCommandLine(std::string_view line);

// The program in a folder, which may end with a separator or not, with the parameters split into its arguments.
// Without a folder the program is looked for along PATH.
ProgramCall ProgramInFolder(std::string_view folder, std::string_view program, std::string_view parameters);

// Starts the program and does not wait for it: 1 when it started, else 0.
int ExecProg(std::string_view folder, std::string_view program, std::string_view parameters);

// Starts the program of the command line and waits for it without limit, calling whileWaiting a few times a second,
// so that the caller can keep its windows painted. The program's exit code, or -1 when it could not be started.
int WinExecAndWait(std::string_view commandLine, const std::function<void()>& whileWaiting = {});

}  // namespace zk
