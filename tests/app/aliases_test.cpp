#include <gmock/gmock.h>

#include "driver/driver.h"
#include "engine/input/feed.h"
#include "macro/aliases/alias_file.h"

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

}  // namespace
}  // namespace zk::test
