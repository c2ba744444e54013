// The faces of a wall around its openings, and a wall turned over.
#include <fmt/format.h>

#include <bit>
#include <cstdint>

#include "arch/network/edge_network.h"
#include "arch/objects/arch_object.h"
#include "arch/openings/door.h"
#include "arch/register.h"
#include "arch/styles/wall_style.h"
#include "arch/walls/new_wall.h"
#include "arch/walls/wall_corners.h"
#include "arch/walls/wall_entities.h"
#include "arch/walls/wall_shape.h"
#include "display/dispatch/draw_ent.h"
#include "display/draw_entity.h"
#include "display/list/display_list.h"
#include "display/output/picture_sink.h"
#include "display/output/screen_output.h"
#include "display/regenerate.h"
#include "display/register.h"
#include "display/screen.h"
#include "engine/selection/copy_batch.h"
#include "engine/selection/editing.h"
#include "engine/support/command_test.h"
#include "geometry/space/matrix_analysis.h"
#include "geometry/space/transforms.h"
#include "kernel/derived/transforms/transforms.h"
#include "kernel/journal/journal.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/editing/erase.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/extents/entity_extents.h"
#include "kernel/model/extents/window_tests.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/objects/object_index.h"
#include "kernel/model/objects/object_walk.h"
#include "kernel/model/search/search.h"
#include "kernel/model/styles/style_lists.h"
#include "kernel/vars/drawing_vars.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using namespace testing;

// A wall 10 wide and 100 high round a corner at (100, 0), with a door on its first run and a window after the turn.
std::vector<WallPiece> CornerWithOpenings() {
    const WallOpening door{{.span = {{40, 0}, {60, 0}}, .bottom = 0, .top = 80},
                           {{{40, -5}, {60, -5}}, {{40, 5}, {60, 5}}}};
    const WallOpening window{{.span = {{100, 40}, {100, 60}}, .bottom = 30, .top = 70},
                             {{{105, 40}, {105, 60}}, {{95, 40}, {95, 60}}}};
    return {
        {.edge = {{{0, 0}, {100, 0}}}, .lines = {{{0, -5}, {105, -5}}, {{0, 5}, {95, 5}}}, .openings = {door}},
        {.edge = {{{100, 0}, {100, 100}}},
         .lines = {{{105, -5}, {105, 100}}, {{95, 5}, {95, 100}}},
         .openings = {window}},
    };
}

std::pair<double, double> Heights(const std::vector<Point>& corners) {
    const auto [low, high] = std::ranges::minmax(corners, {}, &Point::z);
    return {low.z, high.z};
}

// Whether the opening lies on the wall's first edge or after a turn, each face keeps its hole.
TEST(WallShape, StoresEveryFaceWithTheHolesOfItsOpenings) {
    const std::vector<WallPiece> pieces = CornerWithOpenings();
    const WallShape shape = ShapeWall(pieces, {.bottom = 0, .top = 100});

    std::vector<std::pair<double, double>> holes;
    int faces = 0;
    for (const WallFace& panel : shape.panels) {
        if (Heights(panel.corners) != std::pair{0.0, 100.0}) continue;
        ++faces;
        for (const std::vector<Point>& hole : panel.voids) holes.push_back(Heights(hole));
    }
    EXPECT_EQ(faces, 4);
    EXPECT_THAT(holes, UnorderedElementsAre(Pair(0, 80), Pair(0, 80), Pair(30, 70), Pair(30, 70)));

    // Only the door reaches the wall's bottom, and neither its top.
    std::vector<std::size_t> voidsByHeight[2];
    for (const WallFace& outline : shape.outlines)
        voidsByHeight[outline.corners[0].z > 0].push_back(outline.voids.size());
    EXPECT_THAT(voidsByHeight[0], ElementsAre(1));
    EXPECT_THAT(voidsByHeight[1], ElementsAre(0));
}

std::vector<Point> Flat(std::vector<Point> points) {
    for (Point& p : points) p.z = 0;
    return points;
}

// The outline goes along the first face, across the finish, back along the other face and across the start, and
// passes through each end of the edge that the lines miss, unless that end is covered.
TEST(WallShape, OutlinesGoRoundTheFacesThroughTheEndsTheyMiss) {
    const WallPiece trimmed{.edge = {{{0, 0}, {100, 0}}}, .lines = {{{10, -5}, {90, -5}}, {{0, 5}, {100, 5}}}};
    WallPiece covered = trimmed;
    covered.startCovered = true;
    const std::vector<WallPiece> corner = CornerWithOpenings();
    const struct {
        std::span<const WallPiece> pieces;
        std::vector<Point> outline;
    } cases[] = {
        {{&trimmed, 1}, {{10, -5}, {90, -5}, {100, 0}, {100, 5}, {0, 5}, {0, 0}}},
        {{&covered, 1}, {{10, -5}, {90, -5}, {100, 0}, {100, 5}, {0, 5}}},
        {corner, {{0, -5}, {105, -5}, {105, 100}, {95, 100}, {95, 5}, {0, 5}}},
    };
    for (const auto& [pieces, outline] : cases) {
        const WallShape shape = ShapeWall(pieces, {.bottom = 0, .top = 100});
        ASSERT_EQ(shape.outlines.size(), 2u);
        for (const WallFace& face : shape.outlines) EXPECT_EQ(Flat(face.corners), outline);
        EXPECT_EQ(shape.outlines[0].corners[0].z, 100);
        EXPECT_EQ(shape.outlines[1].corners[0].z, 0);
    }
}

// Without the model, the box of what is left out is that of the corners of the faces that the model forms, in the
// order that a walk meets them, to the bit: here with outlines through ends inside and outside the faces' box.
TEST(WallShape, BoxesTheFacesItLeavesOutAsTheirCornersGiveIt) {
    const WallPiece trimmed{.edge = {{{0, 0}, {100, 0}}}, .lines = {{{10, -5}, {90, -5}}, {{0, 5}, {100, 5}}}};
    const WallPiece beyond{.edge = {{{-20, -0.0}, {120, -0.0}}},
                           .lines = {{{10, -5}, {90, -5}}, {{-0.0, 5}, {100, 5}}}};
    WallPiece covered = beyond;
    covered.startCovered = true;
    const std::vector<WallPiece> corner = CornerWithOpenings();
    const std::span<const WallPiece> cases[] = {{&trimmed, 1}, {&beyond, 1}, {&covered, 1}, corner};
    const auto bits = [](const Box& box) {
        return std::array{std::bit_cast<std::uint64_t>(box.min.x), std::bit_cast<std::uint64_t>(box.min.y),
                          std::bit_cast<std::uint64_t>(box.min.z), std::bit_cast<std::uint64_t>(box.max.x),
                          std::bit_cast<std::uint64_t>(box.max.y), std::bit_cast<std::uint64_t>(box.max.z)};
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const WallShape model = ShapeWall(cases[i], {.bottom = 0, .top = 100});
        Box faces;
        for (const auto* row : {&model.panels, &model.outlines}) {
            for (const WallFace& face : *row) {
                for (const Point corner : face.corners) faces.Grow(corner);
                for (const std::vector<Point>& hole : face.voids) {
                    for (const Point corner : hole) faces.Grow(corner);
                }
            }
        }
        const Box measured = ShapeWall(cases[i], {.bottom = 0, .top = 100, .model = false}).model;
        EXPECT_EQ(bits(measured), bits(faces)) << i;
    }
}

// With no gap at the ends a plan line keeps its ends as the projection by no distance gives them: a -0.0 stays so
// only where the line runs on into the negatives from it.
TEST(WallShape, PlanLinesWithoutGapsKeepTheSignsOfTheirZeros) {
    const WallPiece piece{.edge = {{{0, 0}, {0, 100}}},
                          .lines = {{{-0.0, 0}, {-0.0, 100}}, {{-0.0, -0.0}, {-100, 50}}}};
    const WallShape shape = ShapeWall({&piece, 1}, {.bottom = 0, .top = 100, .model = false});
    ASSERT_EQ(shape.plan.size(), 2u);
    const struct {
        double value, expected;
    } cases[] = {
        {shape.plan[0].line.from.x, 0.0}, {shape.plan[0].line.to.x, 0.0},    {shape.plan[1].line.from.x, -0.0},
        {shape.plan[1].line.from.y, 0.0}, {shape.plan[1].line.to.x, -100.0},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected)) << expected;
}

class MirroredWall : public CommandTest {
protected:
    MirroredWall() { RegisterArch(); }
};

std::vector<Segment> EdgeLines(const TZKWalls& wall) {
    std::vector<Segment> lines;
    for (const EdgeShape& edge : wall.BuildEdgesFromPoints()) lines.push_back(edge.line);
    return lines;
}

// The mirror image of every curved segment bends the other way, however many points the wall has.
TEST_F(MirroredWall, BendsEachOfItsCurvesTheOtherWay) {
    const auto wall =
        NewWall(*drawing, {.points = {{0, 0}, {200, 0}, {200, 300}, {0, 300}}, .bulges = {0.3, -0.4, 0.2}});
    const Matrix mirror = setscale({-1, 1, 1});
    std::vector<Segment> expected = EdgeLines(*wall);
    for (Segment& line : expected) line = {xform_pnt(line.from, mirror), xform_pnt(line.to, mirror)};

    wall->Transform(mirror);
    const std::vector<Segment> mirrored = EdgeLines(*wall);
    ASSERT_EQ(mirrored.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_THAT(mirrored[i], IsSegment(expected[i].from, expected[i].to, 1e-6)) << i;
    }
}

// Moved or turned in plan, a wall keeps no placement; tilted, it carries the tilt in its placement. Its points stand
// where the matrix takes them either way.
TEST_F(MirroredWall, KeepsAPlacementOnlyForATilt) {
    const struct {
        Matrix matrix;
        bool tilts;
    } cases[] = {
        {settran({24, -12.5, 3}), false},
        {setrotate(0.5, Axis::Z) * settran({10, 0, 0}), false},
        {setrotate(HalfPi, Axis::X) * settran({10, 0, 0}), true},
    };
    for (const auto& [matrix, tilts] : cases) {
        const auto wall = NewWall(*drawing, {.points = {{0, 0}, {200, 0}, {200, 300}}});
        const std::vector<Point> before = wall->Points().ToVector();
        wall->Transform(matrix);
        EXPECT_EQ(!mat_isident(wall->Placement()), tilts);
        ASSERT_EQ(wall->Points().Count(), std::ssize(before));
        for (int i = 0; i < wall->Points().Count(); ++i) {
            EXPECT_THAT(wall->ToWorld(wall->Points().GetPoint(i)), IsPoint(xform_pnt(before[i], matrix), 1e-9)) << i;
        }
    }
}

// A wall keeps the style that it found until its name or the drawing's list of styles changes, as a purge or a load
// replaces every style of the list.
TEST_F(MirroredWall, FindsItsStyleAgainWhenItsNameOrTheListChanges) {
    const auto ent = AddWall(*drawing, {.points = {{0, 0}, {1000, 0}}});
    ASSERT_TRUE(ent);
    TZKWalls& wall = *WallOf(*ent);
    TStyleStringList& list = Styles(*drawing).List(EntityKind::Wall);
    EXPECT_EQ(&wall.WallStyle(), list.Find(wall.GetStyleName()));

    wall.SetStyleName("Thick");
    const TWallStyleObj& thick = wall.WallStyle();
    EXPECT_EQ(&thick, list.Find("Thick"));
    EXPECT_EQ(&wall.WallStyle(), &thick);

    list.Clear();
    EXPECT_EQ(list.Find("Thick"), nullptr);
    const TWallStyleObj& made = wall.WallStyle();
    EXPECT_EQ(&made, list.Find("Thick"));
}

class WallExtents : public MirroredWall {
protected:
    // A screen of few pixels whose colours tell the pens apart, with a plan of about 2000 by 1500 in it.
    void ShowWholePlan() {
        RegisterDisplay();
        CurrentViewVars& view = drawing->Vars().view;
        view.originX = view.originY = 0;
        view.scaleIndex = 0;
        view.zoom = 0.18;
        for (std::uint8_t i = 1; i < 16; ++i) ThePalette().SetPaletteColor(i, {200, std::uint8_t(16 * i), 0});
        SetScreenBackground({0, 0, 40});
        ScreenOf(*drawing).Resize(400, 300);
    }

    // A door that opens by a quarter turn in plan, in the wall that it stands in.
    bool AddDoor(Point from, Point to, std::uint8_t open3d = 0) {
        TZKDoor door(ObjectOrigin{*drawing, EntityKind::Door});
        door.Record() = {.placed = 1, .inWall = 1, .bySill = 1, .open2d = 90, .open3d = open3d};
        door.AddPoint(from);
        door.AddPoint(to);
        TEntityRec ent = DbInitEntity(*drawing, EntityKind::Door, door);
        return AddEntityToLayer(*drawing, ent, drawing->Vars().style, drawing->Vars().layers.current);
    }

    // Four walls around a room, shown whole, with nothing to undo.
    void ShowRing() {
        ShowWholePlan();
        for (const Segment& side : {Segment{{100, 100}, {2000, 100}}, Segment{{2000, 100}, {2000, 1500}},
                                    Segment{{2000, 1500}, {100, 1500}}, Segment{{100, 1500}, {100, 100}}})
            ASSERT_TRUE(AddWall(*drawing, {.points = {side.from, side.to}}));
        RedrawAll(*drawing);
        drawing->Journal().PlaceStopPoint();
    }

    // The picture once the program waits again.
    std::vector<Pixel> Shown() {
        RebuildChangedArches(*drawing);
        RepairPicture(*drawing);
        const auto pixels = ScreenOf(*drawing).Picture().Picture().Pixels();
        return std::vector(pixels.begin(), pixels.end());
    }
};

// A wall keeps the box of its faces until they change: when a neighbour turns its end into a corner, or it moves.
TEST_F(WallExtents, FollowTheCornersAndTheMovesOfTheWall) {
    const auto wall = AddWall(*drawing, {.points = {{0, 0}, {1000, 0}}});
    ASSERT_TRUE(wall);
    const auto measure = [&] { return ent_extent(*DbGetEntity(*drawing, wall->addr)).value(); };
    const Box alone = measure();
    EXPECT_EQ(measure(), alone);

    ASSERT_TRUE(AddWall(*drawing, {.points = {{1000, 0}, {1000, 1000}}}));
    RebuildChangedArches(*drawing);
    const Box cornered = measure();
    EXPECT_NE(cornered, alone);

    TEntityRec moved = *DbGetEntity(*drawing, wall->addr);
    MoveEntity(moved, {0, -5000});
    ASSERT_TRUE(ent_update(moved));
    RebuildChangedArches(*drawing);
    EXPECT_LT(measure().max.y, cornered.min.y - 4000);
}

// Drawn in plan, walls leave out their 3D and work out only its box, which goes along with them when they follow a
// move: the box that each then keeps is the one that a build where it stands measures, to the last bit.
TEST_F(WallExtents, TakeTheBoxOfTheir3dAlongWhenTheyFollowAMove) {
    ASSERT_NO_FATAL_FAILURE(ShowRing());
    for (int move = 0; move < 3; ++move) {
        std::vector<int> builds;
        for (const TEntityRec& ent : Entities(mode_init(*drawing))) builds.push_back(ObjectOf(ent)->BuildCount());
        EXPECT_EQ(TransformSelection(mode_init(*drawing), Translation({512, 64})), 4);
        drawing->Journal().PlaceStopPoint();
        std::size_t index = 0;
        for (const TEntityRec& ent : Entities(mode_init(*drawing))) {
            TZKEntityObj& wall = *ObjectOf(ent);
            EXPECT_TRUE(wall.Geometry().Lacks3d());
            EXPECT_EQ(wall.BuildCount(), builds[index++]) << move;
            const std::optional<Box> followed = KeptObjectExtents(ent);
            ASSERT_TRUE(followed) << move;
            EXPECT_GT(followed->max.z, followed->min.z);
            wall.Geometry().extents.reset();
            wall.Geometry().leftOutWhole = false;
            EXPECT_EQ(ent_extent(ent), followed) << move;
        }
    }
}

// A wall that the step draws again for its neighbours' sake leaves nothing in the display list: moved and moved back
// again and again, a ring keeps no more than the redo of its last undo can ask for, and each undo shows it as it was.
TEST_F(WallExtents, LeaveNothingKeptWhenDrawnAgainForTheirNeighbours) {
    ASSERT_NO_FATAL_FAILURE(ShowRing());
    const std::vector<Pixel> before = Shown();
    const ZKDispList& list = DisplayListOf(*drawing);
    ASSERT_TRUE(list.IsFull());

    std::size_t hidings = 0;
    for (int round = 0; round < 5; ++round) {
        ASSERT_EQ(TransformSelection(mode_init(*drawing), Translation({512, 64})), 4);
        drawing->Journal().PlaceStopPoint();
        ASSERT_NE(Shown(), before);
        drawing->Journal().Undo();
        EXPECT_EQ(Shown(), before) << round;
        if (round == 0) hidings = list.HiddenCount();
        EXPECT_EQ(list.HiddenCount(), hidings) << round;
    }
}

// Walls that moved with all that they meet, in corners and tees, are shown by the undo and the redo of the move as a
// full redraw shows them there, and not drawn again for their neighbours' sake.
TEST_F(WallExtents, ShowAsARedrawDoesAfterTheUndoAndRedoOfAMove) {
    ShowWholePlan();
    for (const Segment& side :
         {Segment{{100, 100}, {2000, 100}}, Segment{{2000, 100}, {2000, 1500}}, Segment{{2000, 1500}, {100, 1500}},
          Segment{{100, 1500}, {100, 100}}, Segment{{1000, 100}, {1000, 1500}}})
        ASSERT_TRUE(AddWall(*drawing, {.points = {side.from, side.to}}));
    RedrawAll(*drawing);
    drawing->Journal().PlaceStopPoint();
    const auto redrawn = [&] {
        RedrawAll(*drawing);
        return Shown();
    };
    const std::vector<Pixel> before = Shown();
    ASSERT_EQ(TransformSelection(mode_init(*drawing), Translation({512, 64})), 5);
    drawing->Journal().PlaceStopPoint();
    const std::vector<Pixel> moved = Shown();
    ASSERT_NE(moved, before);

    const std::set<lgl_addr>& outdated = EdgeNetwork::Of(*drawing)->outdatedOnScreen;
    drawing->Journal().Undo();
    EXPECT_THAT(outdated, IsEmpty());
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(redrawn(), before);
    drawing->Journal().Redo();
    EXPECT_THAT(outdated, IsEmpty());
    EXPECT_EQ(Shown(), moved);
    EXPECT_EQ(redrawn(), moved);
}

// The corners of a wall's edges are worked out once while the network stands, and again when a neighbour moves: the
// lines then are those that a network seen for the first time gives.
TEST_F(WallExtents, CornersFollowANeighbourThatMoves) {
    const auto wall = AddWall(*drawing, {.points = {{0, 0}, {1000, 0}}});
    const auto neighbour = AddWall(*drawing, {.points = {{1000, 0}, {1000, 1000}}});
    ASSERT_TRUE(wall && neighbour);
    RebuildChangedArches(*drawing);
    const auto lines = [&] { return CleanedLines(*ArchOf(*wall)->Edges().front()); };
    const auto afresh = [&] {
        EdgeNetwork::Of(*drawing)->Touch();
        return lines();
    };
    const WallLines turningLeft = lines();
    EXPECT_EQ(lines(), turningLeft);
    EXPECT_EQ(afresh(), turningLeft);

    TEntityRec moved = *DbGetEntity(*drawing, neighbour->addr);
    MoveEntity(moved, {0, -1000});
    ASSERT_TRUE(ent_update(moved));
    RebuildChangedArches(*drawing);
    const WallLines turningRight = lines();
    EXPECT_NE(turningRight, turningLeft);
    EXPECT_EQ(afresh(), turningRight);
}

// The corners that a build keeps are its network's: another drawing's worked out in between, while that network
// stays as it was, are not taken for them.
TEST_F(WallExtents, CornersAreKeptForTheirOwnNetwork) {
    const auto wall = AddWall(*drawing, {.points = {{0, 0}, {1000, 0}}});
    const auto neighbour = AddWall(*drawing, {.points = {{1000, 0}, {1000, 1000}}});
    ASSERT_TRUE(wall && neighbour);
    RebuildChangedArches(*drawing);
    const TArchEdge& edge = *ArchOf(*wall)->Edges().front();
    const TArchEdge& met = *ArchOf(*neighbour)->Edges().front();
    const WallLines own = CleanedLines(edge);
    const WallLines ofNeighbour = CleanedLines(met);
    {
        TestDrawing elsewhere;
        const auto apart = AddWall(*elsewhere, {.points = {{0, 0}, {500, 500}}});
        ASSERT_TRUE(apart);
        RebuildChangedArches(*elsewhere);
        EXPECT_NE(CleanedLines(*ArchOf(*apart)->Edges().front()), own);
    }
    EXPECT_EQ(CleanedLines(met), ofNeighbour);
    EXPECT_EQ(CleanedLines(edge), own);
}

// A window judges a wall by the box that it keeps while its faces stand, and by the faces once they have changed.
TEST_F(WallExtents, AreWhatAWindowJudgesTheWallBy) {
    const auto wall = AddWall(*drawing, {.points = {{0, 0}, {1000, 0}}});
    ASSERT_TRUE(wall);
    const auto inside = [&](const Box& window) {
        return ent_inbox(*DbGetEntity(*drawing, wall->addr), window, AreaTest::Inside);
    };
    const Box box = ent_extent(*DbGetEntity(*drawing, wall->addr)).value();
    const Point margin{1, 1};
    EXPECT_TRUE(inside({box.min - margin, box.max + margin}));
    EXPECT_FALSE(inside({box.min + margin, box.max + margin}));
    EXPECT_FALSE(inside({box.max + margin, box.max + margin * 100}));

    TEntityRec moved = *DbGetEntity(*drawing, wall->addr);
    MoveEntity(moved, {0, -5000});
    ASSERT_TRUE(ent_update(moved));
    RebuildChangedArches(*drawing);
    EXPECT_FALSE(inside({box.min - margin, box.max + margin}));
    EXPECT_TRUE(inside({box.min - Point{1, 5001}, box.max + margin}));
}

// A search by window judges a whole drawing as judging each entity on its own does, though it judges walls by their
// kept boxes and lines by their ends without reading them whole, and hides the lines of hatches while hatches are.
TEST_F(WallExtents, ASearchByWindowFindsWhatJudgingEachEntityFinds) {
    ShowWholePlan();
    for (const Segment& side :
         {Segment{{0, 0}, {1000, 0}}, Segment{{1000, 0}, {1000, 800}}, Segment{{0, 400}, {600, 400}}})
        ASSERT_TRUE(AddWall(*drawing, {.points = {side.from, side.to}}));
    ASSERT_TRUE(AddDoor({200, 400}, {300, 400}));
    for (const auto& [from, to, tag] : {std::tuple{Point{100, 100}, Point{300, 300}, 0},
                                        {{100, 200}, {300, 250}, 1},
                                        {{-50, 600}, {1200, 600}, 0},
                                        {{700, 100}, {700, 100}, 1}}) {
        TEntityRec line = DbInitEntity(*drawing, EntityKind::Line);
        line.line = {from, to};
        TEntityStyleRec style = drawing->Vars().style;
        style.tag = tag == 1 ? HatchLineTag : 0;
        ASSERT_TRUE(AddEntityToLayer(*drawing, line, style, drawing->Vars().layers.current));
    }
    RedrawAll(*drawing);
    for (const TEntityRec& ent : Entities(*drawing)) std::ignore = ent_extent(ent);
    ASSERT_TRUE(KeptObjectExtents(*Entities(*drawing).First()));

    const Box windows[] = {{{-100, -100}, {1100, 900}}, {{-100, -100}, {650, 450}}, {{50, 50}, {400, 350}},
                           {{-20, -20}, {1020, 20}},    {{190, 380}, {310, 420}},   {{600, -50}, {1050, 850}}};
    for (const bool hatches : {true, false}) {
        drawing->Vars().display.hatches = hatches;
        for (const Box& window : windows) {
            for (const bool crossing : {false, true}) {
                SCOPED_TRACE(Message() << "window " << &window - windows << (crossing ? ", crossing" : "")
                                       << (hatches ? ", hatches shown" : ""));
                TModeRec mode = mode_init(*drawing);
                mode_box_pt(mode, window.min, window.max);
                if (crossing) ModeSetCrossing(mode);
                std::vector<lgl_addr> judged;
                for (const TEntityRec& ent : Entities(*drawing)) {
                    if (ent_inbox(ent, window, crossing ? AreaTest::InsideOrCrossing : AreaTest::Inside))
                        judged.push_back(ent.addr);
                }
                EXPECT_EQ(Entities(mode).Addresses(), judged);
            }
        }
    }
}

// An object that has built only its plan is judged by a window as it is once its 3D is built too, since the points of
// its 3D are what a window tests. A wall that crosses the window is told by the marks at its ends, which its plan and
// its 3D share, without its 3D; a door shares only the mark in its middle.
TEST_F(WallExtents, AreJudgedByAWindowWithoutTheir3dWhereThePlanTells) {
    ShowWholePlan();
    for (const Segment& side : {Segment{{100, 100}, {2000, 100}}, Segment{{2000, 100}, {2000, 1500}},
                                Segment{{2000, 1500}, {100, 1500}}, Segment{{100, 1500}, {100, 100}}})
        ASSERT_TRUE(AddWall(*drawing, {.points = {side.from, side.to}}));
    ASSERT_TRUE(AddDoor({600, 100}, {900, 100}, 60));
    RedrawAll(*drawing);
    const std::vector<TEntityRec> objects = Entities(mode_init(*drawing)).ToVector();
    ASSERT_EQ(objects.size(), 5u);
    for (const TEntityRec& ent : objects) ASSERT_TRUE(ent_extent(ent));
    const Box door = KeptObjectExtents(objects.back()).value();

    // The first three cross walls and leave the door out, and the rest cut the door's box on one side each, which only
    // its 3D can answer.
    const Point margin{8, 8};
    std::vector<Box> windows{{{0, 0}, {550, 2000}}, {{50, 200}, {1200, 800}}, {{99, 99}, {2001, 101}}};
    for (const double cut : {1.0, 20.0}) {
        windows.push_back({door.min - margin, door.max + margin - Point{cut, 0}});
        windows.push_back({door.min - margin, door.max + margin - Point{0, cut}});
        windows.push_back({door.min - margin + Point{cut, 0}, door.max + margin});
        windows.push_back({door.min - margin + Point{0, cut}, door.max + margin});
    }
    windows.push_back({door.min - margin, door.max + margin});
    const auto judged = [&](std::span<const Box> these) {
        std::vector<bool> inside;
        for (const Box& window : these) {
            for (const TEntityRec& ent : objects) inside.push_back(ent_inbox(ent, window, AreaTest::Inside));
        }
        return inside;
    };

    std::ignore = judged(std::span(windows).first(3));
    for (const TEntityRec& ent : objects) EXPECT_TRUE(ObjectOf(ent)->Geometry().Lacks3d()) << &ent - objects.data();
    const std::vector<bool> withPlanAlone = judged(windows);
    EXPECT_FALSE(ObjectOf(objects.back())->Geometry().Lacks3d());
    DrawPipe pipe = pipe_inithit(*drawing);
    for (const TEntityRec& ent : objects) {
        ForEachWithTransform(ent, pipe, Representation::Both, {}, [](TEntityRec&, const TWalkContext&) {});
        ASSERT_FALSE(ObjectOf(ent)->Geometry().Lacks3d());
    }
    EXPECT_EQ(judged(windows), withPlanAlone);
}

// Walls left out of date, as the return of a neighbour leaves them, are judged by a window that they cross as they
// were before, with their plan built again and not their 3D, which would have them build it from then on.
TEST_F(WallExtents, OutOfDateAreJudgedByAWindowThatTheyCrossWithoutBuildingTheir3d) {
    ShowRing();
    const std::vector<TEntityRec> walls = Entities(mode_init(*drawing)).ToVector();
    ASSERT_EQ(walls.size(), 4u);
    // Each cuts across one wall or two, and holds none whole.
    const std::vector<Box> windows{{{50, 200}, {1200, 800}}, {{500, 0}, {1500, 2000}}, {{1000, 50}, {2100, 1000}}};
    const auto judged = [&] {
        std::vector<bool> inside;
        for (const Box& window : windows) {
            for (const TEntityRec& wall : walls) inside.push_back(ent_inbox(wall, window, AreaTest::Inside));
        }
        return inside;
    };
    const std::vector<bool> upToDate = judged();

    for (const TEntityRec& wall : walls) ObjectOf(wall)->ClearGeometry(Clearing::ThisObject);
    EXPECT_EQ(judged(), upToDate);
    for (const TEntityRec& wall : walls) {
        const TZKEntityObj& object = *ObjectOf(wall);
        EXPECT_TRUE(object.HasCurrentGeometry(BuiltParts::Plan)) << &wall - walls.data();
        EXPECT_FALSE(object.Shows3d()) << &wall - walls.data();
    }
}

// A regenerate makes every object anew, and one whose 3D has been shown builds it with its plan again, once.
TEST_F(WallExtents, ThatHaveShownTheir3dBuildItAgainAfterARegenerate) {
    ShowWholePlan();
    for (const Segment& side : {Segment{{100, 100}, {2000, 100}}, Segment{{2000, 100}, {2000, 1500}}})
        ASSERT_TRUE(AddWall(*drawing, {.points = {side.from, side.to}}));
    RedrawAll(*drawing);
    const TEntityRec shown = Entities(mode_init(*drawing)).First().value();
    DrawPipe pipe = pipe_inithit(*drawing);
    ForEachWithTransform(shown, pipe, Representation::Only3d, {}, [](TEntityRec&, const TWalkContext&) {});

    RegenerateAndRedraw(*drawing);
    const std::vector<TEntityRec> walls = Entities(mode_init(*drawing)).ToVector();
    ASSERT_EQ(walls.size(), 2u);
    EXPECT_EQ(walls[0].addr, shown.addr);
    EXPECT_FALSE(ObjectOf(walls[0])->Geometry().Lacks3d());
    EXPECT_EQ(ObjectOf(walls[0])->BuildCount(), 1);
    EXPECT_TRUE(ObjectOf(walls[1])->Geometry().Lacks3d());
}

// Walls that move together widen their layer once all of them have moved, and an undo once all are back.
TEST_F(WallExtents, OfAMovedSelectionAndItsUndoReachTheLayer) {
    const auto first = AddWall(*drawing, {.points = {{0, 0}, {1000, 0}}});
    const auto second = AddWall(*drawing, {.points = {{1000, 0}, {1000, 1000}}});
    ASSERT_TRUE(first && second);
    drawing->Journal().PlaceStopPoint();
    const auto within = [&](const Box& box) {
        const Box layer = StoredExtents(GetLayerChecked(CurrentDrawing(), first->layer));
        return layer.min.x <= box.min.x && layer.min.y <= box.min.y && box.max.x <= layer.max.x &&
               box.max.y <= layer.max.y;
    };
    const auto measure = [&](lgl_addr wall) { return ent_extent(*DbGetEntity(*drawing, wall)).value(); };

    EXPECT_EQ(TransformSelection(mode_init(*drawing), Translation({5000, 3000})), 2);
    RebuildChangedArches(*drawing);
    EXPECT_TRUE(within(measure(first->addr)));
    EXPECT_TRUE(within(measure(second->addr)));
    EXPECT_GT(measure(second->addr).min.x, 5000);

    drawing->Journal().PlaceStopPoint();
    drawing->Journal().Undo();
    RebuildChangedArches(*drawing);
    EXPECT_LT(measure(first->addr).min.x, 100);
    EXPECT_TRUE(within(measure(first->addr)));
}

// They are drawn once the whole step is back, and are on the screen's list again.
TEST_F(WallExtents, WallsThatAnUndoBringsBackAreListedAgain) {
    RegisterDisplay();
    ScreenOf(*drawing).Resize(800, 600);
    ASSERT_TRUE(AddWall(*drawing, {.points = {{100, 100}, {1000, 100}}}));
    ASSERT_TRUE(AddWall(*drawing, {.points = {{1000, 100}, {1000, 1000}}}));
    RedrawAll(*drawing);
    drawing->Journal().PlaceStopPoint();
    const auto listed = [&] {
        std::vector<bool> walls;
        for (const TEntityRec& wall : Entities(mode_init(*drawing)))
            walls.push_back(DisplayListOf(*drawing).HasSlot(wall.addr));
        return walls;
    };
    for (void (*edit)() : {+[] { EraseModeEntities(mode_init(), {.keepForRecall = false}); },
                           +[] {
                               TransformSelection(mode_init(), Translation({600, 600}));
                           }}) {
        edit();
        drawing->Journal().PlaceStopPoint();
        drawing->Journal().Undo();
        RebuildChangedArches(*drawing);
        EXPECT_THAT(listed(), ElementsAre(true, true));
    }
}

// An undo that brings walls back, or moves them back, widens their layer by each as measured, to the bit: by the box
// that a wall built as it stands keeps, and after a build of one that is not.
TEST_F(WallExtents, ThatAnUndoBringsBackWidenTheLayerAsAMeasureWould) {
    ShowWholePlan();
    for (const Segment& side :
         {Segment{{100, 100}, {2000, 100}}, Segment{{2000, 100}, {2000, 1500}}, Segment{{2000, 1500}, {100, 1537.25}}})
        ASSERT_TRUE(AddWall(*drawing, {.points = {side.from, side.to}}));
    RedrawAll(*drawing);
    drawing->Journal().PlaceStopPoint();
    const lgl_addr layer = drawing->Vars().layers.current;
    const auto bits = [](const Box& box) {
        return std::array{std::bit_cast<std::uint64_t>(box.min.x), std::bit_cast<std::uint64_t>(box.min.y),
                          std::bit_cast<std::uint64_t>(box.max.x), std::bit_cast<std::uint64_t>(box.max.y)};
    };
    const auto measured = [&] {
        Box box;
        for (const TEntityRec& wall : Entities(mode_init(*drawing))) box.Grow(ent_extent(wall).value());
        return box;
    };
    const Box before = measured();
    ASSERT_EQ(bits(StoredExtents(GetLayerChecked(*drawing, layer))), bits(before));
    for (void (*edit)() : {+[] { EraseModeEntities(mode_init(), {.keepForRecall = false}); },
                           +[] {
                               TransformSelection(mode_init(), Translation({-600.5, 600.25}));
                           }}) {
        edit();
        drawing->Journal().PlaceStopPoint();
        RepairPicture(*drawing);
        // From nothing, so that the layer ends up with exactly what the walls that come back widen it by.
        TLayerRec emptied = GetLayerChecked(*drawing, layer);
        SetStoredExtents(emptied, Box{});
        DbPutLayerNoUndo(emptied);
        drawing->Journal().Undo();
        drawing->Journal().PlaceStopPoint();
        RepairPicture(*drawing);
        EXPECT_EQ(bits(StoredExtents(GetLayerChecked(*drawing, layer))), bits(before));
        EXPECT_EQ(bits(measured()), bits(before));
    }
}

// Taken off the screen by the list alone, a wall leaves what it generated out of date, as drawing it in erase mode
// would; a line, which has nothing generated, goes too. What is not listed is left to be drawn.
TEST_F(WallExtents, AnEraseFromTheListRetiresWhatAWallGenerated) {
    ShowWholePlan();
    const auto wall = AddWall(*drawing, {.points = {{100, 100}, {1000, 100}}});
    ASSERT_TRUE(wall);
    TEntityRec line = InitEntity(EntityKind::Line);
    line.line = {{100, 500}, {1000, 500}};
    ASSERT_TRUE(AddEntityToLayer(line, drawing->Vars().style, drawing->Vars().layers.current));
    RedrawAll(*drawing);
    TZKEntityObj& object = *ObjectIndex(*drawing).ObjectOf(wall->addr);
    ASSERT_TRUE(object.HasCurrentGeometry(BuiltParts::Plan));

    EXPECT_TRUE(EraseListedAt(*drawing, wall->addr));
    EXPECT_FALSE(object.HasCurrentGeometry(BuiltParts::Plan));
    EXPECT_TRUE(EraseListedAt(*drawing, line.addr));
    EXPECT_FALSE(EraseListedAt(*drawing, line.addr)) << "no longer listed";
}

// What the screen's list holds of an object and each part within it, and where.
std::string ListedObject(const ZKDispList& list, lgl_addr addr) {
    const std::optional<ListedEntity> held = list.Find(addr);
    if (!held || !held->record) return "not listed as a record";
    const ItemStore& store = list.Store();
    std::string text;
    const auto describe = [&](const DLEntity& entity, const auto& self) -> void {
        const auto [left, bottom, right, top] = entity.extents;
        text += fmt::format("[{} {} {} {} {}/{} {} {}-{} {}:", static_cast<int>(entity.kind), entity.addr.page,
                            entity.addr.offset, entity.pattern != nullptr, entity.minScale, entity.maxScale, left,
                            bottom, right, top);
        store.ForEachItem(entity, [&](const DLItem& item) {
            if (item.type == DLItem::Type::Entity) return self(store.entities[item.first], self);
            text += fmt::format(" {}/{}/{}", static_cast<int>(item.type), item.width, item.colour);
            store.ForEachSegment(
                item, [&](Segment s) { text += fmt::format(" {},{}-{},{}", s.from.x, s.from.y, s.to.x, s.to.y); });
        });
        text += "]";
    };
    describe(*held->record, describe);
    return text;
}

// Each plan line that a wall generates is drawn like the line of its style that it lies along, in the order of the
// wall's shape, where faces of two looks, a door's jambs and the caps change the look from one line to the next.
TEST_F(WallExtents, DrawEachPlanLineLikeTheStyleLineThatItLiesAlong) {
    ShowWholePlan();
    auto& style = dynamic_cast<TWallStyleObj&>(
        Styles(*drawing).List(EntityKind::Wall).GetOrAddStyle(drawing->Vars().walls.style));
    style.LineAt(1).inherit = false;
    style.LineAt(1).look.colour = 3;
    drawing->Vars().style.colour = 5;
    const auto ent = AddWall(*drawing, {.points = {{100, 100}, {2000, 100}, {2000, 1500}}});
    ASSERT_TRUE(ent);
    ASSERT_TRUE(AddDoor({400, 100}, {600, 68}));
    RebuildChangedArches(*drawing);
    RedrawAll(*drawing);

    TZKWalls& wall = *WallOf(*DbGetEntity(*drawing, ent->addr));
    const WallShape shape = ShapeOfWall(wall, wall.Makes3d());
    std::vector<std::pair<Segment, int>> generated, expected;
    TEntityRec part;
    for (std::size_t index = 0; index < wall.Geometry().Count(); ++index) {
        ASSERT_TRUE(wall.Geometry().Read(index, part));
        if (part.kind == EntityKind::Line) generated.emplace_back(Segment{part.line.from, part.line.to}, part.colour);
    }
    std::set<int> looks;
    for (const WallPlanLine& line : shape.plan) {
        expected.emplace_back(line.line, line.look == SecondFace ? 3 : 5);
        looks.insert(expected.back().second);
    }
    EXPECT_THAT(looks, ElementsAre(3, 5));
    EXPECT_GT(shape.plan.size(), 6u);
    EXPECT_EQ(generated, expected);
}

// The lines that an object generates take a short way into the list; what it keeps of them, and what the screen shows,
// are what every part's way through draw_ent gives, with each pen and on each layer.
TEST_F(WallExtents, ListsTheirPartsAsDrawingEachOnItsOwnDoes) {
    ShowWholePlan();
    TDrawingVars& vars = drawing->Vars();
    vars.style.weight = 3;
    ASSERT_TRUE(AddWall(*drawing, {.points = {{100, 100}, {2000, 100}}}));
    vars.style = {.colour = 4, .lineType = 2, .weight = 1, .spacing = 12};
    ASSERT_TRUE(AddWall(*drawing, {.points = {{2000, 100}, {2000, 1500}}}));
    vars.style = {.colour = 2, .lineType = 1, .weight = 2, .spacing = 12};
    ASSERT_TRUE(AddWall(*drawing, {.points = {{2000, 1500}, {100, 1500}, {100, 100}}}));
    ASSERT_TRUE(AddDoor({500, 100}, {1400, 100}));
    Screen& screen = ScreenOf(*drawing);
    ZKDispList& list = DisplayListOf(*drawing);
    const std::vector<TEntityRec> objects = Entities(mode_init(*drawing)).ToVector();

    for (const bool types : {true, false}) {
        for (const bool weights : {true, false}) {
            vars.display.lineTypes = types;
            vars.display.weights = weights;
            std::vector<std::vector<std::string>> lists;
            std::vector<Image> pictures;
            for (const bool eachOnItsOwn : {false, true}) {
                list.Configure(vars.display);
                list.Clear();
                screen.ClearViewArea();
                if (eachOnItsOwn) {
                    DrawPipe pipe = pipe_drawnotrack(*drawing);
                    for (const TEntityRec& object : objects) {
                        OutputEntity(screen.Output(), pipe, object, DrawMode::Draw, Listing::Listed, [&] {
                            DrawObject(object, pipe, DrawMode::Draw, pipe.view.matrices.entity,
                                       [&](const TEntityRec& part, const TWalkContext& walk) {
                                           draw_ent({walk.pipe, walk.drawMode, walk.matrix, StyledSink()}, part,
                                                    Listing::Listed);
                                       });
                        });
                    }
                } else {
                    RegenView(*drawing);
                }
                std::vector<std::string> listed;
                for (const TEntityRec& object : objects) listed.push_back(ListedObject(list, object.addr));
                lists.push_back(std::move(listed));
                pictures.push_back(screen.Frame());
            }
            ASSERT_THAT(lists[0], SizeIs(objects.size()));
            EXPECT_THAT(lists[0][0], HasSubstr("]"));
            EXPECT_EQ(lists[0], lists[1]) << types << weights;
            EXPECT_TRUE(pictures[0] == pictures[1]) << types << weights;
        }
    }
}

// Whatever an edit leaves on the screen once the program waits again is what drawing everything afresh would show:
// walls that the edit drew themselves are not drawn twice, and neighbours whose joins it changed are drawn again.
TEST_F(WallExtents, LeaveTheScreenAsAFreshPictureAfterEachEditAndUndo) {
    ShowWholePlan();
    for (const Segment& side : {Segment{{100, 100}, {2000, 100}}, Segment{{2000, 100}, {2000, 1500}},
                                Segment{{2000, 1500}, {100, 1500}}, Segment{{100, 1500}, {100, 100}}})
        ASSERT_TRUE(AddWall(*drawing, {.points = {side.from, side.to}}));
    const auto across = AddWall(*drawing, {.points = {{1000, 100}, {1000, 1500}}});
    ASSERT_TRUE(across);
    const lgl_addr tee = across->addr;
    RedrawAll(*drawing);
    drawing->Journal().PlaceStopPoint();
    const auto afresh = [&] {
        RegenerateAndRedraw(*drawing);
        return Shown();
    };

    for (void (*edit)(lgl_addr) : {+[](lgl_addr) {
                                       TransformSelection(mode_init(), Translation({300, 200}));
                                   },
                                   +[](lgl_addr wall) {
                                       Modify(wall, [](TEntityRec& ent) { MoveEntity(ent, {400, 0}); });
                                   },
                                   +[](lgl_addr wall) {
                                       Modify(wall, [](TEntityRec& ent) { MoveEntity(ent, {0, 900}); });
                                   }}) {
        edit(tee);
        drawing->Journal().PlaceStopPoint();
        const std::vector edited = Shown();
        EXPECT_LT(std::ranges::count(edited, edited.front()), std::ssize(edited));  // the walls are in the picture
        EXPECT_EQ(edited, afresh());

        drawing->Journal().Undo();
        const std::vector undone = Shown();
        EXPECT_EQ(undone, afresh());
    }
}

// An erase of walls and a door that meet walls that stay: undo brings the picture back as it was drawn before, redo as
// the erase left it, and the journal keeps what the erased objects generated only while it keeps their records.
TEST_F(WallExtents, ErasedWallsComeBackAsTheyWereAndTheJournalFreesWhatTheyKept) {
    ShowWholePlan();
    for (const Segment& side :
         {Segment{{100, 100}, {2000, 100}}, Segment{{2000, 100}, {2000, 1500}}, Segment{{2000, 1500}, {100, 1500}},
          Segment{{100, 1500}, {100, 100}}, Segment{{1000, 100}, {1000, 1500}}, Segment{{100, 800}, {1000, 800}}})
        ASSERT_TRUE(AddWall(*drawing, {.points = {side.from, side.to}}));
    ASSERT_TRUE(AddDoor({400, 800}, {600, 800}));
    RedrawAll(*drawing);
    drawing->Journal().PlaceStopPoint();

    const auto privateBlocks = [&] { return ObjectIndex(*drawing).GetScratchDrawing().Store().BlocksUsed(); };
    // The western room, with the door in its northern wall and the wall across, which meets those that stay.
    const auto eraseWest = [&] {
        TModeRec mode = mode_init(*drawing);
        mode_box_pt(mode, {0, 0}, {1100, 1600});
        const int erased = EraseModeEntities(mode, {.keepForRecall = false});
        drawing->Journal().PlaceStopPoint();
        return erased;
    };
    const std::vector before = Shown();

    std::optional<int> blocksAfterRound;
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(eraseWest(), 3);
        const std::vector erased = Shown();
        EXPECT_NE(erased, before);
        drawing->Journal().Undo();
        EXPECT_EQ(Shown(), before) << round;
        drawing->Journal().Redo();
        EXPECT_EQ(Shown(), erased) << round;
        drawing->Journal().Undo();
        EXPECT_EQ(Shown(), before) << round;
        // No round leaves more behind than the one before.
        if (blocksAfterRound) {
            EXPECT_EQ(privateBlocks(), *blocksAfterRound) << round;
        }
        blocksAfterRound = privateBlocks();
    }
    RegenerateAndRedraw(*drawing);
    EXPECT_EQ(Shown(), before);

    // The 3D of each object that stays too, which a search built for some of them and a regeneration for none.
    const auto withTheir3d = [&] {
        DrawPipe pipe = pipe_initview(*drawing);
        for (const TEntityRec& ent : Entities(mode_init(*drawing))) {
            WalkGeometry({.owner = ent, .pipe = pipe, .in3d = true}, [](TEntityRec&, const TWalkContext&) {});
        }
        return privateBlocks();
    };
    EXPECT_EQ(eraseWest(), 3);
    const int kept = privateBlocks();
    drawing->Journal().Clear();
    EXPECT_LT(privateBlocks(), kept);
    const std::vector erased = Shown();
    const int freed = withTheir3d();
    RegenerateAndRedraw(*drawing);
    EXPECT_EQ(Shown(), erased);
    EXPECT_EQ(withTheir3d(), freed);
}

}  // namespace
}  // namespace zk::test
