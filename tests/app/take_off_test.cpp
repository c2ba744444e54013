// The take-off of the measures: lengths and areas added up through a filter, and placed as text.
#include <gmock/gmock.h>

#include <numbers>

#include "base/units/formats.h"
#include "dims/measures/take_off.h"
#include "driver/driver.h"
#include "engine/status/coordinates.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/vars/current_vars.h"

namespace zk::test {
namespace {

using namespace testing;

TEntityRec Line3d(Point from, Point to) {
    TEntityRec line = InitEntity(EntityKind::Line3d);
    line.line = {from, to};
    return line;
}

TEntityRec Arc(double radius, double start, double end, double base, double top) {
    TEntityRec arc = InitEntity(EntityKind::Arc);
    arc.arc.radius = radius;
    arc.arc.startAngle = start;
    arc.arc.endAngle = end;
    arc.arc.baseZ = base;
    arc.arc.heightZ = top;
    return arc;
}

TEST(TakeOffPiece, MeasuresLengthInPlanAndHeightBetweenElevations) {
    Driver app;  // a drawing for the records
    const auto line = TakeOffPieceOf(Line3d({0, 0, 0}, {30, 40, 50}));
    ASSERT_TRUE(line);
    EXPECT_DOUBLE_EQ(line->length, 50);
    EXPECT_DOUBLE_EQ(line->height, 50);
    const auto flat = TakeOffPieceOf(Line3d({0, 0, 7}, {3, 4, 7}));
    EXPECT_DOUBLE_EQ(flat->height, 0);  // a flat line adds its length, and no area
    // From 350 to 10 degrees runs the short way round.
    const auto arc = TakeOffPieceOf(Arc(90, 350 * std::numbers::pi / 180, 10 * std::numbers::pi / 180, 0, 96));
    EXPECT_NEAR(arc->length, 90 * 20 * std::numbers::pi / 180, 1e-9);
    EXPECT_DOUBLE_EQ(arc->height, 96);
    TEntityRec text = InitEntity(EntityKind::Text);
    EXPECT_FALSE(TakeOffPieceOf(text));
}

class TakeOff : public Test {
protected:
    void Add(TEntityRec ent, int colour = 1) {
        TEntityStyleRec style = CurrentVars().style;
        style.colour = colour;
        ASSERT_TRUE(AddEntityToLayer(ent, style, CurrentVars().layers.current));
    }
    Driver& Start() { return app.Key("Shift+F10").Press("Measures").Press("Take-Off"); }
    std::string Shown() const { return ShownCoordinates().Get().text; }

    Driver app;
};

// Two walls' worth of 3D lines, 10' long and 8' high, one of them red; the red filter takes only that one.
TEST_F(TakeOff, AddsUpWhatPassesTheFilterAndPlacesBothTotals) {
    const double foot = 12 * UnitsPerInch, top = 8 * foot;
    Add(Line3d({0, 0, 0}, {10 * foot, 0, top}));
    Add(Line3d({0, foot, 0}, {10 * foot, foot, top}), 2);
    Start();
    EXPECT_EQ(app.ErrorLine(), "Layers: current; colours: any; line type: any; weight: any;");
    EXPECT_EQ(app.Caption(1), "");  // nothing to place yet

    app.Press("Begin");
    EXPECT_THAT(Shown(), StartsWith("Total length: 20'-0\"   Area: "));
    app.Press("Colour Filter").Press("Red");
    EXPECT_EQ(app.ErrorLine(), "Layers: current; colours: Red; line type: any; weight: any;");
    app.Press("Begin");
    EXPECT_THAT(Shown(), StartsWith("Total length: 10'-0\"   Area: 80"));

    // Both: the length first, then the area, each where it is clicked.
    const std::size_t before = app.Entities().size();
    app.Press("Place as Text").Press("Both");
    EXPECT_EQ(app.MessageLine(), "Click where the total length goes.");
    app.Pick({0, 60});
    EXPECT_EQ(app.MessageLine(), "Click where the total area goes.");
    app.Pick({0, 80});
    const std::vector<TEntityRec> all = app.Entities();
    ASSERT_EQ(all.size(), before + 2);
    EXPECT_EQ(all[before].text.content.string.view(), "10'-0\"");
    EXPECT_THAT(std::string(all[before + 1].text.content.string.view()), StartsWith("80"));
}

TEST_F(TakeOff, SaysSoWhenNothingPassesAndGivesTheCoordinateBarBack) {
    const int before = CurrentVars().input.coordinateMode;
    Start().Press("Begin");
    EXPECT_EQ(app.ErrorLine(), "Nothing passed the filter, so there is nothing to add up.");
    EXPECT_EQ(app.Caption(1), "");
    EXPECT_EQ(CurrentVars().input.coordinateMode, 0);
    app.Key("Shift+F10");
    EXPECT_EQ(CurrentVars().input.coordinateMode, before);
}

}  // namespace
}  // namespace zk::test
