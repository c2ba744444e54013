/*
 * Drives the arc, circle and ellipse commands from a small root menu and compares the stored
 * entities, the message and error lines, the rubber band and the key labels with known geometry. A
 * test lists clicks, typed values and keys; FromMenu aborts whatever is running, starts the curve
 * menu and feeds the list through Give. Most figures lie on one circle about Hub, so their
 * expected angles can be read from the compass points. Entities stay in the drawing from one
 * FromMenu to the next unless a test undoes them.
 */
#include <variant>

#include "arch/register.h"
#include "base/text/lines.h"
#include "display/output/picture_output.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/machine.h"
#include "engine/machine/state_id.h"
#include "engine/polyline/arc_options.h"
#include "engine/prompts/ask_key.h"
#include "engine/support/command_test.h"
#include "geometry/angles.h"
#include "geometry/box.h"
#include "kernel/journal/journal.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/polylines/vertices.h"
#include "support/geometry_matchers.h"
#include "tools2d/curves/messages.h"
#include "tools2d/register.h"
#include "tools2d/solver/messages.h"

namespace zk::test {
namespace {

using namespace testing;

// A click, a typed value or a key.
using Input = std::variant<Point, const char*, Key>;
using Inputs = std::vector<Input>;

// Distances are typed in feet.
constexpr double Foot = 384;
constexpr Point Hub{500, 384};
constexpr Point East = Hub + Point{Foot, 0}, West = Hub - Point{Foot, 0}, North = Hub + Point{0, Foot};

// Gathers the extent of what a drag draws. Heights are dropped, so only the plan view counts.
class Strokes final : public OutputTarget {
public:
    void AddStroke(const Stroke& stroke) override { box.Grow(Box::Around({AtZ(stroke.from, 0), AtZ(stroke.to, 0)})); }

    Box box;
};

class Curves : public CommandTest {
protected:
    Curves() {
        RegisterArch();
        RegisterTools2d();
        Vars().input.ortho = false;
        Vars().units.angle.style = AngleStyle::DecimalDegrees;  // in which a typed turn keeps its sign
        // The menu reads the options when F1 is pressed, so a test that needs others must set them
        // before FromMenu.
        Run([this] {
            return AskKey(Menu()
                              .Act(Key::F1, lbl::Curves, [this] { return Next::Start(StateId::Curves, options); })
                              .Start(Key::F2, lbl::VerticalArc, StateId::VerticalArc));
        });
    }

    void Abort() { drawing->Get<Machine>().AbortToRoot(); }

    // A variant holds one alternative, so just one of the three branches acts on an input.
    void Give(const Inputs& inputs) {
        for (const Input& input : inputs) {
            if (const auto* point = std::get_if<Point>(&input)) Pick(*point);
            if (const auto* text = std::get_if<const char*>(&input)) Enter(*text);
            if (const auto* key = std::get_if<Key>(&input)) Press(*key);
        }
    }

    void FromMenu(const Inputs& inputs) {
        Abort();
        // Clears the error line, so that a reason left by an earlier case cannot satisfy the next
        // one.
        wrterr("");
        Press(Key::F1);
        Give(inputs);
    }

    // The size check does not stop the test by itself; on an empty drawing at(0) throws instead of
    // reading past the end.
    TEntityRec OnlyEntity() const {
        const auto all = AllEntities();
        EXPECT_THAT(all, SizeIs(1));
        return all.at(0);
    }

    ArcOptions options;
};

// The defaults describe the full circle about Hub, so a row for a circle needs only its inputs and
// kind.
struct Drawn {
    Inputs inputs;
    EntityKind kind;
    Point centre = Hub;
    double radius = Foot;
    double fromDegrees = 0;
    double toDegrees = 360;
};

const Point Below = Hub - Point{0, Foot};
// How far the centre of an arc of radius 2 feet lies from a chord of 2 feet: sqrt(2 * 2 - 1 * 1)
// feet.
const double Apex = Foot * std::numbers::sqrt3;
constexpr auto AnArc = EntityKind::Arc;
constexpr auto ACircle = EntityKind::Circle;

// Angles run anticlockwise and may pass 360 to keep the end above the start. For F4 the typed
// number is a length: 2 feet on a radius of 1 foot turn 2 radians. For F5 it is a chord: 2 feet
// are the diameter and give 180 degrees, while -1 takes the long way round a chord of 60 degrees,
// hence 300. A negative radius after F6 likewise takes the larger arc, from 300 to 600.
const Drawn Figures[] = {
    {{Key::F1, Hub, East, Hub + Point{0, 5}}, AnArc, Hub, Foot, 0, 90},
    {{Key::F1, Hub, East, Key::F2, North}, AnArc, Hub, Foot, 90, 360},
    {{Key::F2, East, West, North}, AnArc, Hub, Foot, 0, 180},
    {{Key::F2, East, North, West}, AnArc, Hub, Foot, 90, 360},
    {{Key::F3, East, Hub, Key::ShiftF10}, AnArc, Hub, Foot, 0, 90},
    {{Key::F3, East, Hub, "-90"}, AnArc, Hub, Foot, 270, 360},
    {{Key::F4, East, Hub, "2"}, AnArc, Hub, Foot, 0, degrees(2)},
    {{Key::F4, East, Hub, "-1"}, AnArc, Hub, Foot, 360 - degrees(1), 360},
    {{Key::F5, East, Hub, "2"}, AnArc, Hub, Foot, 0, 180},
    {{Key::F5, East, Hub, "-1"}, AnArc, Hub, Foot, 0, 300},
    {{Key::F6, East, West, Key::ShiftF10}, AnArc, Hub, Foot, 0, 180},
    {{Key::F6, East, West, "2"}, AnArc, Hub - Point{0, Apex}, 2 * Foot, 60, 120},
    {{Key::F6, East, West, "-2"}, AnArc, Hub + Point{0, Apex}, 2 * Foot, 300, 600},
    {{Key::F7, East, West, "90"}, AnArc, Below, Foot* std::numbers::sqrt2, 45, 135},
    {{Key::F7, East, West, "180"}, AnArc, Hub, Foot, 0, 180},
    {{Key::F7, East, North, "270"}, AnArc, Hub + Point{Foot, Foot}, Foot, 270, 540},
    {{Key::F8, West, East, West + Point{0, 9}}, AnArc, Hub, Foot, 0, 180},
    {{Key::F8, East, North, East + Point{0, 9}}, AnArc, Hub, Foot, 0, 90},
    {{Key::ShiftF1, Hub, North}, ACircle},
    {{Key::ShiftF2, West, East}, ACircle},
    {{Key::ShiftF3, West, North, East}, ACircle},
    {{Key::ShiftF9, Key::F1, Hub, Key::F2, North, Key::F5, "90", Key::ShiftF5}, AnArc, Hub, Foot, 0, 90},
};

TEST_F(Curves, EachToolDrawsItsFigure) {
    Vars().z.base = 2;
    Vars().z.height = 7;
    for (const Drawn& figure : Figures) {
        SCOPED_TRACE(&figure - Figures);
        FromMenu(figure.inputs);
        const TEntityRec ent = OnlyEntity();
        EXPECT_EQ(ent.kind, figure.kind);
        EXPECT_THAT(AtZ(ent.arc.centre, 0), IsPoint(figure.centre));
        EXPECT_NEAR(ent.arc.radius, figure.radius, RoundingError);
        // Start angles are compared modulo a full turn, and remainder also brings a value just
        // under 360 close to 0.
        EXPECT_NEAR(std::remainder(degrees(ent.arc.startAngle) - figure.fromDegrees, 360), 0, RoundingError);
        // The sweep is not reduced modulo 360, so a full circle cannot pass for an empty arc.
        EXPECT_NEAR(degrees(ent.arc.endAngle - ent.arc.startAngle), figure.toDegrees - figure.fromDegrees,
                    RoundingError);
        EXPECT_EQ(+ent.arc.baseZ, 2);
        EXPECT_EQ(+ent.arc.heightZ, 7);
        EXPECT_TRUE(ent.groupEnd);
        // Takes the figure away again, since OnlyEntity expects a single one in the next round.
        GetUndoBuf().Undo();
    }
}

// Each row ends with an answer that gives no figure, and names the prompt that must follow. A
// chord of 3 feet exceeds the diameter of 2, a radius of 0.6 feet cannot span ends 2 feet apart,
// and a start direction along the chord bends to neither side.
TEST_F(Curves, AnswersThatMakeNoArcAreAskedForAgain) {
    const struct {
        Inputs inputs;
        Msg asksNext;
        std::optional<Msg> reason = {};
    } cases[] = {
        {{Key::F1, Hub, Hub}, msg::StartAboutCentre, msg::PointsCoincide},
        {{Key::F1, Hub, East, Hub + Point{9, 0}}, msg::EndAboutCentre, msg::PointsCoincide},
        {{Key::F1, Hub, East, Key::ShiftF10}, msg::CentreOfArc},
        {{Key::F1, Key::ShiftF10}, msg::ChooseCurve},
        {{Key::F2, West, East, Hub}, msg::PointOnArc},
        {{Key::F3, Hub, Hub, "90"}, msg::ArcStartPoint},
        {{Key::F4, Hub, Hub}, msg::ArcCentrePoint},
        {{Key::F5, East, Hub, "3"}, msg::ArcStartPoint, msg::NoSuchArc},
        {{Key::F6, East, West, "0.6"}, msg::ArcStartPoint, msg::NoSuchArc},
        {{Key::F8, West, East, Hub}, msg::ArcStartPoint, msg::NoSuchArc},
        {{Key::ShiftF1, Hub, Hub}, msg::PointOnCircle, msg::PointsCoincide},
        {{Key::ShiftF2, Hub, Hub}, msg::SecondEndOfDiameter},
        {{Key::ShiftF3, West, Hub, East}, msg::FirstPointOnCircle},
        {{Key::ShiftF9, Key::F9, "1", Key::F5, "0"}, msg::ChooseArcMeasure, msg::ArcMeasuresClash},
        {{Key::ShiftF10, Key::F2, Hub, North, "30", "30"}, msg::VerticalArcCentre, msg::AnglesAreEqual},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        FromMenu(test.inputs);
        EXPECT_THAT(AllEntities(), IsEmpty());
        EXPECT_EQ(GetMsgLineText(), GetMsg(test.asksNext));
        if (test.reason) {
            EXPECT_EQ(GetErrLineText(), GetMsg(*test.reason));
        }
    }
}

// The start point climbs in steps of 7, so the start angle takes many uneven values whose rounding
// could otherwise leave an arc of almost 360 degrees.
TEST_F(Curves, AFullTurnIsACircleWhereverItStarts) {
    for (int y = 1; y < 20; ++y) {
        FromMenu({Key::F3, East + Point{0, 7.0 * y}, Hub, "360"});
        EXPECT_EQ(AllEntities().back().kind, EntityKind::Circle);
    }
}

// Accepting the offered value shows what was kept. The sweep of 180 returns and gives a radius of
// 1 foot again; had the radius of 2 feet been kept, the fourth entity would have it too.
TEST_F(Curves, TheSweepIsOfferedAgainButTheRadiusIsNot) {
    FromMenu({Key::F7, East, West, "180", East, West, Key::ShiftF10});
    EXPECT_NEAR(AllEntities().at(1).arc.radius, Foot, RoundingError);
    FromMenu({Key::F6, East, West, "2", East, West, Key::ShiftF10});
    EXPECT_NEAR(AllEntities().at(3).arc.radius, Foot, RoundingError);
}

TEST_F(Curves, AnEllipseFillsItsBox) {
    FromMenu({Key::ShiftF5, Point{100, 100}, Point{140, 120}});
    const EllipsePart ellipse = OnlyEntity().ellipse;
    EXPECT_THAT(ellipse.centre, IsPoint({120, 110}));
    EXPECT_THAT(ellipse.radii, IsPoint({20, 10}));
}

// Points in the arc's own plane are taken through its matrix: its x axis must lead to North at
// height 5, and its y axis straight up from Hub.
TEST_F(Curves, AVerticalArcStandsOnTheBaseAndFacesItsSecondPoint) {
    Vars().z.base = 5;
    Give({Key::F2, Hub, North, "0", "90"});
    const TEntityRec ent = OnlyEntity();
    EXPECT_THAT(xform_pnt({ent.arc3d.radius, 0}, ent.matrix), IsPoint(AtZ(North, 5)));
    EXPECT_THAT(xform_pnt({0, ent.arc3d.radius}, ent.matrix), IsPoint(AtZ(Hub, 5 + Foot)));
    EXPECT_NEAR(ent.arc3d.endAngle, HalfPi, RoundingError);
}

TEST_F(Curves, FiguresFollowTheCursorUnlessThatIsSwitchedOff) {
    const struct {
        Inputs inputs;
        Point cursor;
        Box covers;
    } cases[] = {
        {{Key::F1, Hub, East}, Hub + Point{0, 9}, Box::Around({East, North})},
        {{Key::F2, West, East}, North, Box::Around({West, East, North})},
        {{Key::ShiftF1, Hub}, Hub + Point{50, 0}, Box::Around({Hub - Point{50, 50}, Hub + Point{50, 50}})},
        {{Key::ShiftF5, Hub}, Hub + Point{90, 40}, Box::Around({Hub, Hub + Point{90, 40}})},
    };
    for (const auto& [inputs, cursor, covers] : cases) {
        // Set in every round, because the one before ended by switching it off.
        Vars().curves.dynamic = true;
        FromMenu(inputs);
        const auto drag = Rubber().drag;
        ASSERT_TRUE(drag);
        Strokes strokes;
        {
            const Redirection redirection(drawing, strokes);
            // Draws into the collector instead of the display. In the first case the cursor is
            // only 9 from Hub, yet the arc must reach North, since the third point gives just a
            // direction.
            drag->Draw(cursor);
        }
        EXPECT_THAT(strokes.box, IsBox(covers.min, covers.max, 2));

        Press("Dynamic");
        // Without the dynamic figure another rubber band takes over; it does not vanish.
        EXPECT_NE(Rubber().Mode(), drag->Mode());
        EXPECT_TRUE(Rubber().IsActive());
    }
}

TEST_F(Curves, ForAPolylineArcsBecomePolylinesEvenInWallsMode) {
    bool covered = false, closed = false;
    // The command writes through these pointers to locals, so it must not outlive this test. The
    // Abort at the end sees to that.
    options = {.asPolyline = true, .covered = &covered, .closed = &closed};
    Vars().walls.mode = DrawingMode::Walls;
    FromMenu({Key::ShiftF5});
    EXPECT_EQ(GetMsgLineText(), GetMsg(msg::ChooseCurve));

    Give({Key::F2, Key::F6, East, West, North});
    EXPECT_FALSE(covered);
    Give({Key::F5, Key::F6, East, West, North});
    FromMenu({Key::F2, Key::F5, Key::ShiftF10, Key::ShiftF2, West, East});

    const auto all = AllEntities();
    ASSERT_THAT(all, SizeIs(3));
    const auto shape = [](const TEntityRec& ent) {
        std::vector<double> bulges;
        for (const TPolyvertRec& vertex : Vertices(ent)) bulges.push_back(+vertex.bulge);
        return std::tuple(+ent.polyline.closed, +ent.polyline.surface, bulges);
    };
    // A bulge is the tangent of a quarter of the sweep, so a half circle has tan(45 degrees) = 1.
    // The last vertex of an open arc starts no side and has 0; a circle is two half circles.
    EXPECT_THAT(shape(all[0]), FieldsAre(false, false, ElementsAre(DoubleEq(1), 0)));
    EXPECT_THAT(shape(all[1]), FieldsAre(true, true, ElementsAre(DoubleEq(1), 0)));
    EXPECT_THAT(shape(all[2]), FieldsAre(true, true, ElementsAre(DoubleEq(1), DoubleEq(1))));
    Abort();
}

TEST_F(Curves, TheSolverShowsWhatItKnowsAndIgnoresWhatCannotBe) {
    // A radius of 0 and a second angle equal to the first are values that no arc can have.
    FromMenu({Key::ShiftF9, Key::F6, "0", Key::F10, "30", Key::ShiftF1, "30"});
    EXPECT_FALSE(LblIsOn(6));
    EXPECT_TRUE(LblIsOn(12));
    EXPECT_FALSE(LblIsOn(11));
    EXPECT_THAT(GetLblCaption(15), IsEmpty());

    // Once the radius is known, F6 reports it instead of asking for it.
    Give({Key::F6, "2", Key::F6});
    EXPECT_THAT(GetErrLineText(), StartsWith(GetMsg(msg::SolvedRadius) + "2"));

    // The preview holds the command at a key prompt with the drag showing, and any return to the
    // choice of measures must clear that drag.
    Give({Key::F1, Hub, Key::F2});
    EXPECT_EQ(WaitingState(), StateId::GetChar);
    EXPECT_TRUE(Rubber().drag);
    Press(Key::Space);
    EXPECT_FALSE(Rubber().drag);
    EXPECT_EQ(GetMsgLineText(), GetMsg(msg::ChooseArcMeasure));
}

}  // namespace
}  // namespace zk::test
