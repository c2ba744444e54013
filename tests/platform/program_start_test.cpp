/*
 * Checks how a folder, a program name and a line of arguments become a program path with separate
 * arguments, and what comes back from running one. The first two tests only compare values, while
 * the last starts real processes through sh and true, so it needs a Unix system that has both.
 */
#include "platform/program_start.h"

#include <gmock/gmock.h>

namespace zk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ProgramStart, TheFolderGivesTheSameProgramWithOrWithoutItsSeparator) {
    const ProgramCall bare = ProgramInFolder("/opt/tools", "viewer", "-a b");
    EXPECT_EQ(bare, ProgramInFolder("/opt/tools/", "viewer", "-a b"));
    EXPECT_EQ(bare, ProgramInFolder("\\opt\\tools\\", "viewer", "-a b")) << "names from other computers";
    EXPECT_EQ(bare.program, "/opt/tools/viewer");
    EXPECT_THAT(bare.arguments, ElementsAre("-a", "b"));
    EXPECT_THAT(ProgramInFolder("/opt/tools", "viewer", "").arguments, IsEmpty()) << "no blank argument";
    EXPECT_EQ(ProgramInFolder("", "viewer", "").program, "viewer") << "looked for along PATH";
}

TEST(ProgramStart, SplitAtBlanksOutsideQuotesAndRunNothingAsACommand) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    // Shell signs such as ; | and $( ) must come out as plain text within the words, because no
    // shell reads the line.
    const Case cases[] = {
        {"prog  a\tb ", {"prog", "a", "b"}},
        {"\"C:\\Program Files\\x.exe\" \"two words\" c", {"C:\\Program Files\\x.exe", "two words", "c"}},
        {"prog \"\" end", {"prog", "", "end"}},
        {"prog; rm -rf ~ | cat $(id)", {"prog;", "rm", "-rf", "~", "|", "cat", "$(id)"}},
        {"   ", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.words) << c.line;
    EXPECT_FALSE(ParseCommandLine(" "));
}

TEST(ProgramStart, WaitForTheExitCodeOrSayThatNothingStarted) {
    int looks = 0;
    // The sleep of 0.2 seconds gives the callback time to be called before exit code 3 arrives.
    EXPECT_EQ(WinExecAndWait("sh -c \"sleep 0.2; exit 3\"", [&looks] { ++looks; }), 3);
    EXPECT_GT(looks, 0) << "the windows were kept painted meanwhile";
    EXPECT_EQ(WinExecAndWait("/no/such/program"), -1);
    // ExecProg answers 0 or 1 for whether the program started, unlike WinExecAndWait, which gives
    // the exit code or -1.
    EXPECT_EQ(ExecProg("/no/such", "program", ""), 0);
    EXPECT_EQ(ExecProg("/bin", "true", ""), 1);
}

}  // namespace
}  // namespace zk
