/*
 * Loads preset lists of scales, angles, numbers and distances from files and checks what the
 * drawing then holds, saves and shows. A test can write its own text into a fresh profile folder,
 * have it loaded by kind and read the result back through the drawing's variables. Entries are
 * numbered from 1 but stored from 0, so the tests step between the two.
 */
#include "kernel/model/lists/list_files.h"

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/text/lines.h"
#include "geometry/angles.h"
#include "kernel/model/drawing_defaults.h"
#include "kernel/model/views/view.h"
#include "kernel/support/test_drawing.h"
#include "support/fresh_profile.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using testing::ElementsAre;

class PresetListTest : public DrawingTest {
protected:
    // Each call writes over the same file, and a failed write counts as a failed load.
    bool Load(ListKind kind, std::string_view text) {
        return WriteFile(profile / "list", text) && LoadListFile(drawing, kind, profile / "list");
    }

    std::vector<std::string> ScaleNames() {
        std::vector<std::string> names;
        for (const ScaleEntry& entry : Vars().lists.scales.Used()) names.push_back(entry.name);
        return names;
    }

    FreshProfile profile;
};

TEST_F(PresetListTest, ANewDrawingStartsAtAQuarterInchWithTheShippedLists) {
    Drawing fresh;
    ASSERT_EQ(LoadDrawingDefaults(fresh, {}, Presets::FromFiles), DefaultsResult::Done);
    const TDrawingVars& vars = fresh.Vars();
    // A quarter inch to the foot is 0.25 / 12 = 1 / 48.
    EXPECT_DOUBLE_EQ(ScaleOfEntry(vars.lists.scales.entries[vars.view.scaleIndex - 1]), 1.0 / 48);
    EXPECT_TRUE(std::ranges::is_sorted(vars.lists.scales.Used(), {}, &ScaleEntry::factor));
    EXPECT_EQ(std::ranges::count(vars.lists.angles.Used(), HalfPi), 1);

    ASSERT_TRUE(RemoveFile(DefaultListFile(ListKind::Angles)));
    Drawing refused;
    EXPECT_EQ(LoadDrawingDefaults(refused, {}, Presets::FromFiles), DefaultsResult::NoAngles);
    EXPECT_THAT(GetErrLineText(), testing::HasSubstr("ZdrkWin.ang\" was not found"));
}

TEST_F(PresetListTest, ScalesAreSortedNamedAndSavedAndZeroIsSkipped) {
    // After the first line, value and name take turns until -1, so "Behind" is never read. Names
    // are cut or padded to twelve characters.
    ASSERT_TRUE(Load(ListKind::Scales, "0\n0.25\nFifteen letters\n0\nNone\n3\nBig\n-1\n12\nBehind\n"));
    EXPECT_THAT(ScaleNames(), ElementsAre("Big         ", "Fifteen lett"));
    EXPECT_FALSE(AddScale(drawing, "None", 0));

    ASSERT_TRUE(SaveListFile(drawing, ListKind::Scales, profile / "saved"));
    EXPECT_EQ(*ReadFile(profile / "saved"), "0\r\n3\r\nBig         \r\n0.25\r\nFifteen lett\r\n-1\r\n");
    // A file that cannot be read leaves the loaded list as it was.
    EXPECT_FALSE(LoadListFile(drawing, ListKind::Scales, profile / "missing"));
    EXPECT_EQ(Vars().lists.scales.count, 2);
}

TEST_F(PresetListTest, ValuesEndAtJunkOrAtEighteen) {
    ASSERT_TRUE(Load(ListKind::Numbers, "0\n3\n1E-05\nx\n2\n"));
    EXPECT_THAT(Vars().lists.numbers.Used(), ElementsAre(3, 1e-5));
    // Loading kept the file's order, but after an add the list is sorted: {1e-5, 2, 3} then loses
    // its number 1.
    ASSERT_TRUE(AddValue(Vars().lists, ListKind::Numbers, 2));
    DeleteValue(Vars().lists.numbers, 1);
    EXPECT_THAT(Vars().lists.numbers.Used(), ElementsAre(2, 3));

    std::string twenty = "0\n";
    for (int n = 0; n < 20; ++n) twenty += "5\n";
    ASSERT_TRUE(Load(ListKind::Distances, twenty));
    EXPECT_EQ(Vars().lists.distances.count, 18);
    EXPECT_FALSE(AddValue(Vars().lists, ListKind::Distances, 1));
}

TEST_F(PresetListTest, DeletingTheCurrentScaleZoomsToTheNearestAboutTheCentre) {
    for (const double scale : {0.5, 1.0, 0.25}) ASSERT_TRUE(AddScale(drawing, "", scale));
    Vars().view.scaleIndex = 2;
    Vars().view.zoom = Vars().lists.scales.entries[1].zoom;
    const Box before = CurrentView(drawing).window;

    // The middle scale, 0.5, goes. The nearest to it is 0.25, which is 0.25 away where 1.0 is 0.5
    // away, and at half the scale the window covers twice the size.
    DeleteScale(drawing, 2);
    EXPECT_THAT(CurrentView(drawing).window.Centre(), IsPoint(before.Centre()));
    EXPECT_THAT(CurrentView(drawing).window.Size(), IsPoint(before.Size() * 2));
}

}  // namespace
}  // namespace zk::test
