// What a script prints of the boxes that the program shows.
#include <gmock/gmock.h>

#include <sstream>

#include "driver/driver.h"
#include "driver/script.h"

namespace zk::test {
namespace {

using namespace testing;

TEST(ScriptBoxes, AreOneLineEachWithTheirSentencesApart) {
    Driver app({.newDrawing = false});
    std::istringstream script("answer No\nopen " + app.PathOf("missing.qaf").native() + "\n");
    std::ostringstream out;
    std::ignore = RunScript(app, script, out);  // nothing opens
    EXPECT_EQ(out.str(), "box: The file missing.qaf does not exist. Do you want to create it?\n");
}

}  // namespace
}  // namespace zk::test
