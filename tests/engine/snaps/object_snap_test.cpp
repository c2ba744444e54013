/*
 * Snaps to lines, arcs, symbols, polylines and polygons, and checks the point, its hint or the
 * reason why none was found. The tests follow one pattern: add figures, choose snap modes in the
 * drawing's variables, then search from a cursor position. SnapAt redraws first and asks for a
 * report, which puts the reason for a failure on the error line. Where the redraw or the report
 * would spoil the check, a test calls ObjectSnapAt itself.
 */
#include "engine/snaps/object_snap.h"

#include <gmock/gmock.h>

#include "base/text/lines.h"
#include "display/regenerate.h"
#include "engine/cursor/cursor.h"
#include "engine/cursor/rubber_band.h"
#include "engine/snaps/messages.h"
#include "engine/support/command_test.h"
#include "geometry/space/transforms.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/xrefs/clip_boundary.h"
#include "kernel/store/store.h"
#include "kernel/support/figures.h"
#include "kernel/support/sketch.h"
#include "kernel/vars/drawing_vars.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

class ObjectSnap : public CommandTest {
protected:
    static SnapVars& Modes() { return CurrentDrawing().Vars().snap; }

    // End points are on by default, so they go off first; the order matters when the mode is
    // endPoint itself. Other modes that a test has switched on stay on.
    static void Only(bool SnapVars::*mode) {
        Modes().endPoint = false;
        Modes().*mode = true;
    }

    static std::optional<SnapPoint> SnapAt(Point cursor) {
        RedrawAll(CurrentDrawing());
        return ObjectSnapAt(CurrentDrawing(), cursor, {.report = true});
    }
};

TEST_F(ObjectSnap, EachModeFindsItsPoint) {
    Added(LineFigure({100, 100}, {500, 100}));
    Added(LineFigure({180, 100}, {180, 300}));
    // Runs from 300 degrees through 0 to 100, so its middle lies at 300 + 80, which is 20 degrees.
    // The quadrant at 270 is nearer the cursor of its case than the one at 0, but is not on the
    // arc.
    Added(ArcFigure({{700, 400}, 100}, {radians(300), radians(100)}));
    // Perpendicular and tangent are drawn from here, 200 above the centre of a radius of 100. The
    // foot is {700, 500}; the tangents touch at 30 and 150 degrees, and only the first is on the
    // arc.
    Rubber().anchor = {700, 600};

    const double rise = 100 * std::sqrt(0.75);
    const struct {
        bool SnapVars::*mode;
        Point cursor, point;
        std::string_view hint;
    } cases[] = {
        {&SnapVars::nearest, {333, 105}, {333, 100}, "Nearest"},
        {&SnapVars::endPoint, {400, 105}, {500, 100}, "End point"},
        {&SnapVars::endPoint, {790, 360}, {750, 400 - rise}, "End point"},
        {&SnapVars::midPoint, {450, 95}, {300, 100}, "Midpoint"},
        {&SnapVars::midPoint, {800, 400}, pnt_polar({700, 400}, radians(20), 100), "Midpoint"},
        {&SnapVars::centre, {800, 405}, {700, 400}, "Centre"},
        {&SnapVars::quadrant, {752, 315}, {800, 400}, "Quadrant"},
        {&SnapVars::intersection, {185, 105}, {180, 100}, "Intersection"},
        {&SnapVars::perpendicular, {790, 440}, {700, 500}, "Perpendicular"},
        {&SnapVars::tangent, {705, 500}, {700 + rise, 450}, "Tangent"},
        {&SnapVars::divisionPoints, {410, 100}, {400, 100}, "1/4"},
    };
    for (const auto& [mode, cursor, point, hint] : cases) {
        SCOPED_TRACE(hint);
        Modes() = {};
        Only(mode);
        const auto found = SnapAt(cursor);
        ASSERT_TRUE(found);
        EXPECT_THAT(found->point, IsPoint(point));
        EXPECT_EQ(found->modeHint, hint);
    }
}

TEST_F(ObjectSnap, LinesMeetBeyondTheirEndsOnlyWithExtension) {
    Added(LineFigure({100, 100}, {500, 100}));
    // Starts 10 above the first line, so the two meet at {300, 100} only when this one is
    // extended.
    Added(LineFigure({300, 110}, {300, 300}));
    Only(&SnapVars::intersection);
    EXPECT_FALSE(SnapAt({302, 104}));
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::NoSnapPoint));

    Modes().extension = true;
    EXPECT_THAT(SnapAt({302, 104}).value().point, IsPoint({300, 100}));
}

// Every pair of a crowd cannot be crossed, or a dense mesh keeps the snap for minutes: those nearest the cursor are.
TEST_F(ObjectSnap, ACrowdIsCrossedNearestTheCursorFirst) {
    // These lie 2.2 to about 3.7 from the cursor. The pair that must win is added last but is
    // nearer, at distances of 0 and 2.
    for (int i = 0; i < 300; ++i) Added(LineFigure({100, 202.2 + i * 0.005}, {500, 202.2 + i * 0.005}));
    Added(LineFigure({100, 200}, {500, 200}));
    Added(LineFigure({303, 100}, {303, 300}));
    Only(&SnapVars::intersection);
    const auto found = SnapAt({301, 200});
    ASSERT_TRUE(found);
    EXPECT_THAT(found->point, IsPoint({303, 200}));
    EXPECT_EQ(found->modeHint, "Intersection");
}

TEST_F(ObjectSnap, OffsetPointsNeedALineOfTwiceTheOffset) {
    Added(LineFigure({100, 100}, {500, 100}));
    Modes().offsetPoints = true;
    Modes().offset = 64;
    EXPECT_THAT(SnapAt({160, 100}).value().point, IsPoint({164, 100}));
    EXPECT_EQ(SnapAt({160, 100}).value().modeHint, "Offset 2\" from End point");

    // Twice 201 is 402, more than the line's 400, so only its ends remain: {100, 100} is 190 from
    // the cursor, the other 210.
    Modes().offset = 201;
    EXPECT_THAT(SnapAt({290, 100}).value().point, IsPoint({100, 100}));
}

TEST_F(ObjectSnap, LooksIntoNestedSymbolsWithoutChangingTheDrawing) {
    const TSymbolRec inner = SymbolWith("inner", {ArcFigure({{50, 0}, 10}, {0, Pi})});
    const TSymbolRec outer = SymbolWith("outer", {ReferenceTo(inner, setrotate(HalfPi, Axis::Z))});
    // The arc's centre {50, 0} turns to {0, 50} inside outer, grows to {0, 150} and moves to {400,
    // 350}.
    Added(ReferenceTo(outer, setscale({3, 3, 3}) * settran({400, 200})));
    RedrawAll(CurrentDrawing());
    // Taken after the redraw, and the search below does without SnapAt and its redraw, so a
    // difference could come only from the snap.
    const auto before = CurrentDrawing().Store().Image();

    Only(&SnapVars::centre);
    EXPECT_THAT(ObjectSnapAt(CurrentDrawing(), {370, 350}).value().point, IsPoint({400, 350}));
    EXPECT_TRUE(CurrentDrawing().Store().Image() == before);

    Modes().insertionOnly = true;
    Modes().endPoint = true;
    EXPECT_THAT(SnapAt({370, 350}).value().point, IsPoint({400, 200}));
}

TEST_F(ObjectSnap, AClippedReferenceOffersItsBoundaryAndNothingBeyondIt) {
    TEntityRec reference = Added(ReferenceTo(SymbolWith("beam", {LineFigure({100, 300}, {500, 300})})));
    AddAtrToChain(reference, IntegerAttrib(XClipOnAttrib, 1));
    SetXClipBox(reference, {{50, 100, -10}, {450, 600, 5000}});
    // The end at 500 is nearer but beyond the box, which stops at 450; there the line crosses the
    // boundary and gives the intersection below.
    EXPECT_THAT(SnapAt({420, 300}).value().point, IsPoint({100, 300}));

    Only(&SnapVars::intersection);
    EXPECT_THAT(SnapAt({445, 300}).value().point, IsPoint({450, 300}));
}

TEST_F(ObjectSnap, PolylinesKeepTheirArcsAndPolygonsTheirEdges) {
    // The 1 bends the piece into a half circle, whose centre is midway between its ends.
    Added(ChainFigure({{{100, 100}, 1}, {{300, 100}}}));
    AddPolygon({{500, 500, 40}, {700, 500, 40}, {700, 700, 80}});
    Only(&SnapVars::centre);
    Modes().midPoint = true;
    EXPECT_THAT(SnapAt({105, 90}).value().point, IsPoint({200, 100}));
    EXPECT_THAT(SnapAt({700, 640}).value().point, IsPoint({700, 600, 0}));

    // The edge climbs from 40 to 80, so its middle is at 60; without 3d input the same point comes
    // out at 0.
    Cursor().input3d = true;
    EXPECT_THAT(SnapAt({700, 640}).value().point, IsPoint({700, 600, 60}));
}

TEST_F(ObjectSnap, TheLinkHintIsThatOfTheEntityThatWon) {
    // The far line is added last, so a hint kept from the last entity looked at would be the wrong
    // one.
    for (const auto& [x, page] : {std::pair{200.0, "near"}, {210.0, "far"}}) {
        TEntityRec line = Added(LineFigure({x, 200}, {x, 400}));
        AddAtrToChain(line, TextAttrib("ZK_URL", page));
        ent_update(line);
    }
    EXPECT_EQ(SnapAt({201, 201}).value().linkHint, "\rWeb page: near");
}

TEST_F(ObjectSnap, SaysWhyItFindsNothingAndASilentSearchGivesUpInACrowd) {
    EXPECT_FALSE(SnapAt({200, 200}));
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::NothingToSnapTo));

    // All 101 lines share the end {200, 200}. The reporting search still finds it, while the
    // silent one returns nothing.
    for (int i = 0; i <= 100; ++i) Added(LineFigure({200, 200}, {400, 300.0 + i}));
    EXPECT_TRUE(SnapAt({200, 200}));
    EXPECT_FALSE(ObjectSnapAt(CurrentDrawing(), {200, 200}));

    Modes().endPoint = false;
    EXPECT_FALSE(SnapAt({200, 200}));
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::NoSnapModeOn));
}

}  // namespace
}  // namespace zk::test
