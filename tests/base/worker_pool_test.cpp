#include "base/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

namespace zk {
namespace {

std::atomic<int> witnessesMade, witnessesGone;

// Made on a thread of the pool, it goes as that thread ends, after the thread's own work.
struct EndWitness {
    EndWitness() { ++witnessesMade; }
    ~EndWitness() { ++witnessesGone; }
};

TEST(WorkerPool, HasEndedEachOfItsThreadsWhenItIsGone) {
    witnessesMade = witnessesGone = 0;
    const std::thread::id caller = std::this_thread::get_id();
    {
        WorkerPool pool(3);
        pool.Run(64, [&](int) {
            thread_local std::optional<EndWitness> witness;
            if (std::this_thread::get_id() != caller && !witness) witness.emplace();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
    }
    ASSERT_GT(witnessesMade, 0) << "no thread of the pool took a call";
    EXPECT_EQ(witnessesGone, witnessesMade) << "a thread of the pool is still ending";
}

}  // namespace
}  // namespace zk
