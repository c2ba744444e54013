#include "platform/process_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <thread>
#include <tuple>
#include <utility>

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

// The children that no caller waits for any more: one that was left to end once it said it was done, one that was
// killed as it was let go, one that was started to run on its own. A thread waits for them all, so that none is left
// a zombie, and ends once none is left. As the program ends the thread is ended and waited for before anything else
// that runs at exit, the leak check among them: no thread of ours is still going, or just ending, as the program
// ends. A child that is still running then is taken over by the system, as every child of a program that ends is.
class Reaper {
public:
    static Reaper& Get() {
        // Never taken apart, so that a child let go by something that is itself taken apart at exit finds it.
        static Reaper& reaper = *new Reaper;
        return reaper;
    }

    void Take(pid_t pid) {
        // Where the kernel cannot tell us that the child has ended, it is looked at a few times a second.
        const int ended = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
        const std::scoped_lock lock(mutex_);
        if (stopped_ || wake_ < 0) {
            if (ended >= 0) close(ended);
            return;
        }
        children_.push_back({pid, ended});
        if (!waiting_) {
            // One that has ended has only to be waited for, since it decided so with the lock held.
            if (thread_.joinable()) thread_.join();
            thread_ = std::thread([this] { Wait(); });
            waiting_ = true;
        }
        Wake();
    }

private:
    struct Child {
        pid_t pid;
        int ended;  // readable once it has ended; -1 where there is none
    };

    Reaper() : wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
        std::atexit([] { Get().Stop(); });
    }

    void Wake() const {
        const std::uint64_t one = 1;
        std::ignore = write(wake_, &one, sizeof one);
    }

    void Stop() {
        {
            const std::scoped_lock lock(mutex_);
            stopped_ = true;
            Wake();
        }
        if (thread_.joinable()) thread_.join();
    }

    void Wait() {
        std::vector<pollfd> fds;
        for (;;) {
            bool unwatched = false;  // whether a child can only be looked at
            {
                const std::scoped_lock lock(mutex_);
                std::erase_if(children_, [](const Child& child) {
                    const pid_t reaped = waitpid(child.pid, nullptr, WNOHANG);
                    if (reaped == 0 || (reaped < 0 && errno == EINTR)) return false;
                    if (child.ended >= 0) close(child.ended);
                    return true;
                });
                if (stopped_ || children_.empty()) {
                    waiting_ = false;
                    return;
                }
                fds.assign(1, pollfd{wake_, POLLIN, 0});
                for (const Child& child : children_) {
                    if (child.ended >= 0) fds.push_back({child.ended, POLLIN, 0});
                    unwatched = unwatched || child.ended < 0;
                }
            }
            poll(fds.data(), fds.size(), unwatched ? static_cast<int>(LookInterval.count()) : -1);
            std::uint64_t woken = 0;
            std::ignore = read(wake_, &woken, sizeof woken);
        }
    }

    std::mutex mutex_;
    std::vector<Child> children_;
    std::thread thread_;
    bool waiting_ = false;  // whether thread_ is waiting for children_, or about to
    bool stopped_ = false;  // the program is ending
    const int wake_;        // written to when there is another child, or the program ends
};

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
                Reaper::Get().Take(pid);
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

std::unique_ptr<ServingProcess> ServingProcess::Start(const FilePath& program,
                                                      const std::vector<std::string>& arguments) {
    const std::optional<FilePath> found = FindProgram(program);
    Pipe input, output, errors;
    if (!found || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, input.ends.data()) != 0 || !output.Open() ||
        !errors.Open())
        return nullptr;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input.ends[1], 0);
    posix_spawn_file_actions_adddup2(&actions, output.ends[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errors.ends[1], 2);
    // It runs for as long as we do, and would otherwise hold every file that was open when it started, with its locks.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    std::vector<char*> argv = ArgumentVector(*found, arguments);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, found->c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0) return nullptr;
    const auto take = [](Pipe& pipe, int which) { return std::exchange(pipe.ends[which], -1); };
    return std::unique_ptr<ServingProcess>(new ServingProcess(pid, take(input, 0), take(output, 0), take(errors, 0)));
}

ServingProcess::~ServingProcess() {
    if (pid_ < 0) return;
    // Taking a large program apart takes the kernel a while, which no one need wait for.
    kill(-pid_, SIGKILL);
    kill(pid_, SIGKILL);
    Reaper::Get().Take(pid_);
    for (const int fd : {input_, output_, errors_}) close(fd);
}

bool ServingProcess::Running() {
    if (pid_ < 0) return false;
    if (waitpid(pid_, nullptr, WNOHANG) != pid_) return true;
    pid_ = -1;
    for (const int fd : {input_, output_, errors_}) close(fd);
    return false;
}

ProcessOutcome ServingProcess::Ended(ProcessEnd end, ProcessOutcome outcome) {
    KillAndReap(pid_);
    pid_ = -1;
    for (const int fd : {input_, output_, errors_}) close(fd);
    outcome.end = end;
    return outcome;
}

// The program has closed its output, or will take no more: how it ended, once it has.
ProcessOutcome ServingProcess::Reaped(ProcessOutcome outcome) {
    DrainWhatIsThere(errors_, outcome.errors);
    int status = 0;
    const Clock::time_point due = Clock::now() + LookInterval * 20;
    for (;;) {
        const pid_t ended = waitpid(pid_, &status, WNOHANG);
        if (ended == pid_) break;
        if ((ended < 0 && errno != EINTR) || Clock::now() >= due) return Ended(ProcessEnd::Crashed, std::move(outcome));
        std::this_thread::sleep_for(LookInterval / 5);
    }
    DrainWhatIsThere(errors_, outcome.errors);
    pid_ = -1;
    for (const int fd : {input_, output_, errors_}) close(fd);
    outcome.end = WIFEXITED(status) ? ProcessEnd::Exited : ProcessEnd::Crashed;
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

ProcessOutcome ServingProcess::Ask(std::string_view request, std::chrono::milliseconds timeout,
                                   const std::function<bool()>& keepGoing) {
    ProcessOutcome outcome;
    if (pid_ < 0) return outcome;
    // What it said before this request is not said of it.
    std::string before;
    DrainWhatIsThere(errors_, before);
    // One that has stopped reading may still have answered, so what it wrote is read all the same.
    for (std::size_t sent = 0; sent < request.size();) {
        const ssize_t written = send(input_, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        sent += static_cast<std::size_t>(written);
    }
    const Clock::time_point due = timeout == NoTimeLimit ? Clock::time_point::max() : Clock::now() + timeout;
    bool errorsOpen = true;
    for (;;) {
        if (const std::size_t end = unread_.find('\n'); end != std::string::npos) {
            outcome.output = unread_.substr(0, end);
            unread_.erase(0, end + 1);
            if (errorsOpen) DrainWhatIsThere(errors_, outcome.errors);
            outcome.end = ProcessEnd::SaidDone;
            return outcome;
        }
        if (keepGoing && !keepGoing()) return Ended(ProcessEnd::Stopped, std::move(outcome));
        if (Clock::now() >= due) return Ended(ProcessEnd::TimedOut, std::move(outcome));
        std::array<pollfd, 2> fds{pollfd{output_, POLLIN, 0}, pollfd{errorsOpen ? errors_ : -1, POLLIN, 0}};
        if (poll(fds.data(), fds.size(), static_cast<int>(LookInterval.count())) < 0 && errno != EINTR)
            return Ended(ProcessEnd::Crashed, std::move(outcome));
        if (fds[1].revents != 0) errorsOpen = Drain(errors_, outcome.errors);
        if (fds[0].revents != 0 && !Drain(output_, unread_)) return Reaped(std::move(outcome));
    }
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
    // It leaves no zombie behind however long it runs.
    if (started) Reaper::Get().Take(pid);
    return started;
}

}  // namespace zk
