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
    double processorMilliseconds = 0;  // on all of its threads, in the program and in the kernel
};

// One whole process: its time from start to exit, the most memory it held and the processor time it took; nothing
// when it failed. A child's peak memory counts the memory of whatever it was started from, so the program is started
// by a small interpreter rather than from this process, which has grown with every benchmark before.
inline std::optional<ProcessRun> RunProcess(const std::vector<std::string>& arguments) {
    std::string command =
        "/usr/bin/python3 -c 'import os, subprocess, sys, time; s = time.perf_counter(); "
        "p = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL); _, status, usage = os.wait4(p.pid, 0); "
        "print((time.perf_counter() - s) * 1000, usage.ru_maxrss, os.waitstatus_to_exitcode(status), "
        "(usage.ru_utime + usage.ru_stime) * 1000)'";
    for (const std::string& argument : arguments) command += fmt::format(" '{}'", argument);
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    double milliseconds = 0, kilobytes = 0, processor = 0;
    int exitCode = -1;
    const bool read = std::fscanf(pipe, "%lf %lf %d %lf", &milliseconds, &kilobytes, &exitCode, &processor) == 4;
    if (pclose(pipe) != 0 || !read || exitCode != 0) return std::nullopt;
    return ProcessRun{milliseconds, kilobytes / 1024, processor};
}

}  // namespace zk::bench
