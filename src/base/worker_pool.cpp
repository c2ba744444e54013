#include "base/worker_pool.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

#include "base/threads.h"

namespace zk {
namespace {

constexpr int MostPaintingWorkers = 3;

}  // namespace

// What the pool and its threads share, so that a thread may outlive the pool.
struct WorkerPool::Shared {
    explicit Shared(int workers) : workers(workers) {}

    // Takes calls of the present task until none is left.
    void TakeCalls(std::unique_lock<std::mutex>& lock) {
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
            if (failure && !firstFailure) firstFailure = failure;
            if (--unfinished == 0) finished.notify_all();
        }
    }

    void Serve() {
        std::unique_lock lock(mutex);
        for (std::uint64_t seen = 0;;) {
            woken.wait(lock, [&] { return stopping || round != seen; });
            if (stopping) return;
            seen = round;
            TakeCalls(lock);
        }
    }

    const int workers;
    std::mutex callers;  // held for the whole of a Run
    std::mutex mutex;    // guards everything below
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
    const std::scoped_lock lock(shared_->mutex);
    shared_->stopping = true;
    shared_->woken.notify_all();
}

int WorkerPool::Workers() const { return shared_->workers; }

void WorkerPool::Run(int count, FunctionRef<void(int)> task) {
    Shared& shared = *shared_;
    const std::scoped_lock caller(shared.callers);
    std::unique_lock lock(shared.mutex);
    if (!shared.started && shared.workers > 0 && count > 1) {
        shared.started = true;
        try {
            for (int i = 0; i < shared.workers; ++i) StartThreadAside([kept = shared_] { kept->Serve(); });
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
    if (count > 1) shared.woken.notify_all();
    shared.TakeCalls(lock);
    shared.finished.wait(lock, [&] { return shared.unfinished == 0; });
    shared.task = nullptr;
    shared.count = 0;
    if (shared.firstFailure) std::rethrow_exception(std::exchange(shared.firstFailure, nullptr));
}

WorkerPool& PaintingWorkers() {
    static WorkerPool pool(
        std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, MostPaintingWorkers));
    return pool;
}

}  // namespace zk
