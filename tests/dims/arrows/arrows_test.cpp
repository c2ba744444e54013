/*
 * Checks arrows at two levels. The first test calls LineArrowheadOf directly, without a drawing,
 * and compares the lines, triangle or arc of a head, and the point where the last segment has to
 * stop, with worked coordinates. The others drive the arrow command by keys and picks, then read
 * the stored entities, the settings in Vars() and the message lines. Depending on asPolyline, the
 * same picks become one polyline with its head in an attribute, or loose lines with a separate
 * head.
 */
#include "dims/arrows/arrows.h"

#include "arch/register.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "dims/arrows/messages.h"
#include "dims/register.h"
#include "engine/machine/state_id.h"
#include "engine/prompts/ask_point.h"
#include "engine/support/command_test.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/fills/fill.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/polylines/arrow.h"
#include "kernel/vars/scales.h"
#include "support/fresh_profile.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using namespace testing;
using enum Key;

auto Near(Point p) { return IsWithinDistanceOf(1e-9, p); }

// The segment runs west to its tip at the origin, so each head reaches back along positive x. With
// a size of 10 and a ratio of 3 the barbs end 10 / 2 = 5 aside and 3 * 5 = 15 back. An open head
// gives no segmentEnd, since the line may run on to the tip between the barbs.
TEST(LineArrowhead, FollowsEachStyleAtATipReachedFromTheEast) {
    const Segment last{{100, 0}, {0, 0}};
    const LineArrowhead open = LineArrowheadOf(ArrowStyle::Open, last, 0, 10, 3, true);
    ASSERT_THAT(open.lines, SizeIs(2));
    EXPECT_THAT(open.lines[0].to, Near({15, 5}));
    EXPECT_THAT(open.lines[1].to, Near({15, -5}));
    EXPECT_FALSE(open.segmentEnd);

    // A filled head is a triangle, and the segment stops at the middle of its base, 15 back.
    // Without the fill the same style comes as three lines, the outline of that triangle.
    const LineArrowhead filled = LineArrowheadOf(ArrowStyle::Closed, last, 0, 10, 3, true);
    ASSERT_TRUE(filled.triangle);
    EXPECT_THAT((*filled.triangle)[1], Near({15, 5}));
    EXPECT_THAT(*filled.segmentEnd, Near({15, 0}));
    EXPECT_THAT(LineArrowheadOf(ArrowStyle::Closed, last, 0, 10, 3, false).lines, SizeIs(3));

    // The size is the radius of a half circle, whose segment stops 10 back, but a full circle
    // stops it at 5, half the size. A symbol leaves the segment at its full length.
    const LineArrowhead half = LineArrowheadOf(ArrowStyle::HalfCircle, last, 0, 10, 3, false);
    EXPECT_EQ(half.arc->circle.radius, 10);
    EXPECT_THAT(*half.segmentEnd, Near({10, 0}));
    EXPECT_THAT(*LineArrowheadOf(ArrowStyle::Circle, last, 0, 10, 3, false).segmentEnd, Near({5, 0}));
    const LineArrowhead stroke = LineArrowheadOf(ArrowStyle::EndSegment, last, 0, 10, 3, false);
    EXPECT_THAT(*stroke.segmentEnd, Near({10, 0}));
    EXPECT_FALSE(LineArrowheadOf(ArrowStyle::Symbol, last, 0, 10, 3, false).segmentEnd);
}

class Arrows : FreshProfile, public CommandTest {
protected:
    // Text size 20 times arrow size 0.5 makes heads of 10, the size that the coordinates below
    // count on. The point prompt stays beneath the command, so F1 starts it.
    Arrows() {
        RegisterArch();
        RegisterDims();
        Vars().text.size = 20;
        Vars().arrows.size = 0.5;
        Vars().input.ortho = false;
        Run([] { return AskPoint(Menu().On(F1, [] { return Next::Start(StateId::Arrows); }), {}, {}); });
    }

    std::vector<TEntityRec> OfKind(EntityKind kind) const {
        std::vector<TEntityRec> found;
        for (const TEntityRec& ent : AllEntities()) {
            if (ent.kind == kind) found.push_back(ent);
        }
        return found;
    }
};

TEST_F(Arrows, MakesOnePolylineThatCarriesItsHead) {
    Vars().arrows.style = ArrowStyle::Closed;
    Vars().dims.terminators.filled = true;
    Vars().arrows.weight = 3;
    Press(F1);
    // The head goes to the first point instead of the last, which the attribute later reports as
    // atStart.
    Press(ShiftF5);
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::HeadAtStart));
    Pick({100, 100});
    Pick({300, 100});
    Pick({300, 200});
    Press(ShiftF10);

    const auto polylines = OfKind(EntityKind::Polyline);
    // The head is no entity of its own. It lives in the polyline's attribute, which keeps the text
    // size 20 and the factor 0.5 apart rather than their product of 10.
    ASSERT_THAT(AllEntities(), SizeIs(1));
    ASSERT_THAT(polylines, SizeIs(1));
    EXPECT_FALSE(polylines[0].polyline.closed);
    const auto attribute = FindArrowAttrib(polylines[0]);
    ASSERT_TRUE(attribute);
    const Arrowhead head = ArrowheadOf(*attribute);
    EXPECT_EQ(head.style, ArrowStyle::Closed);
    EXPECT_EQ(head.textSize, 20);
    EXPECT_EQ(head.size, 0.5);
    EXPECT_EQ(head.weight, 3);
    EXPECT_EQ(head.filled, 1);
    EXPECT_EQ(head.atStart, 1);
    EXPECT_EQ(head.scale, 1);
    EXPECT_TRUE(EntHasArrows(polylines[0]));
}

TEST_F(Arrows, DrawsLinesWithAFilledHeadAndShortensTheLastSegment) {
    Vars().arrows.asPolyline = false;
    Vars().arrows.style = ArrowStyle::Closed;
    Vars().dims.terminators.filled = true;
    // A ratio of 0 would give a head without length. The command raises it to 1 in the settings
    // themselves, which the first check after the picks reads back.
    Vars().dims.terminators.arrowRatio = 0;
    Press(F1);
    Pick({300, 100});
    Pick({300, 300});
    Pick({100, 300});
    Press(ShiftF10);

    EXPECT_EQ(Vars().dims.terminators.arrowRatio, 1);
    const auto lines = OfKind(EntityKind::Line);
    ASSERT_THAT(lines, SizeIs(2));
    EXPECT_THAT(lines[1].line.to, Near({105, 300}));  // a head of 10 by 10, whose base is 5 back
    const auto triangles = OfKind(EntityKind::Polygon);
    ASSERT_THAT(triangles, SizeIs(1));
    // The first vertex is the tip, on the last picked point, although the line itself now stops at
    // x = 105.
    EXPECT_THAT(triangles[0].polygon.vertices[0], Near({100, 300}));
    EXPECT_EQ(triangles[0].tag, ArrowheadTag);
    EXPECT_TRUE(FindFillAttribute(triangles[0]));

    Pick({500, 500});
    Press(ShiftF10);  // one point makes no arrow
    // The count is still the two lines and one triangle of the first arrow.
    EXPECT_THAT(AllEntities(), SizeIs(3));
}

TEST_F(Arrows, ChoosesTheStyleAndOffersTheRatioOnlyForArrowheads) {
    Press(F1);
    // The style menu and the arrow menu both blank the labels that the chosen style cannot use:
    // the fill in the first, the ratio in the second. Choosing a style with a fill brings the
    // ratio's label back after the menu is left.
    Press(F10);
    Press(F3);
    EXPECT_EQ(Vars().arrows.style, ArrowStyle::HalfCircle);
    EXPECT_EQ(GetLblCaption(8), "");  // no fill for half circles
    Press(ShiftF10);
    EXPECT_EQ(GetLblCaption(11), "");
    Press(F10);
    Press(F2);
    Press(F8);
    EXPECT_TRUE(Vars().dims.terminators.filled);
    Press(ShiftF10);
    EXPECT_NE(GetLblCaption(11), "");
    Press(F9);
    Enter("1.5");
    EXPECT_EQ(Vars().arrows.size, 1.5);
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::ArrowSizeIs) + "1.50");
}

// The lock does not stop the command from starting or taking points; it only keeps the arrow from
// being stored. The first exit ends the arrow and the second leaves the command, after which the
// walls mode is back.
TEST_F(Arrows, LeavesALockedLayerAloneAndPutsTheDrawingModeBack) {
    Vars().walls.mode = DrawingMode::Walls;
    TLayerRec layer = CurrentLayerRec();
    layer.lock = LayerLock::Locked;
    lyr_put(layer);
    Press(F1);
    EXPECT_EQ(Vars().walls.mode, DrawingMode::Lines);
    Pick({100, 100});
    Pick({300, 100});
    Press(ShiftF10);
    EXPECT_THAT(AllEntities(), IsEmpty());
    Press(ShiftF10);
    EXPECT_EQ(Vars().walls.mode, DrawingMode::Walls);
}

TEST_F(Arrows, PageKeysStepTheScaleAndReportTheArrowSize) {
    Vars().text.sizeOnPaper = true;
    // Entry 1 becomes 1/48 and entry 2 becomes 1/96.
    for (const int entry : {1, 2}) SetScaleEntry(Vars().lists.scales, entry, 1.0 / (entry * 48));
    Vars().lists.scales.count = 2;
    SetPlotScaleIndex(drawing, 2);
    Press(F1);
    Press(PageUp);
    // The index already stands on the last of the two entries, so PageUp leaves it there, yet the
    // arrow size is still reported.
    EXPECT_EQ(Vars().plot.scaleIndex, 2);
    EXPECT_THAT(GetErrLineText(), StartsWith(GetMsg(msg::ArrowScaleStart)));
    Press(PageDown);
    EXPECT_EQ(Vars().plot.scaleIndex, 1);
}

}  // namespace
}  // namespace zk::test
