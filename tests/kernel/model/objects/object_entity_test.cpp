/*
 * Follows an entity that carries an object, here a sample wall or door, through storing, copying,
 * undo, reopening and threads. The object lives in memory beside its record: changes to it reach
 * the store with ent_update, and ent_get brings it back, either cached or read anew. The tests
 * therefore change the object, write it, and reload it to see what was really stored. Several of
 * them alter the stored header directly, to stand for drawings that were written otherwise.
 */
#include <thread>
#include <vector>

#include "geometry/space/transforms.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/copy.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/objects/object_index.h"
#include "kernel/model/objects/record_lists.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/records/stamps.h"
#include "kernel/store/blob.h"
#include "kernel/store/store.h"
#include "kernel/support/sample_object.h"
#include "kernel/support/store_checker.h"
#include "kernel/support/test_drawing.h"

namespace zk::test {
namespace {

using enum EntityKind;
using testing::ElementsAre;

class ObjectEntity : public DrawingTest {
protected:
    // With Cached the answer may come from the object in memory; only Reload shows what was
    // written, and even that not while a list holds the object.
    std::string StyleAt(lgl_addr address, ObjectLoad load = ObjectLoad::Cached) {
        return SampleOf(ent_get(address, load).value()).style.value;
    }

    void Restyle(TEntityRec& ent, const std::string& style) {
        SampleOf(ent).style.value = style;
        ASSERT_TRUE(ent_update(ent));
    }

    // Writes straight into the blob and past ent_update, so the object in memory is not changed
    // with it; a test reloads or reopens to see the effect.
    void StoreHeader(TEntityRec& ent, std::uint16_t version, std::uint16_t kind) {
        ObjectHeader header = ReadObjectHeader(Store(), ent.object.header);
        header.version = version;
        header.kind = kind;
        ASSERT_TRUE(WriteBlobChain(Store(), ent.object.header, BytesOf(header)));
    }

    // Wall has a class for as long as this member lives, so also across a Reopen within a test.
    SampleClass walls{Wall};
};

TEST_F(ObjectEntity, IsStoredReadAndDeletedWithItsParameters) {
    // Counted before anything is added, so the end can show that the wall and its copy gave back
    // every block.
    const int blocks = Store().BlocksUsed();
    TEntityRec wall = AddSample(drawing, Wall);
    ObjectOf(wall)->Transform(settran({0, 5}));
    Restyle(wall, std::string(300, 'x'));
    EXPECT_EQ(SampleOf(wall).changes, 2);

    TEntityRec copy = ent_copy(wall).value();
    Restyle(copy, "Stone");
    EXPECT_EQ(StyleAt(wall.addr, ObjectLoad::Reload), std::string(300, 'x'));
    EXPECT_TRUE(IsSound(drawing));

    ASSERT_TRUE(ent_del(wall) && ent_del(copy));
    EXPECT_FALSE(EntHasObject(wall));
    EXPECT_EQ(Store().BlocksUsed(), blocks);
}

// Short parameters and long ones are read by different means, so the lengths go past the bound between the two byte
// by byte, and far beyond it.
TEST_F(ObjectEntity, ReadsItsParametersWhateverTheirLength) {
    TEntityRec wall = AddSample(drawing, Wall);
    // One wall takes all the lengths in turn, so its stored parameters also shrink, from 5000 to
    // 950, and a tail left behind would show.
    std::vector<std::size_t> lengths{0, 5000};
    for (std::size_t length = 950; length <= 1050; ++length) lengths.push_back(length);
    for (const std::size_t length : lengths) {
        SCOPED_TRACE(length);
        Restyle(wall, std::string(length, 'x'));
        EXPECT_EQ(StyleAt(wall.addr, ObjectLoad::Reload), std::string(length, 'x'));
    }
}

TEST_F(ObjectEntity, IsRelinkedAndUpgradedWhenTheDrawingOpens) {
    TEntityRec wall = AddSample(drawing, Wall);
    ObjectOf(wall)->Transform(settran({0, 5}));
    ASSERT_TRUE(ent_update(wall));
    // Stands for an older header: version 0, with the kind counted from Object, where 4 means
    // Wall. The reopening has to find the kind and store version 1 by itself, since nothing below
    // updates the wall.
    StoreHeader(wall, 0, 4);
    Reopen();

    ASSERT_EQ(ObjectIndex(drawing).Count(), 1);
    const SampleObject& read = SampleOf(*ent_get(wall.addr));
    EXPECT_EQ(read.Kind(), Wall);
    EXPECT_EQ(read.ToWorld(read.Points().GetPoint(1)), (Point{10, 5}));
    EXPECT_EQ(read.changes, 1);
    EXPECT_EQ(ReadObjectHeader(Store(), wall.object.header).version, 1);
}

// A header that reads alike but is stored otherwise, longer or with its kind in the older count, is written whole.
TEST_F(ObjectEntity, WritesItsHeaderWholeOverOneStoredOtherwise) {
    TEntityRec wall = AddSample(drawing, Wall);
    ObjectOf(wall)->Transform(settran({0, 5}));
    ASSERT_TRUE(ent_update(wall));
    const Bytes whole = ReadBlob(Store(), wall.object.header);
    ASSERT_EQ(whole.size(), sizeof(ObjectHeader));

    Bytes longer = whole;
    longer.resize(whole.size() + 20, std::byte{7});
    ObjectHeader olderKind = ReadObjectHeader(Store(), wall.object.header);
    olderKind.kind = static_cast<std::uint16_t>(Wall) - static_cast<std::uint16_t>(Object);
    ObjectHeader moved = olderKind;
    moved.kind = static_cast<std::uint16_t>(Wall);
    moved.matrix = settran({3, 0});
    const Bytes asOlderKind(BytesOf(olderKind).begin(), BytesOf(olderKind).end());
    const Bytes asMoved(BytesOf(moved).begin(), BytesOf(moved).end());

    for (const Bytes& stored : {whole, longer, asOlderKind, asMoved}) {
        ASSERT_TRUE(WriteBlobChain(Store(), wall.object.header, stored));
        Restyle(wall, "Stone");
        EXPECT_EQ(ReadBlob(Store(), wall.object.header), whole);
        EXPECT_EQ(StyleAt(wall.addr, ObjectLoad::Reload), "Stone");
        // Changed back so that "Stone" is a change again in the next round.
        Restyle(wall, "Brick");
    }
    EXPECT_TRUE(IsSound(drawing));
}

TEST_F(ObjectEntity, TakesItsStyleFromItsEntityForBothParts) {
    TEntityRec wall = AddSample(drawing, Wall);
    wall.colour = 5;
    wall.overshoot = 4;
    wall.penFactor = 0;
    wall.objectPart = Representation::OnlyPlan;
    ASSERT_TRUE(ent_update(wall));

    // The expected style is taken from the stored entity under the same setting. Only the part
    // differs: the entity is limited to the plan, but its object answers with Both.
    for (const bool global : {false, true}) {
        Vars().display.useGlobalOvershoot = global;
        Vars().display.globalOvershoot = 9;
        TEntityStyleRec expected = GetEntityStyle(*ent_get(wall.addr));
        expected.objectPart = Representation::Both;
        EXPECT_EQ(ObjectOf(wall)->GetStyle(), expected) << global;
    }
    EXPECT_EQ(ObjectOf(wall)->GetStyle().penFactor, DefaultPenFactor);

    // Read in turn after one another, each gives its own style, in every field.
    TEntityRec other = AddSample(drawing, Wall);
    SetEntityStyle({.colour = 6,
                    .lineType = 3,
                    .weight = 2,
                    .tag = 4,
                    .spacing = 7,
                    .overshoot = 1,
                    .penStyle = 5,
                    .penFactor = 2,
                    .material = 3},
                   other);
    ASSERT_TRUE(ent_update(other));
    for (const TEntityRec& ent : {wall, other, wall, other}) {
        TEntityStyleRec expected = GetEntityStyle(*ent_get(ent.addr));
        expected.objectPart = Representation::Both;
        EXPECT_EQ(ObjectOf(ent)->GetStyle(), expected) << ent.colour;
    }
}

// Objects built side by side on threads read their styles as each would alone, while the drawing is shared for
// reading.
TEST_F(ObjectEntity, ReadsItsStyleBesideOthersOnThreads) {
    std::vector<TEntityRec> walls;
    std::vector<TEntityStyleRec> alone;
    for (int colour = 1; colour <= 8; ++colour) {
        TEntityRec& wall = walls.emplace_back(AddSample(drawing, Wall));
        wall.colour = colour;
        ASSERT_TRUE(ent_update(wall));
        alone.push_back(ObjectOf(wall)->GetStyle());
    }
    // Sized before the threads start, so each thread grows only its own inner list and the outer
    // one never moves.
    std::vector<std::vector<TEntityStyleRec>> together(walls.size());
    {
        const SharedReads shared(Store());
        ASSERT_TRUE(shared.Holds());
        // Declared after the shared reads, so when the block ends the threads are joined first,
        // while the store is still shared.
        std::vector<std::jthread> threads;
        for (std::size_t wall = 0; wall < walls.size(); ++wall) {
            threads.emplace_back([&, wall] {
                for (int read = 0; read < 200; ++read) together[wall].push_back(ObjectOf(walls[wall])->GetStyle());
            });
        }
    }
    for (std::size_t wall = 0; wall < walls.size(); ++wall) {
        SCOPED_TRACE(wall);
        EXPECT_THAT(together[wall], testing::Each(alone[wall]));
    }
}

TEST_F(ObjectEntity, OfAKindWithoutAClassKeepsItsData) {
    lgl_addr address;
    Bytes before;
    {
        // Registered for this block only: from the reopening on, Door has no class.
        const SampleClass doors(Door);
        TEntityRec door = AddSample(drawing, Door);
        ObjectOf(door)->Points().SetPointData(1, {.bulge = 0.5});
        ASSERT_TRUE(ent_update(door));
        StoreHeader(door, 9, 35);
        // Read anew after the header was given another version and kind, so this is the state that
        // must survive.
        before = ObjectOf(*ent_get(door.addr, ObjectLoad::Reload))->SaveToStream();
        address = door.addr;
    }
    Reopen();
    TEntityRec unknown = *ent_get(address);
    // The colour gives a reason to write the entity, which takes an object without a class through
    // an update and then a copy; its own data must pass both unchanged.
    unknown.colour = 3;
    ASSERT_TRUE(ent_update(unknown));
    const lgl_addr copy = ent_copy(unknown).value().addr;
    Reopen();

    for (const lgl_addr at : {address, copy}) EXPECT_EQ(ObjectOf(*ent_get(at))->SaveToStream(), before);
    EXPECT_TRUE(IsSound(drawing));
}

TEST_F(ObjectEntity, FollowsUndoAndRedo) {
    TZKUndoBuf& journal = drawing->Journal();
    journal.PlaceStopPoint();
    TEntityRec wall = AddSample(drawing, Wall);
    // The stops part the journal into three steps: add, restyle, delete. Three undos and two redos
    // therefore end at the restyled wall.
    journal.ForceStopPoint();
    Restyle(wall, std::string(200, 's'));
    journal.ForceStopPoint();
    ASSERT_TRUE(ent_del(wall));
    journal.ForceStopPoint();
    const auto style = [&] { return StyleAt(CurrentLayerRec().entities.first); };

    journal.Undo();
    EXPECT_EQ(style(), std::string(200, 's'));
    journal.Undo();
    EXPECT_EQ(style(), "Brick");
    journal.Undo();
    EXPECT_EQ(ObjectIndex(drawing).Count(), 0);
    journal.Redo();
    journal.Redo();
    EXPECT_EQ(style(), std::string(200, 's'));
    EXPECT_TRUE(IsSound(drawing));
}

TEST_F(ObjectEntity, WallsCopiedTogetherCanFindEachOthersNewLinkStamps) {
    const TEntityRec wall = AddSample(drawing, Wall);
    const Stamp first = SampleOf(wall).link.value;
    EXPECT_NE(SampleOf(*ent_copy(wall)).link.value, first);
    // Outside a TimeStampUpdate a copy still gets a new stamp, but nothing remembers which old one
    // it replaced.
    EXPECT_EQ(CurrentUpdate().FindNewStamp(first), std::nullopt);

    const TimeStampUpdate update;
    const Stamp renewed = SampleOf(*ent_copy(wall)).link.value;
    EXPECT_NE(renewed, first);
    {
        // A fixed update keeps the link stamps and gives the copy its own group stamp. It is the
        // current one only within this block; afterwards the outer update is current again and
        // still knows that first became renewed.
        const TimeStampUpdate fixed(UpdateKind::Fixed, {7, 8});
        const TEntityRec copy = *ent_copy(wall);
        EXPECT_EQ(SampleOf(copy).link.value, first);
        EXPECT_EQ(SampleOf(copy).GroupStamp(), (Stamp{7, 8}));
        EXPECT_EQ(CurrentUpdate().FindNewStamp(first), std::nullopt);
    }
    EXPECT_EQ(CurrentUpdate().FindNewStamp(first), renewed);
}

TEST_F(ObjectEntity, IsNotRegeneratedWhileAnotherDrawingIsFilled) {
    const TEntityRec wall = AddSample(drawing, Wall);
    Drawing other;
    TLayerRec layer = DbNewLayer(other).value();
    const TEntityRec copy = DbCopyEntity(layer, wall).value();

    // The parameters come across and the copy belongs to the other drawing, but its object is told
    // of no change. Once the copy is done, regeneration is allowed there.
    EXPECT_EQ(&SampleOf(copy).Owner(), &other);
    EXPECT_EQ(SampleOf(copy).style.value, "Brick");
    EXPECT_EQ(SampleOf(copy).changes, 0);
    EXPECT_TRUE(ObjectIndex(other).RegenerationAllowed());
}

TEST_F(ObjectEntity, KeepsUnwrittenChangesOnlyWhileHeld) {
    const TEntityRec wall = AddSample(drawing, Wall);
    {
        // As long as the list holds the object, even a reload gives the one in memory; once the
        // list is gone, the stored "Brick" is read.
        TZDRKEntityList list(TZDRKEntityList::HoldObjects::Yes);
        list.AddEntity(wall);
        SampleOf(wall).style.value = "Trial";
        EXPECT_EQ(StyleAt(wall.addr, ObjectLoad::Reload), "Trial");
    }
    EXPECT_EQ(StyleAt(wall.addr), "Brick");
}

TEST_F(ObjectEntity, StretchesThePointsStrictlyInsideABoxButMayNotCollapse) {
    TEntityRec wall = AddSample(drawing, Wall);
    TZKEntityObj& object = *ObjectOf(wall);
    object.Transform(settran({100, 0}));
    // The shift puts the points at x = 100 and x = 110, both on the edge of this box, and the edge
    // does not count as inside. Widened to 111, the box takes in the second point only.
    EXPECT_FALSE(object.HasPointInBox({{100, -1}, {110, 1}}));
    EXPECT_TRUE(object.HasPointInBox({{100, -1}, {111, 1}}));

    // Moving that second point by -10 lays it on the first. Points are kept as they are before the
    // placement, hence x = 0 and not 100, and ent_update refuses a wall whose points coincide.
    EXPECT_TRUE(object.MovePointsInBox({{100, -1}, {111, 1}}, {-10, 0}));
    object.SetBaseZ(4);
    EXPECT_THAT(object.Points().ToVector(), ElementsAre(Point{0, 0, 4}, Point{0, 0, 4}));
    EXPECT_FALSE(ent_update(wall));
}

}  // namespace
}  // namespace zk::test
