#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "base/text/lines.h"
#include "base/text/messages.h"
#include "edit2d/edit_settings.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/state_id.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/messages.h"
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

class MoveCopy3d : public Edit3dTest {
protected:
    // 9999 along each axis, of everything, by a step that the view shows.
    void CopyTheLargestArray() {
        Begin(StateId::Copy3d);
        Press(Key::ShiftF3);  // array
        Pick({0, 0});
        Pick({30, 40});
        for (int axis = 0; axis < 3; ++axis) Enter("9999");
        SelectAll();
    }

    bool Filled() const {
        constexpr std::size_t AtLeast = 1000;  // copies of a polygon that a full drawing holds
        return GetErrLineText() == GetMsg(msg::AddFailed) && AllEntities().size() > AtLeast;
    }

    // The room that the process takes now, in bytes.
    static rlim_t AddressSpace() {
        std::ifstream statm("/proc/self/statm");
        long pages = 0;
        statm >> pages;
        return static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
    }

    // Ends the process: well where the drawing fills within a gigabyte more than the process has, and in time.
    [[noreturn]] void CopyTheLargestArrayInBoundedRoom() {
        constexpr rlim_t Room = rlim_t{1} << 30;
        constexpr unsigned Seconds = 120;
        alarm(Seconds);
        const rlimit bounded{.rlim_cur = AddressSpace() + Room, .rlim_max = RLIM_INFINITY};
        setrlimit(RLIMIT_AS, &bounded);
        failureExpected = true;  // on the way to the exit, which says it
        CopyTheLargestArray();
        std::exit(Filled() ? 0 : 1);
    }
};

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

// The largest array that can be typed fills the drawing and stops where the store refuses a copy, as the copies are
// made: it asked for room for every copy's matrix before the first was made, and so for more memory than any machine
// has, and failed with none made or took the machine's memory. Worked in a process with a gigabyte more room than it
// has, then here, and undone as one step.
TEST_F(MoveCopy3d, AnArrayLargerThanTheDrawingHoldsFillsItAndSaysSo) {
    // Of as many corners as a polygon has, so that the drawing is full after fewer copies.
    TEntityRec round = InitEntity(EntityKind::Polygon);
    round.polygon.count = MaxPolygonVertices;
    for (int i = 0; i < MaxPolygonVertices; ++i) {
        const double angle = 2 * std::numbers::pi * i / MaxPolygonVertices;
        round.polygon.vertices[i] = {100 + 20 * std::cos(angle), 100 + 20 * std::sin(angle), 0};
    }
    ASSERT_TRUE(ent_add(round));
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(CopyTheLargestArrayInBoundedRoom(), testing::ExitedWithCode(0), "");
    if (HasFailure()) return;

    CopyTheLargestArray();
    EXPECT_TRUE(Filled()) << GetErrLineText() << ", entities: " << AllEntities().size();
    GetUndoBuf().Undo();
    EXPECT_THAT(AllEntities(), testing::SizeIs(1));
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

TEST(ArrayCopies, RunAlongXOutermostAndLeaveOutTheOriginalsPlace) {
    const ArrayCopies square{{10, 20, 30}, 2, 2, 1};
    ASSERT_EQ(square.Count(), 3u);
    EXPECT_EQ(square.Offset(0), (Point{0, 20, 0}));
    EXPECT_EQ(square.Offset(1), (Point{10, 0, 0}));
    EXPECT_EQ(square.Offset(2), (Point{10, 20, 0}));
    EXPECT_EQ((ArrayCopies{{10, 20, 30}, 1, 1, 1}.Count()), 0u);
    EXPECT_EQ((ArrayCopies{{10, 20, 30}, 0, -3, 1}.Count()), 0u);
    // The most that can be typed: each copy is worked out alone, in whole numbers.
    const ArrayCopies most{{10, 20, 30}, 9999, 9999, 9999};
    EXPECT_EQ(most.Count(), 9999ull * 9999 * 9999 - 1);
    EXPECT_EQ(most.Offset(most.Count() - 1), (Point{99980, 199960, 299940}));
    EXPECT_EQ(most.Offset(9998), (Point{0, 20, 0}));  // the first of the second row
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
