// The identify tool worked as a user would: pick a wall, a text and a hatched polygon, read the keys and the
// information lines, and make properties current.
#include <gmock/gmock.h>

#include "arch/walls/new_wall.h"
#include "display/draw_entity.h"
#include "driver/driver.h"
#include "edit2d/identify/identify_traits.h"
#include "engine/input/feed.h"
#include "engine/status/coordinates.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/hatching/definition.h"
#include "kernel/support/figures.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using namespace testing;

// Drawing units in an inch. The helpers below take inches and multiply by this.
constexpr double Inch = 32;
constexpr Key ZoomToDrawing{6500};

// A reference to the live settings: the tests spoil a value through it and then see whether the
// tool sets it.
TDrawingVars& Vars() { return CurrentDrawing().Vars(); }

std::string CoordText() { return ShownCoordinates().Get().text; }

// Stores the entity and then draws it, as adding alone is a separate step. EXPECT_TRUE is used
// because ASSERT_TRUE cannot return from a function that has a result.
TEntityRec Shown(TEntityRec ent) {
    EXPECT_TRUE(ent_add(ent));
    ent_draw_dl(ent, DrawMode::Draw);
    return ent;
}

TEntityRec Text(Point at, std::string_view content) {
    TEntityRec text = InitEntity(EntityKind::Text);
    text.text.position = at * Inch;
    text.text.size = 0.5 * Inch;
    text.text.angle = 0;
    text.text.fontName = std::string_view("RomanS");
    text.text.content.string = content;
    return Shown(text);
}

// Corner and side are in inches. The vertices run counter-clockwise from the lower left corner,
// and count must agree with how many are set.
TEntityRec Square(Point corner, double side, int colour) {
    TEntityRec square = InitEntity(EntityKind::Polygon);
    square.colour = colour;
    square.polygon.count = 4;
    const Point c = corner * Inch;
    const double s = side * Inch;
    square.polygon.vertices = {c, c + Point{s, 0}, c + Point{s, s}, c + Point{0, s}};
    return Shown(square);
}

TEST(Identify, ReadsAWallATextAndAHatchAndMakesTheirPropertiesCurrent) {
    Driver app;
    const auto wall = AddWall(CurrentDrawing(), {.points = {Inches{2, 2}.InUnits(), Inches{12, 2}.InUnits()}});
    ASSERT_TRUE(wall);
    ent_draw_dl(*wall, DrawMode::Draw);
    Text({2, 6}, "Kitchen");
    TEntityRec hatched = Square({15, 1}, 4, 3);
    // The definition goes on the record that Square returned after adding it, and its values
    // differ from one another so each can be recognised when read back.
    ASSERT_TRUE(StoreHatchDefinition(hatched, {.angle = 0.5, .scale = 2, .pattern = "steel"}, HatchFollowsOrigin));
    SendMenuKey(ZoomToDrawing);
    app.Settle();

    app.Menu("mIdentify");
    EXPECT_EQ(app.MenuTitle(), "Identify");
    EXPECT_EQ(app.MessageLine(), "Select the entity to identify.");

    // The wall's line is at y = 2 and half of a 4 1/2" thickness is 2.25, which puts its face at y
    // = 4.25.
    app.Pick({7, 4.25});  // on a face
    EXPECT_THAT(app.Caption(1), StartsWith("Wall"));
    EXPECT_EQ(app.Caption(10), "Object Style");
    EXPECT_THAT(app.ErrorLine(), HasSubstr("Lowest Z: "));
    EXPECT_THAT(CoordText(), AllOf(HasSubstr("Wall style: "), HasSubstr("Length: 10\"")));
    // A wrong value first, so that the match below proves that the key copied the style from the
    // wall.
    Vars().walls.style = "something else";
    app.Press("Object Style");
    EXPECT_EQ(Vars().walls.style, ArchStyleName(*ent_get(wall->addr)));
    EXPECT_THAT(app.ErrorLine(), StartsWith("The current wall style is "));

    // The text starts at (2, 6) and is half an inch high, so this point falls among its letters.
    app.Pick({3, 6.2});
    EXPECT_EQ(app.Caption(4), "RomanS");
    EXPECT_EQ(app.Caption(10), "Alignment");
    EXPECT_EQ(CoordText(), "Alignment: left / bottom");
    EXPECT_THAT(app.ErrorLine(), AllOf(StartsWith("Text size: "), HasSubstr("RomanS.shx")));
    Vars().text.size = 1;
    app.Key("F5");
    EXPECT_EQ(Vars().text.size, 0.5 * Inch);
    EXPECT_THAT(app.ErrorLine(), StartsWith("The text size is "));

    // On the left side of the square, which runs from (15, 1) to (15, 5).
    app.Pick({15, 3});
    EXPECT_EQ(app.Caption(10), "Hatch");
    EXPECT_THAT(CoordText(), HasSubstr("Perimeter: "));
    app.Press("Hatch");
    EXPECT_THAT(app.ErrorLine(), StartsWith("Hatch scale: 2"));
    EXPECT_EQ(app.Caption(2), "steel");
    EXPECT_EQ(app.Caption(8), "Moves Along");
    // One key takes over scale, angle and pattern together, unlike the single properties above.
    app.Key("Shift+F8");
    EXPECT_EQ(app.ErrorLine(), "Every setting of this hatch is current.");
    EXPECT_EQ(Vars().hatch.scale, 2);
    EXPECT_EQ(Vars().hatch.angle, 0.5);
    EXPECT_EQ(Vars().hatch.pattern, "steel");

    // The first Shift+F10 goes back from the hatch to the keys of the polygon, the second ends the
    // tool.
    app.Key("Shift+F10");
    EXPECT_EQ(app.Caption(10), "Hatch");
    app.Key("Shift+F10");
    EXPECT_NE(app.MenuTitle(), "Identify");
    EXPECT_THAT(app.Entities(), SizeIs(3));  // nothing was changed or added
}

TEST(Identify, PicksTheEntityBeneathAtTheSamePlaceUntilItEnds) {
    Driver app;
    Square({2, 2}, 4, 1);
    // The line lies exactly on the square's left side, so a pick at (2, 4) touches both.
    Shown(LineFigure(Inches{2, 2}.InUnits(), Inches{2, 6}.InUnits()));
    app.Settle();
    app.Menu("mIdentify");
    app.Pick({2, 4});
    const std::string first = app.Caption(1);
    app.Pick({2, 4});
    const std::string second = app.Caption(1);
    EXPECT_NE(first, second);
    app.Key("Shift+F10");

    app.Menu("mIdentify");
    app.Pick({2, 4});
    // A new run begins with the same entity as the first did: what was passed over is forgotten
    // when the tool ends.
    EXPECT_EQ(app.Caption(1), first);

    // Before a pick F6 chooses the layers searched; after one the same switch is on Shift+F5.
    app.Key("Shift+F10").Menu("mIdentify");
    EXPECT_EQ(app.Caption(6), "All Layers");
    app.Key("F6");
    EXPECT_THAT(app.ErrorLine(), Not(IsEmpty()));
    app.Pick({2, 4});
    // Captions of shifted keys count on from ten, so Shift+F5 is number 15.
    EXPECT_EQ(app.Caption(15), "All Layers");
}

}  // namespace
}  // namespace zk::test
