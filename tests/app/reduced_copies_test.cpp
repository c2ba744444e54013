// Copies of a drawing that leave things out: for an older version, and the purge when a drawing is saved on closing.
#include <gmock/gmock.h>

#include "driver/driver.h"
#include "geometry/plan/distance.h"
#include "kernel/model/layers/layers.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::DoubleNear;
using testing::SizeIs;

constexpr double Inch = 32;

std::vector<EntityKind> Kinds(const std::vector<TEntityRec>& entities) {
    std::vector<EntityKind> kinds;
    for (const TEntityRec& ent : entities) kinds.push_back(ent.kind);
    return kinds;
}

TEST(OlderVersions, ACopyForVersion11ReopensWithItsWallsAsLines) {
    Driver app;
    const FilePath house = app.PathOf("house.qaf");
    app.New(house);
    TDrawingVars& vars = CurrentDrawing().Vars();
    vars.input.ortho = false;
    vars.walls.mode = DrawingMode::Walls;
    vars.walls.objects = true;
    app.Key("Escape");  // so that the drawing mode starts afresh
    app.Pick({0, 0}).Pick({120, 0}).Pick({120, 10}).Key("Shift+F10");
    ASSERT_THAT(Kinds(app.Entities()), Contains(EntityKind::Wall));

    const FilePath old = app.PathOf("house11.qaf");
    app.ChooseFile(old, 3).Menu("mSaveAs");  // the third kind: version 11 drawings
    EXPECT_EQ(CurrentDrawing().Path(), house) << "a copy for another version leaves the drawing where it is";
    EXPECT_THAT(Kinds(app.Entities()), Contains(EntityKind::Wall));

    app.Close().Open(old);
    // What the wall generates in plan: its faces and ends, and the markers of its points.
    std::vector<double> lengths;
    for (const TEntityRec& ent : app.Entities()) {
        EXPECT_THAT(ent.kind, AnyOf(EntityKind::Line, EntityKind::Marker));
        if (ent.kind == EntityKind::Line) lengths.push_back(distance2(ent.line.from, ent.line.to) / Inch);
    }
    EXPECT_THAT(lengths, Contains(DoubleNear(120, 5)));  // a face along the wall's length
}

TEST(PurgeOnClosing, FiveSavesOnClosingKeepTheLayerCount) {
    Driver app;
    const FilePath plan = app.PathOf("plan.qaf");
    app.New(plan).Line({0, 0}, {10, 0});
    app.Key("Shift+F10").Key("F3").Key("F9").Type("2").Key("Shift+F10");  // two more layers, empty
    ASSERT_EQ(numlayer(), 3);
    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE(round);
        app.Line({0, 2.0 * round}, {10, 2.0 * round});
        app.Answer(Button::Yes).Close().Open(plan);
        EXPECT_EQ(numlayer(), 3);
        EXPECT_THAT(app.Entities(), SizeIs(round + 1));
    }
}

}  // namespace
}  // namespace zk::test
