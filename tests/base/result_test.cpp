#include "base/result.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>

namespace zk {
namespace {

// A result that is a temporary gives its value up rather than copy it, so even one that cannot be copied is taken.
TEST(Result, ATemporaryGivesItsValueUpAndOneThatStaysIsCopied) {
    const std::unique_ptr<int> taken = Result<std::unique_ptr<int>>(std::make_unique<int>(3)).value_or(nullptr);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(*taken, 3);
    const std::unique_ptr<int> fallback =
        Result<std::unique_ptr<int>>(Error{"There is no such file."}).value_or(std::make_unique<int>(4));
    EXPECT_EQ(*fallback, 4);

    const Result<std::string> kept(std::string("kept"));
    EXPECT_EQ(kept.value_or(""), "kept");
    EXPECT_EQ(*kept, "kept");
}

}  // namespace
}  // namespace zk
