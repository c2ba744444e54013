// An opening placed in a wall keeps the frame that its builds take from the wall, so that neither the build after its
// placement nor the one after an open finds anything to write back; one whose file lags behind its wall is written
// back once, as no change of the user's work.
#include <memory>
#include <vector>

#include "arch/objects/arch_object.h"
#include "arch/objects/cut_out.h"
#include "arch/openings/door.h"
#include "arch/openings/window.h"
#include "arch/register.h"
#include "arch/walls/new_wall.h"
#include "display/regenerate.h"
#include "display/register.h"
#include "display/screen.h"
#include "engine/support/command_test.h"
#include "kernel/model/entities/entities.h"
#include "kernel/store/store.h"

namespace zk::test {
namespace {

class OpeningWriteBack : public CommandTest {
protected:
    OpeningWriteBack() {
        RegisterArch();
        RegisterDisplay();
        ScreenOf(*drawing).Resize(400, 300);
        for (const Segment& side : {Segment{{100, 100}, {2000, 100}}, Segment{{2000, 100}, {2000, 1500}},
                                    Segment{{2000, 1500}, {100, 1500}}, Segment{{100, 1500}, {100, 100}}})
            EXPECT_TRUE(AddWall(*drawing, {.points = {side.from, side.to}}));
        RebuildChangedArches(*drawing);
    }

    // Placed by two clicks near a face of the wall, as the commands place them; `shift` moves the frame's last
    // corner along the wall before the opening is added, as a file written with another corner holds it.
    void Add(TZKArchOpening& opening, EntityKind kind, Point first, Point second, Point shift = {}) {
        opening.AddPoint(first);
        opening.AddPoint(second);
        ASSERT_EQ(opening.Points().Count(), PointsInWall);
        TZDRKPointList& points = opening.Points();
        points.SetPoint(FrameDepth, points.GetPoint(FrameDepth) + shift);
        TEntityRec ent = DbInitEntity(*drawing, kind, opening);
        ASSERT_TRUE(ent_add(ent));
    }

    void AddOpenings(Point shift = {}) {
        TZKDoor door(ObjectOrigin{*drawing, EntityKind::Door});
        door.Record() = {.placed = 1, .inWall = 1, .bySill = 1, .open2d = 90};
        Add(door, EntityKind::Door, {400, 171}, {600, 180}, shift);
        TZKWindow window(ObjectOrigin{*drawing, EntityKind::Window});
        window.Record() = {.placed = 1, .inWall = 1, .bySill = 1};
        Add(window, EntityKind::Window, {1700, 1571}, {1300, 1580});
        TZKCutOut cutOut(ObjectOrigin{*drawing, EntityKind::CutOut});
        cutOut.SetHeight(800);
        Add(cutOut, EntityKind::CutOut, {2071, 400}, {2080, 700});
    }

    // Builds everything as the first redraw does, then lets the drawing wait for input: what that writes.
    std::uint64_t WrittenBackAfterBuilding() {
        RebuildChangedArches(*drawing);
        RedrawAll(*drawing);
        const std::uint64_t before = drawing->Store().Changes();
        StoreRefittedOpenings(*drawing);
        return drawing->Store().Changes() - before;
    }
};

TEST_F(OpeningWriteBack, PlacedOrOpenedItIsBuiltWithNothingToWriteBack) {
    AddOpenings();
    EXPECT_EQ(WrittenBackAfterBuilding(), 0U);
    DrawingTest::Reopen();
    EXPECT_EQ(WrittenBackAfterBuilding(), 0U);
}

TEST_F(OpeningWriteBack, OneWhoseFileLagsBehindItsWallIsWrittenBackOnceAsNoChangeOfTheWork) {
    AddOpenings({-200, 0});
    DrawingTest::Reopen();
    const std::uint64_t work = drawing->Store().ContentChanges();
    EXPECT_GT(WrittenBackAfterBuilding(), 0U);
    EXPECT_EQ(drawing->Store().ContentChanges(), work);
    DrawingTest::Reopen();
    EXPECT_EQ(WrittenBackAfterBuilding(), 0U);
}

}  // namespace
}  // namespace zk::test
