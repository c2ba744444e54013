// Runs another program to its end: by a list of arguments, never through a shell, with what it writes captured.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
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
    // program is left to end on its own, which a large one takes the kernel a while to take apart, and is reaped
    // once it has.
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

// A program that stays running to serve one request after another: each is written to its standard input, and
// answered by a line of its standard output. What it writes to its standard error is kept for the request in hand.
class ServingProcess {
public:
    // Nothing when the program could not be started.
    static std::unique_ptr<ServingProcess> Start(const FilePath& program, const std::vector<std::string>& arguments);
    // Ends the program, and whatever it started, unless it has ended.
    ~ServingProcess();
    ServingProcess(const ServingProcess&) = delete;
    ServingProcess& operator=(const ServingProcess&) = delete;

    // Hands the program the request and waits for its answer, which is SaidDone with the line, without its line
    // break, as the output. One that ends instead, or is ended by us, is over: it is asked no more.
    ProcessOutcome Ask(std::string_view request, std::chrono::milliseconds timeout,
                       const std::function<bool()>& keepGoing);
    // False once the program has ended, or been ended.
    bool Running();

private:
    ServingProcess(int pid, int input, int output, int errors)
        : pid_(pid), input_(input), output_(output), errors_(errors) {}
    ProcessOutcome Ended(ProcessEnd end, ProcessOutcome outcome);
    ProcessOutcome Reaped(ProcessOutcome outcome);

    int pid_;
    int input_, output_, errors_;  // our ends: a socket, whose writes raise no signal when the program is gone
    std::string unread_;           // what came after the last answer's line
};

// The program of that name along PATH, or the name itself when it holds a folder and the file can be run.
std::optional<FilePath> FindProgram(const FilePath& name);

// Starts a program and does not wait for it. False when it could not be started.
bool StartDetached(const FilePath& program, const std::vector<std::string>& arguments);

}  // namespace zk
