// The polyline editor, worked as a user works it on a rectangle.
#include <variant>

#include "arch/register.h"
#include "base/text/lines.h"
#include "engine/machine/machine.h"
#include "engine/machine/state_id.h"
#include "engine/prompts/ask_key.h"
#include "engine/support/command_test.h"
#include "geometry/space/transforms.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/support/sketch.h"
#include "kernel/support/store_checker.h"
#include "support/geometry_matchers.h"
#include "tools2d/polylines/messages.h"
#include "tools2d/register.h"

namespace zk::test {
namespace {

using namespace testing;

// Compares the pairs that Pointwise makes. The tolerance absorbs the rounding of points that have
// passed through a matrix.
MATCHER(IsSamePoint, "") { return vec_len(std::get<0>(arg) - std::get<1>(arg)) <= 1e-6; }

using Input = std::variant<Point, Key>;
using Inputs = std::vector<Input>;

class PolylineEditor : public CommandTest {
protected:
    PolylineEditor() {
        RegisterArch();
        RegisterTools2d();
        Vars().input.ortho = false;
        Run([] { return AskKey(Menu().Start(Key::F1, lbl::EditPolyline, StateId::EditPolyline)); });
    }

    void Give(const Inputs& inputs) {
        for (const Input& input : inputs) {
            if (const auto* point = std::get_if<Point>(&input)) Pick(*point);
            if (const auto* key = std::get_if<Key>(&input)) Press(*key);
        }
    }

    // 100 by 60, anticlockwise from (100, 100).
    TEntityRec Rectangle(bool closed = true) {
        TEntityRec polyline = AddPolyline({{100, 100}, {200, 100}, {200, 160}, {100, 160}});
        polyline.polyline.closed = closed;
        // The closed flag is changed in the local record only until this stores it. The returned
        // record is a copy and goes stale with the next edit, so tests read the polyline again by
        // its address.
        EXPECT_TRUE(ent_update(polyline));
        return polyline;
    }

    std::vector<Point> Corners(lgl_addr polyline) const { return PointsOf(GetEntityOrFail(polyline)); }

    // Keeps the order of AllEntities, so a polyline made later in a test can be found by its
    // index.
    std::vector<TEntityRec> Polylines() const {
        std::vector<TEntityRec> found;
        for (const TEntityRec& ent : AllEntities()) {
            if (ent.kind == EntityKind::Polyline) found.push_back(ent);
        }
        return found;
    }
};

// An edit of the rectangle, and the corners that it leaves.
struct RectangleEdit {
    const char* name;
    // What is pressed and clicked once the editor runs, in the rectangle's own coordinates.
    Inputs inputs;
    std::vector<Point> corners;
    // Whether the polyline must be closed after the edit.
    bool closed = true;
};

// The first click chooses a side or a vertex and the second says where it goes. Moving the lower
// side by (0, -10) takes both its ends along. Sliding the corner (200, 160) by (10, 10) keeps the
// sides parallel, so (200, 100) moves to x 210 and (100, 160) to y 170. Opening removes the
// clicked side, so the outline now starts at that side's far end and runs round to its near one.
const RectangleEdit RectangleOptions[] = {
    {"insert", {Key::F1, Point{150, 100}, Point{150, 80}}, {{100, 100}, {150, 80}, {200, 100}, {200, 160}, {100, 160}}},
    {"delete", {Key::F2, Point{200, 160}}, {{100, 100}, {200, 100}, {100, 160}}},
    {"move", {Key::F3, Point{200, 160}, Point{220, 180}}, {{100, 100}, {200, 100}, {220, 180}, {100, 160}}},
    {"move side", {Key::F6, Point{150, 100}, Point{150, 90}}, {{100, 90}, {200, 90}, {200, 160}, {100, 160}}},
    {"slide", {Key::F5, Point{200, 160}, Point{210, 170}}, {{100, 100}, {210, 100}, {210, 170}, {100, 170}}},
    {"open", {Key::F7, Point{150, 100}}, {{200, 100}, {200, 160}, {100, 160}, {100, 100}}, false},
};

TEST_F(PolylineEditor, EachOptionChangesTheRectangleAndTheInformationLine) {
    for (const RectangleEdit& c : RectangleOptions) {
        SCOPED_TRACE(c.name);
        const TEntityRec polyline = Rectangle();
        // The perimeter looked for below must come from this edit and not from the previous round.
        wrterr("");
        Give({Key::F1});
        Give(c.inputs);
        const auto polylines = Polylines();
        ASSERT_THAT(polylines, SizeIs(1));
        EXPECT_THAT(PointsOf(polylines[0]), Pointwise(IsSamePoint(), c.corners));
        EXPECT_EQ(polylines[0].polyline.closed, c.closed);
        if (c.closed) {
            EXPECT_THAT(GetErrLineText(), StartsWith(GetMsgText(msg::PerimeterValue)));
        }
        EXPECT_TRUE(IsSound(*drawing));
        // The editor is left before the polyline is deleted, and the deletion lets the next round
        // find exactly one again.
        Press(Key::ShiftF10);
        ent_del(const_cast<TEntityRec&>(polylines[0]));
        (void)polyline;
    }
}

// The images start switched off so that restoring can be told from switching everything on: fills
// and hatches must return, images must not.
TEST_F(PolylineEditor, ShowsFilledEntitiesAsOutlinesOnlyWhileItRuns) {
    DisplayVars& display = Vars().display;
    display.images = false;  // as the user switched it
    // Captures by reference, so each call looks at the settings as they are then.
    const auto asSwitched = [&] { return display.fills && display.hatches && !display.images; };

    Give({Key::F1});
    EXPECT_FALSE(display.fills || display.hatches || display.images);
    Press(Key::ShiftF10);
    EXPECT_TRUE(asSwitched());

    Give({Key::F1});
    drawing->Get<Machine>().AbortToRoot();
    EXPECT_TRUE(asSwitched()) << "an abort drops the editor without its Leave";
}

TEST_F(PolylineEditor, BendsASideIntoAnArcAndBack) {
    const TEntityRec polyline = Rectangle();
    Give({Key::F1, Key::F9, Point{150, 100}, Point{150, 90}});
    // The bulge is the sagitta over half the chord: the side of 100 is pulled out by 10, and 10 /
    // 50 = 0.2. The first vertex holds it, because a vertex describes the side that leaves it.
    EXPECT_NEAR(DbPolyvertGetOrFail(*drawing, polyline.polyline.vertices.first).bulge, 0.2, 1e-9);
    // The option is still active, so one click on the middle of the arc is enough to straighten
    // it. Both the bulge and the segment kind must be reset.
    Give({Point{150, 90}});
    EXPECT_EQ(DbPolyvertGetOrFail(*drawing, polyline.polyline.vertices.first).bulge, 0);
    EXPECT_EQ(DbPolyvertGetOrFail(*drawing, polyline.polyline.vertices.first).segment, SegmentKind::Straight);
}

TEST_F(PolylineEditor, ClosesOpensAndMakesASurface) {
    // What an open rectangle lacks is its left side, so the clicks at (150, 100) meet the lower
    // one whether it is closed or not.
    const TEntityRec polyline = Rectangle(false);
    Give({Key::F1, Key::ShiftF1, Point{150, 100}});
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::PolylineClosed));
    Give({Point{150, 100}});
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::PolylineWasClosed));
    Give({Key::ShiftF5, Point{150, 100}});
    EXPECT_TRUE(GetEntityOrFail(polyline.addr).polyline.surface);
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::SurfaceOn));
}

TEST_F(PolylineEditor, ADragShowsTheLengthItWouldHave) {
    Rectangle();
    Give({Key::F1, Key::F3, Point{200, 160}});
    Move({200, 200});
    // The perimeter grows from 320 to 280 + 40 + sqrt(100^2 + 40^2).
    EXPECT_THAT(GetErrLineText(), StartsWith(GetMsgText(msg::PerimeterValue)));
    const std::string moved = GetErrLineText();
    // Back at its starting place the corner gives the old perimeter, so the text must change
    // without a click in between.
    Move({200, 160});
    EXPECT_NE(GetErrLineText(), moved);
    // A key leaves the edit half done, and nothing changes.
    Press(Key::ShiftF10);
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::EditStepEnded));
    EXPECT_THAT(Corners(Polylines()[0].addr), SizeIs(4));
}

TEST_F(PolylineEditor, EditsTheStoredVerticesOfAPolylineThatAMatrixPlaces) {
    TEntityRec polyline = Rectangle();
    polyline.matrix = settran({1000, 0, 0});
    ASSERT_TRUE(ent_update(polyline));
    // The matrix shifts the stored corner (200, 160) to (1200, 160), so that is where it has to be
    // clicked.
    Give({Key::F1, Key::F3, Point{1200, 160}, Point{1220, 180}});
    // The vertices are read where the matrix puts them: only the clicked one moved, to where it was clicked.
    EXPECT_THAT(Corners(polyline.addr),
                ElementsAre(IsPoint({1100, 100}), IsPoint({1200, 100}), IsPoint({1220, 180}), IsPoint({1100, 160})));
}

TEST_F(PolylineEditor, EveryEditLeavesAPolylineThatAMatrixPlacesWhereItIsShown) {
    // The stored rectangle is shown turned a quarter about (300, 300), and each edit is clicked where it is seen. An
    // edit that wrote back the points as they are seen would turn the polyline on by as much again.
    const Matrix turned = setrot_about({300, 300, 0}, Axis::Z, HalfPi);
    const std::vector<Point> rectangle{{100, 100}, {200, 100}, {200, 160}, {100, 160}};
    // The corner (200, 100) gives way to two points 10 along each side. At a right angle a fillet
    // touches the sides at a distance equal to its radius, so a radius of 10 and chamfers of 10
    // leave the same points.
    const std::vector<Point> cornerCut{{100, 100}, {190, 100}, {200, 110}, {200, 160}, {100, 160}};
    Vars().cleanup.filletRadius = 10;
    Vars().cleanup.firstChamfer = Vars().cleanup.secondChamfer = 10;
    const RectangleEdit cornerEdits[] = {
        {"bend", {Key::F9, Point{150, 100}, Point{150, 90}}, rectangle},
        {"corner fillet", {Key::ShiftF6, Point{150, 100}, Point{200, 130}}, cornerCut},
        {"corner chamfer", {Key::ShiftF7, Point{150, 100}, Point{200, 130}}, cornerCut},
    };
    std::vector<RectangleEdit> cases(std::begin(RectangleOptions), std::end(RectangleOptions));
    cases.insert(cases.end(), std::begin(cornerEdits), std::end(cornerEdits));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TEntityRec polyline = Rectangle();
        polyline.matrix = turned;
        ASSERT_TRUE(ent_update(polyline));
        Give({Key::F1});
        for (const Input& input : c.inputs) {
            // Only the points go through the matrix; keys are passed on as they are.
            if (const auto* point = std::get_if<Point>(&input)) Give({xform_pnt(*point, turned)});
            if (const auto* key = std::get_if<Key>(&input)) Give({*key});
        }
        const auto polylines = Polylines();
        ASSERT_THAT(polylines, SizeIs(1));
        EXPECT_THAT(PointsOf(polylines[0]), Pointwise(IsSamePoint(), c.corners));
        // An edit must change the vertices and leave the matrix alone.
        EXPECT_EQ(polylines[0].matrix, turned);
        EXPECT_EQ(polylines[0].polyline.closed, c.closed);
        EXPECT_TRUE(IsSound(*drawing));
        Press(Key::ShiftF10);
        TEntityRec left = polylines[0];
        ent_del(left);
    }
}

// The lines need not be drawn in order or in one direction, since only their ends have to meet. A
// line without a layer of its own goes to the current one.
TEST_F(PolylineEditor, JoinsFourLinesIntoOneClosedPolylineAndSkipsLockedOnes) {
    const auto line = [](Point from, Point to, lgl_addr layer = {}) {
        TEntityRec ent = InitEntity(EntityKind::Line);
        ent.line = {from, to};
        EXPECT_TRUE(AddEntityToLayer(ent, CurrentDrawing().Vars().style,
                                     layer ? layer : CurrentDrawing().Vars().layers.current));
    };
    line({0, 0}, {100, 0});
    line({100, 0}, {100, 50});
    line({0, 50}, {100, 50});  // against the run
    line({0, 50}, {0, 0});
    Give({Key::F1, Key::ShiftF3, Point{50, 0}});
    auto polylines = Polylines();
    ASSERT_THAT(polylines, SizeIs(1));
    // The polyline replaces the four lines. The last end meets the first start, which closes it
    // and leaves four vertices, not five.
    EXPECT_THAT(AllEntities(), SizeIs(1));
    EXPECT_TRUE(polylines[0].polyline.closed);
    EXPECT_THAT(PointsOf(polylines[0]), SizeIs(4));
    EXPECT_TRUE(IsSound(*drawing));

    const lgl_addr locked = AddLayer();
    line({0, 300}, {100, 300});
    line({100, 300}, {100, 350}, locked);
    // The layer is locked only once its line has been added.
    DbLockLayer(*drawing, locked);
    Give({Point{50, 300}});
    polylines = Polylines();
    ASSERT_THAT(polylines, SizeIs(2));
    EXPECT_THAT(PointsOf(polylines[1]), SizeIs(2));
    EXPECT_FALSE(polylines[1].polyline.closed);
    // The first polyline, the new open one with two vertices, and the locked line, which touches
    // the run at (100, 300) but stays as it was.
    EXPECT_THAT(AllEntities(), SizeIs(3));
}

TEST_F(PolylineEditor, ExplodesOutlineAndVoidsAndCountsThem) {
    TEntityRec polyline = Rectangle();
    AddVoid(polyline, {{120, 120}, {140, 120}, {140, 140}, {120, 140}});
    Give({Key::F1, Key::ShiftF2});
    EXPECT_EQ(GetMsgLineText(), "Select the entity to break into lines and arcs.");
    Give({Point{150, 100}});
    // Two contours, the outline and the void, with four sides each make eight lines and no arcs.
    EXPECT_EQ(GetErrLineText(), "2" + GetMsgText(msg::ContoursExploded) + "8" + GetMsgText(msg::LinesAnd) + "0" +
                                    GetMsgText(msg::ArcsMade));
    EXPECT_THAT(AllEntities(), SizeIs(8));
    EXPECT_TRUE(IsSound(*drawing));
}

// A refused deletion must leave all four corners. The chosen option is stored as its key number,
// so the editor can be started again and clicked in without choosing one.
TEST_F(PolylineEditor, RefusesLockedPolylinesAndRemembersTheOption) {
    const TEntityRec polyline = Rectangle();
    DbLockLayer(*drawing, polyline.layer);
    Give({Key::F1, Key::F2, Point{200, 160}});
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::PolylineLocked));
    EXPECT_THAT(Corners(polyline.addr), SizeIs(4));
    Press(Key::ShiftF10);
    EXPECT_EQ(Vars().curves.polylineEditKey, static_cast<int>(Key::F2));
    Give({Key::F1, Point{0, 0}});
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::NoPolylineThere));
}

// One vertex alone is no polyline, so the whole entity goes and its remaining vertex must not stay
// behind in the store.
TEST_F(PolylineEditor, DeletingFromTwoVerticesRemovesThePolyline) {
    AddPolyline({{100, 100}, {200, 100}});
    Give({Key::F1, Key::F2, Point{200, 100}});
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::PolylineRemoved));
    EXPECT_THAT(AllEntities(), IsEmpty());
    EXPECT_TRUE(IsSound(*drawing));
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

TEST_F(PolylineEditor, ACornerFilletKeepsVoidsHeightsAndAttributesAndUndoesInOneStep) {
    TEntityRec polyline = Rectangle();
    polyline.polyline.baseZ = 10;
    polyline.polyline.heightZ = 50;
    polyline.polyline.surface = true;
    ASSERT_TRUE(ent_update(polyline));
    AddVoid(polyline, {{120, 120}, {140, 120}, {140, 140}, {120, 140}});
    // Read again after the void was added, so that the later update starts from the stored state
    // and not from a record that knows nothing of the void.
    polyline = GetEntityOrFail(polyline.addr);
    const std::vector<std::byte> note{std::byte{1}, std::byte{2}};
    ASSERT_TRUE(PutAtrBytes(polyline, "NOTE", note));
    ASSERT_TRUE(ent_update(polyline));
    Vars().cleanup.filletRadius = 10;
    // Closes the undo step of the preparation, so that the single Undo below takes back the fillet
    // and nothing before it.
    GetUndoBuf().ForceStopPoint();

    Give({Key::F1, Key::ShiftF6, Point{150, 100}, Point{200, 130}});
    const TEntityRec rounded = GetEntityOrFail(polyline.addr);
    EXPECT_THAT(PointsOf(rounded), ElementsAre(IsPoint({100, 100}), IsPoint({190, 100}), IsPoint({200, 110}),
                                               IsPoint({200, 160}), IsPoint({100, 160})));
    std::vector<double> bulges;
    for (const TPolyvertRec& vertex : Vertices(rounded)) bulges.push_back(vertex.bulge);
    // The tangent of a quarter of 90 degrees, about 0.414, held by the vertex at which the
    // rounding starts.
    EXPECT_NEAR(bulges[1], std::tan(HalfPi / 4), 1e-9);  // a quarter turn anticlockwise
    EXPECT_EQ(void_count(rounded), 1);
    EXPECT_EQ(rounded.polyline.baseZ, 10);
    EXPECT_EQ(rounded.polyline.heightZ, 50);
    EXPECT_TRUE(rounded.polyline.surface);
    EXPECT_THAT(GetAtrBytes({*drawing, rounded.attributes.first}, "NOTE"), Optional(note));
    EXPECT_TRUE(IsSound(*drawing));

    GetUndoBuf().Undo();
    EXPECT_THAT(Corners(polyline.addr), SizeIs(4));
    EXPECT_TRUE(IsSound(*drawing));
}

// A fillet or chamfer that met a side beyond its other end would turn the outline inside out.
TEST_F(PolylineEditor, RefusesAFilletOrChamferTooLargeForTheSides) {
    const TEntityRec polyline = Rectangle();
    const std::vector<Point> before = Corners(polyline.addr);
    Vars().cleanup.filletRadius = 70;  // the short sides are 60
    // At a right angle a radius of 70 would touch the right side 70 above the corner, which is 10
    // past its end.
    Give({Key::F1, Key::ShiftF6, Point{150, 100}, Point{200, 130}});
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::FilletTooLarge));
    EXPECT_EQ(Corners(polyline.addr), before);

    Press(Key::ShiftF10);
    Vars().cleanup.firstChamfer = 120;  // along the long side of 100
    Vars().cleanup.secondChamfer = 10;
    Give({Key::ShiftF7, Point{150, 100}, Point{200, 130}});
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::ChamferTooLong));
    EXPECT_EQ(Corners(polyline.addr), before);
    EXPECT_TRUE(IsSound(*drawing));

    // What reaches the far vertex exactly is made.
    Press(Key::ShiftF10);
    // The touching points are now (140, 100) and (200, 160). Two points take the place of one
    // corner, which makes five.
    Vars().cleanup.filletRadius = 60;
    Give({Key::ShiftF6, Point{150, 100}, Point{200, 130}});
    EXPECT_THAT(Corners(polyline.addr), SizeIs(5)) << GetErrLineText();
}

TEST_F(PolylineEditor, RefusesAFilletOfASideAndAnArcTooLargeForThem) {
    const TEntityRec polyline = Rectangle();
    // A chord of 100 with a sagitta of 10 belongs to a circle of radius (50 * 50 + 10 * 10) / 20 =
    // 130 about (150, 220).
    Give({Key::F1, Key::F9, Point{150, 100}, Point{150, 90}, Key::ShiftF10});  // the lower side sags to 90
    const std::vector<Point> before = Corners(polyline.addr);
    // A circle of 80 that touches both would be centred at (120, 180) and meet the line x = 200 at
    // y 180, above its end at 160.
    Vars().cleanup.filletRadius = 80;
    Give({Key::F1, Key::ShiftF6, Point{150, 90}, Point{200, 130}});
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::FilletTooLarge));
    EXPECT_EQ(Corners(polyline.addr), before);

    // A circle of 50 is centred at (150, 140), which is 130 - 50 = 80 from the arc's centre. It
    // touches the arc at (150, 90) and the right side at (200, 140), the two points expected
    // below.
    Vars().cleanup.filletRadius = 50;
    Give({Point{150, 90}, Point{200, 130}});
    EXPECT_THAT(Corners(polyline.addr), ElementsAre(IsPoint({100, 100}), IsPoint({150, 90}), IsPoint({200, 140}),
                                                    IsPoint({200, 160}), IsPoint({100, 160})));
    EXPECT_TRUE(IsSound(*drawing));
}

TEST_F(PolylineEditor, RefusesAFilletOfTwoArcsThatWouldTouchThemBeyondTheirEnds) {
    const TEntityRec polyline = Rectangle();
    Give({Key::F1, Key::F9, Point{150, 100}, Point{150, 90}, Key::ShiftF10});   // the lower side sags to 90
    // This arc has a half chord of 30 and a sagitta of 10, so its radius is (900 + 100) / 20 = 50,
    // about (160, 130).
    Give({Key::F1, Key::F9, Point{200, 130}, Point{210, 130}, Key::ShiftF10});  // the right one bulges to 210
    const std::vector<Point> before = Corners(polyline.addr);
    Vars().cleanup.filletRadius = 40;
    Give({Key::F1, Key::ShiftF6, Point{150, 90}, Point{210, 130}});
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::FilletTooLarge));
    EXPECT_EQ(Corners(polyline.addr), before);

    // A circle of 20 inside both arcs touches the lower one near (193, 97) and the right one near
    // (204, 107), each between the ends of its arc.
    Vars().cleanup.filletRadius = 20;
    Give({Point{150, 90}, Point{210, 130}});
    const std::vector<Point> rounded = Corners(polyline.addr);
    // Guards the indexing below; one corner has become two points.
    ASSERT_THAT(rounded, SizeIs(5));
    EXPECT_LT(rounded[1].x, 200) << "on the lower side";
    EXPECT_GT(rounded[2].y, 100) << "on the right side";
    EXPECT_TRUE(IsSound(*drawing));
}

TEST_F(PolylineEditor, CornerChamfersAndRefusals) {
    const TEntityRec polyline = Rectangle();
    Vars().cleanup.firstChamfer = Vars().cleanup.secondChamfer = 10;
    Vars().cleanup.trimCorners = false;  // a corner of a polyline is cut all the same
    Give({Key::F1, Key::ShiftF7, Point{150, 100}, Point{200, 130}});
    EXPECT_THAT(Corners(polyline.addr), ElementsAre(IsPoint({100, 100}), IsPoint({190, 100}), IsPoint({200, 110}),
                                                    IsPoint({200, 160}), IsPoint({100, 160})));

    // Sides that do not meet, and another polyline.
    Give({Point{150, 100}, Point{150, 160}});
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::SecondSideOnVoid));
    AddPolyline({{300, 100}, {400, 100}});
    Give({Point{150, 100}, Point{350, 100}});
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::OtherPolyline));
    EXPECT_THAT(Corners(polyline.addr), SizeIs(5));

    // Both distances 0 only bring the sides to their corner.
    Press(Key::ShiftF10);
    Vars().cleanup.firstChamfer = Vars().cleanup.secondChamfer = 0;
    // These are the left and upper sides, which already meet at (100, 160). That corner stays a
    // single vertex, and the count stays 5.
    Give({Key::ShiftF7, Point{100, 130}, Point{150, 160}});
    EXPECT_THAT(Corners(polyline.addr), SizeIs(5));
}

}  // namespace
}  // namespace zk::test
