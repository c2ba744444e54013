/*
 * Checks the surface area command, which adds up the polygons selected and writes the total on the
 * message line. The tests draw polygons of known area, run the command, and compare that line with
 * text formatted by the same functions, so the current area settings must be those the command
 * used. Some also call the summing function directly, to see whether the sum is complete.
 */
#include <cmath>
#include <numbers>

#include "arch/register.h"
#include "base/text/lines.h"
#include "base/units/messages.h"
#include "edit2d/edit_test.h"
#include "edit2d/identify/messages.h"
#include "edit2d/identify/surface_area.h"
#include "engine/machine/state_id.h"
#include "engine/menu/function_keys.h"
#include "kernel/model/measures/measure_text.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/search/search.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using testing::IsEmpty;

// A square of ten inches in the current drawing's units; its area counts as 100 square inches.
constexpr double Inch = 32, Side = 10 * Inch;

class SurfaceArea : public EditTest {
protected:
    SurfaceArea() {
        RegisterArch();  // whose state waits for keys
        Vars().areas = {.unitSystem = UnitSystem::DecimalInches, .fixedDecimals = true, .decimalPlaces = 2};
    }

    // Copies without a bounds check, so the vertices must fit the record's array. The returned
    // record can serve as the owner of a void.
    TEntityRec Polygon(std::vector<Point> vertices, EntityKind kind = EntityKind::Polygon) {
        TEntityRec ent = InitEntity(kind);
        ent.polygon.count = static_cast<int>(vertices.size());
        std::ranges::copy(vertices, ent.polygon.vertices.begin());
        ent_add(ent);
        return ent;
    }

    // The outline is filled in before void_recinit ties the record to its owner. A failed ASSERT
    // leaves only this helper, not the test.
    void AddVoid(TEntityRec& owner, std::vector<Point> vertices) {
        TEntityRec hole;
        hole.polygon.count = static_cast<int>(vertices.size());
        std::ranges::copy(vertices, hole.polygon.vertices.begin());
        void_recinit(owner, hole);
        ASSERT_TRUE(void_add(owner, hole));
    }

    // Converts to drawing units first: 100 square inches are 100 * 32 * 32 = 102400, the square of
    // a side of 320. The settings are read at each call, so the same number gives other text after
    // a change of units.
    std::string AreaText(double squareInches) {
        return unitmark_replace(cvareast(Vars(), squareInches * Inch * Inch), MapTowards::TrueType, Quantity::Area);
    }

    // A square of the side, from `corner` and turned about the x axis.
    static std::vector<Point> Square(Point corner, double side, double tilt = 0) {
        std::vector<Point> square;
        for (const auto& [x, y] : {std::pair{0.0, 0.0}, {side, 0.0}, {side, side}, {0.0, side}}) {
            square.push_back(corner + Point{x, y * std::cos(tilt), y * std::sin(tilt)});
        }
        return square;
    }
};

TEST_F(SurfaceArea, SumsTrueAreasLessVoidsAndPassesOverOtherKinds) {
    // Tilted by 45 degrees, the square still counts as 100. Its shadow on the plan would be only
    // about 70.7.
    Polygon(Square({100, 100}, Side, std::numbers::pi / 4));
    TEntityRec holed = Polygon(Square({500, 100}, Side));
    // The void is 5 by 5 inches, which takes 25 from the 100 of its owner.
    AddVoid(holed, Square({500 + Inch, 100 + Inch}, 5 * Inch));
    // Its first three vertices lie in line.
    const double c = std::cos(1.0), s = std::sin(1.0);
    // The first two edges are parallel and span no plane, so it has to come from later vertices.
    // The figure is a tilted square of the full side, with an area of 100.
    Polygon({{100, 500},
             {100 + Side / 2, 500},
             {100 + Side, 500},
             {100 + Side, 500 + Side * c, Side * s},
             {100, 500 + Side * c, Side * s}});
    // The slab has the same outline as a polygon of 100, so counting it would make the total 375
    // instead of 275.
    Polygon(Square({500, 500}, Side), EntityKind::Slab);

    Begin(StateId::SurfaceArea);
    SelectAll();
    EXPECT_EQ(GetErrLineText(), AreaText(100 + 75 + 100));
    EXPECT_EQ(SumPolygonAreas(mode_init()).complete, true);
}

TEST_F(SurfaceArea, WritesNoTotalWhenAPolygonCannotBeCutIntoTriangles) {
    // A figure of eight, whose loops run opposite ways round.
    Polygon({{100, 100}, {100, 260}, {340, 140}, {380, 140}, {380, 220}, {340, 220}});
    Begin(StateId::SurfaceArea);
    // Clears what the start of the command may have written, so that an empty line afterwards
    // means no total was written.
    wrterr("");
    SelectAll();
    EXPECT_THAT(GetErrLineText(), IsEmpty());
    const AreaSum sum = SumPolygonAreas(mode_init());
    EXPECT_FALSE(sum.complete);
    // The sum still carries an area when it is incomplete. The flag, not the number, tells the two
    // cases apart.
    EXPECT_GT(sum.area, 0);

    // The submenu shows what was found.
    Press(Key::F8);
    EXPECT_EQ(GetErrLineText(), unitmark_replace(cvareast(Vars(), sum.area), MapTowards::TrueType, Quantity::Area));
}

TEST_F(SurfaceArea, UnitSubmenuSetsDecimalsInRangeAndRewritesTheTotal) {
    Polygon(Square({100, 100}, Side));
    Begin(StateId::SurfaceArea);
    Press(Key::F8);
    Press(Key::ShiftF3);
    EXPECT_FALSE(Vars().areas.fixedDecimals);
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::AreaDecimalsFree));
    EXPECT_TRUE(GetLblCaption(14).empty());
    // With free decimals there is no count to set: the caption is empty, and the key leaves the
    // submenu as it is.
    Press(Key::ShiftF4);
    EXPECT_EQ(GetLblCaption(1), lbl::ArchitecturalUnits.longCaption);

    Press(Key::ShiftF3);
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::AreaDecimalsAre) + "2" + GetMsg(msg::DecimalsAfterCount));
    // The count is held between 0 and 12, so -3 gives 0 and 20 gives 12. The last entry leaves 4,
    // which the millimetre text below depends on.
    for (const auto& [typed, kept] : {std::pair{"-3", 0}, {"20", 12}, {"4", 4}}) {
        Press(Key::ShiftF4);
        Enter(typed);
        EXPECT_EQ(Vars().areas.decimalPlaces, kept);
    }

    Press(Key::ShiftF10);
    SelectAll();
    EXPECT_EQ(GetErrLineText(), AreaText(100));
    Press(Key::F8);
    Press(Key::F9);
    EXPECT_EQ(Vars().areas.unitSystem, UnitSystem::Millimetres);
    // The total is rewritten in the new unit without another selection. 100 square inches are 100
    // * 25.4 * 25.4 = 64516 square millimetres, shown with four decimals.
    EXPECT_EQ(GetErrLineText(), AreaText(100));
    EXPECT_THAT(GetErrLineText(), testing::StartsWith("64516.0000 mm"));
    EXPECT_TRUE(LblIsOn(9));
    EXPECT_FALSE(LblIsOn(1));

    // The first press goes back from the submenu to the command's own menu, the second leaves the
    // command.
    Press(Key::ShiftF10);
    EXPECT_EQ(GetLblCaption(8), lbl::DistanceUnits.longCaption);
    Press(Key::ShiftF10);
    EXPECT_EQ(WaitingState(), StateId::GetPoint);
    EXPECT_NE(GetLblCaption(8), lbl::DistanceUnits.longCaption);
}

}  // namespace
}  // namespace zk::test
