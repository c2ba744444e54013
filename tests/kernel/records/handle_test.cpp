#include "kernel/records/handle.h"

#include <gmock/gmock.h>

#include <memory>
#include <vector>

namespace zk {
namespace {

struct Target : HandleTarget<Target> {
    Target() : HandleTarget(this) {}
};

// Lookups go to the table's slots where they lie, which move as it grows: a handle opened before the growth and one
// opened after are both found, and one of a target that is gone is found by neither old nor new slots.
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

}  // namespace
}  // namespace zk
