// Whole runs of other programs: the driven program and the floor programs kept beside zbench.
#pragma once

#include <fmt/format.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace zk::bench {

struct ProcessRun {
    double milliseconds = 0;
    double peakMegabytes = 0;
};

// One whole process: its time from start to exit, and the most memory it held; nothing when it failed. A child's
// peak memory counts the memory of whatever it was started from, so the program is started by a small interpreter
// rather than from this process, which has grown with every benchmark before.
inline std::optional<ProcessRun> RunProcess(const std::vector<std::string>& arguments) {
    std::string command =
        "/usr/bin/python3 -c 'import os, subprocess, sys, time; s = time.perf_counter(); "
        "p = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL); _, status, usage = os.wait4(p.pid, 0); "
        "print((time.perf_counter() - s) * 1000, usage.ru_maxrss, os.waitstatus_to_exitcode(status))'";
    for (const std::string& argument : arguments) command += fmt::format(" '{}'", argument);
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    double milliseconds = 0, kilobytes = 0;
    int exitCode = -1;
    const bool read = std::fscanf(pipe, "%lf %lf %d", &milliseconds, &kilobytes, &exitCode) == 3;
    if (pclose(pipe) != 0 || !read || exitCode != 0) return std::nullopt;
    return ProcessRun{milliseconds, kilobytes / 1024};
}

}  // namespace zk::bench
