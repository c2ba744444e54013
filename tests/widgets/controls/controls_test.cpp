// The lists that fill themselves from the current drawing, and the range of the integer box.
#include <gmock/gmock.h>

#include "kernel/model/linetypes/line_type_files.h"
#include "kernel/model/materials/materials.h"
#include "kernel/support/test_drawing.h"
#include "platform/desktop.h"
#include "support/test_desktop.h"
#include "widgets/controls/combos.h"
#include "widgets/controls/edits.h"

namespace zk::test {
namespace {

using testing::ElementsAre;

// Gives the texts in the order of the list, so that comparisons check the sorting as well.
std::vector<std::string> Entries(const QComboBox& combo) {
    std::vector<std::string> entries;
    for (int i = 0; i < combo.count(); ++i) entries.push_back(FromQString(combo.itemText(i)));
    return entries;
}

TEST(TZKLinetypeCombo, FillsItselfWhenWrittenAndGivesTheFirstForAnUnknownName) {
    const TestDesktop desktop;
    const TestDrawing drawing;
    TZKLinetypeCombo lineTypes;
    EXPECT_EQ(lineTypes.count(), 0) << "it waits until it is shown or written";
    lineTypes.SetLineType("No such line type");
    ASSERT_GT(lineTypes.count(), 0);
    EXPECT_EQ(lineTypes.LineType(), FromQString(lineTypes.itemText(0)));

    // The last entry is used because the first is also the answer for an unknown name and would
    // prove less.
    const std::string last = FromQString(lineTypes.itemText(lineTypes.count() - 1));
    lineTypes.SetLineType(last);
    EXPECT_EQ(lineTypes.LineType(), last);

    lineTypes.SetDoWinLineTypes(true);
    // The name written here is empty; the write comes after the switch so that the list is filled
    // with the Windows line types.
    lineTypes.SetLineType({});
    EXPECT_EQ(Entries(lineTypes), GetLoadedWinLines(*drawing));
}

TEST(TZKMaterials, ListsNoneFirstUnderItsOwnText) {
    const TestDesktop desktop;
    const TestDrawing drawing;
    for (const char* name : {"Tile", "Brick"}) AddMaterial(drawing, {.name = name});
    TZKMaterials materials(true);
    materials.SetMaterial("Tile");
    EXPECT_EQ(materials.Material(), "Tile");
    materials.SetNone("< By layer >");
    // The materials were added as Tile, Brick but are listed by name. The entry for none stays
    // ahead of them, whatever its text.
    EXPECT_THAT(Entries(materials), ElementsAre("< By layer >", "Brick", "Tile"));
    materials.SetMaterial("Concrete");
    // An unknown material selects the entry for none, at index 0.
    EXPECT_EQ(materials.currentIndex(), 0);
}

TEST(TZKEditInteger, KeepsItsRangeARangeAndBringsTheValueWithin) {
    const TestDesktop desktop;
    TZKEditInteger box({.min = 1, .max = 10});
    box.SetValue(8);
    box.SetMaxRange(1);  // not above the least: ignored
    EXPECT_EQ(box.MaxRange(), 10);
    // A least of 10 would equal the greatest, so it is ignored like the one above and the range
    // stays 1 to 10.
    box.SetMinRange(10);
    EXPECT_EQ(box.MinRange(), 1);
    box.SetMaxRange(5);
    // Lowering the greatest to 5 pulls the value down from 8 at once, and the text follows without
    // a Commit.
    EXPECT_EQ(box.Value(), 5);
    EXPECT_EQ(FromQString(box.text()), "5");
    // The typed 25 lies outside 1 to 5, and after Commit the value is 5.
    box.setText("25");
    box.Commit();
    EXPECT_EQ(box.Value(), 5);
}

}  // namespace
}  // namespace zk::test
