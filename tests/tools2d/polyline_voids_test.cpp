// Voids of closed polylines: added from other polylines, deleted, and made polylines again.
#include "arch/register.h"
#include "base/text/lines.h"
#include "engine/machine/state_id.h"
#include "engine/prompts/ask_key.h"
#include "engine/support/command_test.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/support/sketch.h"
#include "kernel/support/store_checker.h"
#include "tools2d/polylines/messages.h"
#include "tools2d/register.h"

namespace zk::test {
namespace {

using namespace testing;

// Drives the voids command through keys and picks, then judges it by void counts, entity counts
// and the error line. The fixture's root prompt gives F1 to the command, so a test draws its
// squares directly in the store, presses F1, picks a side of the polyline to work on and goes on
// from there. Tests that change voids end by checking that the store is sound.
class PolylineVoids : public CommandTest {
protected:
    PolylineVoids() {
        RegisterArch();
        RegisterTools2d();
        Vars().input.ortho = false;
        Run([] { return AskKey(Menu().Start(Key::F1, lbl::PolylineVoids, StateId::PolylineVoids)); });
    }

    // The points run from the corner along x, up, and back, so the left side, from the last point
    // to the first, is drawn only when closed is true. AddPolyline has already stored the
    // polyline, so the changed record has to be written back with ent_update. A null layer leaves
    // the one it was given.
    static TEntityRec Square(Point corner, double side, bool closed = true, lgl_addr layer = {}) {
        TEntityRec polyline =
            AddPolyline({corner, corner + Point{side, 0}, corner + Point{side, side}, corner + Point{0, side}});
        polyline.polyline.closed = closed;
        if (layer) polyline.layer = layer;
        EXPECT_TRUE(ent_update(polyline));
        return polyline;
    }

    void SelectArea(Point from, Point to) {
        Press(Key::F3);
        Pick(from);
        Pick(to);
    }
};

TEST_F(PolylineVoids, SelectedClosedPolylinesBecomeVoidsButLockedOnesStay) {
    const TEntityRec owner = Square({100, 100}, 400);
    Square({150, 150}, 50);
    Square({250, 150}, 50);
    Square({350, 150}, 50, false);
    const lgl_addr locked = AddLayer();
    Square({150, 300}, 50, true, locked);
    DbLockLayer(*drawing, locked);
    // Without a stop point here, the undo below could take back the drawn squares along with the
    // command's work.
    GetUndoBuf().ForceStopPoint();

    Press(Key::F1);
    Pick({100, 300});
    // The area holds all four small squares, which reach from 150 to 400, but not the owner, which
    // reaches from 100 to 500.
    SelectArea({140, 140}, {420, 420});
    EXPECT_EQ(GetErrLineText(), "2 voids were added.");
    EXPECT_EQ(void_count(GetEntityOrFail(owner.addr)), 2);
    // Of five squares two became voids and are no longer entities, which leaves the owner, the
    // open one and the locked one.
    EXPECT_THAT(AllEntities(), SizeIs(3));
    EXPECT_TRUE(IsSound(*drawing));

    Press(Key::ShiftF10);
    GetUndoBuf().Undo();
    EXPECT_EQ(void_count(GetEntityOrFail(owner.addr)), 0);
    EXPECT_THAT(AllEntities(), SizeIs(5));
    EXPECT_TRUE(IsSound(*drawing));
}

// A void cannot hold voids, so a polyline that has them stays, and the error line says why.
TEST_F(PolylineVoids, APolylineWithVoidsOfItsOwnStaysAndTheUserIsTold) {
    const TEntityRec owner = Square({100, 100}, 400);
    Square({150, 150}, 50);
    TEntityRec holed = Square({250, 250}, 100);
    AddVoid(holed, {{275, 275}, {300, 275}, {300, 300}, {275, 300}});

    Press(Key::F1);
    Pick({100, 300});
    SelectArea({140, 140}, {420, 420});
    EXPECT_EQ(GetErrLineText(), "1 void was added. Polylines that have voids of their own stay as they are.");
    EXPECT_EQ(void_count(GetEntityOrFail(owner.addr)), 1);
    EXPECT_EQ(void_count(GetEntityOrFail(holed.addr)), 1);
    EXPECT_TRUE(IsSound(*drawing));
}

TEST_F(PolylineVoids, VoidsAreDeletedOrMadePolylinesAgain) {
    TEntityRec owner = Square({100, 100}, 400);
    AddVoid(owner, {{150, 150}, {200, 150}, {200, 200}, {150, 200}});
    AddVoid(owner, {{300, 300}, {350, 300}, {350, 350}, {300, 350}});
    Press(Key::F1);
    Pick({100, 300});
    Press(Key::F10);
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::SeparatingVoids));
    // This lies on the lower side of the first void, which runs from (150, 150) to (200, 150).
    Pick({175, 150});
    EXPECT_EQ(void_count(GetEntityOrFail(owner.addr)), 1);
    const auto all = AllEntities();
    ASSERT_THAT(all, SizeIs(2));
    EXPECT_TRUE(all[1].polyline.closed);
    EXPECT_THAT(PointsOf(all[1]), SizeIs(4));

    Press(Key::F9);
    Pick({325, 300});
    EXPECT_EQ(void_count(GetEntityOrFail(owner.addr)), 0);
    // The same pick again now finds nothing, since the last void went with the pick before.
    Pick({325, 300});
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::NoVoidThere));
    EXPECT_TRUE(IsSound(*drawing));
}

TEST_F(PolylineVoids, RefuseOpenPolylines) {
    Square({100, 100}, 100, false);
    Press(Key::F1);
    // The lower side is there even in an open square; a pick on the left side would meet no line.
    Pick({150, 100});
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::PolylineNotClosed));
}

}  // namespace
}  // namespace zk::test
