// Work that runs beside the caller, on a thread of its own.
#pragma once

#include <pthread.h>

#include <functional>
#include <future>
#include <memory>
#include <type_traits>
#include <utility>

namespace zk {

// Starts `run` on a new thread that may run on any CPU that the caller may, but first on another one than the
// caller's. Left to itself, the scheduler can queue a new thread behind the one that made it, on the same CPU, until
// that one has used its time slice: the two then share one CPU for milliseconds while the others stand idle, which the
// start of the program, which makes its window while its helpers read fonts and label files, cannot afford. Throws
// std::system_error when no thread can be started, as std::async does.
void StartThreadAside(std::function<void()> run);

// A thread started as StartThreadAside starts one, that is waited for to its very end as this goes: what it keeps
// for itself, and takes apart as it ends, is gone by then.
class ThreadAside {
public:
    explicit ThreadAside(std::function<void()> run);
    ~ThreadAside();
    ThreadAside(const ThreadAside&) = delete;
    ThreadAside& operator=(const ThreadAside&) = delete;

private:
    pthread_t thread_;
};

// As std::async with std::launch::async, but started by StartThreadAside. Unlike the future of std::async, the one
// returned does not wait for the work when it goes: whoever owns what the work reaches waits for it before that goes.
template <class Work>
std::future<std::invoke_result_t<Work>> StartAside(Work work) {
    auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
    std::future<std::invoke_result_t<Work>> result = task->get_future();
    StartThreadAside([task] { (*task)(); });
    return result;
}

}  // namespace zk
