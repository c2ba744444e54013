#include "base/threads.h"

#include <pthread.h>
#include <sched.h>

#include <system_error>
#include <utility>

namespace zk {

namespace {

struct ThreadStart {
    std::function<void()> run;
    cpu_set_t allowed;    // the caller's, which the thread takes as soon as it runs
    bool placed = false;  // whether the thread was kept off the caller's CPU, and so must take them
};

void* RunStarted(void* argument) {
    const std::unique_ptr<ThreadStart> start(static_cast<ThreadStart*>(argument));
    if (start->placed) (void)pthread_setaffinity_np(pthread_self(), sizeof start->allowed, &start->allowed);
    start->run();
    return nullptr;
}

// Off the CPU that the caller runs on, where it may run on another.
bool PlaceElsewhere(pthread_attr_t& attributes, const cpu_set_t& allowed) {
    const int here = sched_getcpu();
    if (here < 0 || here >= CPU_SETSIZE || !CPU_ISSET(here, &allowed)) return false;
    cpu_set_t elsewhere = allowed;
    CPU_CLR(here, &elsewhere);
    return CPU_COUNT(&elsewhere) > 0 && pthread_attr_setaffinity_np(&attributes, sizeof elsewhere, &elsewhere) == 0;
}

pthread_t Start(std::function<void()> run) {
    auto start = std::make_unique<ThreadStart>(ThreadStart{std::move(run), {}});
    pthread_attr_t attributes;
    if (const int failed = pthread_attr_init(&attributes); failed != 0)
        throw std::system_error(failed, std::generic_category(), "pthread_attr_init");
    CPU_ZERO(&start->allowed);
    if (sched_getaffinity(0, sizeof start->allowed, &start->allowed) == 0)
        start->placed = PlaceElsewhere(attributes, start->allowed);
    pthread_t thread;
    const int failed = pthread_create(&thread, &attributes, RunStarted, start.get());
    pthread_attr_destroy(&attributes);
    if (failed != 0) throw std::system_error(failed, std::generic_category(), "pthread_create");
    start.release();  // the thread's now
    return thread;
}

}  // namespace

void StartThreadAside(std::function<void()> run) { pthread_detach(Start(std::move(run))); }

ThreadAside::ThreadAside(std::function<void()> run) : thread_(Start(std::move(run))) {}

ThreadAside::~ThreadAside() { pthread_join(thread_, nullptr); }

}  // namespace zk
