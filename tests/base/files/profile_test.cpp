#include "base/files/profile.h"

#include <gmock/gmock.h>

#include "support/fresh_profile.h"

namespace zk {
namespace {

TEST(Profile, AnUpgradeRenewsOnlyWhatTheUserLeftAlone) {
    const test::FreshProfile profile;
    const test::TempDir shipped;
    for (const char* name : {"Line Types/untouched", "edited", "deleted"}) shipped.Write(name, "1");
    ASSERT_TRUE(FillProfile(shipped.Path()));
    profile.Write("edited", "mine");
    profile.Write("own", "mine");
    std::filesystem::remove(profile / "deleted");

    for (const char* version : {"2", "3"}) {
        for (const char* name : {"Line Types/untouched", "edited", "own", "added"}) shipped.Write(name, version);
        ASSERT_TRUE(FillProfile(shipped.Path()));
        EXPECT_EQ(profile.Read("Line Types/untouched"), version);
        EXPECT_EQ(profile.Read("added"), version);
        EXPECT_EQ(profile.Read("edited"), "mine");
        EXPECT_EQ(profile.Read("own"), "mine");
        EXPECT_EQ(profile.Read("deleted"), "1");
    }
    EXPECT_FALSE(FillProfile(shipped / "nowhere"));
}

TEST(Profile, CachesDoNotOutliveIt) {
    ProfileCache<int> cache;
    {
        const test::FreshProfile profile;
        cache.Get() = 7;
        EXPECT_EQ(cache.Get(), 7);
    }
    EXPECT_EQ(cache.Get(), 0);
}

}  // namespace
}  // namespace zk
