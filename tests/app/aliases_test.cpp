/*
 * Works the alias prompt through the driver with one stored alias: it is picked from the list
 * after a detour, and a misspelt name changes nothing.
 */
#include <gmock/gmock.h>

#include "driver/driver.h"
#include "engine/input/feed.h"
#include "macro/aliases/alias_file.h"
#include "macro/messages.h"

namespace zk::test {
namespace {

TEST(Aliases, OneIsPickedFromTheListAfterAVisitToTheManager) {
    constexpr Key AliasPrompt{7105};
    Driver app;
    ASSERT_TRUE(StoreAlias({"grids", "", "^:^S1"}));

    SendMenuKey(AliasPrompt);
    app.Settle().Press("Settings").Type("?");
    EXPECT_EQ(app.MenuTitle(), "Grids");
}

TEST(Aliases, ANameThatNamesNoneSaysSoAndPlaysNothing) {
    constexpr Key AliasPrompt{7105};
    Driver app;
    const std::string root = app.MenuTitle();
    ASSERT_TRUE(StoreAlias({"grids", "", "^:^S1"}));

    SendMenuKey(AliasPrompt);
    // Two letters of the stored name are swapped, so a near miss must not count as it.
    app.Settle().Type("gird");
    EXPECT_EQ(app.ErrorLine(), GetMsg(msg::NoSuchAlias) + "gird");
    EXPECT_EQ(app.MenuTitle(), root);
}

}  // namespace
}  // namespace zk::test
