/*
 * Shares the calls of one task at a time between waiting threads and the thread that asks. HandOut
 * sets the task and its counters under the mutex and raises the round, TakeCalls draws one index
 * after another on whichever thread runs it, and Finish helps out and then waits for the calls
 * still running. Run does all this in one go. Begin and Join split it, and keep callers locked in
 * between.
 */
#include "base/worker_pool.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "base/scoped.h"
#include "base/threads.h"

namespace zk {
namespace {

constexpr int MostPaintingWorkers = 3;

}  // namespace

// What the pool and its threads share.
struct WorkerPool::Shared {
    explicit Shared(int workers) : workers(workers) {}

    // Takes calls of the present task until none is left.
    void TakeCalls(std::unique_lock<std::mutex>& lock) {
        // The lock is held on entry and on return, and let go only round the call itself. next
        // counts the calls begun and unfinished those not yet returned: of 5 calls, next can be 5
        // while unfinished is still 2.
        while (next < count) {
            const int index = next++;
            lock.unlock();
            std::exception_ptr failure;
            try {
                (*task)(index);
            } catch (...) {
                failure = std::current_exception();
            }
            lock.lock();
            // First in time, not by index. A failure does not stop the calls that are left.
            if (failure && !firstFailure) firstFailure = failure;
            if (--unfinished == 0) finished.notify_all();
        }
    }

    void Serve() {
        std::unique_lock lock(mutex);
        for (std::uint64_t seen = 0;;) {
            // Comparing rounds, not relying on the notification, lets a thread that starts after
            // HandOut still join in: it finds round 1 against its own 0. One that wakes too late
            // finds no call left and waits again.
            woken.wait(lock, [&] { return stopping || round != seen; });
            if (stopping) return;
            seen = round;
            TakeCalls(lock);
        }
    }

    const int workers;
    std::mutex callers;                  // held for the whole of a Run, or from a Begin to its Join
    std::unique_lock<std::mutex> begun;  // of the callers, from a Begin to its Join
    std::function<void(int)> begunTask;
    FunctionRef<void(int)> begunRef{[](int) {}};
    std::mutex mutex;  // guards everything below
    std::condition_variable woken, finished;
    bool started = false;
    bool stopping = false;
    std::uint64_t round = 0;  // of work handed out, so that a thread takes each only once
    FunctionRef<void(int)>* task = nullptr;
    int count = 0;
    int next = 0;
    int unfinished = 0;
    std::exception_ptr firstFailure;
};

WorkerPool::WorkerPool(int workers) : shared_(std::make_shared<Shared>(std::max(workers, 0))) {}

WorkerPool::~WorkerPool() {
    {
        const std::scoped_lock lock(shared_->mutex);
        // Set under the mutex, so that a thread about to sleep cannot miss it. The lock is
        // released before the threads are cleared, since each needs it to wake and see the flag.
        shared_->stopping = true;
        shared_->woken.notify_all();
    }
    threads_.clear();
}

int WorkerPool::Workers() const { return shared_->workers; }

void WorkerPool::Run(int count, FunctionRef<void(int)> task) {
    const std::scoped_lock caller(shared_->callers);
    std::unique_lock lock(shared_->mutex);
    HandOut(count, task, count > 1);
    Finish(lock);
}

void WorkerPool::Begin(int count, std::function<void(int)> task) {
    Shared& shared = *shared_;
    std::unique_lock caller(shared.callers);
    std::unique_lock lock(shared.mutex);
    shared.begunTask = std::move(task);
    // HandOut keeps only a pointer, so the task and the reference to it live in Shared, where they
    // outlast Begin.
    shared.begunRef = shared.begunTask;
    HandOut(count, shared.begunRef, count > 0);
    // Keeps callers locked after Begin returns. A mutex must be unlocked by the thread that locked
    // it, so Join belongs on the thread that called Begin.
    shared.begun = std::move(caller);
}

void WorkerPool::Join() {
    Shared& shared = *shared_;
    // Declared first, so released last: the task is forgotten and the mutex let go before another
    // caller gets in, even when Finish throws.
    const std::unique_lock caller = std::move(shared.begun);
    std::unique_lock lock(shared.mutex);
    const Finally forget([&] { shared.begunTask = nullptr; });
    Finish(lock);
}

void WorkerPool::HandOut(int count, FunctionRef<void(int)>& task, bool threads) {
    Shared& shared = *shared_;
    if (!shared.started && shared.workers > 0 && threads) {
        // Set before the loop, so that a start that fails partway is not tried again with later
        // work.
        shared.started = true;
        try {
            for (int i = 0; i < shared.workers; ++i)
                threads_.push_back(std::make_unique<ThreadAside>([kept = shared_] { kept->Serve(); }));
        } catch (const std::system_error&) {
            // Those threads that started share the work; the caller takes what they leave.
        }
    }
    shared.task = &task;
    shared.count = count;
    shared.next = 0;
    shared.unfinished = count;
    shared.firstFailure = nullptr;
    ++shared.round;
    if (threads) shared.woken.notify_all();
}

void WorkerPool::Finish(std::unique_lock<std::mutex>& lock) {
    Shared& shared = *shared_;
    shared.TakeCalls(lock);
    shared.finished.wait(lock, [&] { return shared.unfinished == 0; });
    // Only now may the pointer go: until unfinished was zero, a thread could still be inside the
    // task.
    shared.task = nullptr;
    shared.count = 0;
    if (shared.firstFailure) std::rethrow_exception(std::exchange(shared.firstFailure, nullptr));
}

WorkerPool& PaintingWorkers() {
    // 8 hardware threads give 3 workers, and 2 give 1. An unknown count is reported as 0 and gives
    // none, so the caller does all the work.
    static WorkerPool pool(
        std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, MostPaintingWorkers));
    return pool;
}

}  // namespace zk
