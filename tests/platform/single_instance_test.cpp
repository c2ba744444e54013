/*
 * Plays several starts of the program within one process, each a SingleInstance on a profile
 * folder, and follows which role each gets and how file names pass from a later one to the first.
 */
#include "platform/single_instance.h"

#include <gmock/gmock.h>

#include <QTest>

#include "support/temp_dir.h"
#include "support/test_desktop.h"

namespace zk {
namespace {

using Role = SingleInstance::Role;
using testing::ElementsAre;

TEST(SingleInstance, ALaterStartHandsOverAbsoluteNamesUntilTheFirstHasEnded) {
    const test::TestDesktop desktop;
    const test::TempDir home;
    const FilePath profile = home / std::string(150, 'p');  // too long for a socket's name
    // Held by a pointer so that the reset below can end the first instance while the test goes on.
    auto first = std::make_unique<SingleInstance>(profile);
    ASSERT_EQ(*first->CheckSingleInstance({}), Role::First);
    EXPECT_EQ(*SingleInstance(home / "another").CheckSingleInstance({}), Role::First);

    using std::filesystem::perms;
    const perms access = std::filesystem::status(profile / ".instance.socket").permissions();
    EXPECT_EQ(access & (perms::group_all | perms::others_all), perms::none);

    const FilePath names[] = {"plan.qaf", "/two\nlines.qaf"};
    EXPECT_EQ(*SingleInstance(profile).CheckSingleInstance(names), Role::Later);
    std::optional<std::vector<FilePath>> heard;
    // The names were handed over before this call, so they must be kept until someone listens.
    first->Listen([&](const std::vector<FilePath>& files) { heard = files; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.has_value(); }, 60'000));
    EXPECT_THAT(*heard, ElementsAre(std::filesystem::current_path() / "plan.qaf", names[1]));

    first.reset();
    EXPECT_EQ(*SingleInstance(profile).CheckSingleInstance({}), Role::First);
}

}  // namespace
}  // namespace zk
