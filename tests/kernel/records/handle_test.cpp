#include "kernel/records/handle.h"

#include <gmock/gmock.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace zk {
namespace {

struct Target : HandleTarget<Target> {
    Target() : HandleTarget(this) {}
};

// A handle opened before many others and one opened after are both found, and one of a target that is gone is found
// neither before its slot is taken again nor after.
TEST(Handle, LeadsToItsTargetWhileTheTableGrowsAndNowhereOnceTheTargetIsGone) {
    std::vector<std::unique_ptr<Target>> targets;
    std::vector<Handle<Target>> handles;
    for (int i = 0; i < 5'000; ++i) {
        targets.push_back(std::make_unique<Target>());
        handles.emplace_back(*targets.back());
    }
    for (std::size_t i = 0; i < targets.size(); ++i) ASSERT_EQ(handles[i].get(), targets[i].get()) << i;

    for (std::size_t i = 0; i < targets.size(); i += 2) targets[i].reset();
    const std::vector<Target> later(3'000);  // takes the freed slots again, and more
    for (std::size_t i = 0; i < targets.size(); ++i) {
        EXPECT_EQ(handles[i].get(), targets[i].get()) << i;
    }
    EXPECT_FALSE(Handle<Target>());
}

// Threads that work beside the one that makes objects look up the handles of those that live meanwhile, such as the
// drawing that owns what they work out, while new objects open and close. A table whose slots moved as it grew would
// have them read slots that were freed.
TEST(Handle, IsFoundOnAnotherThreadWhileObjectsOpenAndCloseMeanwhile) {
    std::vector<std::unique_ptr<Target>> kept;
    std::vector<Handle<Target>> handles;
    for (int i = 0; i < 64; ++i) {
        kept.push_back(std::make_unique<Target>());
        handles.emplace_back(*kept.back());
    }
    std::atomic<bool> opening = true;
    std::atomic<int> lost = 0;
    std::thread looking([&] {
        while (opening.load(std::memory_order_relaxed)) {
            for (std::size_t i = 0; i < handles.size(); ++i) {
                if (handles[i].get() != kept[i].get()) lost.fetch_add(1, std::memory_order_relaxed);
            }
        }
    });
    std::vector<std::unique_ptr<Target>> meanwhile;
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < 100'000; ++i) meanwhile.push_back(std::make_unique<Target>());
        meanwhile.clear();
    }
    opening = false;
    looking.join();
    EXPECT_EQ(lost, 0);
}

}  // namespace
}  // namespace zk
