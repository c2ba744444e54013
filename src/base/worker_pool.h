// A few threads, started once and kept, that share a piece of work out with the thread that asks for it.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "base/function_ref.h"
#include "base/scoped.h"
#include "base/threads.h"

namespace zk {

class WorkerPool : Pinned {
public:
    // Its threads start with the first piece of work that needs them.
    explicit WorkerPool(int workers);
    // Waits for the threads to end, so that none is still ending as the program does: a pool kept for the program's
    // life goes as it ends.
    ~WorkerPool();

    int Workers() const;

    // Calls task(i) for each i below count, on the caller's thread and the pool's, and returns once every call has
    // returned. The first exception that a call throws is thrown here, after the others are done. One caller at a
    // time: a second waits for the first.
    void Run(int count, FunctionRef<void(int)> task);

    // Calls task(i) for each i below count on the pool's threads alone, while the caller goes on, until Join: that
    // takes on the caller's thread the calls that no thread of the pool has begun, and returns once every call has
    // returned, throwing the first exception that one threw. Until then the pool runs nothing else, and a Run or
    // another Begin from the same thread would never return.
    void Begin(int count, std::function<void(int)> task);
    void Join();

private:
    struct Shared;
    // With the pool's mutex held: the task to the threads, which start where they have not.
    void HandOut(int count, FunctionRef<void(int)>& task, bool threads);
    // Takes what calls are left on the caller's thread, and waits for the others.
    void Finish(std::unique_lock<std::mutex>& lock);

    std::shared_ptr<Shared> shared_;
    std::vector<std::unique_ptr<ThreadAside>> threads_;  // started with the first piece of work for them
};

// The pool that the screen paints with: one thread fewer than the machine has, and at most a few.
WorkerPool& PaintingWorkers();

}  // namespace zk
