/*
 * Checks when a file may be written, in a real temporary folder and with a recorder in place of
 * the user's message boxes.
 */
#include "platform/write_check.h"

#include <gmock/gmock.h>

#include "support/box_recorder.h"
#include "support/temp_dir.h"

namespace zk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(CanWriteFile, AsksOnlyBeforeReplacingAndLeavesNoTrace) {
    const test::TempDir dir;
    test::BoxRecorder user;

    EXPECT_TRUE(CanWriteFile(dir / "plan", AskUser::Yes));
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
    EXPECT_FALSE(CanWriteFile(dir / "nowhere/plan", AskUser::Yes));

    dir.Write("plan", "kept");
    EXPECT_TRUE(CanWriteFile(dir / "plan", AskUser::No));
    // No Yes has been set yet, so the question ends in a refusal.
    EXPECT_FALSE(CanWriteFile(dir / "plan", AskUser::Yes));
    user.WillAnswer(Button::Yes);
    EXPECT_TRUE(CanWriteFile(dir / "plan", AskUser::Yes));
    EXPECT_EQ(dir.Read("plan"), "kept");
    // One box for the folder that does not exist and two for the existing file; AskUser::No showed
    // none.
    EXPECT_THAT(user.Texts(), ElementsAre(HasSubstr("cannot be written"), HasSubstr("replace"), HasSubstr("replace")));
}

}  // namespace
}  // namespace zk
