/*
 * Copies entities within a drawing and into another one, and checks that what hangs from them,
 * such as vertices, voids, attributes and texts, is duplicated rather than shared. Most tests
 * start from one small polyline with a void and an attribute, copy it, and read the result back
 * from the store by its new address. Copies are made from the record that the caller holds, so
 * changes to that record count even when they were not saved. Block counts show whether undo, redo
 * or a failed copy leaves storage behind.
 */
#include "kernel/model/entities/copy.h"

#include <cstring>

#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/store/blob.h"
#include "kernel/support/db_error_matcher.h"
#include "kernel/support/sketch.h"
#include "kernel/support/test_drawing.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using CopyTest = DrawingTest;

// The attribute is hooked into the record in memory first, so ent_update has to follow before the
// stored outline knows of it. The block count in the last test depends on this exact make-up:
// three vertices, one void of three vertices and one attribute.
TEntityRec AddCourtyardHouse() {
    TEntityRec outline = AddPolyline({{0, 0}, {9, 0}, {9, 9}});
    AddVoid(outline, {{5, 1}, {8, 1}, {8, 4}});
    EXPECT_TRUE(AddAtrToChain(outline, IntegerAttrib("Storeys", 2)) && ent_update(outline));
    return outline;
}

TEST_F(CopyTest, ACopyOutlivesItsSource) {
    TEntityRec source = AddCourtyardHouse();
    SetEntGroupEnd(source);
    const lgl_addr address = ent_copy(source)->addr;
    // With the source gone, a copy that still pointed to its vertices, void or attribute would
    // fail the checks below. The end of the group is a matter of the source's place in its chain
    // and is not copied.
    ent_del(source);

    const TEntityRec copy = *ent_get(address);
    EXPECT_THAT(PointsOf(copy), ElementsAre(Point{0, 0}, Point{9, 0}, Point{9, 9}));
    ASSERT_EQ(void_count(copy), 1);
    EXPECT_THAT(PointsOf(*Voids(copy).begin()), ElementsAre(Point{5, 1}, Point{8, 1}, Point{8, 4}));
    EXPECT_EQ(+AtrFindInChain(copy, "Storeys")->integer, 2);
    EXPECT_FALSE(copy.groupEnd);
}

TEST_F(CopyTest, CopyingAndDeletingUndoAndRedoWithAllThatHangsFromTheEntity) {
    // An ASSERT that fails in here leaves only the lambda, so the loop below goes on with its next
    // step.
    const auto expectOneWholeHouse = [] {
        const auto houses = Entities(CurrentLayerRec()).ToVector();
        ASSERT_EQ(houses.size(), 1);
        EXPECT_EQ(PointsOf(houses[0]).size(), 3);
        ASSERT_EQ(void_count(houses[0]), 1);
        EXPECT_EQ(PointsOf(*Voids(houses[0]).begin()).size(), 3);
        EXPECT_EQ(Attributes(houses[0]).Count(), 1);
    };
    TEntityRec source = AddCourtyardHouse();
    const int blocks = Store().BlocksUsed();
    TZKUndoBuf& journal = drawing->Journal();
    // Copy and deletion lie between two stop points and so form one step: Undo swaps the copy for
    // the source, and Redo swaps them back.
    journal.PlaceStopPoint();
    ent_copy(source);
    ent_del(source);
    journal.PlaceStopPoint();

    for (const auto walk : {&TZKUndoBuf::Undo, &TZKUndoBuf::Redo, &TZKUndoBuf::Undo}) {
        const lgl_addr before = CurrentLayerRec().entities.first;
        (journal.*walk)();
        // A changed first address proves that the step exchanged the two houses. The block count
        // stays that of one house, as one takes the place of the other.
        EXPECT_NE(CurrentLayerRec().entities.first, before);
        expectOneWholeHouse();
        EXPECT_EQ(Store().BlocksUsed(), blocks);
    }
}

TEST_F(CopyTest, ATranslationInTheRecordMovesOutlineAndVoidsAlike) {
    TEntityRec source = AddCourtyardHouse();
    // The shift is set in the record alone and never saved. Vertex (9, 0) becomes (109, 0), the
    // void's corner (5, 1) becomes (105, 1), and the height of 7 ends up in baseZ.
    source.matrix.cell[3][0] = 100;
    source.matrix.cell[3][2] = 7;
    const TEntityRec copy = *ent_copy(source);
    EXPECT_EQ(PointsOf(copy)[1], (Point{109, 0}));
    EXPECT_EQ(PointsOf(*Voids(copy).begin())[0], (Point{105, 1}));
    EXPECT_EQ(+copy.polyline.baseZ, 7);
}

TEST_F(CopyTest, OptionsChooseLayerAttributesAndSets) {
    TEntityRec source = AddCourtyardHouse();
    ssAdd(SelectionSet{3}, source);
    ssAdd(SelectionSet::VoidHost, source);
    // The current layer now differs from the source's, so the two CopyTo choices give different
    // results.
    Vars().layers.current = AddLayer();

    const TEntityRec plain = *ent_copy(source, CopyTo::OwnLayer, {.attributes = false});
    EXPECT_EQ(plain.layer, source.layer);
    EXPECT_TRUE(ent_get(plain.addr)->attributes.empty());
    EXPECT_EQ(+ent_get(plain.addr)->selectionBits, 0);

    const TEntityRec member = *ent_copy(source, CopyTo::CurrentLayer, {.selectionSets = true});
    EXPECT_EQ(CurrentLayerRec().entities.last, member.addr);
    // The source belongs to set 3 and to VoidHost, but only set 3 passes to the copy, which leaves
    // the bits at 8.
    EXPECT_EQ(+ent_get(member.addr)->selectionBits, 1 << 3);
}

TEST_F(CopyTest, TextsAndVoidsReachAnotherDrawing) {
    TEntityRec field = InitEntity(EntityKind::AttribText);
    field.text.size = 10;
    ASSERT_TRUE(ent_add(field) && WriteBlobChain(Store(), field.text.field.prompt, "Which room?"));
    TEntityRec polygon = AddPolygon({{0, 0}, {9, 0}, {9, 9}});
    AddVoid(polygon, {{5, 1}, {8, 1}, {8, 4}});

    const TestDrawing other;
    // Both copies go through this one layer record, which is kept up to date in the caller's
    // hands: its count reaches 2 without being read again.
    TLayerRec layer = CurrentLayerRec(other);
    const TEntityRec fieldCopy = *ent_get(DbCopyEntity(layer, field)->addr);
    const TEntityRec polygonCopy = *ent_get(DbCopyEntity(layer, polygon)->addr);

    EXPECT_EQ(ReadBlobText(other->Store(), fieldCopy.text.field.prompt), "Which room?");
    EXPECT_FALSE(fieldCopy.text.field.tag);
    EXPECT_THAT(PointsOf(*Voids(polygonCopy).begin()), ElementsAre(Point{5, 1}, Point{8, 1}, Point{8, 4}));
    EXPECT_EQ(+layer.entCount, 2);
}

// A whole copy made of the caller's record gives the entity that a copy of the stored one gives, line types, sets
// and all.
TEST_F(CopyTest, AWholeCopyInPlaceStoresWhatACopyOfTheRecordStores) {
    LineTypes(drawing).Put(20, {.name = "Own"});
    WinLineTypes(drawing).Put(50, {.name = "Own pen"});
    TEntityRec source = AddLine(1);
    source.lineType = 20;
    source.penStyle = 50;
    source.material = 0;
    ASSERT_TRUE(ent_update(source));
    ssAdd(SelectionSet{3}, source);
    // Read again so that the record holds the selection bits as stored. CopiesWhole must hold
    // before DbCopyWholeEntity may be used on it.
    source = *ent_get(source.addr);
    ASSERT_TRUE(CopiesWhole(source));

    const TestDrawing other;
    TLayerRec layer = CurrentLayerRec(other);
    const CopyOptions options{.selectionSets = true};
    const TEntityRec byCopy = *ent_get(DbCopyEntity(layer, source, options)->addr);
    // The in-place copy turns the record it is given into the new entity, address included, so it
    // works on a duplicate and leaves source for the comparisons.
    TEntityRec inPlace = source;
    ASSERT_TRUE(DbCopyWholeEntity(layer, inPlace, options));
    const TEntityRec stored = *ent_get(inPlace.addr);

    EXPECT_EQ(+layer.entCount, 2);
    EXPECT_EQ(layer.entities.last, inPlace.addr);
    EXPECT_EQ(stored.prev, byCopy.addr);
    // Types 20 and 50 land in the first custom slots of the other drawing, and the second copy
    // finds them there instead of adding more. The cast gives the braced list a single pointer
    // type, without which its type could not be deduced.
    for (const TEntityRec* copy : {&byCopy, &stored, static_cast<const TEntityRec*>(&inPlace)}) {
        EXPECT_EQ(copy->lineType, FirstCustomLineType);
        EXPECT_EQ(copy->penStyle, FirstCustomWinLineType);
        EXPECT_EQ(+copy->selectionBits, 1 << 3);
        EXPECT_EQ(copy->line.from, source.line.from);
        EXPECT_EQ(copy->line.to, source.line.to);
        EXPECT_EQ(copy->layer, layer.addr);
    }
    EXPECT_EQ(std::memcmp(stored.part.data(), byCopy.part.data(), stored.part.size()), 0);
    EXPECT_EQ(GetEntityStyle(stored), GetEntityStyle(byCopy));
}

TEST_F(CopyTest, ACopyThatDoesNotFitLeavesNothingBehind) {
    const TEntityRec source = AddCourtyardHouse();
    // The sum is 15 blocks, so the loop tries rooms from 14 down to 0 and makes the copy run out
    // of space at a different point each time.
    constexpr int BlocksOfSource = 5 + 3 + 3 + 3 + 1;
    for (int room = BlocksOfSource - 1; room >= 0; --room) {
        FillStore(room);
        // Counted after the filling, so that a difference can come only from blocks that the
        // failed copy kept.
        const int used = Store().BlocksUsed();
        EXPECT_FALSE(ent_copy(source)) << room;
        EXPECT_EQ(Store().BlocksUsed(), used) << room;
        EXPECT_EQ(LinesOn(source.layer).size(), 1) << room;
    }
}

}  // namespace
}  // namespace zk::test
