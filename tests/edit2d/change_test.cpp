// The change command: properties switched on, with values typed or taken from a sample, go to a selection.
#include "arch/objects/arch_object.h"
#include "arch/register.h"
#include "arch/walls/new_wall.h"
#include "arch/walls/wall.h"
#include "base/text/lines.h"
#include "edit2d/change/messages.h"
#include "edit2d/edit_test.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/polylines/void_transfer.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/support/sketch.h"

namespace zk::test {
namespace {

using testing::Each;
using testing::ElementsAre;

class Change : public EditTest {
protected:
    Change() { RegisterArch(); }

    std::vector<int> Colours() const {
        std::vector<int> colours;
        for (const TEntityRec& ent : AllEntities()) colours.push_back(ent.colour);
        return colours;
    }
};

TEST_F(Change, SwitchedPropertiesGoToTheSelectionOnUnlockedLayers) {
    Line({100, 100});
    Line({100, 200});
    const lgl_addr locked = AddLayer();
    Line({100, 300}, locked);
    DbLockLayer(*drawing, locked, LockChange::Temporary);
    Begin(StateId::Change);
    Press(Key::F10);  // colour
    Press(Key::F3);
    Press(Key::F9);  // weight
    Enter("4");
    SelectAll();
    EXPECT_THAT(Colours(), ElementsAre(3, 3, 1));
    EXPECT_EQ(AllEntities()[0].weight, 4);
    EXPECT_EQ(AllEntities()[2].weight, 1);
    GetUndoBuf().Undo();
    EXPECT_THAT(Colours(), ElementsAre(1, 1, 1));
}

TEST_F(Change, ASwitchTurnedOnAndOffAgainChangesNothing) {
    Line({100, 100});
    Begin(StateId::Change);
    Press(Key::F10);
    Press(Key::F3);
    Press(Key::F10);
    SelectAll();
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::NoPropertyChosen));
    EXPECT_THAT(Colours(), ElementsAre(1));
}

TEST_F(Change, AWallTakesItsHeightFromBothElevationsOrMovesItsTopToOne) {
    const struct {
        bool base;
        double expectedBase, expectedHeight;
    } cases[] = {{true, 384, 3840 - 384}, {false, 3840 - 3072, 3072}};  // typed in feet
    for (const auto& c : cases) {
        for (TEntityRec ent : AllEntities()) ent_del(ent);
        ASSERT_TRUE(AddWall(*drawing, {.points = {{100, 400}, {600, 400}}, .height = 3072}));
        Begin(StateId::Change);
        if (c.base) {
            Press(Key::ShiftF3);
            Enter("1");
        }
        Press(Key::ShiftF4);
        Enter("10");
        SelectAll();
        const TEntityRec wall = AllEntities()[0];
        EXPECT_DOUBLE_EQ(ObjectOf(wall)->GetBaseZ(), c.expectedBase);
        EXPECT_DOUBLE_EQ(WallOf(wall)->Height(), c.expectedHeight);
        Press(Key::ShiftF10);
        Press(Key::ShiftF10);
    }
}

TEST_F(Change, APolylineAndItsVoidsGoToTheNewBase) {
    TEntityRec outline = AddPolyline({{100, 100}, {500, 100}, {500, 500}, {100, 500}});
    outline.polyline.closed = true;
    ASSERT_TRUE(ent_update(outline));
    TEntityRec hole = AddPolyline({{200, 200}, {300, 200}, {300, 300}});
    ASSERT_TRUE(AddPolylineAsVoid(outline, hole));
    Begin(StateId::Change);
    Press(Key::ShiftF3);
    Enter("1");  // a foot
    SelectAll();
    const TEntityRec changed = AllEntities()[0];
    EXPECT_DOUBLE_EQ(changed.polyline.baseZ, 384);
    std::vector<double> zs;
    for (const TPolyvertRec& v : Vertices(changed)) zs.push_back(v.point.z);
    for (const TEntityRec& h : Voids(changed))
        for (const TPolyvertRec& v : Vertices(h)) zs.push_back(v.point.z);
    EXPECT_EQ(zs.size(), 7U);
    EXPECT_THAT(zs, Each(384.0));
}

TEST_F(Change, ASampleGivesItsPropertiesToTheSelection) {
    Line({100, 100});
    Line({100, 200});
    Vars().style.colour = 6;
    Line({100, 400});
    Begin(StateId::Change);
    Press(Key::ShiftF6);
    Press(Key::F10);  // with a sample, no value is asked
    SelectArea({5, 5}, {300, 300});
    EXPECT_EQ(GetMsgLineText(), GetMsg(msg::ClickSample));
    Pick({110, 400});
    EXPECT_THAT(Colours(), ElementsAre(6, 6, 6));
}

}  // namespace
}  // namespace zk::test
