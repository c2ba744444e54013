/*
 * Checks three helpers behind the interface settings: one lists files by a mask into a vector, one
 * strips the keys from INI lines, and one works out reset settings from a screen width and the
 * settings in force. The tests share no state, and the one that needs files writes them into a
 * temporary folder of its own.
 */
#include "drawwindow/ui/settings_model.h"

#include "drawwindow/ui/interface_settings.h"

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
    // The list is not cleared, so it still holds "A". "a.y" without its extension is "a", which
    // counts as the same name and is not added again.
    listFilesByMask(names, folder / "*.y", {.sorted = true});
    EXPECT_THAT(names, ElementsAre("A", "b", "c"));
    listFilesByMask(names, folder / "*.y", {.clearFirst = true, .keepExtension = true});
    EXPECT_THAT(names, ElementsAre("a.y"));
}

TEST(StripIniKeys, KeepsTheValuesInTheirOrderAndDropsEmptyOnes) {
    // The cut is at the first equals sign, so Item3 keeps the second one in its value. An empty
    // value and a line without an equals sign both drop out.
    std::vector<std::string> lines{"Item1=Walls.zmc", "Item2=", "Item3=Stairs=2.zmc", "Item4"};
    StripIniKeys(lines);
    EXPECT_THAT(lines, ElementsAre("Walls.zmc", "Stairs=2.zmc"));
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

TEST(InterfaceDefaults, SizeTheFontsByTheScreenAndKeepTheToolbarsThatExist) {
    struct Case {
        int screenWidth;
        FontChoice menu, drawing;
    };
    // 800 and 799 lie on either side of a step, where both the size and the menu font's name
    // change. 1024 still gives size 8.
    const Case cases[] = {
        {1280, {"ms sans serif", 10, ""}, {"courier new", 10, ""}},
        {1024, {"ms sans serif", 8, ""}, {"courier new", 8, ""}},
        {800, {"ms sans serif", 8, ""}, {"courier new", 8, ""}},
        {799, {"ms serif", 6, ""}, {"courier new", 6, ""}},
    };
    InterfaceSettings now;
    now.menuFont = {"Liberation Sans", 14, "BOLD"};
    now.functionKey = {1, 2, 3};
    now.iconSize = 32;
    // Place 0 stays empty and must still be empty after the reset. Place 1 is filled, so it
    // survives with its file set to "Edit" and remains hidden.
    now.toolbars[1] = UserToolbarChoice{false, "Walls"};
    for (const Case& c : cases) {
        const InterfaceSettings reset = InterfaceDefaults(c.screenWidth, now);
        EXPECT_EQ(reset.menuFont, c.menu) << c.screenWidth;
        EXPECT_EQ(reset.drawingFont, c.drawing) << c.screenWidth;
    }
    const InterfaceSettings reset = InterfaceDefaults(1280, now);
    EXPECT_EQ(reset.functionKey, (Rgb{148, 148, 128}));
    EXPECT_EQ(reset.hint, (Rgb{255, 255, 202}));
    EXPECT_EQ(reset.iconSize, 16);
    EXPECT_FALSE(reset.toolbars[0].has_value());
    ASSERT_TRUE(reset.toolbars[1].has_value());
    EXPECT_EQ(reset.toolbars[1]->file, "Edit");
    EXPECT_FALSE(reset.toolbars[1]->shown);
}

}  // namespace
}  // namespace zk::test
