// The editing tools that cut, reflect, stretch and join, worked through the program's keys: partial erase, mirror,
// stretch, the T, L and X joins of walls drawn as lines and of wall objects, the weld and the fence trim's weld.
#include <fmt/format.h>

#include <numbers>

#include "arch/objects/arch_object.h"
#include "arch/walls/new_wall.h"
#include "display/draw_entity.h"
#include "driver/driver.h"
#include "driver/matchers.h"
#include "engine/input/command_code.h"
#include "engine/input/feed.h"
#include "geometry/plan/distance.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/measures/polyline_measures.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/records/style.h"
#include "kernel/support/sketch.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using namespace testing;

Inches At(Point p) { return {p.x / 32, p.y / 32}; }

// Drawn, as the program draws what it adds, so that clicks find it.
TEntityRec WallLine(Point from, Point to, std::uint8_t tag) {
    TEntityRec line = InitEntity(EntityKind::Line);
    line.line = {from, to};
    EXPECT_TRUE(ent_add(line));
    line.tag = tag;
    EXPECT_TRUE(ent_update(line));
    ent_draw_dl(line, DrawMode::Draw);
    return line;
}

void Wall(std::vector<Point> points) {
    const auto wall = AddWall(CurrentDrawing(), {.points = std::move(points)});
    ASSERT_TRUE(wall);
    RebuildChangedArches(CurrentDrawing());
    ent_draw_dl(GetEntityOrFail(wall->addr), DrawMode::Draw);
}

// The plan lines of what is joined: the lines themselves, or the centre lines of the walls' segments.
std::vector<Segment> JoinedLines(const Driver& app) {
    std::vector<Segment> lines;
    for (const TEntityRec& ent : app.Entities()) {
        if (ent.kind == EntityKind::Line) lines.push_back({ent.line.from, ent.line.to});
        if (ent.kind != EntityKind::Wall) continue;
        const std::vector<Point> points = ObjectOf(ent)->Points().ToVector();
        for (std::size_t i = 0; i + 1 < points.size(); ++i) lines.push_back({points[i], points[i + 1]});
    }
    return lines;
}

bool Inside(Point p, const Box& region) {
    return p.x >= region.min.x && p.x <= region.max.x && p.y >= region.min.y && p.y <= region.max.y;
}

// No gap: every end in the region lies on another line. No overrun: no two lines cross where neither ends.
std::vector<std::string> GapsAndOverruns(const std::vector<Segment>& lines, const Box& region) {
    constexpr double Near = 1e-3;
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (const Point end : {lines[i].from, lines[i].to}) {
            if (!Inside(end, region)) continue;
            bool met = false;
            for (std::size_t j = 0; j < lines.size() && !met; ++j) {
                met = j != i && dis_from_seg(lines[j].from, lines[j].to, end) < Near * Near;
            }
            if (!met) faults.push_back(fmt::format("gap at {}, {}", end.x, end.y));
        }
        for (std::size_t j = i + 1; j < lines.size(); ++j) {
            const auto crossing = intr_segs(lines[i].from, lines[i].to, lines[j].from, lines[j].to, 0);
            if (!crossing || !Inside(*crossing, region)) continue;
            const auto atEnd = [&](const Segment& s) {
                return samepnt2(*crossing, s.from, Near) || samepnt2(*crossing, s.to, Near);
            };
            if (!atEnd(lines[i]) && !atEnd(lines[j]))
                faults.push_back(fmt::format("overrun at {}, {}", crossing->x, crossing->y));
        }
    }
    return faults;
}

class Cleanup : public Test {
protected:
    Cleanup() {
        app.Settle();
        CurrentDrawing().Vars().objects.joinWalls = false;
    }

    Driver app;
};

TEST_F(Cleanup, PartialErasePiecesKeepTheLayerAndAttributesOfTheLine) {
    const lgl_addr layer = AddLayer();
    TEntityRec line = InitEntity(EntityKind::Line);
    line.line = {{0, 0, 0}, {128, 0, 0}};
    ASSERT_TRUE(AddEntityToLayer(line, CurrentDrawing().Vars().style, layer));
    line.colour = 5;
    TAttribRec note = atr_init(AttribKind::LongText, "note");
    note.text = "kept";
    ASSERT_TRUE(AddAtrToChain(line, note) && ent_update(line));
    ent_draw_dl(line, DrawMode::Draw);

    app.Press("Erase").Press("Partial").Pick({2, 0}).Pick({1, 0}).Pick({3, 0});
    const auto lines = app.Entities();
    ASSERT_THAT(lines, UnorderedElementsAre(IsLine({0, 0}, {1, 0}), IsLine({3, 0}, {4, 0})));
    for (const TEntityRec& piece : lines) {
        EXPECT_EQ(piece.layer, layer);
        EXPECT_EQ(piece.colour, 5);
        const auto kept = AtrFindInChain(piece, "note");
        ASSERT_TRUE(kept);
        EXPECT_EQ(std::string_view(kept->text), "kept");
    }
    app.Undo();
    EXPECT_THAT(app.Entities(), ElementsAre(IsLine({0, 0}, {4, 0})));
}

TEST_F(Cleanup, AMirroredPolylineKeepsItsAreaAndTheLineIsOfferedAgainAfterAReopen) {
    TEntityRec outline = AddPolyline({{64, 64}, {192, 64}, {192, 128}, {64, 128}});
    outline.polyline.closed = true;
    ent_update(outline);
    TPolyvertRec first = DbPolyvertGetOrFail(CurrentDrawing(), outline.polyline.vertices.first);
    first.segment = SegmentKind::Arc;
    first.bulge = 0.5;
    polyvert_update(first);
    const double area = std::abs(*pline_netarea(GetEntityOrFail(outline.addr), WithVoids::Yes));

    app.Press("Mirror").Pick({0, 0}).Pick({0, 1}).Key("F3").Pick({1, 1}).Pick({7, 5});
    const auto mirrored = app.Entities();
    ASSERT_THAT(mirrored, SizeIs(1));
    EXPECT_NEAR(std::abs(*pline_netarea(mirrored[0], WithVoids::Yes)), area, 1e-6);
    EXPECT_THAT(PointsOf(mirrored[0]), Contains(Point{-192, 64, 0}));

    app.Key("Shift+F10").Save().Close().Open("plan.qaf");
    app.Press("Mirror").Press("Last Line").Key("F3").Pick({-7, 1}).Pick({-1, 5});
    EXPECT_THAT(PointsOf(app.Entities().at(0)), Contains(Point{192, 64, 0}));
    EXPECT_NEAR(std::abs(*pline_netarea(app.Entities().at(0), WithVoids::Yes)), area, 1e-6);
}

TEST_F(Cleanup, StretchMovesWhatEachKindLetsMoveAndADoorOfFixedWidthOnlyWhole) {
    app.Line({1, 1}, {3, 1});
    TEntityRec circle = InitEntity(EntityKind::Circle);
    circle.arc = {{96, 160, 0}, 16};
    ASSERT_TRUE(ent_add(circle));
    ent_draw_dl(circle, DrawMode::Draw);
    // A window over the line's end and the whole circle: the end moves, and the circle goes whole.
    app.Press("Stretch").Pick({0, 0}).Pick({1, 0}).Key("F3").Pick({2.25, 0.5}).Pick({3.75, 6});
    EXPECT_THAT(app.Entities(), Contains(IsLine({1, 1}, {4, 1})));
    EXPECT_EQ(GetEntityOrFail(circle.addr).arc.centre, (Point{128, 160, 0}));
    // Over half the circle, nothing of it.
    app.Pick({3.5, 4}).Pick({5, 6});
    EXPECT_EQ(GetEntityOrFail(circle.addr).arc.centre, (Point{128, 160, 0}));
    app.Key("Shift+F10");

    // The default door is 36 inches wide and keeps that width: over one of its ends it stays, over both it moves.
    const auto wall = AddWall(CurrentDrawing(), {.points = {Inches{0, 100}.InUnits(), Inches{200, 100}.InUnits()}});
    ASSERT_TRUE(wall);
    ent_draw_dl(*wall, DrawMode::Draw);
    PostCommand(tool::DoorObject);
    app.Settle().Pick({50, 101}).Pick({70, 90}).Key("Shift+F10");
    const auto doorPoints = [&] {
        for (const TEntityRec& ent : app.Entities()) {
            if (ent.kind == EntityKind::Door) return ObjectOf(ent)->Points().ToVector();
        }
        return std::vector<Point>{};
    };
    const std::vector<Point> placed = doorPoints();
    ASSERT_THAT(placed, SizeIs(Ge(2U)));
    app.Press("Stretch").Pick({0, 0}).Pick({10, 0}).Key("F3").Pick({40, 80}).Pick({60, 120});
    EXPECT_EQ(doorPoints(), placed);
    app.Pick({40, 80}).Pick({100, 120});
    ASSERT_THAT(doorPoints(), SizeIs(placed.size()));
    for (std::size_t i = 0; i < placed.size(); ++i) EXPECT_EQ(doorPoints()[i], (placed[i] + Point{320, 0, 0})) << i;
}

// Walls of two, three and four lines, by the offsets of their lines from the first.
const std::vector<double> Offsets[] = {{0, 20}, {0, 10, 20}, {0, 5, 15, 20}};
const std::uint8_t Tags[] = {TwoLineWallTag, ThreeLineWallTag, FourLineWallTag};

struct JoinCase {
    std::string name;
    const char* key;
    std::function<void(std::size_t kind, bool past)> draw;  // of what kind of wall, and with the ends overrunning
    Point corner, opposite;                                 // the fence, with the ends past or short of the joint
    std::optional<Point> pick;
    Box region;                 // where nothing may be left open or running past
    bool middlesCross = false;  // the middle lines of two three-line walls are left as they were
};

void PrintTo(const JoinCase& c, std::ostream* out) { *out << c.name; }

// The crossing wall runs along y = 300 and below; the stem comes down from y = 600 to x = 390 and to its right.
void DrawT(std::size_t kind, bool past) {
    for (const double off : Offsets[kind]) WallLine({100, 300 - off}, {700, 300 - off}, Tags[kind]);
    for (const double off : Offsets[kind]) WallLine({390 + off, past ? 290.0 : 350.0}, {390 + off, 600}, Tags[kind]);
}

// Wall A along x above y = 300, wall B along y right of x = 300; their ends short of the corner or past it.
void DrawL(std::size_t kind, bool past) {
    const double start = past ? 290 : 340;
    for (const double off : Offsets[kind]) WallLine({start, 300 + off}, {700, 300 + off}, Tags[kind]);
    for (const double off : Offsets[kind]) WallLine({300 + off, 700}, {300 + off, start}, Tags[kind]);
}

void DrawX(std::size_t kind, bool) {
    for (const double off : Offsets[kind]) WallLine({100, 300 + off}, {700, 300 + off}, Tags[kind]);
    for (const double off : Offsets[kind]) WallLine({400 + off, 600}, {400 + off, 100}, Tags[kind]);
}

std::vector<JoinCase> JoinCases() {
    std::vector<JoinCase> cases;
    const char* kinds[] = {"Two", "Three", "Four"};
    for (std::size_t kind = 0; kind < 3; ++kind) {
        for (const bool past : {false, true}) {
            const std::string how = fmt::format("{}LineWalls{}", kinds[kind], past ? "Overrunning" : "StoppingShort");
            const double stemEnd = past ? 290 : 350;
            cases.push_back({"T" + how,
                             "T Intersection",
                             DrawT,
                             {370, stemEnd - 15},
                             {430, stemEnd + 15},
                             Point{400, 301},
                             Box{{360, 260, 0}, {440, 400, 0}}});
            cases.push_back({"L" + how,
                             "L Intersection",
                             DrawL,
                             {270, 270},
                             {360, 360},
                             std::nullopt,
                             Box{{260, 260, 0}, {370, 370, 0}}});
        }
        cases.push_back({fmt::format("X{}LineWalls", kinds[kind]),
                         "X Intersection",
                         DrawX,
                         {370, 270},
                         {450, 350},
                         std::nullopt,
                         Box{{360, 260, 0}, {460, 360, 0}},
                         kind == 1});
    }
    // Four-line walls at 45 and -45 degrees, their lines drawn in turns: the lines of each are told apart by their
    // direction, which is the same for both walls when it is taken as a size.
    cases.push_back({"XFourLineWallsAcrossTheDiagonals",
                     "X Intersection",
                     [](std::size_t, bool) {
                         for (const double offset : Offsets[2]) {
                             const double off = offset / std::numbers::sqrt2;
                             WallLine({200 + off, 600 + off}, {600 + off, 200 + off}, FourLineWallTag);
                             WallLine({200 + off, 200 - off}, {600 + off, 600 - off}, FourLineWallTag);
                         }
                     },
                     {380, 365},
                     {450, 435},
                     std::nullopt,
                     Box{{370, 355, 0}, {460, 445, 0}}});
    cases.push_back({"TWallObjects",
                     "T Intersection",
                     [](std::size_t, bool) {
                         // Drawn to the left of their points, 72 wide: the click lands on a face of the second
                         // segment.
                         Wall({{100, 100}, {500, 100}, {500, 600}});
                         Wall({{700, 300}, {900, 300}});
                     },
                     {680, 280},
                     {720, 320},
                     Point{428, 310},
                     Box{{420, 220, 0}, {720, 380, 0}}});
    cases.push_back({"LWallObjects",
                     "L Intersection",
                     [](std::size_t, bool) {
                         Wall({{700, 300}, {320, 300}});
                         Wall({{300, 330}, {300, 700}});
                     },
                     {270, 270},
                     {360, 360},
                     std::nullopt,
                     Box{{260, 260, 0}, {370, 370, 0}}});
    cases.push_back({"XWallObjects",
                     "X Intersection",
                     [](std::size_t, bool) {
                         Wall({{100, 400}, {700, 400}});
                         Wall({{400, 100}, {400, 700}});
                     },
                     {370, 370},
                     {430, 430},
                     std::nullopt,
                     Box{{360, 360, 0}, {440, 440, 0}}});
    return cases;
}

class Joins : public Cleanup, public WithParamInterface<JoinCase> {};

TEST_P(Joins, LeaveNoGapAndNoOverrunAndUndoAsOneStep) {
    const JoinCase& c = GetParam();
    const std::size_t kind = c.name.find("Three") != std::string::npos  ? 1
                             : c.name.find("Four") != std::string::npos ? 2
                                                                        : 0;
    c.draw(kind, c.name.find("Overrunning") != std::string::npos);
    const auto before = JoinedLines(app);
    ASSERT_THAT(GapsAndOverruns(before, c.region), Not(IsEmpty()));

    app.Press("Cleanup").Press(c.key).Pick(At(c.corner)).Pick(At(c.opposite));
    if (c.pick) app.Pick(At(*c.pick));
    EXPECT_EQ(app.ErrorLine(), "");
    std::vector<Segment> joined = JoinedLines(app);
    if (c.middlesCross) {
        std::erase_if(joined, [](const Segment& s) { return s.from.y == 310 || s.from.x == 410; });
    }
    EXPECT_THAT(GapsAndOverruns(joined, c.region), IsEmpty());

    app.Key("Shift+F10").Key("Shift+F10").Undo();
    EXPECT_THAT(JoinedLines(app), UnorderedElementsAreArray(before));
}

INSTANTIATE_TEST_SUITE_P(Cleanup, Joins, ValuesIn(JoinCases()),
                         [](const TestParamInfo<JoinCase>& info) { return info.param.name; });

std::vector<std::vector<Point>> WallPoints(const Driver& app) {
    std::vector<std::vector<Point>> walls;
    for (const TEntityRec& ent : app.Entities()) {
        if (ent.kind == EntityKind::Wall) walls.push_back(ObjectOf(ent)->Points().ToVector());
    }
    return walls;
}

TEST_F(Cleanup, WallsOfNAndMPointsWeldIntoOneOfNPlusMLessTwo) {
    Wall({{100, 100}, {100, 300}, {300, 300}});
    Wall({{400, 300}, {600, 300}, {600, 100}, {800, 100}});
    app.Press("Cleanup").Press("Weld").Pick(At({250, 300})).Pick(At({450, 300}));
    EXPECT_THAT(WallPoints(app), ElementsAre(SizeIs(3 + 4 - 2)));
    EXPECT_THAT(
        WallPoints(app)[0],
        AnyOf(ElementsAre(Point{100, 100}, Point{100, 300}, Point{600, 300}, Point{600, 100}, Point{800, 100}),
              ElementsAre(Point{800, 100}, Point{600, 100}, Point{600, 300}, Point{100, 300}, Point{100, 100})));
    app.Key("Shift+F10").Key("Shift+F10").Undo();
    EXPECT_THAT(WallPoints(app), SizeIs(2));
}

TEST_F(Cleanup, TheFenceTrimWeldsTwoWallEndsAcrossItsGap) {
    Wall({{100, 300}, {350, 300}});
    Wall({{450, 300}, {700, 300}});
    app.Press("Cleanup").Press("Fence Trim").Pick(At({330, 250})).Pick(At({470, 350}));
    EXPECT_THAT(WallPoints(app), ElementsAre(UnorderedElementsAre(Point{100, 300}, Point{700, 300})));
    EXPECT_THAT(GapsAndOverruns(JoinedLines(app), Box{{300, 250, 0}, {500, 350, 0}}), IsEmpty());
}

}  // namespace
}  // namespace zk::test
