/*
 * Exercises the symbol browser from its arithmetic up to a drawn page. The plain tests check
 * calculations: how a count of items becomes divisions, how those become a scroll range, which
 * item lies under a pixel and how the recent folders are reordered. The fixture tests work on real
 * folders: ListBrowserSource turns files into items, and the page test passes these on through
 * AutoDivisions, LayoutBrowserScroll and FirstItemShown to DrawBrowserPage. The last test resolves
 * a name from outside into a type and a source to open.
 */
#include "symbols/browser/browser_grid.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/settings/paths.h"
#include "engine/support/command_test.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/search/search.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/model/symbols/symbols.h"
#include "platform/canvas/image_canvas.h"
#include "support/fresh_profile.h"
#include "symbols/browser/browser_source.h"
#include "symbols/create/create_symbol.h"

namespace zk::test {
namespace {

using namespace testing;

TEST(BrowserGrid, FitTheCellsToTheItemsWithinTheMaximaAndScrollByRows) {
    struct Case {
        int items;
        BrowserDivisions divisions;
        bool scrolls;
        int maximum;
    };
    // The grid shrinks to fit few items, 12 of them filling 2 columns of 6 rows, and keeps one
    // cell for an empty list. At 1000 items there are ceil(1000 / 3) = 334 rows, of which 15 show,
    // so 319 steps remain.
    const Case cases[] = {
        {95, {3, 15}, true, 17},  // ceil(95 / 3) - 15
        {12, {2, 6}, false, 0},
        {0, {1, 1}, false, 0},
        {1000, {3, 15}, true, 319},
    };
    for (const Case& c : cases) {
        const BrowserDivisions divisions = AutoDivisions(c.items, 3, 15);
        EXPECT_EQ(divisions, c.divisions) << c.items;
        const BrowserScroll scroll = LayoutBrowserScroll(c.items, divisions);
        EXPECT_EQ(scroll.enabled, c.scrolls) << c.items;
        EXPECT_EQ(scroll.maximum, c.maximum) << c.items;
    }
    // Divisions are held to the range 1 to 25, as a division of 0 would leave no cells.
    EXPECT_EQ(ClampDivision(30), 25);
    EXPECT_EQ(ClampDivision(0), 1);
    const BrowserScroll scroll = LayoutBrowserScroll(95, {3, 15});
    EXPECT_EQ(scroll.largeChange, 15);
    // A scroll step is a whole row, so position 17 starts at item 17 * 3 = 51, counted from 0.
    EXPECT_EQ(FirstItemShown({3, 15}, scroll, 17), 51);
    EXPECT_EQ(FirstItemShown({3, 15}, scroll, 40), 51);  // held at the end
}

TEST(BrowserGrid, FindTheItemUnderAPixelOnlyWithinTheCellsAndTheList) {
    const std::vector<int> columns = CellEdges(300, 3);
    const std::vector<int> rows = CellEdges(200, 2);
    EXPECT_THAT(columns, ElementsAre(100, 200, 300));
    // The edges are the far ends of the cells: x 150 falls in column 1 and y 150 in row 1, which
    // makes cell 1 * 3 + 1 = 4.
    EXPECT_EQ(BrowserItemAt(150, 150, columns, rows, 0, 6), 4);  // lower middle
    // With the page starting at item 3, the same cell would hold item 7, past the end of a list of
    // 6.
    EXPECT_EQ(BrowserItemAt(150, 150, columns, rows, 3, 6), std::nullopt);
    EXPECT_EQ(BrowserItemAt(0, 0, columns, rows, 3, 6), 3);
    // The last edge is already outside, so x runs from 0 to 299.
    EXPECT_EQ(BrowserItemAt(300, 10, columns, rows, 0, 6), std::nullopt);
    EXPECT_EQ(BrowserItemAt(-1, 10, columns, rows, 0, 6), std::nullopt);
}

TEST(BrowserGrid, MoveARecentFolderToTheTopWithoutTwinsOfAnyCase) {
    std::vector<std::string> folders{"/a/", "/b/", "/Doors/", "/d/"};
    // The old spelling gives way to the new one, so the list stays within its limit of 4 and keeps
    // /d/.
    AddRecentFolder(folders, "/doors/", 4);
    EXPECT_THAT(folders, ElementsAre("/doors/", "/a/", "/b/", "/d/"));
    // A folder without a twin does cost the last entry its place.
    AddRecentFolder(folders, "/e/", 4);
    EXPECT_THAT(folders, ElementsAre("/e/", "/doors/", "/a/", "/b/"));
}

// The code page's cases would take the two Greek folders for one, as they pair the UTF-8 of Kappa and Iota with tonos.
TEST(BrowserGrid, KeepRecentFoldersThatDifferInLettersBeyondAscii) {
    std::vector<std::string> folders{"/Έργα/Κ/", "/a/"};
    AddRecentFolder(folders, "/Έργα/Ί/", 4);
    EXPECT_THAT(folders, ElementsAre("/Έργα/Ί/", "/Έργα/Κ/", "/a/"));
    AddRecentFolder(folders, "/A/", 4);
    EXPECT_THAT(folders, ElementsAre("/A/", "/Έργα/Ί/", "/Έργα/Κ/"));
}

// Bases are constructed in the order listed, so the fresh profile is in place before the
// CommandTest part starts up and outlives it.
class BrowserSource : protected FreshProfile, public CommandTest {};

TEST_F(BrowserSource, ListOnlyTheSymbolFilesOfAFolderWithoutTheirExtensions) {
    Write("chair.zsy", "");
    Write("Bench.ZSM", "");
    Write("notes.txt", "");
    const BrowserList list = ListBrowserSource(BrowseType::Folder, Path(), &CurrentDrawing());
    // The extension counts in either case, .ZSM like .zsy, and the items come in order of name,
    // not in the order the files were written.
    EXPECT_THAT(list.items, ElementsAre((Path() / "Bench").string(), (Path() / "chair").string()));
    EXPECT_THAT(ListBrowserSource(BrowseType::Drawing, {}, &CurrentDrawing()).items, IsEmpty());
}

// The folder's own kinds of entry decide, as a look at each file would: a link counts as what it leads to.
TEST_F(BrowserSource, ListFilesAndLinksToFilesButNoFolderOrBrokenLinkAndEachNameOnce) {
    // The two files named chair share one item, while Chair differs in case and stays an item of
    // its own.
    for (const char* name : {"chair.zsy", "chair.zsm", "Chair.zso", "notes.txt"}) Write(name, "");
    ASSERT_TRUE(ForceDirs(Path() / "folder.zsy"));
    std::filesystem::create_symlink(Path() / "chair.zsy", Path() / "linked.zsy");
    std::filesystem::create_symlink(Path() / "folder.zsy", Path() / "folderlink.zsy");
    std::filesystem::create_symlink(Path() / "missing.zsy", Path() / "gone.zsy");
    const BrowserList list = ListBrowserSource(BrowseType::Folder, Path(), &CurrentDrawing());
    EXPECT_THAT(list.items,
                ElementsAre((Path() / "Chair").string(), (Path() / "chair").string(), (Path() / "linked").string()));
}

TEST_F(BrowserSource, DrawAPageOfAFolderOfNinetyFiveFromItsFirstShownItemOnly) {
    TEntityRec line = InitEntity(EntityKind::Line);
    line.line = {{0, 0, 0}, {100, 50, 0}};
    ASSERT_TRUE(ent_add(line));
    TModeRec all = mode_init();
    mode_lyr(all, Scan::AllLayers);
    const auto bench = CreateSymbolFromEntities(all, {}, "Bench", {.deleteSources = true});
    ASSERT_TRUE(bench);
    const FilePath folder = Path() / "symbols";
    ASSERT_TRUE(ForceDirs(folder));
    for (int i = 0; i < 95; ++i) {
        char name[16];
        // Two digits for each number make the order of the names the order of the numbers, up to
        // s94.
        std::snprintf(name, sizeof name, "s%02d", i);
        ASSERT_EQ(WriteSymbolFile(*bench, folder / (std::string(name) + ".zsy")), WriteOutcome::Written);
    }
    DeleteSymbol(*bench);

    const BrowserList list = ListBrowserSource(BrowseType::Folder, folder, &CurrentDrawing());
    ASSERT_THAT(list.items, SizeIs(95));
    const BrowserDivisions divisions = AutoDivisions(95, 3, 15);
    const BrowserScroll scroll = LayoutBrowserScroll(95, divisions);
    EXPECT_EQ(scroll.maximum, 17);

    ImageCanvas canvas(300, 900, {255, 255, 255});
    const auto captions = DrawBrowserPage(canvas, BrowseType::Folder, divisions, false, CurrentDrawing(), list.items,
                                          FirstItemShown(divisions, scroll, scroll.maximum));
    // The last page starts at item 51, so 95 - 51 = 44 items remain for its 3 * 15 = 45 cells, and
    // one cell stays empty.
    ASSERT_THAT(captions, SizeIs(44));  // the rows from the 52nd item to the last
    EXPECT_EQ(captions.front(), "s51");
    EXPECT_EQ(captions.back(), "s94");
}

TEST_F(BrowserSource, OpenATemplateThatExistsOrElseAFolderForANameFromOutside) {
    const FilePath install = GetPathDir(PathEntry::Install, CreateFolder::Yes);
    const FilePath base = GetPathDir(PathEntry::SymbolBase, CreateFolder::Yes) / "Base";
    ASSERT_TRUE(WriteFile(install / "Kitchen.ztm", ""));
    std::filesystem::create_directories(install / "Chairs");
    std::filesystem::create_directories(base / "Tables");
    std::filesystem::create_directories(install / "Lamps.ztm");  // a folder named like a template is none

    struct Case {
        std::string name;
        std::optional<BrowseType> type;
        FilePath source;
    };
    // A name may be a full path or relative to the install or symbol base folder, with a backslash
    // between folders. A template is found in any case, and the source then has the spelling of
    // the file on disk.
    const Case cases[] = {
        {"Kitchen.ztm", BrowseType::Template, install / "Kitchen.ztm"},
        {"kitchen.ZTM", BrowseType::Template, install / "Kitchen.ztm"},
        {(install / "Kitchen.ztm").string(), BrowseType::Template, install / "Kitchen.ztm"},
        {"Lamps.ztm", std::nullopt, {}},
        {"Missing.ztm", std::nullopt, {}},
        {"Chairs", BrowseType::Folder, install / "Chairs"},
        {"Base\\Tables", BrowseType::Folder, base / "Tables"},
        {(base / "Tables").string(), BrowseType::Folder, base / "Tables"},
        {"Nowhere", std::nullopt, {}},
        {"", std::nullopt, {}},
    };
    for (const Case& c : cases) {
        const auto opening = ResolveBrowserOpening(c.name);
        // A mismatch has to end the test here: the lines below read c.type, which is empty where
        // nothing should open.
        ASSERT_EQ(opening.has_value(), c.type.has_value()) << c.name;
        if (!opening) continue;
        EXPECT_EQ(opening->type, *c.type) << c.name;
        EXPECT_EQ(opening->source, c.source) << c.name;
    }
}

}  // namespace
}  // namespace zk::test
