// Runs another program to its end: by a list of arguments, never through a shell, with what it writes captured.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"

namespace zk {

// A timeout that never comes: the program is waited for until it ends.
inline constexpr std::chrono::milliseconds NoTimeLimit = std::chrono::milliseconds::max();

struct ProcessRequest {
    FilePath program;  // a name without a folder is looked for along PATH
    std::vector<std::string> arguments;
    std::chrono::milliseconds timeout{std::chrono::minutes(2)};
    std::function<bool()> keepGoing;  // asked a few times a second; false ends the program
    // Whether what the program has written to its standard output says that its work is done. Once it does, the
    // program is left to end on its own, which a large one takes the kernel a while to take apart, and reaped by a
    // thread of its own.
    std::function<bool(std::string_view output)> saysDone;
};

enum class ProcessEnd {
    Exited,      // on its own; the exit code says how it went
    NotStarted,  // the program was not found, or could not be started
    TimedOut,    // ended by us when its time was up
    Stopped,     // ended by us because keepGoing said so
    Crashed,     // ended by a signal that we did not send
    SaidDone,    // its output said that its work was done (saysDone), and it was left to end
};

struct ProcessOutcome {
    ProcessEnd end = ProcessEnd::NotStarted;
    int exitCode = -1;   // for Exited
    std::string output;  // what it wrote to its standard output
    std::string errors;  // and to its standard error
};

// Waits until the program ends. One that is ended by us is killed, and waited for, before this returns.
ProcessOutcome RunProcess(const ProcessRequest& request);

// The program of that name along PATH, or the name itself when it holds a folder and the file can be run.
std::optional<FilePath> FindProgram(const FilePath& name);

// Starts a program and does not wait for it. False when it could not be started.
bool StartDetached(const FilePath& program, const std::vector<std::string>& arguments);

}  // namespace zk
