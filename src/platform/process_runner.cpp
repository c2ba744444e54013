#include "platform/process_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <thread>

extern char** environ;

namespace zk {
namespace {

using Clock = std::chrono::steady_clock;

// How often a running program is looked at, and keepGoing asked, while it writes nothing.
constexpr std::chrono::milliseconds LookInterval{50};

bool CanRun(const FilePath& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error) && access(file.c_str(), X_OK) == 0;
}

// The two ends of a pipe, closed when they go.
struct Pipe {
    std::array<int, 2> ends{-1, -1};
    bool Open() { return pipe2(ends.data(), O_CLOEXEC) == 0; }
    void Close(int which) {
        if (ends[which] >= 0) close(ends[which]);
        ends[which] = -1;
    }
    ~Pipe() {
        Close(0);
        Close(1);
    }
};

std::vector<char*> ArgumentVector(const FilePath& program, const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// Reads what is there; false at the end of the stream.
bool Drain(int fd, std::string& into) {
    std::array<char, 65536> buffer;
    const ssize_t got = read(fd, buffer.data(), buffer.size());
    if (got > 0) into.append(buffer.data(), static_cast<std::size_t>(got));
    return got > 0 || (got < 0 && (errno == EINTR || errno == EAGAIN));
}

// What was written before now, without waiting for more.
void DrainWhatIsThere(int fd, std::string& into) {
    pollfd readable{fd, POLLIN, 0};
    while (poll(&readable, 1, 0) > 0 && (readable.revents & POLLIN) != 0 && Drain(fd, into)) {
    }
}

// The program and everything that it started, then its end.
void KillAndReap(pid_t pid) {
    kill(-pid, SIGKILL);
    kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

std::optional<FilePath> FindProgram(const FilePath& name) {
    if (name.empty()) return std::nullopt;
    if (name.has_parent_path()) return CanRun(name) ? std::optional(name) : std::nullopt;
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "";
    while (!folders.empty()) {
        const std::size_t colon = std::min(folders.find(':'), folders.size());
        const std::string_view folder = folders.substr(0, colon);
        folders.remove_prefix(std::min(colon + 1, folders.size()));
        if (folder.empty()) continue;
        const FilePath candidate = FilePath(folder) / name;
        if (CanRun(candidate)) return candidate;
    }
    return std::nullopt;
}

ProcessOutcome RunProcess(const ProcessRequest& request) {
    ProcessOutcome outcome;
    const std::optional<FilePath> program = FindProgram(request.program);
    Pipe output, errors;
    if (!program || !output.Open() || !errors.Open()) return outcome;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output.ends[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errors.ends[1], 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A group of its own, so that whatever it starts ends with it.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    std::vector<char*> argv = ArgumentVector(*program, request.arguments);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program->c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0) return outcome;
    output.Close(1);
    errors.Close(1);

    const Clock::time_point due =
        request.timeout == NoTimeLimit ? Clock::time_point::max() : Clock::now() + request.timeout;
    std::array<bool, 2> open{true, true};
    int status = 0;
    for (;;) {
        if (request.keepGoing && !request.keepGoing()) {
            KillAndReap(pid);
            outcome.end = ProcessEnd::Stopped;
            return outcome;
        }
        if (Clock::now() >= due) {
            KillAndReap(pid);
            outcome.end = ProcessEnd::TimedOut;
            return outcome;
        }
        if (open[0] || open[1]) {
            std::array<pollfd, 2> fds{pollfd{open[0] ? output.ends[0] : -1, POLLIN, 0},
                                      pollfd{open[1] ? errors.ends[0] : -1, POLLIN, 0}};
            if (poll(fds.data(), fds.size(), static_cast<int>(LookInterval.count())) < 0 && errno != EINTR) {
                KillAndReap(pid);
                return outcome;
            }
            if (fds[0].revents != 0) open[0] = Drain(output.ends[0], outcome.output);
            if (fds[1].revents != 0) open[1] = Drain(errors.ends[0], outcome.errors);
            if (request.saysDone && request.saysDone(outcome.output)) {
                if (open[1]) DrainWhatIsThere(errors.ends[0], outcome.errors);
                std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
                outcome.end = ProcessEnd::SaidDone;
                return outcome;
            }
            continue;
        }
        // Both streams are closed; the program may still be running.
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid) break;
        if (ended < 0 && errno != EINTR) return outcome;
        std::this_thread::sleep_for(LookInterval / 5);
    }
    if (WIFEXITED(status)) {
        outcome.end = ProcessEnd::Exited;
        outcome.exitCode = WEXITSTATUS(status);
    } else {
        outcome.end = ProcessEnd::Crashed;
    }
    return outcome;
}

bool StartDetached(const FilePath& program, const std::vector<std::string>& arguments) {
    const std::optional<FilePath> found = FindProgram(program);
    if (!found) return false;
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    std::vector<char*> argv = ArgumentVector(*found, arguments);
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, found->c_str(), nullptr, &attributes, argv.data(), environ) == 0;
    posix_spawnattr_destroy(&attributes);
    // Reaped by a thread of its own, so that it leaves no zombie behind however long it runs.
    if (started) std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return started;
}

}  // namespace zk
