/*
 * Drives the range fix as its dialog would: it walks the entities of a drawing, stops at those
 * with a value beyond the bounds and lists the values as rows. The walk starts in the constructor,
 * so a test adds its entities first and then reads the rows, captions and enabled buttons. Next,
 * replace and delete act on the entity listed and move on to the following one, while the fix of
 * all runs to the end. What was stored is checked by reading the entities again by address.
 */
#include "edit2d/range_fix/range_fix.h"

#include <gmock/gmock.h>

#include "base/units/distance_entry.h"
#include "base/units/distance_text.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/extents/entity_extents.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/search/search.h"
#include "kernel/support/test_drawing.h"

namespace zk {
namespace {

using namespace testing;
using Row = CoordinateRangeFix::Row;

// Compares the name and the text only. Whether a row is read-only has to be checked apart.
MATCHER_P2(IsRow, name, value, "") { return arg.name == name && arg.value == value; }

class RangeFix : public test::DrawingTest {
protected:
    // The unit system must match the one that Typed reads in, since Shown and the rows format with
    // the drawing's own settings.
    RangeFix() { Vars().units.distance.unitSystem = UnitSystem::DecimalInches; }

    // A distance as the edits read it.
    double Typed(std::string_view text) const { return *todis(text, UnitSystem::DecimalInches); }
    std::string Shown(double value) const { return SignedDisText(value, Vars().units.distance); }

    // Returns the record after the add, so its address finds the stored entity. The check is an
    // EXPECT because ASSERT cannot be used in a function that returns a value.
    TEntityRec Add(EntityKind kind, const std::function<void(TEntityRec&)>& fill) const {
        TEntityRec ent = InitEntity(kind);
        fill(ent);
        EXPECT_TRUE(ent_add(ent));
        return ent;
    }
    TEntityRec Line(Point from, Point to) const {
        return Add(EntityKind::Line, [&](TEntityRec& line) { line.line = {from, to}; });
    }
    // Dereferences the result at once, so the entity must still exist. The test that deletes one
    // asks ent_get itself.
    TEntityRec Read(const TEntityRec& ent) const { return *ent_get(ent.addr); }

    static std::vector<std::string> Names(const CoordinateRangeFix& fix) {
        std::vector<std::string> names;
        for (const Row& row : fix.Rows()) names.push_back(row.name);
        return names;
    }
};

TEST_F(RangeFix, ListsTheOneFieldOutOfRangeAndReplacesItWithTheDefault) {
    const TEntityRec stray = Line({Typed("2000000"), 5, 0}, {10, 5, 0});
    const TEntityRec inRange = Line({0, 0, 0}, {10, 0, 0});
    CoordinateRangeFix fix(*drawing);
    EXPECT_THAT(fix.Rows(), ElementsAre(IsRow("Line x1", Shown(Typed("2000000")))));
    EXPECT_EQ(fix.LayerText(), "Layer: " + GetFullLayerName(CurrentLayerRec()));
    EXPECT_TRUE(fix.NextEnabled() && fix.RestartEnabled());

    // The replacement is written before the walk moves on. No other entity is out of range, so the
    // list empties and Next is disabled.
    fix.ReplaceAllAndNext();
    EXPECT_EQ(Read(stray).line.from, (Point{0, 5, 0}));
    EXPECT_EQ(Read(inRange).line.from, (Point{0, 0, 0}));
    EXPECT_EQ(fix.Caption(), "Updated : 1");
    EXPECT_THAT(fix.Rows(), IsEmpty());
    EXPECT_FALSE(fix.NextEnabled());
}

TEST_F(RangeFix, ListsOnlyValuesBeyondTheBoundsAndShowsTheirSign) {
    // The first point lies exactly on the bounds and is not listed, so the bounds themselves are
    // allowed. The second is one inch beyond in both directions.
    Line({Typed("-1000000"), Typed("1000000"), 0}, {Typed("-1000001"), Typed("1000001"), 0});
    CoordinateRangeFix fix(*drawing);
    EXPECT_THAT(fix.Rows(),
                ElementsAre(IsRow("Line x2", Shown(Typed("-1000001"))), IsRow("Line y2", Shown(Typed("1000001")))));
    EXPECT_THAT(fix.Rows()[0].value, StartsWith("-"));
}

// The walk meets the entities in the order they were added, and the names count from 1: vertex 1
// is listed as pnt2 and cell [3][0] as [4,1]. Mesh point 6 is 4 + 2, the third point of the second
// row of four, hence pnt2,3.
TEST_F(RangeFix, NamesTheFieldsOfEachKindAsTheListShowsThem) {
    const double far = Typed("5000000");
    Add(EntityKind::AttribText, [&](TEntityRec& text) { text.text.baseZ = far; });
    Add(EntityKind::Polygon, [&](TEntityRec& polygon) {
        polygon.polygon.count = 3;
        polygon.polygon.vertices[1].y = far;
    });
    Add(EntityKind::Circle, [&](TEntityRec& circle) { circle.matrix.cell[3][0] = far; });
    Add(EntityKind::MeshSurface, [&](TEntityRec& mesh) { mesh.mesh.points[6].z = -far; });
    Add(EntityKind::Contour, [&](TEntityRec& contour) {
        contour.contour.count = 2;
        contour.contour.endTangent.x = far;
        contour.contour.points[1].x = far;
    });
    CoordinateRangeFix fix(*drawing);
    // The points of a text are stored at its base.
    const std::vector<std::vector<std::string>> expected{
        {"block attribute base", "block attribute pnt z", "block attribute pnt2 z"},
        {"Polygon/slab3d pnt2 y"},
        {"Matrix[4,1]"},
        {"skewbox pnt2,3 z"},
        {"contour ang 2 x", "contour pnt2 x"}};
    EXPECT_EQ(fix.Rows().front().value, Shown(far));
    // Next changes no value here and only brings up the following entity, so one walk serves all
    // five kinds.
    for (const std::vector<std::string>& names : expected) {
        EXPECT_EQ(Names(fix), names);
        fix.Next();
    }
}

TEST_F(RangeFix, ShowsTheTextOrDimensionBelowTheFieldsAndLeavesItAlone) {
    const double far = Typed("5000000");
    const TEntityRec empty = Add(EntityKind::Text, [&](TEntityRec& text) { text.text.size = far; });
    const TEntityRec named = Add(EntityKind::Text, [&](TEntityRec& text) {
        // An entity is listed only for a value out of range, so the size is set far off to make
        // the contents appear below it.
        text.text.size = far;
        text.text.content.string = "Kitchen";
    });
    Add(EntityKind::Dimension, [&](TEntityRec& dim) {
        // Measured from pt2 to frstpt the vertical distance is 80. The height of pt1 is 40, so
        // measuring to the wrong point would show.
        dim.dim.pt2 = {0, 0, 0};
        dim.dim.pt1 = {30, 40, 0};
        dim.dim.frstpt = {60, 80, 0};
        dim.dim.dmangmode = DimensionDirection::Vertical;
        dim.dim.dmfudge = far;
    });
    CoordinateRangeFix fix(*drawing);
    EXPECT_THAT(fix.Rows(), ElementsAre(IsRow("Text siz", Shown(far)), IsRow("Text contents", "NULL")));
    fix.Next();
    EXPECT_THAT(fix.Rows(), ElementsAre(_, IsRow("Text contents", "Kitchen")));
    EXPECT_TRUE(fix.Rows()[1].readOnly);
    // Replaces the size but passes over the read-only row with the contents.
    fix.ReplaceAllAndNext();
    // Replacing all skips the read-only row: the size becomes 0 and the contents stay.
    EXPECT_EQ(Read(named).text.content.string.str(), "Kitchen");
    EXPECT_EQ(Read(named).text.size, 0);
    EXPECT_EQ(Read(empty).text.size, far);  // "Next" wrote it back as it was
    // The vertical distance from pt2 to frstpt, along a dimension line whose extension lines run from pt2 to pt1.
    EXPECT_THAT(fix.Rows(),
                ElementsAre(IsRow("Dimension dmfudge", Shown(far)),
                            IsRow("Dimension string", cvdisst_full(80, Vars().units.distance, Vars().dims.rounding))));
}

// The offset from pt2 to frstpt is 60 by 80, and its height of 7 must not count: the aligned
// length is 100, not about 100.2. A direction turned by a quarter circle measures along y, giving
// 80, and a value outside the enumeration is measured as horizontal.
TEST_F(RangeFix, MeasuresADimensionAlongItsDirection) {
    TEntityRec dim = InitEntity(EntityKind::Dimension);
    dim.dim.pt2 = {0, 0, 0};
    dim.dim.pt1 = {30, 40, 0};
    dim.dim.frstpt = {60, 80, 7};
    dim.dim.dmang = HalfPi;
    for (const auto& [direction, length] : {std::pair{DimensionDirection::Horizontal, 60.0},
                                            {DimensionDirection::Vertical, 80.0},
                                            {DimensionDirection::Aligned, 100.0},
                                            {DimensionDirection::Rotated, 80.0},
                                            {static_cast<DimensionDirection>(9), 60.0}}) {
        dim.dim.dmangmode = direction;
        EXPECT_NEAR(DimensionMeasure(dim), length, 1e-9) << static_cast<int>(direction);
    }
}

TEST_F(RangeFix, RepairsLockedLayersAndMeasuresTheLayersWhenItCloses) {
    const TEntityRec stray = Line({0, 0, 0}, {Typed("3000000"), 0, 0});
    TLayerRec layer = CurrentLayerRec();
    layer.lock = LayerLock::Locked;
    // The lock has to be stored before the fix is built, so that the stray line is on a locked
    // layer when it is repaired.
    lyr_put(layer);
    {
        CoordinateRangeFix fix(*drawing);
        fix.FixAll();
        EXPECT_EQ(Read(stray).line.to.x, 0);
        fix.Close();
    }
    // The line now starts and ends at x = 0. A maximum below 1 shows that the stored extents were
    // measured again after the repair, since the stray end lay at 3000000 inches.
    EXPECT_LT(StoredExtents(CurrentLayerRec()).max.x, 1);
    EXPECT_EQ(CurrentLayerRec().lock, LayerLock::Locked);
}

TEST_F(RangeFix, DeletesOnRequestAndSaysWhenNoEntityIsLeft) {
    const double far = Typed("3000000");
    const TEntityRec first = Line({far, 0, 0}, {0, 0, 0});
    const TEntityRec second = Line({0, far, 0}, {0, 0, 0});
    CoordinateRangeFix fix(*drawing);
    fix.DeleteAndNext();
    EXPECT_FALSE(ent_get(first.addr));
    EXPECT_THAT(Names(fix), ElementsAre("Line y1"));
    // No message appears while another entity follows. It comes only when Next runs past the last
    // one.
    EXPECT_THAT(boxes.Texts(), IsEmpty());
    fix.Next();
    EXPECT_THAT(boxes.Texts(), ElementsAre("No more entities"));
    EXPECT_FALSE(fix.NextEnabled());
    fix.ReplaceAllAndNext();  // nothing is listed, so nothing happens
    EXPECT_EQ(Read(second).line.from.y, far);
    // The deletion counts as an update, but passing over the second line with Next does not.
    EXPECT_EQ(fix.UpdatedCount(), 1);

    // A restart walks from the beginning with the count at zero. The second line turns up again
    // because Next left its value as it was.
    fix.Restart();
    EXPECT_THAT(Names(fix), ElementsAre("Line y1"));
    EXPECT_EQ(fix.UpdatedCount(), 0);
    // With the upper bound raised to 4000000 the value of 3000000 is in range. This restart finds
    // nothing and adds no second message.
    fix.maximumText = "4000000";
    fix.Restart();
    EXPECT_THAT(fix.Rows(), IsEmpty());
    EXPECT_EQ(fix.LayerText(), "");
    EXPECT_THAT(boxes.Texts(), SizeIs(1));
}

TEST_F(RangeFix, FixesEveryEntityWithoutAQuestion) {
    const double far = Typed("3000000");
    const std::vector<TEntityRec> lines{Line({far, 0, 0}, {0, 0, 0}), Line({0, 0, 0}, {1, 1, 1}),
                                        Line({0, -far, 0}, {0, 0, far})};
    CoordinateRangeFix fix(*drawing);
    // The default is used as it stands, without the sign of the value it replaces: -3000000 also
    // becomes 2.
    fix.defaultText = "2";
    fix.FixAll();
    EXPECT_EQ(Read(lines[0]).line.from, (Point{Typed("2"), 0, 0}));
    EXPECT_EQ(Read(lines[2]).line.from, (Point{0, Typed("2"), 0}));
    EXPECT_EQ(Read(lines[2]).line.to, (Point{0, 0, Typed("2")}));
    // The count is of entities, not values: three values were replaced in two lines.
    EXPECT_EQ(fix.Caption(), "Updated : 2");
    EXPECT_THAT(boxes.Texts(), ElementsAre("No more entities"));
}

// Restart is disabled only because the very first walk came up empty. A walk that runs out later
// leaves Next disabled.
TEST_F(RangeFix, KeepsTheRestartDisabledWhenTheFirstWalkFindsNothing) {
    Line({0, 0, 0}, {10, 0, 0});
    const CoordinateRangeFix fix(*drawing);
    EXPECT_FALSE(fix.RestartEnabled());
    EXPECT_FALSE(fix.NextEnabled());
}

TEST_F(RangeFix, ReadsATextThatIsNoDistanceAsZero) {
    const double far = Typed("3000000");
    const TEntityRec typed = Line({far, 0, 0}, {0, 0, 0});
    const TEntityRec defaulted = Line({far, 0, 0}, {0, 0, 0});
    CoordinateRangeFix fix(*drawing);
    EXPECT_EQ(fix.EditCell(0, "12"), "12");
    // The returned text is what the cell should show, so an unreadable entry turns into a
    // formatted zero while a readable one stays as typed.
    EXPECT_EQ(fix.EditCell(0, "twelve"), tostr(0, Vars().units.distance));
    EXPECT_EQ(fix.EditCell(0, "7"), "7");
    // Next also writes the edited cell, with the last entry: 7, not 12 or the zero between them.
    fix.Next();
    EXPECT_EQ(Read(typed).line.from.x, Typed("7"));

    fix.defaultText = "nothing";
    fix.ReplaceAllAndNext();
    EXPECT_EQ(Read(defaulted).line.from.x, 0);

    // The bounds follow the same rule when their field is left: "low" becomes a formatted zero and
    // "5" keeps its typed form.
    fix.minimumText = "low";
    fix.LeaveMinimum();
    EXPECT_EQ(fix.minimumText, tostr(0, Vars().units.distance));
    fix.maximumText = "5";
    fix.LeaveMaximum();
    EXPECT_EQ(fix.maximumText, "5");
}

}  // namespace
}  // namespace zk
