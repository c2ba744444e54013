// The voids command: what becomes a void, what a deleted or detached void leaves, and a void that cannot be stored.
#include "model3d/voids/voids.h"
#include "engine/machine/state_id.h"

#include "base/text/lines.h"
#include "base/text/messages.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/messages.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/support/sketch.h"
#include "model3d/edit3d_test.h"
#include "model3d/voids/messages.h"

namespace zk::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// Each test draws its slabs straight into the store, starts the command through Edit on one of
// them, and then reads the store again to see what the clicks and keys left there.
class VoidsCommand : public Edit3dTest {
protected:
    VoidsCommand() { RegisterVoids(); }

    // A slab of side `size` in plan, 50 thick.
    TEntityRec Slab(Point corner, double size, int colour = 1) {
        // The add comes first and the colour follows in an update, so the slab ends with the
        // colour asked for, whatever the current style gave it.
        TEntityRec slab = InitEntity(EntityKind::Slab);
        slab.polygon.slab = true;
        slab.polygon.count = 4;
        slab.polygon.vertices = {corner, corner + Point{size, 0}, corner + Point{size, size}, corner + Point{0, size}};
        // The reference point lies 50 above the first corner, which is how the slab gets its
        // thickness.
        slab.polygon.reference = corner + Point{0, 0, 50};
        EXPECT_TRUE(ent_add(slab));  // in the current style
        slab.colour = colour;
        EXPECT_TRUE(ent_update(slab));
        return slab;
    }

    // Reads the host afresh by its address, because the caller's own record dates from before the
    // command changed the voids.
    std::vector<TEntityRec> VoidsOf(lgl_addr host) const {
        std::vector<TEntityRec> holes;
        for (const TEntityRec& hole : Voids(GetEntityOrFail(host))) holes.push_back(hole);
        return holes;
    }

    // Clicks the host on its lower edge.
    void Edit(const TEntityRec& host) {
        Begin(StateId::Voids);
        // One unit along from the first corner, so a host at {0, 0} is clicked at {1, 0}, on its
        // edge and clear of the corner itself.
        Pick(host.polygon.vertices[0] + Point{1, 0});
    }
};

TEST_F(VoidsCommand, SelectedSlabsWithoutVoidsBecomeVoidsAndTheHostAndHoledOnesStay) {
    const TEntityRec host = Slab({0, 0}, 300);
    Slab({20, 20}, 40);
    Slab({100, 20}, 40);
    TEntityRec holed = Slab({200, 200}, 60);
    AddVoid(holed, {{210, 210}, {220, 210}, {220, 220}});
    Edit(host);
    // The selection takes in all four slabs, the host too, so the command itself has to pass over
    // the host and the holed one.
    SelectAll();

    EXPECT_THAT(VoidsOf(host.addr), SizeIs(2));
    EXPECT_EQ(GetErrLineText(), "2 entities" + GetMsg(msg::VoidsAdded3d));
    EXPECT_THAT(AllEntities(), SizeIs(2));  // the host, and the slab with a void of its own
    // The first void has the corners of the first small slab: from 20 to 20 + 40 = 60 each way.
    EXPECT_THAT(PointsOf(VoidsOf(host.addr)[0]),
                ElementsAre(IsPoint({20, 20}), IsPoint({60, 20}), IsPoint({60, 60}), IsPoint({20, 60})));
}

TEST_F(VoidsCommand, AVoidThatCannotBeStoredLeavesItsEntity) {
    const TEntityRec host = Slab({0, 0}, 300);
    const TEntityRec small = Slab({20, 20}, 40);
    Edit(host);
    // The store is filled only once both slabs are in it and the host is picked, so that storing
    // the void is the step that fails.
    FillStore(0);
    SelectAll();
    EXPECT_THAT(VoidsOf(host.addr), SizeIs(0));
    EXPECT_TRUE(ent_get(small.addr).has_value());
}

TEST_F(VoidsCommand, AVoidIsKeptWhenThereIsNoRoomForTheEntityItWouldBecome) {
    TEntityRec host = Slab({0, 0}, 300);
    AddVoid(host, {{20, 20}, {60, 20}, {60, 60}, {20, 60}});
    Edit(host);
    Press(Key::F10);
    FillStore(0);
    // The void's lower edge runs from {20, 20} to {60, 20}, and this click falls one unit above
    // its middle.
    Pick({40, 21});
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::VoidNotDetached));
    EXPECT_THAT(VoidsOf(host.addr), SizeIs(1));
    // Only the host is left: the failed detaching leaves no slab of its own behind.
    EXPECT_THAT(AllEntities(), SizeIs(1));
}

TEST_F(VoidsCommand, DeleteAndDetachTakeTheClickedVoidAndTheModeIsKeptForTheNextUse) {
    const lgl_addr other = AddLayer();
    TEntityRec host = Slab({0, 0}, 300, 5);
    AddVoid(host, {{20, 20}, {60, 20}, {60, 60}, {20, 60}});
    AddVoid(host, {{100, 20}, {140, 20}, {140, 60}, {100, 60}});
    // The current layer changes after the host is drawn, so the detached slab shows what comes
    // from where: the colour 5 from the host, the layer from the drawing.
    SetCurrentLayer(CurrentDrawing(), other);
    Edit(host);
    Press(Key::F10);
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::DetachingVoids3d));
    Pick({120, 21});
    ASSERT_THAT(VoidsOf(host.addr), SizeIs(1));
    const std::vector<TEntityRec> all = AllEntities();
    ASSERT_THAT(all, SizeIs(2));
    // The order in which the entities are listed is not relied on; the one that is not the host is
    // the detached slab.
    const TEntityRec& detached = all[1].addr == host.addr ? all[0] : all[1];
    EXPECT_EQ(detached.kind, EntityKind::Slab);
    EXPECT_EQ(detached.colour, 5);
    EXPECT_EQ(detached.layer, other);
    // The new slab is as thick as its host: its reference is the void's first corner, {100, 20},
    // raised by 50.
    EXPECT_THAT(detached.polygon.reference, IsPoint({100, 20, 50}));

    Press(Key::F9);
    // Far from the void that is left, which ends at {60, 60}; the miss is reported and the void
    // stays for the next click.
    Pick({200, 200});
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::NoVoidNear));
    Pick({40, 21});
    EXPECT_THAT(VoidsOf(host.addr), SizeIs(0));
    Press(Key::ShiftF10);
    Press(Key::ShiftF10);

    Edit(host);
    Pick({40, 21});  // still deleting: there is no void left there
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::NoVoidNear));
}

TEST_F(VoidsCommand, AHostOnALockedLayerOrNoneAtAllIsRefused) {
    const lgl_addr locked = AddLayer();
    TEntityRec host = Slab({0, 0}, 300);
    host.layer = locked;
    // The host moves to the layer before that layer is locked, so the lock cannot stand in the way
    // of the setup.
    ASSERT_TRUE(ent_update(host));
    DbLockLayer(CurrentDrawing(), locked);
    Edit(host);
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::LayerLocked));
    Pick({1000, 1000});
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::NoPolygonThere));
    // Neither refusal ends the command: it still waits for a point, so another host can be
    // clicked.
    EXPECT_EQ(WaitingState(), StateId::GetPoint);
}

}  // namespace
}  // namespace zk::test
