#include "base/text/lines.h"
#include "base/text/messages.h"
#include "edit2d/edit_settings.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/state_id.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/objects/kind_names.h"
#include "kernel/support/sketch.h"
#include "model3d/edit/edit_matrix.h"
#include "model3d/edit/messages.h"
#include "model3d/edit3d_test.h"

namespace zk::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

class MoveCopy3d : public Edit3dTest {};

TEST_F(MoveCopy3d, MovesPolygonsAndPlainLinesByThePickedOffsetAndTheTypedZ) {
    Square({100, 100});
    Line({300, 100});
    Begin(StateId::Move3d);
    Press(Key::F9);
    Enter("1");
    Pick({0, 0});
    Pick({10, 20});
    EXPECT_EQ(EditSettings().lastMove, (Point{10, 20, Foot}));
    SelectAll();

    EXPECT_THAT(Firsts(), UnorderedElementsAre(IsPoint({110, 120, Foot}), IsPoint({310, 120, Foot})));
    EXPECT_EQ(GetErrLineText(), "2 entities" + GetMsg(msg::Moved3dMany));
}

TEST_F(MoveCopy3d, AnOffsetPickedInAParallelViewMovesInThePlaneOfThatView) {
    Square({100, 100});
    LookFromTheFront();
    Begin(StateId::Move3d);
    Pick({0, 0});
    Pick({10, 20});
    SelectAll();

    // Up the screen is up in the drawing.
    EXPECT_THAT(Firsts(), ElementsAre(IsPoint({110, 100, 20})));
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::Moved3dOne) + GetEntTypeName(AllEntities()[0]));
}

TEST_F(MoveCopy3d, ZOnlyMovesStraightUpAndInvertGoesBackAndLeavesLockedLayersAlone) {
    const lgl_addr locked = AddLayer();
    Square({100, 300}, locked);
    DbLockLayer(CurrentDrawing(), locked);
    Square({100, 100});
    Begin(StateId::Move3d);
    Press(Key::F9);
    Enter("1");
    Press(Key::ShiftF2);
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::MoveAlongZOnly));
    SelectAll();
    EXPECT_THAT(Firsts(), UnorderedElementsAre(IsPoint({100, 300, 0}), IsPoint({100, 100, Foot})));

    Press(Key::ShiftF1);
    EXPECT_EQ(EditSettings().lastMove, (Point{0, 0, -Foot}));
    SelectAll();
    EXPECT_THAT(Firsts(), UnorderedElementsAre(IsPoint({100, 300, 0}), IsPoint({100, 100, 0})));
}

TEST_F(MoveCopy3d, AndCopyLeavesTheOriginalAndTheSwitchIsForgottenWhenTheProgramSaysSo) {
    Square({100, 100});
    Begin(StateId::Move3d);
    Press(Key::F8);
    EXPECT_TRUE(Vars().edit3d.moveCopies);
    EditSettings().lastMove = {50, 0, 0};
    Press(Key::ShiftF3);
    SelectAll();
    EXPECT_THAT(Firsts(), ElementsAre(IsPoint({100, 100}), IsPoint({150, 100})));
}

TEST_F(MoveCopy3d, AnArrayMakesACopyAtEveryPositionButTheOriginalsAndCountsWhatWasSelected) {
    const TEntityRec square = Square({100, 100});
    Begin(StateId::Copy3d);
    Press(Key::ShiftF3);  // array
    Press(Key::F8);
    Enter("1");
    Pick({0, 0});
    Pick({100, 0});
    Enter("3");
    Enter("1");
    Enter("2");
    SelectAll();

    std::vector<testing::Matcher<Point>> expected = {IsPoint({100, 100, 0})};
    for (const Point p : {Point{100, 100, Foot}, {200, 100, 0}, {200, 100, Foot}, {300, 100, 0}, {300, 100, Foot}}) {
        expected.push_back(IsPoint(p));
    }
    EXPECT_THAT(Firsts(), UnorderedElementsAreArray(expected));
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::Copied3dOne) + GetEntTypeName(square));
}

TEST_F(MoveCopy3d, With3dPointsTheOffsetRunsBetweenPointsInSpaceAndIgnoresTheView) {
    Square({100, 100});
    LookFromTheFront();
    Vars().input.style3d = InputStyle3d::AbsoluteCartesian;
    Begin(StateId::Move3d);
    Press(Key::ShiftF6);
    Press(Key::Space);
    Type("0\r0\r0\r");
    EXPECT_EQ(Rubber().Mode(), DragMode::ModelBox);  // the axes follow the cursor while a point in space is asked
    Press(Key::Space);
    Type("1\r2\r3\r");
    SelectAll();

    EXPECT_THAT(Firsts(), ElementsAre(IsPoint(Point{100, 100, 0} + Point{1, 2, 3} * Foot, 1e-9)));
}

TEST_F(MoveCopy3d, TheSecondPointOfAnArrayIsShownAsABoxAndOfASingleCopyAsALine) {
    for (const bool array : {false, true}) {
        Begin(StateId::Copy3d);
        if (array) Press(Key::ShiftF3);
        Pick({0, 0});
        EXPECT_EQ(Rubber().box, array);
        EXPECT_EQ(Rubber().Mode() == DragMode::Arrow, !array);
        Press(Key::ShiftF10);
        Press(Key::ShiftF10);
    }
}

TEST(ArrayOffsets, RunAlongXOutermostAndLeaveOutTheOriginalsPlace) {
    EXPECT_THAT(ArrayOffsets({10, 20, 30}, 2, 2, 1), ElementsAre(Point{0, 20, 0}, Point{10, 0, 0}, Point{10, 20, 0}));
    EXPECT_TRUE(ArrayOffsets({10, 20, 30}, 1, 1, 1).empty());
}

TEST_F(MoveCopy3d, CopiesKeepTheGroupsOfTheirSourcesOrFormOneGroupAsTheDrawingSays) {
    Square({100, 100});
    Square({200, 100});
    StopGroupAllLayers();
    Square({300, 100});
    StopGroupAllLayers();
    const auto groupEnds = [this] {
        int ends = 0;
        for (const TEntityRec& ent : AllEntities()) ends += DbIsGroupEnd(CurrentDrawing(), ent.addr) ? 1 : 0;
        return ends;
    };

    EditSettings().copyKeepsGroups = true;
    EditSettings().lastMove = {0, 200, 0};
    Begin(StateId::Copy3d);
    Press(Key::ShiftF2);
    SelectAll();
    EXPECT_EQ(groupEnds(), 4);

    Press(Key::ShiftF8);
    EXPECT_FALSE(EditSettings().copyKeepsGroups);
    SelectAll();  // the six there are now
    EXPECT_EQ(groupEnds(), 5);
}

}  // namespace
}  // namespace zk::test
