// The void entries of the program's interface, reached by name as a library reaches them.
#include <gmock/gmock.h>

#include "kernel/model/entities/entities.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/support/test_drawing.h"
#include "macro/api/api_records.h"
#include "macro/api/exports.h"
#include "macro/library/library_run.h"
#include "macro/support/api_entries.h"

namespace zk::api {
namespace {

// The corners run from (low, low) by way of (high, low), so vertex 2, which the tests read and
// move, is (high, high).
TEntityRec Square(double low, double high, EntityKind kind) {
    TEntityRec ent = InitEntity(kind);
    ent.polygon.count = 4;
    ent.polygon.vertices = {{{low, low}, {high, low}, {high, high}, {low, high}}};
    return ent;
}

TEST(MacroApiVoids, CutsReadsChangesAndRemovesTheHolesOfAPolygon) {
    test::TestDrawing drawing;
    TEntityRec square = Square(0, 100, EntityKind::Polygon);
    ASSERT_TRUE(ent_add(square));
    // Converted after ent_add, so that the record carries the address by which the void entries
    // find the owner.
    ZkEntityRec owner = ToC(square);

    ZkEntityRec hole;
    Entry<zk_void_init_fn>("void_init")(owner, &hole);
    EXPECT_EQ(hole.kind, 28);
    TEntityRec shaped = Square(40, 60, EntityKind::Void);
    hole = ToC(shaped);
    ASSERT_TRUE(Entry<zk_void_add_fn>("void_add")(&owner, &hole));
    // Adding the same record again makes a second void. The record then holds the address of a
    // stored void, which the reads below use.
    ASSERT_TRUE(Entry<zk_void_add_fn>("void_add")(&owner, &hole));
    EXPECT_EQ(void_count(FromC(owner)), 2);

    ZkEntityRec read;
    ASSERT_TRUE(Entry<zk_void_get_fn>("void_get")(&read, hole.addr));
    EXPECT_EQ(FromC(read).polygon.vertices[2].x, 60);
    EXPECT_FALSE(Entry<zk_void_get_fn>("void_get")(&read, ZkAddr{-1, 0}));
    EXPECT_FALSE(Entry<zk_void_get_fn>("void_get")(&read, owner.addr)) << "no void lies there";

    // The vertex is changed in the kernel's form of the record. The way there and back must keep
    // the address, since the update finds the stored void by it.
    TEntityRec moved = FromC(read);
    moved.polygon.vertices[2].x = 70;
    read = ToC(moved);
    ASSERT_TRUE(Entry<zk_void_update_fn>("void_update")(&read));
    ASSERT_TRUE(Entry<zk_void_get_fn>("void_get")(&read, hole.addr));
    EXPECT_EQ(FromC(read).polygon.vertices[2].x, 70);

    // It has the kind of a void but was not stored, so the owner must keep both of its own.
    ZkEntityRec stranger = ToC(Square(1, 2, EntityKind::Void));
    Entry<zk_void_del_fn>("void_del")(&owner, &stranger);
    EXPECT_EQ(void_count(FromC(owner)), 2) << "not one of the owner's";
    Entry<zk_void_del_fn>("void_del")(&owner, &read);
    EXPECT_EQ(void_count(FromC(owner)), 1);
    Entry<zk_void_delall_fn>("void_delall")(&owner);
    EXPECT_EQ(void_count(FromC(owner)), 0);
}

TEST(MacroApiVoids, AVoidThatIsMissingWhereItMustBeEndsTheRun) {
    test::TestDrawing drawing;
    TEntityRec line = InitEntity(EntityKind::Line);
    ASSERT_TRUE(ent_add(line));
    ZkEntityRec hole;
    EXPECT_EQ(Entry<zk_void_get_di_fn>("void_get_di")(&hole, ToC(line.addr)), 0);
    EXPECT_TRUE(LibraryStopRequested());
    // The stop request outlives the call that raised it. Left set, it would still stand for the
    // checks and tests that follow.
    ResetLibraryRun();
    ZkEntityRec owner = ToC(line);
    EXPECT_FALSE(Entry<zk_void_add_fn>("void_add")(&owner, &hole)) << "a line has no voids";
    EXPECT_FALSE(Entry<zk_plvoid_add_fn>("plvoid_add")(&owner, &hole));
}

}  // namespace
}  // namespace zk::api
