/*
 * Drives the clip boundary command with keys and picks, then checks what is stored with the xref.
 * The fixture starts the command, and a pick on the xref leads to the options: F1 switches
 * clipping, F2 enters a boundary, F3 takes it from an entity, F4 and F5 set the heights and F6
 * ignores them. Within F2, F10 changes between rectangle and polygon, and Shift+F10 ends a
 * polygon. The last test sets the attributes directly and follows a clipped xref to the clipboard.
 */
#include "engine/machine/state_id.h"
#include "layers/xrefs/clip_boundary_command.h"

#include <gmock/gmock.h>

#include <numbers>

#include "base/text/lines.h"
#include "base/text/messages.h"
#include "engine/prompts/ask_point.h"
#include "engine/status/input_field.h"
#include "geometry/plan/bounds.h"
#include "geometry/space/transforms.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/extents/window_tests.h"
#include "kernel/model/search/mode.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/xrefs/clip_boundary.h"
#include "kernel/support/figures.h"
#include "kernel/support/sketch.h"
#include "layers/register.h"
#include "layers/support/xref_fixture.h"
#include "layers/xrefs/messages.h"
#include "support/geometry_matchers.h"
#include "symbols/clipboard/clip_files.h"
#include "symbols/clipboard/clipboard_copy.h"

namespace zk::test {
namespace {

using namespace testing;
using enum Key;

constexpr double Foot = 384;

// An xref whose line runs from (0, 0) to (100, 50), and the command started on F1 of an idle prompt.
class ClipBoundary : public XRefCommandTest {
protected:
    ClipBoundary() {
        RegisterLayers();
        // Ortho could pull a picked point into line with the one before it, and the slanting edges
        // below need the points as given.
        Vars().input.ortho = false;
        xref = AddXRef(WritePlan("plan"));
        // The command is reached through a prompt's key, as in use, and pressing F1 at once leaves
        // each test waiting for the pick of an xref.
        Run([] { return AskPoint(Menu().On(F1, [] { return Ask(StateId::ClipBoundary, TXClipArgs{}); }), {}, {}); });
        Press(F1);
    }

    // The command writes to the drawing and not to the member xref, which stays as it was when
    // added, so results are read by address.
    TEntityRec Reread() const { return *ent_get(xref.addr); }
    std::vector<Point> Stored() const {
        // An xref without a boundary gives an empty list; otherwise the first contour is returned.
        const Tgpc_polygon polygon = StoredXClipPolygon(Reread());
        return polygon.Contours().empty() ? std::vector<Point>{} : polygon.Contours().front();
    }
    // A missing attribute counts as 0 bytes, which is how a dropped one is recognised.
    std::size_t StoredBytes(int number) const {
        return GetAtrBytes(Reread(), XClipPointAttrName(number)).value_or(std::vector<std::byte>{}).size();
    }
    void PickAll(std::initializer_list<Point> points) {
        for (const Point p : points) Pick(p);
    }

    TEntityRec xref;
};

TEST_F(ClipBoundary, TwoCornersMakeARectangleAtOnce) {
    // The middle of the xref's line, which runs from (0, 0) to (100, 50), so this pick chooses the
    // xref.
    Pick({50, 25});
    EXPECT_EQ(GetMsgLineText(), GetMsg(msg::XRefClipOptions));
    EXPECT_THAT(StoredXClipBox(Reread()), Optional(Field(&Box::max, IsPoint({100, 50, 0}))))
        << "without a box of its own, the xref gets its extents";
    EXPECT_FALSE(IsXClipOn(Reread()));

    Press(F2);
    EXPECT_EQ(GetMsgLineText(), GetMsg(msg::ClickBoundaryFirstCorner));
    Pick({10, 10});
    EXPECT_EQ(GetMsgLineText(), GetMsg(msg::ClickBoundaryOppositeCorner));
    Pick({60, 40});
    EXPECT_THAT(Stored(), ElementsAre(IsPoint({10, 10}), IsPoint({10, 40}), IsPoint({60, 40}), IsPoint({60, 10})));
    // Four vertices of two doubles take 64 bytes, and the attribute has 2 bytes more.
    EXPECT_EQ(StoredBytes(0), 4 * 16 + 2);
    const Box box = *StoredXClipBox(Reread());
    EXPECT_THAT(box.min, IsPoint({10, 10, 0}));
    EXPECT_THAT(box.max, IsPoint({60, 40, 0}));
    EXPECT_EQ(GetMsgLineText(), GetMsg(msg::XRefClipOptions)) << "back to the choice of what to change";
}

TEST_F(ClipBoundary, SixteenPointsFillTwoAttributesAndAShorterBoundaryDropsTheSecond) {
    Pick({50, 25});
    Press(F2);
    // Changes from rectangle to polygon, where points are taken until Shift+F10.
    Press(F10);
    for (int k = 0; k < 16; ++k) {
        const double angle = 2 * std::numbers::pi * k / 16;
        Pick({50 + 20 * std::cos(angle), 25 + 20 * std::sin(angle)});
    }
    Press(ShiftF10);
    EXPECT_THAT(Stored(), SizeIs(16));
    // The first attribute holds 15 vertices, 15 * 16 + 2 = 242 bytes; the sixteenth goes into the
    // second, 16 + 2 = 18.
    EXPECT_EQ(StoredBytes(0), 242u);
    EXPECT_EQ(StoredBytes(1), 18u);

    Press(F2);
    // The polygon is still chosen from last time, so this F10 goes back to rectangles, and two
    // picks finish the boundary.
    Press(F10);
    PickAll({{10, 10}, {60, 40}});
    EXPECT_THAT(Stored(), SizeIs(4)) << "the shape stays as it was chosen";
    EXPECT_EQ(StoredBytes(1), 0u) << "no stale vertices are left behind";
}

TEST_F(ClipBoundary, F10GoesOnlyUntilTwoPointsAreEnteredAndTheLastPointCanBeTakenBack) {
    Pick({50, 25});
    Press(F2);
    Press(F10);
    EXPECT_EQ(GetMsgLineText(), GetMsg(msg::ClickBoundaryFirstPoint));
    PickAll({{0, 0}, {40, 0}});
    EXPECT_EQ(GetMsgLineText(), GetMsg(msg::ClickBoundaryPoint));
    EXPECT_EQ(ShownLabels().Key(10).caption, "") << "the shape is settled by then";
    // Takes back (40, 0), so the boundary goes from (0, 0) straight to (40, 40).
    Press(ShiftF7);
    PickAll({{40, 40}, {0, 40}});
    Press(ShiftF10);
    EXPECT_THAT(Stored(), ElementsAre(IsPoint({0, 0}), IsPoint({40, 40}), IsPoint({0, 40})));
}

TEST_F(ClipBoundary, DiscardsAPointThatWouldCrossTheBoundary) {
    Pick({50, 25});
    Press(F2);
    Press(F10);
    // The edge from (40, 40) to (20, -10) would cross the first edge at (24, 0). That point is
    // dropped, and the entry goes on with the three before it.
    PickAll({{0, 0}, {40, 0}, {40, 40}, {20, -10}});
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::PointWouldCross));
    Press(ShiftF10);
    EXPECT_THAT(Stored(), ElementsAre(IsPoint({0, 0}), IsPoint({40, 0}), IsPoint({40, 40})));
}

TEST_F(ClipBoundary, KeepsTheStoredBoundaryWhenTheNewOneCrossesItselfOrEnclosesNothing) {
    // In the first case no picked edge crosses another; the closing edge from (40, 40) to (0, 0)
    // meets the second edge at (20, 20), so the refusal comes when the entry is ended.
    const std::pair<std::vector<Point>, Msg> cases[] = {
        {{{0, 0}, {40, 0}, {0, 40}, {40, 40}}, msg::BoundaryCrosses},
        {{{0, 0}, {40, 0}}, msg::BoundaryTooShort},
        {{{0, 0}, {40, 0}, {80, 0}}, msg::BoundaryCrosses},  // its closing edge runs back over the others
    };
    Pick({50, 25});
    Press(F2);
    PickAll({{10, 10}, {60, 40}});
    // The boundary that each refused entry below must leave untouched.
    const std::vector<Point> before = Stored();
    for (const auto& [points, refusal] : cases) {
        Press(F2);
        Press(F10);
        for (const Point p : points) Pick(p);
        Press(ShiftF10);
        EXPECT_EQ(GetErrLineText(), GetMsg(refusal));
        EXPECT_THAT(Stored(), ElementsAreArray(before)) << GetMsg(refusal);
        // The chosen shape outlasts the entry, so it is set back here; otherwise F10 in the next
        // round would change to rectangles instead of polygons.
        Press(F2);
        Press(F10);  // back to rectangles
        Press(ShiftF8);
    }
}

TEST_F(ClipBoundary, SwitchesAndHeightsAreWrittenAsTheyAreChosen) {
    Pick({50, 25});
    Press(F1);
    EXPECT_TRUE(IsXClipOn(Reread()));
    Press(F6);
    EXPECT_TRUE(AtrFindInChain(Reread(), XClipNoZAttrib));
    EXPECT_EQ(ShownLabels().Key(4).caption, "") << "heights mean nothing while they are ignored";
    Press(F6);
    EXPECT_FALSE(AtrFindInChain(Reread(), XClipNoZAttrib));

    Press(F4);
    Enter("30");  // feet
    // The bottom is entered as 30 * 384 = 11520 while the top is still 0, so the two change places
    // and the entered height becomes the top.
    EXPECT_THAT(StoredXClipBox(Reread())->max, IsPoint({100, 50, 30 * Foot})) << "a bottom above the top is swapped";
    Press(F5);
    Enter("0");
    EXPECT_TRUE(ShownInputField().visible) << "equal heights enclose nothing, so the top is asked for again";
    // The bottom is 0 by now, so a top of -12 feet lies below it and they are swapped again: -4608
    // becomes the bottom and 0 the top.
    Enter("-12");
    const Box box = *StoredXClipBox(Reread());
    EXPECT_DOUBLE_EQ(box.min.z, -12 * Foot);
    EXPECT_DOUBLE_EQ(box.max.z, 0);
}

// An area takes a clipped reference by what it shows: the part that its boundary leaves out is not drawn.
TEST_F(ClipBoundary, AnAreaTakesAClippedReferenceByWhatItShows) {
    Pick({50, 25});
    Press(F1);
    Press(F2);
    Pick({10, 10});
    Pick({60, 40});
    ASSERT_TRUE(IsXClipOn(Reread()));
    // The line follows y = x / 2, so the boundary from (10, 10) to (60, 40) shows it from (20, 10)
    // to (60, 30). The areas are judged against that part, not against the whole line up to (100,
    // 50).
    const struct {
        Box area;
        bool takes;
    } cases[] = {
        {{{5, 5}, {65, 45}}, true},     // around the boundary, though the line runs on beyond it
        {{{5, 5}, {50, 45}}, false},    // what it shows runs on to x = 60
        {{{70, 5}, {110, 60}}, false},  // only what the boundary leaves out
    };
    // The test by box and the test by window corners must give the same answer.
    for (const auto& [area, takes] : cases) {
        EXPECT_EQ(ent_inbox(Reread(), area, AreaTest::Inside), takes) << area.max.x;
        EXPECT_EQ(ent_crosswin(Reread(), PlanCorners(area), area, AreaTest::Inside), takes) << area.max.x;
    }
}

TEST_F(ClipBoundary, TakesTheBoundaryFromACircle) {
    Added(ArcFigure({{50, 25}, 20}, {0, TwoPi}));
    Pick({50, 25});
    Press(F3);
    // A point on the circle, 20 to the right of its centre. The earlier pick at the centre hits
    // the xref's line instead.
    Pick({70, 25});
    const std::vector<Point> vertices = Stored();
    EXPECT_THAT(vertices, SizeIs(Gt(8)));
    // The vertices lie on the circle itself, so the edges between them run slightly inside it.
    for (const Point p : vertices) EXPECT_NEAR(std::hypot(p.x - 50, p.y - 25), 20, 1e-6);
}

TEST_F(ClipBoundary, ClicksOnlyReferences) {
    Added(LineFigure({0, 300}, {100, 300}));
    // This line belongs to the drawing itself and not to an xref, so the command keeps asking.
    Pick({50, 300});
    EXPECT_EQ(GetMsgLineText(), GetMsg(msg::ClickXRefToClip));
    Press(ShiftF10);
    EXPECT_NE(WaitingState(), StateId::ClipBoundary);
}

// Copied to the clipboard, a clipped xref keeps what it shows, as binding it as a symbol does: the clip file holds a
// symbol of its drawing and a reference to that symbol with the boundary, and the drawing keeps no symbol of either.
TEST_F(XRefCommandTest, ACopyOfAClippedXRefKeepsItsBoundary) {
    // Clip files left by earlier copies are removed first.
    for (const FilePath& file : TheClipHistory().Existing()) std::filesystem::remove(file);
    // The plan lives just inside this lambda, so it is no longer the current drawing when the xref
    // is added below.
    const FilePath file = [this] {
        TestDrawing plan;
        Added(LineFigure({0, 0}, {100, 0}));
        Added(LineFigure({0, 80}, {100, 80}));
        return Write(plan, "plan");
    }();
    TEntityRec xref = AddXRef(file, settran({500, 0, 0}));
    // Moved by 500, the plan's lines run from x = 500 to 600 at y = 0 and y = 80. The box ends at
    // y = 40, so it shows the first and hides the second.
    ASSERT_TRUE(SetXClipBox(xref, {{490, -10, -1}, {610, 40, 1}}));
    // A stored box does not clip by itself; this attribute switches it on. The update then writes
    // the entity with its changed attribute chain.
    ASSERT_TRUE(AddAtrToChain(xref, IntegerAttrib(XClipOnAttrib, 1)) && ent_update(xref));
    TModeRec selection = mode_init(drawing);
    ModeSetSingleEntity(selection, *ent_get(xref.addr));

    const auto copied = CopyToClipFile(selection, {500, 0, 0});
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->entities, 1);
    EXPECT_THAT(Symbols(drawing).ToVector(), IsEmpty());
    auto clip = LoadSymbolFile(copied->file, SymbolFileKind::Clipboard);
    ASSERT_TRUE(clip);
    const std::vector<TEntityRec> held = SymbolEntities(clip->symbol).ToVector();
    ASSERT_THAT(held, SizeIs(1));
    EXPECT_EQ(held[0].kind, EntityKind::SymbolRef);
    EXPECT_THAT(GetXClipBox(held[0]), Optional(Box{{490, -10, -1}, {610, 40, 1}}));
    const auto shown = FindSymbolByName(*clip->drawing, "plan");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->entCount, 2) << "the reference hides what its boundary leaves out";
    EXPECT_NEAR(clip->symbol.maxPnt.y, 40, 1e-9) << "up to the boundary, below the hidden line";
}

}  // namespace
}  // namespace zk::test
