// What the user meets when the system will not let a file grow as far as a save needs: the save fails and says so,
// where the program was ended on the spot with the work since the last save.
#include <gmock/gmock.h>
#include <sys/resource.h>

#include "base/files/file_system.h"
#include "base/scoped.h"
#include "driver/driver.h"

namespace zk::test {
namespace {

using namespace testing;

TEST(FileSizeLimit, ASaveBeyondItFailsAndKeepsTheWorkAndTheFile) {
    Driver app;
    const FilePath plan = app.PathOf("plan.qaf");
    app.New(plan).Line({0, 0}, {120, 0}).Save();
    const std::string saved = *ReadFile(plan);
    app.Line({0, 24}, {120, 24});
    app.TakeBoxes();

    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    {
        // Room for the working file, which is shorter than the compressed drawing of so small a plan.
        rlimit tight = before;
        tight.rlim_cur = saved.size() - 64;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
        const Finally back([&] { setrlimit(RLIMIT_FSIZE, &before); });
        app.Save();
    }
    EXPECT_THAT(app.TakeBoxes(), Contains(HasSubstr("could not be written")));
    EXPECT_TRUE(*ReadFile(plan) == saved);
    EXPECT_THAT(app.Entities(), SizeIs(2));
}

}  // namespace
}  // namespace zk::test
