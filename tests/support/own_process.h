// Work that may die as by a power cut, run in a process of its own so that the test lives on to judge what it left;
// and what the process holds.
#pragma once

#include <sys/types.h>

#include <functional>

#include "base/scoped.h"

namespace zk::test {

// The status of the process, as waitpid gives it; the exit code is the work's answer, and 99 an exception. The
// profiles of processes that die are left among the files of the round that $ZANDRIK_ROUND names.
int InProcessOfItsOwn(const std::function<int()>& work);

// Work done in a process of its own, which stops where the work calls StopHere() and waits there until it is killed,
// holding what it held: its locks, its open files, its half-written temporaries.
class StoppedProcess : Pinned {
public:
    StoppedProcess() = default;
    ~StoppedProcess() { Kill(); }

    // Returns once the work has stopped, or ended.
    void Start(const std::function<void()>& work);
    // As a crash or a power cut would end it: nothing of its own is tidied.
    void Kill();

private:
    pid_t process_ = 0;
};

void StopHere();

// How many threads this process has now, as the system counts them.
int ThreadsOfOurs();

}  // namespace zk::test
