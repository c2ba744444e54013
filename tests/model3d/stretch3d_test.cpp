// The 3D stretch: what moves of each kind when part of it lies in the area, in plan and seen from the front.
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "base/units/distance_text.h"
#include "edit2d/edit_settings.h"
#include "engine/machine/state_id.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/objects/kind_names.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/support/sketch.h"
#include "model3d/edit/messages.h"
#include "model3d/edit3d_test.h"

namespace zk::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// The region is set to a box for each test because the meaning of the picks depends on it: two
// opposite corners here, while a fence takes more points and a point region takes one.
class Stretch3d : public Edit3dTest {
protected:
    Stretch3d() { EditSettings().stretchRegion = StretchRegion::Box; }

    TEntityRec PlainLine(Point from, Point to) {
        TEntityRec line = InitEntity(EntityKind::Line);
        line.line = {from, to};
        EXPECT_TRUE(ent_add(line));
        return line;
    }

    // Gives the offset by two clicks, then stretches what lies in the box.
    void Stretch(Point by, Point corner, Point opposite) {
        Begin(StateId::Stretch3d);
        Pick({0, 0});
        Pick(by);
        StretchBox(corner, opposite);
    }

    // Can be called again without a new offset. After a stretch the tool keeps its offset and
    // waits for the next area, and several tests rely on this to stretch twice in one run.
    void StretchBox(Point corner, Point opposite) {
        Pick(corner);
        Pick(opposite);
    }

    TEntityRec Only() const {
        const std::vector<TEntityRec> all = AllEntities();
        EXPECT_THAT(all, SizeIs(1));
        return all.empty() ? TEntityRec{} : all[0];
    }
};

TEST_F(Stretch3d, APlainLineMovesTheEndsAndHeightsWhoseCornersAreBothInside) {
    // The line runs along x from height 0 to height 50; seen from the front, its corners are (0, 0), (0, 50), (100,
    // 0) and (100, 50).
    const struct {
        // An end moves along x only if its corners at both heights are inside, and a height moves
        // only if its corners at both ends are inside. The top edge takes in (0, 50) and (100,
        // 50), so the height goes from 50 to 70 and x stays. The box round (100, 0) alone
        // completes neither pair, so nothing moves. In plan the two corners of an end coincide, so
        // one box takes both.
        const char* name;
        bool fromTheFront;
        Point corner, opposite;
        Point from, to;
    } cases[] = {
        {"one end in plan", false, {-10, -10}, {10, 10}, {30, 20, 0}, {100, 0, 50}},
        {"all of it in plan", false, {-10, -10}, {110, 10}, {30, 20, 0}, {130, 20, 50}},
        {"one end, at both heights", true, {-10, -10}, {10, 60}, {30, 0, 0}, {100, 0, 50}},
        {"the top edge", true, {-10, 40}, {110, 60}, {0, 0, 0}, {100, 0, 70}},
        {"the bottom edge", true, {-10, -10}, {110, 10}, {0, 0, 20}, {100, 0, 50}},
        {"a corner alone", true, {90, -10}, {110, 10}, {0, 0, 0}, {100, 0, 50}},
    };
    for (const auto& [name, fromTheFront, corner, opposite, from, to] : cases) {
        SCOPED_TRACE(name);
        const TEntityRec line = PlainLine({0, 0, 0}, {100, 0, 50});
        // The line is stored first, so its coordinates are those of the drawing whichever view the
        // row uses.
        if (fromTheFront) LookFromTheFront();
        Stretch({30, 20}, corner, opposite);  // seen from the front, 30 along x and 20 up
        const TEntityRec stretched = GetEntityOrFail(line.addr);
        EXPECT_THAT(stretched.line.from, IsPoint(from));
        EXPECT_THAT(stretched.line.to, IsPoint(to));
        // From here on the row is cleared away: the line is deleted, the tool is left, and the
        // view goes back to plan with fresh matrices. Otherwise the next row would find an old
        // line or be picked in the front view.
        TEntityRec gone = stretched;
        ent_del(gone);
        Press(Key::ShiftF10);
        Press(Key::ShiftF10);
        Vars().view.projection = ProjectionKind::Plan;
        CurrentMatrices(drawing) = {};
    }
}

TEST_F(Stretch3d, APolygonMovesTheVerticesInsideAndAVoidVertexAloneMovesTheVoid) {
    TEntityRec polygon = AddPolygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    AddVoid(polygon, {{40, 40}, {60, 40}, {60, 60}, {40, 60}});
    // The box encloses only the corner at (100, 0), so that one moves by 5 and the void stays
    // where it is.
    Stretch({5, 0}, {90, -10}, {110, 10});
    EXPECT_THAT(PointsOf(GetEntityOrFail(polygon.addr)),
                ElementsAre(IsPoint({0, 0}), IsPoint({105, 0}), IsPoint({100, 100}), IsPoint({0, 100})));
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::Stretched3dOne) + GetEntTypeName(polygon));

    // The offset of 5 along x is still in force. The box holds the void's corner (60, 60) but none
    // of the polygon's own, so the void must be stretched even though no outer vertex is touched.
    StretchBox({55, 55}, {65, 65});
    polygon = GetEntityOrFail(polygon.addr);
    EXPECT_THAT(PointsOf(polygon)[2], IsPoint({100, 100}));
    std::vector<TEntityRec> holes;
    for (const TEntityRec& hole : Voids(polygon)) holes.push_back(hole);
    ASSERT_THAT(holes, SizeIs(1));
    EXPECT_THAT(PointsOf(holes[0]),
                ElementsAre(IsPoint({40, 40}), IsPoint({60, 40}), IsPoint({65, 60}), IsPoint({40, 60})));
}

TEST_F(Stretch3d, APolylineMovesOnlyWhenWhollyInsideAndPlainTextsAndOutsidersAreLeft) {
    const TEntityRec polyline = AddPolyline({{0, 0}, {50, 0}, {50, 50}});
    AddText("left alone");
    // The box ends at x 40 and holds just the first of three vertices. A polyline is not stretched
    // in part, so it stays whole and the count is 0.
    Stretch({10, 10}, {-5, -5}, {40, 60});
    EXPECT_THAT(PointsOf(GetEntityOrFail(polyline.addr))[0], IsPoint({0, 0}));
    EXPECT_EQ(GetErrLineText(), "0 entities" + GetMsg(msg::Stretched3dMany));

    StretchBox({-5, -5}, {60, 60});
    // The move is looked for through the matrix, since a polyline moved as a whole may keep its
    // stored vertices and change only its placement. The point has to be transformed before it is
    // compared.
    EXPECT_THAT(xform_pnt(PointsOf(GetEntityOrFail(polyline.addr))[0], GetEntityOrFail(polyline.addr).matrix),
                IsPoint({10, 10}));
}

TEST_F(Stretch3d, InCopyModeOnlyWhatTheAreaTouchesIsCopiedAndTheCopyIsStretched) {
    const TEntityRec inside = AddPolygon({{0, 0}, {20, 0}, {20, 20}});
    AddPolygon({{500, 500}, {520, 500}, {520, 520}});
    Begin(StateId::Stretch3d);
    Pick({0, 0});
    Pick({0, 30});
    Press(Key::ShiftF2);
    EXPECT_TRUE(Vars().edit3d.stretchCopies);
    // Only the corner (20, 20) lies in the box. The copy gets it at (20, 50), the source keeps it,
    // and the far triangle is not copied, which makes three entities and not four.
    StretchBox({10, 10}, {30, 30});

    const std::vector<TEntityRec> all = AllEntities();
    ASSERT_THAT(all, SizeIs(3));
    EXPECT_THAT(PointsOf(GetEntityOrFail(inside.addr))[2], IsPoint({20, 20}));
    EXPECT_THAT(PointsOf(all[2]), ElementsAre(IsPoint({0, 0}), IsPoint({20, 0}), IsPoint({20, 50})));
}

TEST_F(Stretch3d, ACylinderSeenFromTheSideGrowsAtTheTopOrMovesItsBaseUnderAStayingTop) {
    TEntityRec cylinder = InitEntity(EntityKind::Cylinder);
    cylinder.cylinder.radius = 10;
    cylinder.cylinder.height = 100;
    ASSERT_TRUE(ent_add(cylinder));
    LookFromTheFront();
    // In the front view the offset is 20 upwards. The box goes round the middle of the top at
    // height 100 and does not reach the rim at x 10, so the centre is what decides: the height
    // grows from 100 to 120.
    Stretch({0, 20}, {-5, 95}, {5, 105});
    EXPECT_DOUBLE_EQ(GetEntityOrFail(cylinder.addr).cylinder.height, 120);

    // Now the middle of the base is taken. It rises to 20 while the top stays at 120, so the
    // height must shrink to 100. Moving the base alone would have pushed the top up as well.
    StretchBox({-5, -5}, {5, 5});
    cylinder = GetEntityOrFail(cylinder.addr);
    EXPECT_THAT(xform_pnt({}, cylinder.matrix), IsPoint({0, 0, 20}));
    EXPECT_DOUBLE_EQ(cylinder.cylinder.height, 100);
}

TEST_F(Stretch3d, ASolidWhollyInsideTakesItsShownAttributesAlongOnce) {
    TEntityRec cone = InitEntity(EntityKind::Cone);
    cone.cone.radius = 10;
    cone.cone.apex = {0, 0, 50};
    cone.matrix = settran({100, 100, 0});
    ASSERT_TRUE(ent_add(cone));
    TAttribRec label = TextAttrib("Name", "A");
    label.visible = true;
    // The label's position is given in the drawing's coordinates and not relative to the cone,
    // whose matrix already moves it to (100, 100). It therefore has to be moved separately when
    // the cone moves.
    label.display = {.position = {100, 120, 0}, .size = 5, .aspect = 1};
    ASSERT_TRUE(AddAtrToChain(cone, label));
    ASSERT_TRUE(ent_update(cone));

    Stretch({10, 0}, {0, 0}, {300, 300});
    cone = GetEntityOrFail(cone.addr);
    EXPECT_THAT(xform_pnt({}, cone.matrix), IsPoint({110, 100}));
    std::vector<Point> placed;
    for (const TAttribRec& attribute : Attributes(cone)) placed.push_back(attribute.display.position);
    // Moved once, the label goes from x 100 to 110. If it were moved both with the cone and on its
    // own, it would stand at 120.
    EXPECT_THAT(placed, ElementsAre(IsPoint({110, 120})));
}

TEST_F(Stretch3d, AFenceStretchesWhatItEnclosesAndTheModeKeysGoToTheirSteps) {
    const TEntityRec polygon = AddPolygon({{0, 0}, {100, 0}, {100, 100}});
    Begin(StateId::Stretch3d);
    Pick({0, 0});
    Pick({0, 10});
    // The key is pressed after the offset has been given and changes only how the area is chosen,
    // so the offset of 10 along y is used for the fence and again for the point below.
    Press(Key::F3);
    EXPECT_EQ(EditSettings().stretchRegion, StretchRegion::Fence);
    for (const Point corner : {Point{90, 90}, Point{110, 90}, Point{110, 110}, Point{90, 110}}) Pick(corner);
    Press(Key::ShiftF10);  // closes the fence
    EXPECT_THAT(PointsOf(GetEntityOrFail(polygon.addr))[2], IsPoint({100, 110}));

    Press(Key::F1);
    EXPECT_EQ(EditSettings().stretchRegion, StretchRegion::Point);
    // In the point region a single click on a vertex is a complete area, with no second corner to
    // give.
    Pick({0, 0});
    EXPECT_THAT(PointsOf(GetEntityOrFail(polygon.addr))[0], IsPoint({0, 10}));
}

TEST_F(Stretch3d, TheKeysOfTheOffsetTakeTheLastOneHalveItAndGoAlongZOnly) {
    const TEntityRec polygon = AddPolygon({{0, 0}, {100, 0}, {100, 100}});
    EditSettings().lastMove = {40, 0, 8};
    Begin(StateId::Stretch3d);
    Press(Key::F10);
    Press(Key::ShiftF7);
    // Halving works on the remembered move itself, so the setting changes along with the offset in
    // use: (40, 0, 8) becomes (20, 0, 4).
    EXPECT_EQ(EditSettings().lastMove, (Point{20, 0, 4}));
    Press(Key::F8);
    // Only the z part of 4 is left after this key, and the message gives it in the drawing's own
    // distance format.
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::Stretched3dBy) + cvdisst(4, Vars().units.distance));
    Press(Key::F9);
    StretchBox({-5, -5}, {5, 5});
    // The vertex ends at -4, not 4, so F9 has turned the offset round. That x is still 0 shows
    // that the 20 along x was dropped.
    EXPECT_THAT(PointsOf(GetEntityOrFail(polygon.addr))[0], IsPoint({0, 0, -4}));
}

}  // namespace
}  // namespace zk::test
