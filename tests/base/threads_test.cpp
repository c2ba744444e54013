#include "base/threads.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "base/scoped.h"

namespace zk {
namespace {

cpu_set_t AffinityOfThisThread() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    EXPECT_EQ(pthread_getaffinity_np(pthread_self(), sizeof allowed, &allowed), 0);
    return allowed;
}

TEST(StartAside, HandsBackWhatTheWorkGivesOrThrows) {
    auto owned = std::make_unique<int>(7);  // work that can only be moved
    std::future<int> given = StartAside([owned = std::move(owned)] { return *owned * 6; });
    std::future<std::string> thrown = StartAside([]() -> std::string { throw std::runtime_error("no fonts"); });
    EXPECT_EQ(given.get(), 42);
    EXPECT_THROW(
        {
            try {
                thrown.get();
            } catch (const std::runtime_error& failure) {
                EXPECT_STREQ(failure.what(), "no fonts");
                throw;
            }
        },
        std::runtime_error);
}

// Kept off the caller's CPU only to start, the thread then runs wherever the caller may: on every CPU of the process,
// or on the one CPU that a caller pinned to it leaves, which leaves nowhere else to start.
TEST(StartAside, RunsWhereverTheCallerMay) {
    const cpu_set_t caller = AffinityOfThisThread();
    const cpu_set_t started = StartAside(AffinityOfThisThread).get();
    EXPECT_TRUE(CPU_EQUAL(&caller, &started));

    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    ASSERT_EQ(pthread_setaffinity_np(pthread_self(), sizeof one, &one), 0);
    const Finally unpinned([&] { pthread_setaffinity_np(pthread_self(), sizeof caller, &caller); });
    const cpu_set_t startedPinned = StartAside(AffinityOfThisThread).get();
    EXPECT_TRUE(CPU_EQUAL(&one, &startedPinned));
}

}  // namespace
}  // namespace zk
