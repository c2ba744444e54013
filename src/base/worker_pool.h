// A few threads, started once and kept, that share a piece of work out with the thread that asks for it.
#pragma once

#include <memory>

#include "base/function_ref.h"
#include "base/scoped.h"

namespace zk {

class WorkerPool : Pinned {
public:
    // Its threads start with the first piece of work that needs them.
    explicit WorkerPool(int workers);
    // The threads end once they have seen that the pool is gone; none is waited for.
    ~WorkerPool();

    int Workers() const;

    // Calls task(i) for each i below count, on the caller's thread and the pool's, and returns once every call has
    // returned. The first exception that a call throws is thrown here, after the others are done. One caller at a
    // time: a second waits for the first.
    void Run(int count, FunctionRef<void(int)> task);

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

// The pool that the screen paints with: one thread fewer than the machine has, and at most a few.
WorkerPool& PaintingWorkers();

}  // namespace zk
