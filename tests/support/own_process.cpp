/*
 * Forks children for work that may die or must stop halfway, and reaps them with waitpid.
 */
#include "support/own_process.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

namespace zk::test {

int InProcessOfItsOwn(const std::function<int()>& work) {
    // Otherwise the child would inherit unwritten output and print it again.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const std::filesystem::path profiles = std::filesystem::path(std::getenv("ZANDRIK_ROUND")) / "profiles";
        std::filesystem::create_directories(profiles);
        // The temporary folders of the work are then made here, and stay if it dies.
        setenv("TMPDIR", profiles.c_str(), true);
        int code = 99;
        try {
            code = work();
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "%s\n", failure.what());
        }
        std::fflush(nullptr);
        // Skips the exit handlers and static destructors inherited from the test program.
        _exit(code);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

void StoppedProcess::Start(const std::function<void()>& work) {
    Kill();
    std::fflush(nullptr);
    process_ = fork();
    if (process_ == 0) {
        work();
        _exit(0);
    }
    waitpid(process_, nullptr, WUNTRACED);
}

void StoppedProcess::Kill() {
    // After a failed fork this is -1, and kill would then signal every process it may.
    if (process_ <= 0) return;
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
    process_ = 0;
}

void StopHere() { raise(SIGSTOP); }

int ThreadsOfOurs() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // "Threads:" has 8 characters, and stoi skips the blanks after it.
        if (line.starts_with("Threads:")) return std::stoi(line.substr(8));
    }
    return -1;
}

}  // namespace zk::test
