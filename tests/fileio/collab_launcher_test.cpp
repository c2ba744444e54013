/*
 * Checks that nothing is offered where the collaboration program is not installed, and that an
 * installed one is started with the drawing's path as a single argument, blanks included. A shell
 * script plays the program and writes down its arguments.
 */
#include "fileio/collab_launcher.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <thread>

#include "support/temp_dir.h"

namespace zk {
namespace {

using namespace testing;
using namespace std::chrono_literals;

TEST(CollabLauncher, IsNeverOfferedWhereTheProgramIsNotInstalled) {
    EXPECT_EQ(CollabProductHome(), std::nullopt);
    EXPECT_FALSE(CollabProgramAvailable());
    LaunchCollabProgram("/tmp/plan.qaf");  // starts nothing, and says nothing
}

TEST(CollabLauncher, StartsTheProgramOfAFolderWithBlanksWithTheFileAsOneArgument) {
    test::TempDir folder;
    const FilePath home = folder / "Shared Sessions";
    const FilePath said = folder / "arguments";
    // The script renames its output only when it is complete, so the test cannot read half of it.
    const FilePath program = folder.Write(
        "Shared Sessions/qo/qo.exe", fmt::format("#!/bin/sh\nprintf '%s\\n' \"$@\" > '{}.part'\nmv '{}.part' '{}'\n",
                                                 said.native(), said.native(), said.native()));
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    EXPECT_EQ(CollabProgramFile(home), program);

    ASSERT_TRUE(LaunchCollabProgram(home, folder / "my plan.qaf"));
    // The launch does not wait for the program, so allow it up to 100 * 50 ms = 5 seconds.
    for (int waited = 0; waited < 100 && !std::filesystem::exists(said); ++waited) std::this_thread::sleep_for(50ms);
    EXPECT_EQ(folder.Read("arguments"), "/dde\n" + (folder / "my plan.qaf").native() + "\n");
    EXPECT_FALSE(LaunchCollabProgram(folder / "Nowhere", folder / "my plan.qaf"));
}

}  // namespace
}  // namespace zk
