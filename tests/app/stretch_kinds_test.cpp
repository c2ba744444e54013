// Stretch by window on each kind, by what its rule lets move: the points in the area, or the whole entity once it lies
// wholly inside.
#include <gmock/gmock.h>

#include "arch/walls/new_wall.h"
#include "display/draw_entity.h"
#include "driver/driver.h"
#include "driver/entity_dump.h"
#include "driver/matchers.h"
#include "geometry/angles.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/support/sketch.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using namespace testing;

// Turns inches into the drawing's units, 32 to the inch, in which stored points and the expected
// results are compared.
Point In(Inches at) { return at.InUnits(); }

// The vector of every stretch here: five inches to the right.
constexpr double By = 5 * 32;

// Stores an entity without running a command: shape fills the fresh record first, then it goes on
// the current layer and into the display list. The record handed back carries the address by which
// Now finds the entity again.
TEntityRec Put(EntityKind kind, const std::function<void(TEntityRec&)>& shape) {
    Drawing& drawing = CurrentDrawing();
    TEntityRec ent = InitEntity(kind);
    shape(ent);
    EXPECT_TRUE(AddEntityToLayer(ent, drawing.Vars().style, drawing.Vars().layers.current));
    ent_draw_dl(ent, DrawMode::Draw);
    return ent;
}

class StretchKinds : public Test {
protected:
    // The base and app are built before this body runs, so there is a current drawing to set.
    // Windows are picked corner to corner, which is diagonal, hence no ortho.
    StretchKinds() { CurrentDrawing().Vars().input.ortho = false; }

    // A new vector, and then each window in turn.
    void StretchIn(std::initializer_list<std::pair<Inches, Inches>> windows) {
        // The first two picks set the vector, which stays for all windows that follow F3. Windows
        // work in turn on what the earlier ones left, so an entity that was moved into a later
        // window would be moved twice.
        app.Press("Stretch").Pick({0, 0}).Pick({5, 0}).Key("F3");
        for (const auto& [corner, opposite] : windows) app.Pick(corner).Pick(opposite);
        app.Key("Shift+F10");
    }

    // Reads the entity anew by its address, as the record a test holds is a copy from before the
    // stretch.
    static TEntityRec Now(const TEntityRec& ent) { return GetEntityOrFail(ent.addr); }

    Driver app;
};

TEST_F(StretchKinds, WholeEntitiesMoveOnlyWhenTheyLieWhollyInTheArea) {
    const auto ellipse = [](Inches centre) {
        return Put(EntityKind::Ellipse, [=](TEntityRec& e) {
            e.ellipse.centre = In(centre);
            // Half axes of 4 and 2 inches: the ellipse at (20, 20) spans 16 to 24 by 18 to 22,
            // within the first window. The one at (20, 50) spans the same in x, but its window
            // starts at 22 and cuts it.
            e.ellipse.radii = {4 * 32, 2 * 32, 0};
            e.ellipse.endAngle = TwoPi;
        });
    };
    const TEntityRec inside = ellipse({20, 20}), halfway = ellipse({20, 50});
    const TEntityRec text = Put(EntityKind::Text, [](TEntityRec& e) {
        e.text.position = In({90, 20});
        e.text.size = 10;
        e.text.content.string = "Hall";
    });
    const TEntityRec marker = Put(EntityKind::Marker, [](TEntityRec& e) { e.marker.position = In({70, 20}); });

    StretchIn({{{14, 16}, {26, 24}}, {{22, 46}, {26, 54}}, {{88, 18}, {100, 24}}, {{68, 18}, {72, 22}}});
    EXPECT_EQ(Now(inside).ellipse.centre, In({25, 20}));
    // Its right end lay in the window, yet neither the centre nor the shape may follow a part of
    // it.
    EXPECT_EQ(Now(halfway).ellipse.centre, In({20, 50}));
    EXPECT_EQ(Now(text).text.position, In({95, 20}));
    EXPECT_EQ(Now(marker).marker.position, In({75, 20}));
}

TEST_F(StretchKinds, PointsInTheAreaMoveAndTheRestStay) {
    const TEntityRec curve = Put(EntityKind::Bezier, [](TEntityRec& e) {
        e.curve.count = 4;
        e.curve.points[0] = In({40, 20});
        e.curve.points[1] = In({44, 26});
        e.curve.points[2] = In({48, 26});
        e.curve.points[3] = In({52, 20});
    });
    TEntityRec square = AddPolygon({In({20, 80}), In({30, 80}), In({30, 90}), In({20, 90})});
    AddVoid(square, {In({22, 82}), In({29, 82}), In({29, 88}), In({22, 88})});
    // Read again and drawn only now, so that the picture includes the void added after the
    // outline.
    ent_draw_dl(GetEntityOrFail(square.addr), DrawMode::Draw);
    const auto wall = AddWall(CurrentDrawing(), {.points = {In({40, 80}), In({70, 80})}});
    ASSERT_TRUE(wall);
    // The wall is rebuilt before it is drawn, and drawn from a fresh read, since the record from
    // AddWall is older than the rebuild.
    RebuildChangedArches(CurrentDrawing());
    ent_draw_dl(GetEntityOrFail(wall->addr), DrawMode::Draw);

    // The polygon's window takes the right sides of its outline and of its void.
    StretchIn({{{46, 15}, {55, 30}}, {{28.5, 75}, {35, 95}}, {{65, 60}, {75, 100}}});
    // The window spans 46 to 55 in x, so the control points at 48 and 52 move while those at 40
    // and 44 stay.
    EXPECT_THAT(Now(curve).curve.Points(), ElementsAre(In({40, 20}), In({44, 26}), In({48, 26}) + Point{By, 0, 0},
                                                       In({52, 20}) + Point{By, 0, 0}));
    // The window starts at 28.5, between the void's left side at 22 and its right side at 29. The
    // outline's right side goes from 30 to 35, and the void's from 29 to 34.
    EXPECT_THAT(PointsOf(Now(square)), ElementsAre(In({20, 80}), In({35, 80}), In({35, 90}), In({20, 90})));
    std::vector<std::vector<Point>> voids;
    for (const TEntityRec& hole : Voids(Now(square))) voids.push_back(PointsOf(hole));
    EXPECT_THAT(voids, ElementsAre(ElementsAre(In({22, 82}), In({34, 82}), In({34, 88}), In({22, 88}))));
    EXPECT_THAT(ObjectOf(Now(*wall))->Points().ToVector(), ElementsAre(In({40, 80}), In({75, 80})));
}

TEST_F(StretchKinds, ADimensionFollowsItsPointAndMeasuresAnew) {
    app.Press("Utility").Press("Dimensions").Press("Linear").Press("Horizontal");
    app.Pick({90, 80}).Pick({110, 80}).Pick({100, 70});
    for (int i = 0; i < 4; ++i) app.Key("Shift+F10");
    // The menu command made the dimension, so its address is not at hand and it is looked up by
    // kind.
    std::optional<TEntityRec> dim;
    for (const TEntityRec& ent : app.Entities()) {
        if (ent.kind == EntityKind::Dimension) dim = ent;
    }
    ASSERT_TRUE(dim);
    const double before = dim->dim.dmdis;

    StretchIn({{{105, 75}, {115, 85}}});
    const TEntityRec stretched = Now(*dim);
    // Which of the two picks became pt1 is left open; only the one at 110 may have moved, to 115.
    EXPECT_THAT((std::vector{stretched.dim.pt1.x, stretched.dim.pt2.x}),
                UnorderedElementsAre(In({90, 80}).x, In({115, 80}).x))
        << DumpEntity(stretched);
    // The span grows from 20 to 25 inches, so the stored measure must grow by 160 units and not
    // keep its old value.
    EXPECT_NEAR(stretched.dim.dmdis, before + By, 1e-6);
}

TEST_F(StretchKinds, OtherLayersOnlyWithLayerSearch) {
    app.Line({1, 1}, {3, 1});
    Drawing& drawing = CurrentDrawing();
    TEntityRec other = InitEntity(EntityKind::Line);
    other.line = {In({1, 10}), In({3, 10})};
    // Put would use the current layer; this line needs a layer of its own to be passed over.
    ASSERT_TRUE(AddEntityToLayer(other, drawing.Vars().style, AddLayer()));
    ent_draw_dl(other, DrawMode::Draw);

    // Layer Search starts out on, so this press turns it off.
    app.Press("Stretch").Pick({0, 0}).Pick({5, 0}).Key("F3").Press("Layer Search");
    EXPECT_EQ(app.ErrorLine(), "Layer search is off: only the current layer is searched.");
    app.Pick({2.5, 0}).Pick({4, 12});
    EXPECT_THAT(app.Entities(), UnorderedElementsAre(IsLine({1, 1}, {8, 1}), IsLine({1, 10}, {3, 10})));
    // The vector is still in force. The window now reaches to 9 to take the first line's end,
    // which is at 8 by now: it goes on to 13, and the other line's from 3 to 8.
    app.Press("Layer Search").Pick({2.5, 0}).Pick({9, 12});
    EXPECT_THAT(app.Entities(), UnorderedElementsAre(IsLine({1, 1}, {13, 1}), IsLine({1, 10}, {8, 10})));
}

// The line ends its group; its copy does so too only while copies keep the groups of what they copy.
TEST_F(StretchKinds, CopiesKeepTheGroupsOfTheirSourcesWhenAsked) {
    app.Line({1, 1}, {3, 1});
    Drawing& drawing = CurrentDrawing();
    // Kept to tell the source from its copies below.
    const lgl_addr line = app.Entities().at(0).addr;
    DbSetGroupEnd(drawing, line, true);
    CurrentDrawing().Vars().edit.copyKeepsGroups = false;

    app.Press("Stretch").Pick({0, 0}).Pick({5, 0}).Key("F3");
    EXPECT_EQ(app.Caption(18), "") << "only with And Copy";
    // The copy's right end lands at 8, outside the window, so the same window picked again takes
    // the source alone and makes just one more copy.
    app.Press("And Copy").Pick({2.5, 0}).Pick({4, 2});
    app.Press("Keep Groups");
    EXPECT_THAT(app.Status(), HasSubstr("Keep Groups*"));
    app.Pick({2.5, 0}).Pick({4, 2});
    std::vector<bool> ends;
    for (const TEntityRec& ent : app.Entities()) {
        if (ent.addr != line) ends.push_back(DbIsGroupEnd(drawing, ent.addr));
    }
    // In the order they were made: the first copy with Keep Groups off, the second with it on.
    EXPECT_THAT(ends, ElementsAre(false, true));
}

}  // namespace
}  // namespace zk::test
