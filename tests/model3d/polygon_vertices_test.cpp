// The vertex editor: where a vertex goes in, what a slab keeps when its first vertex changes, and the conversion into
// polylines.
#include "model3d/vertices/polygon_vertices.h"
#include "engine/machine/state_id.h"

#include "base/text/lines.h"
#include "base/text/messages.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/views/current_view.h"
#include "kernel/support/sketch.h"
#include "kernel/vars/drawing_vars.h"
#include "model3d/edit3d_test.h"
#include "model3d/vertices/messages.h"

namespace zk::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// The reference lies 5 above the first vertex. For a slab that distance is its thickness, so the
// two have to move together.
PolygonPart SquarePart(bool slab = false) {
    PolygonPart polygon;
    polygon.count = 4;
    polygon.vertices = {Point{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    polygon.slab = slab;
    polygon.reference = {0, 0, 5};
    return polygon;
}

// Vertices are numbered from 1 here, while edgeVisible is indexed from 0: entry i belongs to the
// edge that leaves vertex i + 1.
TEST(PolygonVertexLists, AVertexGoesInAfterTheStartOfItsEdgeAndASlabKeepsItsThickness) {
    PolygonPart last = SquarePart();
    last.edgeVisible[3] = false;
    // Edge 4 runs from the last vertex back to the first, so the new vertex goes at the end. The
    // first half of the split edge keeps the hidden flag in entry 3, and the new second half,
    // entry 4, is visible.
    ASSERT_TRUE(InsertVertexAt(last, 4, {5, 15}));
    EXPECT_THAT(last.Vertices(), ElementsAre(Point{0, 0}, Point{10, 0}, Point{10, 10}, Point{0, 10}, Point{5, 15}));
    EXPECT_TRUE(last.edgeVisible[4]);
    EXPECT_FALSE(last.edgeVisible[3]);

    PolygonPart first = SquarePart();
    ASSERT_TRUE(InsertVertexAt(first, 1, {5, -5}));
    EXPECT_THAT(first.Vertices(), ElementsAre(Point{0, 0}, Point{5, -5}, Point{10, 0}, Point{10, 10}, Point{0, 10}));

    PolygonPart full = SquarePart();
    full.count = MaxPolygonVertices;
    EXPECT_FALSE(InsertVertexAt(full, 1, {}));

    PolygonPart slab = SquarePart(true);
    // The reference follows the first vertex: (-2, -3, 1) with the thickness of 5 gives (-2, -3,
    // 6). Deleting that vertex makes (10, 0, 0) the first, and the reference goes on to (10, 0,
    // 5).
    MoveVertexTo(slab, 1, {-2, -3, 1});
    EXPECT_EQ(slab.reference, (Point{-2, -3, 6}));
    ASSERT_TRUE(DeleteVertexAt(slab, 1));
    EXPECT_EQ(slab.reference, (Point{10, 0, 5}));
    EXPECT_THAT(slab.Vertices(), ElementsAre(Point{10, 0}, Point{10, 10}, Point{0, 10}));
    EXPECT_FALSE(DeleteVertexAt(slab, 1));  // three are the fewest
}

class PolygonEdit : public Edit3dTest {
protected:
    PolygonEdit() { RegisterPolygonEdit(); }

    // Starts the editor from an outer question, as a menu would, so that leaving it has somewhere
    // to return to. args_ is set before F1 is pressed because the handler reads it at the press.
    void Edit(bool slabs = false) {
        args_.slabs = slabs;
        Run([this] {
            return AskPoint(Menu().On(Key::F1, [this] { return Next::Start(StateId::PolygonEdit, args_); }), {}, {});
        });
        Press(Key::F1);
    }

    PolygonEditArgs args_;

    // A slab 200 square with its first face at z 10 and its reference at z 60, so 50 thick. The
    // record is returned after the add because tests go on to use its address.
    TEntityRec Slab() {
        TEntityRec slab = InitEntity(EntityKind::Slab);
        slab.polygon.slab = true;
        slab.polygon.count = 4;
        slab.polygon.vertices = {Point{0, 0, 10}, {200, 0, 10}, {200, 200, 10}, {0, 200, 10}};
        slab.polygon.reference = {0, 0, 60};
        EXPECT_TRUE(ent_add(slab));
        return slab;
    }
};

// The square is 20 wide, and the clicks fall a unit or so off their targets, so the nearest edge
// or vertex must be found. Each Shift+F10 leaves one tool for the editor's menu before the next
// key; the steps build on each other, since the insertion is deleted again before the vertex is
// moved.
TEST_F(PolygonEdit, InsertDeleteAndMoveWorkOnTheClickedEdgeAndVertex) {
    const TEntityRec square = Square({100, 100});
    Edit();
    Press(Key::F1);
    Pick({110, 121});  // the top edge, from the third vertex to the fourth
    Pick({110, 140});
    EXPECT_THAT(PointsOf(GetEntityOrFail(square.addr)),
                ElementsAre(IsPoint({100, 100}), IsPoint({120, 100}), IsPoint({120, 120}), IsPoint({110, 140}),
                            IsPoint({100, 120})));
    Press(Key::ShiftF10);

    Press(Key::F2);
    Pick({111, 139});
    EXPECT_THAT(PointsOf(GetEntityOrFail(square.addr)), SizeIs(4));
    Press(Key::ShiftF10);

    Press(Key::F3);
    Pick({119, 101});
    Pick({130, 90});
    EXPECT_THAT(PointsOf(GetEntityOrFail(square.addr))[1], IsPoint({130, 90}));
    Press(Key::ShiftF10);

    Press(Key::F5);
    Pick({101, 110});  // the left edge, the fourth
    EXPECT_FALSE(GetEntityOrFail(square.addr).polygon.edgeVisible[3]);
}

// After F3 and the click, the step waits for the vertex's new place. Asking again must bring back
// a view that takes points, or the move could not be finished.
TEST_F(PolygonEdit, TheNewPlaceOfAVertexIsAskedForInAViewThatTakesPoints) {
    Square({100, 100});
    Edit();
    Press(Key::F3);
    Pick({119, 101});
    // As the view menu may leave it, in a view where no point can be entered.
    SetViewProjection(drawing, ProjectionKind::Oblique, Redraw::No);
    Press(Key::F8);  // no key of this step, so it is asked again
    EXPECT_EQ(Vars().view.projection, ProjectionKind::Plan);
}

TEST_F(PolygonEdit, AllEdgesAreShownOrHiddenForTheSelectionAndShiftF6DoesNothing) {
    const TEntityRec square = Square({100, 100});
    Edit();
    Press(Key::ShiftF6);
    EXPECT_EQ(WaitingState(), StateId::GetPoint);
    Press(Key::F7);
    SelectAll();
    // The vertex count is checked first, so that the four flags read next cover every edge of the
    // square.
    EXPECT_THAT(GetEntityOrFail(square.addr).polygon.Vertices(), SizeIs(4));
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(GetEntityOrFail(square.addr).polygon.edgeVisible[i]);
    Press(Key::ShiftF10);
    Press(Key::F6);
    SelectAll();
    EXPECT_TRUE(GetEntityOrFail(square.addr).polygon.edgeVisible[2]);
}

TEST_F(PolygonEdit, ASlabWithTwoVoidsBecomesOneClosedPolylineWithTwoVoidsAtItsHeights) {
    TEntityRec slab = Slab();
    AddVoid(slab, {{20, 20, 10}, {60, 20, 10}, {60, 60, 10}});
    AddVoid(slab, {{100, 20, 10}, {140, 20, 10}, {140, 60, 10}});
    Square({500, 500});

    Edit(false);  // polygons only
    Press(Key::ShiftF7);
    SelectAll();
    EXPECT_EQ(GetErrLineText(),
              GetMsg(msg::ConvertedLead) + "1" + GetMsg(msg::OnePolygon) + GetMsg(msg::IntoOnePolyline));
    EXPECT_TRUE(ent_get(slab.addr).has_value());
    // Two exits: one out of the conversion and one out of the editor, back to the outer question,
    // before the editor is started again for slabs.
    Press(Key::ShiftF10);
    Press(Key::ShiftF10);

    Edit(true);
    Press(Key::ShiftF7);
    SelectAll();
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::ConvertedLead) + "1" + GetMsg(msg::OneSlab) + GetMsg(msg::IntoOnePolyline));
    const std::vector<TEntityRec> all = AllEntities();
    ASSERT_THAT(all, SizeIs(2));  // the outline of each
    for (const TEntityRec& polyline : all) {
        EXPECT_EQ(polyline.kind, EntityKind::Polyline);
        EXPECT_TRUE(polyline.polyline.closed);
    }
    // The order of the entities is not relied on. The converted square is flat, with equal base
    // and height, so the polyline whose two heights differ is the slab's.
    const TEntityRec& outline = all[0].polyline.heightZ != all[0].polyline.baseZ ? all[0] : all[1];
    EXPECT_EQ(void_count(outline), 2);
    EXPECT_DOUBLE_EQ(outline.polyline.baseZ, 10);
    // The height is a level in the drawing, the reference's z of 60, and not the thickness of 50.
    EXPECT_DOUBLE_EQ(outline.polyline.heightZ, 60);
    std::vector<Point> corners;
    for (const TPolyvertRec& vertex : Vertices(outline))
        corners.push_back(xform_pnt(AtZ(vertex.point, 10), outline.matrix));
    EXPECT_THAT(corners, testing::UnorderedElementsAre(IsPoint({0, 0, 10}), IsPoint({200, 0, 10}),
                                                       IsPoint({200, 200, 10}), IsPoint({0, 200, 10})));
}

// However little room the store has, a slab is either converted with both its voids or kept as it was.
class PolygonEditInAFullStore : public PolygonEdit, public testing::WithParamInterface<int> {};

TEST_P(PolygonEditInAFullStore, KeepsTheSlabUnlessItsPolylineHasEveryVoid) {
    TEntityRec slab = Slab();
    AddVoid(slab, {{20, 20, 10}, {60, 20, 10}, {60, 60, 10}});
    AddVoid(slab, {{100, 20, 10}, {140, 20, 10}, {140, 60, 10}});
    Edit(true);
    Press(Key::ShiftF7);
    // The store is filled only now, when the slab, its voids and the editor are in place, so that
    // the shortage strikes the conversion and not the setup.
    FillStore(GetParam());
    SelectAll();
    const std::vector<TEntityRec> all = AllEntities();
    // One entity in either case: a half-made polyline must not stay beside the slab, and the slab
    // must not go without its replacement.
    ASSERT_THAT(all, SizeIs(1));
    if (all[0].kind == EntityKind::Slab) {
        EXPECT_EQ(void_count(all[0]), 2);
    } else {
        EXPECT_EQ(void_count(all[0]), 2);
        EXPECT_EQ(all[0].kind, EntityKind::Polyline);
    }
}

// Gives 0, 3, 6 and so on up to 39, fourteen runs, so that the room can give out at different
// stages of the conversion.
INSTANTIATE_TEST_SUITE_P(BlocksLeft, PolygonEditInAFullStore, testing::Range(0, 40, 3));

}  // namespace
}  // namespace zk::test
