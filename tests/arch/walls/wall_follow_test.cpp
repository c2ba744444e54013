// Walls that move with everything they meet follow the move instead of being built again, and give what a build
// would; the box of what an object generated is measured as it is built or moved.
#include <fmt/format.h>

#include <cstring>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "arch/network/edge_network.h"
#include "arch/objects/arch_object.h"
#include "arch/openings/door.h"
#include "arch/openings/window.h"
#include "arch/register.h"
#include "arch/styles/wall_style.h"
#include "arch/support/generated.h"
#include "arch/support/placed_opening.h"
#include "arch/walls/new_wall.h"
#include "arch/walls/wall_entities.h"
#include "display/regenerate.h"
#include "display/register.h"
#include "display/screen.h"
#include "engine/selection/copy_batch.h"
#include "engine/selection/editing.h"
#include "engine/support/command_test.h"
#include "kernel/derived/transforms/transforms.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/editing/erase.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/extents/entity_extents.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/objects/object_walk.h"
#include "kernel/model/objects/private_layer.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/model/polylines/polyline.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/search/search.h"
#include "kernel/model/storage/layer_storage.h"
#include "kernel/model/styles/style_lists.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using namespace testing;

// The edges of each object in the network, in order along it, with their ends and the edges that they meet, named by
// their owners' places in the drawing and their lines; and their ids, in the same order.
struct Network {
    std::vector<std::string> edges;
    std::vector<EdgeId> ids;
};

Network NetworkOf(Drawing& drawing) {
    std::vector<const TZKArch*> owners;
    for (const TEntityRec& ent : Entities(mode_init(drawing))) owners.push_back(ArchOf(ent));
    const auto end = [](const EdgeEnd& at) {
        return fmt::format("{}{}{}", at.joins, at.capped, static_cast<int>(at.mode));
    };
    Network network;
    for (const TZKArch* owner : owners) {
        std::string& text = network.edges.emplace_back();
        for (const TArchEdge* edge : owner->Edges()) {
            network.ids.push_back(edge->id);
            text += fmt::format("{}{} {} {} {} {}:", Exactly(edge->line.from), Exactly(edge->line.to), end(edge->start),
                                end(edge->finish), edge->number, edge->covered);
            std::vector<std::string> links;
            for (const TArchEdge* link : edge->links) {
                links.push_back(fmt::format(" {} {}{}", std::ranges::find(owners, link->owner) - owners.begin(),
                                            Exactly(link->line.from), Exactly(link->line.to)));
            }
            std::ranges::sort(links);
            for (const std::string& link : links) text += link;
            text += "\n";
        }
    }
    return network;
}

// Two rooms of walls with a wall across, which meet in corners and tees, shifted by a vector.
void AddRooms(Drawing& drawing, Point at) {
    for (const Segment& side :
         {Segment{{100, 100}, {2000, 100}}, Segment{{2000, 100}, {2000, 1500}}, Segment{{2000, 1500}, {100, 1500}},
          Segment{{100, 1500}, {100, 100}}, Segment{{1000, 100}, {1000, 1500}}})
        ASSERT_TRUE(AddWall(drawing, {.points = {side.from + at, side.to + at}}));
}

class WallFollow : public CommandTest {
protected:
    WallFollow() {
        RegisterArch();
        RegisterDisplay();
        ScreenOf(*drawing).Resize(400, 300);
    }

    // Two rooms with a wall across, a door in the south, a window in the north, and a wall that meets nothing.
    void AddPlan() {
        for (const Segment& side :
             {Segment{{100, 100}, {2000, 100}}, Segment{{2000, 100}, {2000, 1500}}, Segment{{2000, 1500}, {100, 1500}},
              Segment{{100, 1500}, {100, 100}}, Segment{{1000, 100}, {1000, 1500}}, Segment{{100, 2000}, {900, 2500}}})
            ASSERT_TRUE(AddWall(*drawing, {.points = {side.from, side.to}}));
        AddPlacedOpening<TZKDoor>(*drawing, EntityKind::Door, {.placed = 1, .inWall = 1, .bySill = 1, .open2d = 90},
                                  {400, 100}, {600, 68});
        AddPlacedOpening<TZKWindow>(*drawing, EntityKind::Window, {.placed = 1, .inWall = 1, .bySill = 1}, {1300, 1500},
                                    {1700, 1532});
        RebuildChangedArches(*drawing);
        RedrawAll(*drawing);
        drawing->Journal().PlaceStopPoint();
    }

    std::vector<std::string> Shown() { return ShownIn(*drawing); }

    // How many times each wall has been built, in the order of their entities.
    std::vector<int> WallBuilds() {
        std::vector<int> builds;
        for (const TEntityRec& ent : Entities(mode_init(*drawing))) {
            if (ent.kind == EntityKind::Wall) builds.push_back(ObjectOf(ent)->BuildCount());
        }
        return builds;
    }

    void Step() { drawing->Journal().PlaceStopPoint(); }
};

// The objects whose entities differ, by their places in the drawing.
std::vector<std::size_t> Differing(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (i >= a.size() || i >= b.size() || a[i] != b[i]) places.push_back(i);
    }
    return places;
}

// Moved all together, and back by undo and again by redo, no wall on the grid is built again, and each is what a
// build gives; the wall that runs at a slant, whose lines a move would round, is built again each time.
TEST_F(WallFollow, MovesWithEverythingItMeetsAsABuildWouldGiveIt) {
    AddPlan();
    const std::vector before = Shown();
    const std::vector builds = WallBuilds();
    const auto builtAgain = [&](int times) {
        std::vector expected = builds;
        expected[5] += times;
        return expected;
    };

    EXPECT_EQ(TransformSelection(mode_init(*drawing), Translation({300, 200})), 8);
    Step();
    const std::vector moved = Shown();
    EXPECT_THAT(Differing(moved, before), SizeIs(8));
    drawing->Journal().Undo();
    EXPECT_THAT(Differing(Shown(), before), IsEmpty());
    drawing->Journal().Redo();
    EXPECT_THAT(Differing(Shown(), moved), IsEmpty());
    EXPECT_EQ(WallBuilds(), builtAgain(3));

    RegenerateAndRedraw(*drawing);
    EXPECT_THAT(Differing(Shown(), moved), IsEmpty());
}

// A door drawn between its wall and the wall that meets it is moved before that neighbour is: the search of its
// host finds the walls moved so far unable to move together, and has them join afresh, which fits the door into its
// host as it looks. It goes in once, so its walls follow the move, and the network and what each generates are what
// a build there gives, after the move and after its undo and redo.
TEST_F(WallFollow, MovesAWallWithADoorMovedBeforeItsNeighbour) {
    ASSERT_TRUE(AddWall(*drawing, {.points = {{100, 100}, {4000, 100}}}));
    AddPlacedOpening<TZKDoor>(*drawing, EntityKind::Door, {.placed = 1, .inWall = 1, .bySill = 1, .open2d = 90},
                              {400, 100}, {600, 100});
    ASSERT_TRUE(AddWall(*drawing, {.points = {{4000, 100}, {4000, 1500}}}));
    RebuildChangedArches(*drawing);
    StoreRefittedOpenings(*drawing);
    DrawingTest::Reopen();
    RedrawAll(*drawing);
    Step();
    const std::vector before = Shown();
    const std::vector builds = WallBuilds();
    const auto doorEdges = [&] {
        EdgeNetwork::Of(*drawing)->JoinPostponed();
        std::vector<std::size_t> counts;
        for (const TEntityRec& ent : Entities(mode_init(*drawing))) {
            if (ent.kind == EntityKind::Door) counts.push_back(ArchOf(ent)->Edges().size());
        }
        return counts;
    };
    ASSERT_THAT(doorEdges(), ElementsAre(1));

    EXPECT_EQ(TransformSelection(mode_init(*drawing), Translation({300, 200})), 3);
    Step();
    const std::vector moved = Shown();
    EXPECT_THAT(doorEdges(), ElementsAre(1));
    EXPECT_EQ(WallBuilds(), builds);
    drawing->Journal().Undo();
    EXPECT_THAT(Differing(Shown(), before), IsEmpty());
    drawing->Journal().Redo();
    EXPECT_THAT(Differing(Shown(), moved), IsEmpty());
    EXPECT_THAT(doorEdges(), ElementsAre(1));

    const Network network = NetworkOf(*drawing);
    RegenerateAndRedraw(*drawing);
    EXPECT_THAT(Differing(Shown(), moved), IsEmpty());
    const TestDrawing fresh;
    ASSERT_TRUE(AddWall(*fresh, {.points = {{400, 300}, {4300, 300}}}));
    AddPlacedOpening<TZKDoor>(*fresh, EntityKind::Door, {.placed = 1, .inWall = 1, .bySill = 1, .open2d = 90},
                              {700, 300}, {900, 300});
    ASSERT_TRUE(AddWall(*fresh, {.points = {{4300, 300}, {4300, 1700}}}));
    RebuildChangedArches(*fresh);
    EXPECT_EQ(NetworkOf(*fresh).edges, network.edges);
    EXPECT_EQ(ShownIn(*fresh), moved);
}

// A copy of joined walls with their door and window builds each copy once, where it goes, among the copies of its
// neighbours, rather than where its source stands and again where it goes. A source is built again once at most, for
// the copy that met it where it stood. What the copies generate, and the network, are what a regenerate gives them,
// and the undo and the redo show the drawing as it was and as the copy left it.
TEST_F(WallFollow, CopiesBuildEachObjectOnceWhereItGoes) {
    AddPlan();
    const std::vector before = Shown();
    const std::vector<lgl_addr> sources = SelectedAddresses(mode_init(*drawing));
    const auto builds = [&] {
        std::vector<int> counts;
        for (const TEntityRec& ent : Entities(mode_init(*drawing))) counts.push_back(ObjectOf(ent)->BuildCount());
        return counts;
    };
    const std::vector built = builds();

    CopyBatch batch;
    EXPECT_TRUE(batch.Copy(sources, Translation({3000, 200})));
    EXPECT_EQ(batch.Finish(), 8);
    Step();
    RebuildChangedArches(*drawing);
    const std::vector counts = builds();
    ASSERT_THAT(counts, SizeIs(16));
    for (std::size_t source = 0; source < built.size(); ++source) EXPECT_LE(counts[source], built[source] + 1);
    EXPECT_THAT(std::span(counts).subspan(built.size()), Each(1));

    const std::vector copied = Shown();
    const Network network = NetworkOf(*drawing);
    ASSERT_THAT(copied, SizeIs(16));
    EXPECT_THAT(Differing(copied, before), ElementsAre(8, 9, 10, 11, 12, 13, 14, 15));
    drawing->Journal().Undo();
    EXPECT_THAT(Differing(Shown(), before), IsEmpty());
    drawing->Journal().Redo();
    EXPECT_THAT(Differing(Shown(), copied), IsEmpty());
    RegenerateAndRedraw(*drawing);
    EXPECT_THAT(Differing(Shown(), copied), IsEmpty());
    EXPECT_EQ(NetworkOf(*drawing).edges, network.edges);
}

// Brought back by an undo, with the parameters it left with, a wall counts its return as no change; moved after it, it
// counts the move as one, and shows what a build gives.
TEST_F(WallFollow, FollowsAMoveAfterAnUndoBroughtItBack) {
    AddPlan();
    const std::vector before = Shown();
    ASSERT_GT(EraseModeEntities(mode_init(*drawing), {.keepForRecall = false}), 0);
    Step();
    drawing->Journal().Undo();
    ASSERT_THAT(Differing(Shown(), before), IsEmpty());
    std::vector<TZKArch::ChangeCount> returned;
    for (const TEntityRec& ent : Entities(mode_init(*drawing))) {
        if (ent.kind == EntityKind::Wall) returned.push_back(static_cast<TZKArch*>(ObjectOf(ent))->Changes());
    }

    EXPECT_EQ(TransformSelection(mode_init(*drawing), Translation({300, 200})), 8);
    Step();
    const std::vector moved = Shown();
    std::size_t wall = 0;
    for (const TEntityRec& ent : Entities(mode_init(*drawing))) {
        if (ent.kind != EntityKind::Wall) continue;
        const TZKArch::ChangeCount& now = static_cast<TZKArch*>(ObjectOf(ent))->Changes();
        EXPECT_EQ(now.moves, returned[wall].moves + 1) << wall;
        EXPECT_EQ(now.others, returned[wall].others) << wall;
        ++wall;
    }
    RegenerateAndRedraw(*drawing);
    EXPECT_THAT(Differing(Shown(), moved), IsEmpty());
}

// Opened from its file, a wall counts its load as one change and records what a move is told against only when it is
// moved, which it then follows where it stands; the undo gives back what the open showed.
TEST_F(WallFollow, FollowsTheFirstMoveAfterAnOpen) {
    const Point by{300, 200};
    AddPlan();
    DrawingTest::Reopen();
    Step();
    const std::vector before = Shown();
    const std::vector builds = WallBuilds();
    const auto counts = [&] {
        std::vector<TZKArch::ChangeCount> all;
        for (const TEntityRec& ent : Entities(mode_init(*drawing))) {
            if (ent.kind == EntityKind::Wall) all.push_back(static_cast<TZKArch*>(ObjectOf(ent))->Changes());
        }
        return all;
    };
    ASSERT_THAT(counts(), Each(Field(&TZKArch::ChangeCount::others, 1)));
    ASSERT_THAT(counts(), Each(Field(&TZKArch::ChangeCount::moves, 0)));

    EXPECT_EQ(TransformSelection(mode_init(*drawing), Translation(by)), 8);
    Step();
    const std::vector moved = Shown();
    EXPECT_THAT(Differing(moved, before), SizeIs(8));
    std::vector expected = builds;
    ++expected[5];
    EXPECT_EQ(WallBuilds(), expected);
    EXPECT_THAT(counts(), Each(TZKArch::ChangeCount{.moves = 1, .others = 1, .lastMove = by}));

    drawing->Journal().Undo();
    EXPECT_THAT(Differing(Shown(), before), IsEmpty());
    RegenerateAndRedraw(*drawing);
    EXPECT_THAT(Differing(Shown(), before), IsEmpty());
}

// An undo of an erase brings the walls back among neighbours that are as they were, so the next move moves them all
// where they stand, those that went and those that stayed, as it would have before the erase: only the wall at a slant
// is built again.
TEST_F(WallFollow, MovesWithoutBuildingAfterAnUndoOfAnErase) {
    AddPlan();
    Shown();
    // Moved there and back first, each wall keeps what a later move is told against, which its return must match.
    for (const Point by : {Point{100, 0}, Point{-100, 0}}) {
        EXPECT_EQ(TransformSelection(mode_init(*drawing), Translation(by)), 8);
        Step();
    }
    TModeRec westHalf = mode_init(*drawing);
    mode_box_pt(westHalf, {0, 0}, {1100, 2600});
    ASSERT_GT(EraseModeEntities(westHalf, {.keepForRecall = false}), 0);
    Step();
    drawing->Journal().Undo();
    Step();
    const std::vector before = Shown();
    const std::vector builds = WallBuilds();

    EXPECT_EQ(TransformSelection(mode_init(*drawing), Translation({300, 200})), 8);
    Step();
    const std::vector moved = Shown();
    std::vector expected = builds;
    ++expected[5];
    EXPECT_EQ(WallBuilds(), expected);
    EXPECT_THAT(Differing(moved, before), SizeIs(8));
    RegenerateAndRedraw(*drawing);
    EXPECT_THAT(Differing(Shown(), moved), IsEmpty());
}

// Walls that move together on the grid, meeting only each other, move their edges in the network where they stand,
// ids and all, and leave it, and what they generate, as walls drawn where they now stand give them; moved onto a wall
// that stays, they join afresh, and it with them.
TEST_F(WallFollow, MovesItsEdgesWithItAsAJoinWouldLeaveThem) {
    const Point by{300, 200};
    const Segment stays{{1500, 450}, {1500, 550}};  // across the south wall once that has moved twice
    AddRooms(*drawing, {});
    RedrawAll(*drawing);
    Step();
    std::vector<lgl_addr> rooms;
    for (const TEntityRec& ent : Entities(mode_init(*drawing))) rooms.push_back(ent.addr);
    const auto moveRooms = [&] {
        const Network before = NetworkOf(*drawing);
        ForEachSelected(mode_init(*drawing), [&](const TEntityRec& ent) {
            if (std::ranges::count(rooms, ent.addr) > 0) Modify(ent.addr, Translation(by));
        });
        Step();
        return before;
    };
    const auto expectAsDrawnThere = [&](Point rooms, bool withTheOneThatStays) {
        const std::vector shown = Shown();
        const Network network = NetworkOf(*drawing);
        const TestDrawing fresh;
        AddRooms(*fresh, rooms);
        if (withTheOneThatStays) {
            ASSERT_TRUE(AddWall(*fresh, {.points = {stays.from, stays.to}}));
        }
        EXPECT_EQ(network.edges, NetworkOf(*fresh).edges);
        EXPECT_EQ(shown, ShownIn(*fresh));
    };

    const Network alone = moveRooms();
    EXPECT_EQ(NetworkOf(*drawing).ids, alone.ids);
    expectAsDrawnThere(by, false);
    // The undo and the redo move them as the move did.
    drawing->Journal().Undo();
    const Network undone = NetworkOf(*drawing);
    EXPECT_EQ(undone.edges, alone.edges);
    EXPECT_EQ(undone.ids, alone.ids);
    drawing->Journal().Redo();
    expectAsDrawnThere(by, false);

    ASSERT_TRUE(AddWall(*drawing, {.points = {stays.from, stays.to}}));
    Step();
    const Network meeting = moveRooms();
    EXPECT_NE(NetworkOf(*drawing).ids, meeting.ids);
    expectAsDrawnThere(by * 2, true);
}

// A wall that parts from walls that stay is built again, as are they; the others keep what they generated. A wall
// whose vertex numbers were switched off since its build is built again when it moves.
TEST_F(WallFollow, IsBuiltAgainWhereWhatItMeetsHasNotMovedWithIt) {
    AddPlan();
    Shown();  // the 3D too, which every build makes from then on
    const std::vector builds = WallBuilds();
    std::vector<lgl_addr> walls;
    for (const TEntityRec& ent : Entities(mode_init(*drawing))) walls.push_back(ent.addr);
    ASSERT_TRUE(Modify(walls[3], [](TEntityRec& ent) { MoveEntity(ent, {-500, 0}); }));
    Step();
    const std::vector moved = Shown();
    EXPECT_THAT(WallBuilds(),
                ElementsAre(builds[0] + 1, builds[1], builds[2] + 1, builds[3] + 1, builds[4], builds[5]));

    drawing->Vars().walls.hideVertexNumbers = true;
    EXPECT_EQ(TransformSelection(mode_init(*drawing), Translation({0, 64})), 8);
    Step();
    const std::vector hidden = Shown();
    EXPECT_THAT(Differing(hidden, moved), SizeIs(8));
    RegenerateAndRedraw(*drawing);
    EXPECT_THAT(Differing(Shown(), hidden), IsEmpty());
}

// Moved on the grid, the walls follow the move and measure what they moved, or move the box that they kept with it;
// moved off it, they and the door and the window are built again and measure what they add. Either way each keeps the
// box that a walk of what it generated finds, to the last bit, without being walked again.
TEST_F(WallFollow, KeepsTheBoxOfWhatItMovedOrBuilt) {
    AddPlan();
    const auto expectKeptBoxesAsWalked = [&](const char* after) {
        for (const TEntityRec& ent : Entities(mode_init(*drawing))) {
            const std::optional<Box> built = KeptObjectExtents(ent);
            ASSERT_TRUE(built) << after << ": " << static_cast<int>(ent.kind);
            ObjectOf(ent)->Geometry().extents.reset();
            ObjectOf(ent)->Geometry().leftOutWhole = false;
            const std::optional<Box> walked = ent_extent(ent);
            ASSERT_TRUE(walked);
            EXPECT_EQ(std::memcmp(&*built, &*walked, sizeof(Box)), 0) << after << ": " << static_cast<int>(ent.kind);
        }
    };
    EXPECT_EQ(TransformSelection(mode_init(*drawing), Translation({512, 64})), 8);
    Step();
    expectKeptBoxesAsWalked("a move on the grid");
    // Each kept its box: the undo and the redo move it.
    drawing->Journal().Undo();
    expectKeptBoxesAsWalked("its undo");
    drawing->Journal().Redo();
    expectKeptBoxesAsWalked("its redo");
    EXPECT_EQ(TransformSelection(mode_init(*drawing), Translation({100.3, -7.1})), 8);
    Step();
    expectKeptBoxesAsWalked("a move off the grid");
}

// A build for the plan measures the faces that it leaves out without forming them: their box is that of every corner
// of the panels and outlines that a build of the model forms, and of their voids.
TEST_F(WallFollow, MeasuresWhatItLeavesOutAsTheBoxOfTheFacesThatItWouldForm) {
    AddPlan();
    TStyleStringList& styles = Styles(*drawing).List(EntityKind::Wall);
    for (auto [name, lines] : {std::pair{std::string("Three"), 3}, std::pair{std::string("Four"), 4}})
        dynamic_cast<TWallStyleObj&>(styles.GetOrAddStyle(name)).SetNLines(lines);
    ASSERT_TRUE(AddWall(*drawing, {.points = {{2500, 100}, {3000, 900}, {3600, 900}}, .style = "Four"}));
    ASSERT_TRUE(AddWall(*drawing, {.points = {{3000, 900}, {3000, 2000}}, .style = "Three"}));
    RebuildChangedArches(*drawing);
    int walls = 0;
    for (const TEntityRec& ent : Entities(mode_init(*drawing))) {
        TZKWalls* wall = WallOf(ent);
        if (!wall) continue;
        ++walls;
        Box faces;
        const auto grow = [&](const WallFace& face) {
            for (const Point corner : face.corners) faces.Grow(corner);
            for (const std::vector<Point>& hole : face.voids) {
                for (const Point corner : hole) faces.Grow(corner);
            }
        };
        const WallShape model = ShapeOfWall(*wall, true);
        std::ranges::for_each(model.panels, grow);
        std::ranges::for_each(model.outlines, grow);
        const Box measured = ShapeOfWall(*wall, false).model;
        ASSERT_FALSE(faces.IsEmpty());
        EXPECT_EQ(measured.min, faces.min) << walls;
        EXPECT_EQ(measured.max, faces.max) << walls;
    }
    EXPECT_EQ(walls, 8);
}

// A wall built for the plan by a draw, which measures nothing, gives the box that a measured build keeps by measuring
// what it kept, with the box that it worked out of its faces, and is not built again: straight, curved, joined, with a
// door and a window, with more lines, and on layers that are off or locked. The door and the window here are measured
// as they are built.
TEST_F(WallFollow, GivesTheBoxOfAMeasuredBuildFromWhatADrawBuiltForThePlan) {
    AddPlan();
    TStyleStringList& styles = Styles(*drawing).List(EntityKind::Wall);
    std::string four = "Four";
    dynamic_cast<TWallStyleObj&>(styles.GetOrAddStyle(four)).SetNLines(4);
    ASSERT_TRUE(AddWall(*drawing, {.points = {{2500, 100}, {3000, 900}, {3600, 900}}, .style = "Four"}));
    ASSERT_TRUE(AddWall(*drawing, {.points = {{3000, 900}, {3000, 2000}}}));
    ASSERT_TRUE(AddWall(*drawing, {.points = {{-900, 0}, {-200, 700}, {-900, 1400}}, .bulges = {0.4, -0.25}}));
    for (const bool on : {false, true}) {
        const lgl_addr current = drawing->Vars().layers.current;
        Result<TLayerRec, LayerError> made = CreateLayer(*drawing);
        ASSERT_TRUE(made);
        TLayerRec layer = *made;
        drawing->Vars().layers.current = layer.addr;
        ASSERT_TRUE(AddWall(*drawing, {.points = {{4000, 0}, {4000, 1000}, {4700, 1000}}, .bulges = {0, 0.3}}));
        drawing->Vars().layers.current = current;
        layer = *DbGetLayer(*drawing, layer.addr);
        layer.on = on;
        if (on) layer.lock = LayerLock::Locked;
        DbPutLayer(layer);
    }
    RebuildChangedArches(*drawing);

    TModeRec every = mode_init(*drawing);
    mode_lyr(every, Scan::AllLayers);
    const std::vector<TEntityRec> objects = Entities(every).ToVector();
    const auto boxes = [&](bool drawnFirst) {
        std::vector<std::optional<Box>> kept;
        for (const TEntityRec& ent : objects) ObjectOf(ent)->ClearGeometry(Clearing::Stale);
        if (drawnFirst) {
            DrawPipe pipe = pipe_initview(*drawing);
            for (const TEntityRec& ent : objects)
                WalkGeometry({.owner = ent, .pipe = pipe, .in3d = false}, [](TEntityRec&, const TWalkContext&) {});
        }
        for (const TEntityRec& ent : objects) {
            TZKEntityObj& object = *ObjectOf(ent);
            const int builds = object.BuildCount();
            const bool measuredAsKept = object.KeepsBoxOfLeftOut();
            EXPECT_EQ(measuredAsKept, drawnFirst && ent.kind == EntityKind::Wall) << &ent - objects.data();
            GenerateGeometry(ent);
            EXPECT_TRUE(!measuredAsKept || object.BuildCount() == builds) << &ent - objects.data();
            kept.push_back(ent_extent(ent));
        }
        return kept;
    };
    const std::vector<std::optional<Box>> fromDraw = boxes(true);
    const std::vector<std::optional<Box>> fromBuild = boxes(false);
    ASSERT_EQ(objects.size(), 13u);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        ASSERT_TRUE(fromDraw[i] && fromBuild[i]) << i;
        EXPECT_FALSE(fromBuild[i]->IsEmpty()) << i;
        EXPECT_EQ(std::memcmp(&*fromDraw[i], &*fromBuild[i], sizeof(Box)), 0)
            << i << " of kind " << static_cast<int>(objects[i].kind);
    }
}

// The undo of a move measures each object as it brings it back: a wall that follows the move back moves the box that
// it kept and is not built, and one that cannot is built and measured. Either way each keeps the box that a full build
// gives, to the last bit: after a move of everything on the grid, which the straight walls follow and the one at a
// slant does not, off the grid, where none follows, and of one wall whose neighbours stay.
TEST_F(WallFollow, KeepsTheBoxOfAFullBuildAfterTheUndoOfAMove) {
    AddPlan();
    ASSERT_TRUE(AddWall(*drawing, {.points = {{-900, 0}, {-200, 700}, {-900, 1400}}, .bulges = {0.4, -0.25}}));
    RebuildChangedArches(*drawing);
    RedrawAll(*drawing);
    Step();
    std::vector<lgl_addr> walls;
    for (const TEntityRec& ent : Entities(mode_init(*drawing))) walls.push_back(ent.addr);
    const auto moveAll = [&](Point by) { EXPECT_EQ(TransformSelection(mode_init(*drawing), Translation(by)), 9); };
    const std::vector<std::pair<const char*, std::function<void()>>> moves{
        {"on the grid",
         [&] {
             moveAll({512, 64});
         }},
        {"off the grid",
         [&] {
             moveAll({100.3, -7.1});
         }},
        {"of one wall", [&] { ASSERT_TRUE(Modify(walls[3], [](TEntityRec& ent) {
                                  MoveEntity(ent, {-512, 0});
                              })); }},
    };
    for (const auto& [name, move] : moves) {
        move();
        Step();
        const std::vector builds = WallBuilds();
        drawing->Journal().Undo();
        if (name == moves.front().first) {
            const std::vector afterUndo = WallBuilds();
            for (std::size_t wall = 0; wall < 5; ++wall) EXPECT_EQ(afterUndo[wall], builds[wall]) << wall;
        }
        // Those that the undo measured: every one that moved back. A neighbour that stayed waits for the next draw.
        std::vector<lgl_addr> measured;
        for (const TEntityRec& ent : Entities(mode_init(*drawing))) {
            const std::optional<Box> kept = KeptObjectExtents(ent);
            if (!kept) continue;
            measured.push_back(ent.addr);
            ObjectOf(ent)->Geometry().extents.reset();
            ObjectOf(ent)->Geometry().leftOutWhole = false;
            const std::optional<Box> built = ent_extent(ent);
            ASSERT_TRUE(built);
            EXPECT_EQ(std::memcmp(&*kept, &*built, sizeof(Box)), 0) << name << ": " << static_cast<int>(ent.kind);
        }
        if (name == moves.back().first) {
            EXPECT_THAT(measured, Contains(walls[3]));
        } else {
            EXPECT_THAT(measured, SizeIs(walls.size())) << name;
        }
    }

    // The texture origin of a wall's attributes, which its 3D carries, keeps it from following: the undo builds it.
    TEntityRec textured = *DbGetEntity(*drawing, walls[0]);
    ASSERT_TRUE(AddAtrToChain(textured, PointAttrib(TextureOriginAttribute, {64, 64, 0})) && ent_update(textured));
    Step();
    moveAll({512, 64});
    Step();
    const std::vector builds = WallBuilds();
    drawing->Journal().Undo();
    const std::vector afterUndo = WallBuilds();
    EXPECT_EQ(afterUndo[0], builds[0] + 1);
    EXPECT_EQ(afterUndo[1], builds[1]);
}

}  // namespace
}  // namespace zk::test
