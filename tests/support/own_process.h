// Work that may die as by a power cut, run in a process of its own so that the test lives on to judge what it left;
// and what the process holds.
#pragma once

#include <functional>

namespace zk::test {

// The status of the process, as waitpid gives it; the exit code is the work's answer, and 99 an exception. The
// profiles of processes that die are left among the files of the round that $ZANDRIK_ROUND names.
int InProcessOfItsOwn(const std::function<int()>& work);

// How many threads this process has now, as the system counts them.
int ThreadsOfOurs();

}  // namespace zk::test
