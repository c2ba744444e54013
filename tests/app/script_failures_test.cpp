// A script that stops says why in the same characters as the lines it printed before.
#include <gmock/gmock.h>

#include <sstream>

#include "driver/driver.h"
#include "driver/script.h"

namespace zk::test {
namespace {

using namespace testing;

TEST(ScriptFailures, ShowTheScreenAsTheStatusVerbDoes) {
    Driver app;
    app.Press("Utility").Press("Measures").Press("Area");
    app.Pick({0, 0}).Pick({120, 0}).Pick({120, 120}).Press("Close");
    std::istringstream script("status\npress Nothing\n");
    std::ostringstream out;
    const Result<> ran = RunScript(app, script, out);

    ASSERT_FALSE(ran);
    constexpr std::string_view SquareFeet = "ft\xC2\xB2";
    EXPECT_THAT(out.str(), HasSubstr(SquareFeet));
    EXPECT_THAT(ran.error().text, HasSubstr(SquareFeet));
    EXPECT_THAT(ran.error().text, Not(HasSubstr("ft\xB2")));
}

}  // namespace
}  // namespace zk::test
