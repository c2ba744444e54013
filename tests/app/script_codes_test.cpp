// A script sends command codes and tools by their numbers, as toolbar buttons and key files do.
#include <gmock/gmock.h>

#include <sstream>

#include "driver/driver.h"
#include "driver/matchers.h"
#include "driver/script.h"
#include "engine/input/command_code.h"

namespace zk::test {
namespace {

using namespace testing;

TEST(ScriptCodes, StartAToolOverTheCommandInProgress) {
    Driver app;
    // The last pick starts a third line and leaves its end open, so the line command is still
    // waiting when the script begins.
    app.Line({0, 0}, {5, 0}).Line({0, 2}, {5, 2}).Pick({1, 4});
    const std::string lineGoesOn = app.MessageLine();
    // Erase takes the first line, picked at its middle (2.5, 0), and Shift+F10 leaves the tool;
    // the same message as before shows that the line command goes on.
    std::istringstream script(fmt::format("code {}\npick 2.5 0\nkey Shift+F10\n", CodeOf(tool::Erase)));
    std::ostringstream out;
    ASSERT_TRUE(RunScript(app, script, out));
    EXPECT_THAT(app.Entities(), ElementsAre(IsLine({0, 2}, {5, 2})));
    EXPECT_EQ(app.MessageLine(), lineGoesOn);
}

TEST(ScriptCodes, RefuseWhatIsNoCount) {
    Driver app;
    // The verb takes a number, so the name of a tool is refused.
    std::istringstream script("code Erase\n");
    std::ostringstream out;
    EXPECT_FALSE(RunScript(app, script, out));
}

// Cells are counted from 0, as the verbs' table says.
TEST(ScriptCodes, ClickTheFirstCellOfTheTemplate) {
    Driver app;
    // The file is named first, so that it is ready when the tool asks for one.
    const std::string open =
        fmt::format("file Templates/Furniture.ztm\ncode {}\nkey Shift+F10\n", CodeOf(tool::Template));
    const std::pair<std::string_view, bool> cases[] = {{"cell 0", true}, {"cell -1", false}};
    std::istringstream opening(open);
    std::ostringstream out;
    ASSERT_TRUE(RunScript(app, opening, out));
    // Both cases use the template opened above, each in a script of its own, so that each has its
    // own result.
    for (const auto& [line, carried] : cases) {
        std::istringstream script{std::string(line)};
        EXPECT_EQ(bool(RunScript(app, script, out)), carried) << line;
    }
}

}  // namespace
}  // namespace zk::test
