// The quick end of a run, in a process of its own for each case.
#include "app/process_end.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>

#include "driver/driver.h"

namespace zk::test {
namespace {

TEST(EndingQuickly, WritesTheOutputAndEndsWithTheCodeGiven) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            static char held[256];
            std::setvbuf(stderr, held, _IOFBF, sizeof held);
            std::fputs("the last words", stderr);
            EndProcessQuickly(3);
            std::exit(LookingForLeaks ? 3 : 99);  // the usual end, which writes what is held too
        },
        testing::ExitedWithCode(3), "the last words");
}

TEST(EndingQuickly, LeavesAnOpenDrawingToTheUsualEnd) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Driver app;  // in a drawing
            EndProcessQuickly(3);
            std::exit(7);
        },
        testing::ExitedWithCode(7), "");
}

}  // namespace
}  // namespace zk::test
