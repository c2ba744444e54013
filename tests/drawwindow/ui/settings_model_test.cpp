#include "drawwindow/ui/settings_model.h"

#include "support/temp_dir.h"

namespace zk::test {
namespace {

using testing::ElementsAre;

TEST(ListFilesByMask, SortsWithoutRegardToCaseAndSkipsNamesItHolds) {
    const TempDir folder;
    for (const char* name : {"b.x", "A.x", "c.x", "a.y", "d.z"}) folder.Write(name, "");

    std::vector<std::string> names;
    listFilesByMask(names, folder / "*.x", {.sorted = true});
    EXPECT_THAT(names, ElementsAre("A", "b", "c"));
    listFilesByMask(names, folder / "*.y", {.sorted = true});
    EXPECT_THAT(names, ElementsAre("A", "b", "c"));
    listFilesByMask(names, folder / "*.y", {.clearFirst = true, .keepExtension = true});
    EXPECT_THAT(names, ElementsAre("a.y"));
}

TEST(StripIniKeys, KeepsTheValuesInTheirOrderAndDropsEmptyOnes) {
    std::vector<std::string> lines{"Item1=Walls.zmc", "Item2=", "Item3=Stairs=2.zmc", "Item4"};
    StripIniKeys(lines);
    EXPECT_THAT(lines, ElementsAre("Walls.zmc", "Stairs=2.zmc"));
}

}  // namespace
}  // namespace zk::test
