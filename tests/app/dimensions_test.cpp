// Dimensioning a room as a user does, from the dimension menu: a chain with its overall dimension, a radius and an
// angle; then exploding the chain and taking that back.
#include <gmock/gmock.h>

#include "arch/walls/new_wall.h"
#include "display/draw_entity.h"
#include "driver/driver.h"
#include "geometry/angles.h"
#include "kernel/model/entities/entities.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using namespace testing;

std::vector<TEntityRec> OfKind(const Driver& app, EntityKind kind) {
    std::vector<TEntityRec> found;
    for (const TEntityRec& ent : app.Entities()) {
        if (ent.kind == kind) found.push_back(ent);
    }
    return found;
}

class Dimensioning : public Test {
protected:
    Dimensioning() {
        app.Line({0, 0}, {360, 0}).Line({0, 0}, {0, 240});
        app.Press("Utility").Press("Dimensions");
    }

    Driver app;
};

TEST_F(Dimensioning, ChainsARunAndAddsItsOverallDimension) {
    app.Press("Linear").Press("Horizontal");
    app.Pick({0, 0}).Pick({120, 0}).Pick({60, -30});
    app.Press("Chain").Pick({360, 0}).Key("Shift+F10");
    app.Press("Overall");

    std::vector<double> inches;
    for (const TEntityRec& dim : OfKind(app, EntityKind::Dimension)) inches.push_back(dim.dim.dmdis / 32);
    EXPECT_THAT(inches, ElementsAre(DoubleNear(120, 1e-9), DoubleNear(240, 1e-9), DoubleNear(360, 1e-9)));

    // Exploded they are loose lines and texts, and one undo brings the chain back as it was.
    const auto before = app.Entities().size();
    app.Press("Explode").Press("Area").Pick({-10, -100}).Pick({370, 10});
    EXPECT_THAT(OfKind(app, EntityKind::Dimension), IsEmpty());
    EXPECT_THAT(OfKind(app, EntityKind::Text), SizeIs(3));
    app.Undo();
    EXPECT_THAT(OfKind(app, EntityKind::Dimension), SizeIs(3));
    EXPECT_EQ(app.Entities().size(), before);
}

TEST_F(Dimensioning, MeasuresARadiusAndARightAngle) {
    app.Key("Shift+F10").Key("Shift+F10");
    app.Menu("mRadCirc2d").Pick({180, 120}).Pick({220, 120}).Key("Shift+F10").Key("Shift+F10");
    app.Press("Utility").Press("Dimensions");
    app.Press("Radius").Pick({220, 120}).Key("Enter").Pick({300, 200}).Key("Shift+F10");
    app.Press("Angular").Pick({100, 0}).Pick({0, 100}).Pick({60, 60}).Key("Enter").Key("Shift+F10");

    std::vector<std::string> texts;
    for (const TEntityRec& text : OfKind(app, EntityKind::Text)) texts.push_back(text.text.content.string.str());
    EXPECT_THAT(texts, ElementsAre("R3'-4\"", "90-0'"));
    EXPECT_THAT(OfKind(app, EntityKind::Arc), Not(IsEmpty()));
}

// A circle gives its diameter, an arc its chord and a wall its length, each in the direction measured.
TEST_F(Dimensioning, MeasuresTheCircleArcOrWallThatIsClicked) {
    TEntityRec circle = InitEntity(EntityKind::Circle);
    circle.arc = {Inches{80, 120}.InUnits(), 60 * 32};
    ASSERT_TRUE(ent_add(circle));
    ent_draw_dl(circle, DrawMode::Draw);
    TEntityRec arc = InitEntity(EntityKind::Arc);
    arc.arc = {Inches{200, 100}.InUnits(), 120 * 32, 0, HalfPi};
    ASSERT_TRUE(ent_add(arc));
    ent_draw_dl(arc, DrawMode::Draw);
    const auto wall = AddWall(CurrentDrawing(), {.points = {Inches{100, 300}.InUnits(), Inches{220, 300}.InUnits()}});
    ASSERT_TRUE(wall);
    ent_draw_dl(*wall, DrawMode::Draw);

    app.Press("Linear").Press("Horizontal");
    app.Press("Entity");  // which asks for the next entity until Exit
    app.Pick({140, 120}).Pick({140, 200});
    app.Pick({200 + 84.852814, 100 + 84.852814}).Pick({250, 250});
    app.Pick({160, 300}).Pick({160, 330});
    app.Key("Shift+F10");

    std::vector<double> inches;
    for (const TEntityRec& dim : OfKind(app, EntityKind::Dimension)) inches.push_back(dim.dim.dmdis / 32);
    EXPECT_THAT(inches, ElementsAre(DoubleNear(120, 1e-6), DoubleNear(120, 1e-6), DoubleNear(120, 1e-6)));
}

// A text moved by hand stays where it was put, with the box of the text at the cursor meanwhile, until it is reset.
TEST_F(Dimensioning, MovesATextAndPutsItBack) {
    app.Press("Linear").Press("Horizontal");
    app.Pick({0, 0}).Pick({360, 0}).Pick({180, -30});
    const TEntityRec placed = OfKind(app, EntityKind::Dimension).at(0);

    app.Press("Change").Press("Move Text").Pick({180, -30}).Move({100, -80});
    EXPECT_THAT(app.Status(), HasSubstr("Click where the text goes."));
    app.Pick({100, -80});
    const TEntityRec moved = OfKind(app, EntityKind::Dimension).at(0);
    EXPECT_TRUE(moved.dim.dmtxtfix);
    EXPECT_NEAR(moved.dim.txtpt.x / 32, 100, 1e-6);

    app.Press("Reset Text").Pick({100, -80});
    const TEntityRec reset = OfKind(app, EntityKind::Dimension).at(0);
    EXPECT_FALSE(reset.dim.dmtxtfix);
    EXPECT_EQ(reset.dim.txtpt, placed.dim.txtpt);
}

}  // namespace
}  // namespace zk::test
