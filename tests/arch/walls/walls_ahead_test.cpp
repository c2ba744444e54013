// The shapes of walls, doors and windows worked out ahead on several threads give the entities, the boxes, the display
// list and the picture that builds of one object at a time give, to the bit.
#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <iterator>
#include <ranges>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "arch/network/edge_network.h"
#include "arch/openings/door.h"
#include "arch/openings/opening.h"
#include "arch/openings/window.h"
#include "arch/register.h"
#include "arch/support/placed_opening.h"
#include "arch/walls/new_wall.h"
#include "arch/walls/wall.h"
#include "arch/walls/wall_entities.h"
#include "arch/walls/wall_follow.h"
#include "arch/walls/walls_ahead.h"
#include "base/scoped.h"
#include "base/settings/preferences.h"
#include "display/list/display_list.h"
#include "display/regenerate.h"
#include "display/screen.h"
#include "engine/support/command_test.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/objects/object_index.h"
#include "kernel/model/objects/private_layer.h"
#include "kernel/model/polylines/polyline.h"
#include "kernel/model/polylines/voids.h"
#include "platform/break_poll.h"

namespace zk::test {
namespace {

using namespace testing;

std::string Exactly(Point p) { return fmt::format("({:a} {:a} {:a})", p.x, p.y, p.z); }

std::string Named(lgl_addr address) { return fmt::format("{}:{}", address.page, address.offset); }

std::string Exactly(const Box& box) { return Exactly(box.min) + Exactly(box.max); }

std::string Exactly(const Segment& line) { return Exactly(line.from) + Exactly(line.to); }

// What a wall was built among, to the bit.
std::string Described(const WallSurroundings& among) {
    std::string text = fmt::format("style {} lines {} caps {} openings {} numbers {} plain {}\n",
                                   static_cast<const void*>(among.style), among.lineCount, among.capsIn,
                                   among.openingsIn, among.vertexNumbers, among.plainVertexMarks);
    for (const WallSurroundings::Edge& edge : among.edges)
        text +=
            fmt::format("edge {} {} {} {}\n", Exactly(edge.shape.line), edge.shape.number, edge.covered, edge.links);
    for (const WallSurroundings::Link& link : among.links)
        text += fmt::format("link {} {} {} {}\n", Named(link.owner->EntityAddr()), Exactly(link.line), link.covered,
                            link.opening);
    for (const WallSurroundings::Member& member : among.members)
        text += fmt::format("member {} {} {}\n", Named(member.arch->EntityAddr()), member.changes.others,
                            member.changes.moves);
    return text;
}

// Every field of a generated entity, to the bit, and the vertices of its outlines and voids.
std::string Described(const TEntityRec& ent) {
    std::string text =
        fmt::format("{} type {} weight {} {:a} {:a} tag {} colour {} part {} pen {} {:a} material {} ",
                    static_cast<int>(ent.kind), ent.lineType, ent.weight, ent.spacing, ent.overshoot, ent.tag,
                    ent.colour, static_cast<int>(ent.objectPart), ent.penStyle, ent.penFactor, ent.material);
    for (const auto& row : ent.matrix.cell) {
        for (const double cell : row) text += fmt::format("{:a} ", cell);
    }
    // The part's bytes up to the last that is not zero. Where the chains of an outline or a pierced panel lie in the
    // private drawing follows the order in which the objects made their layers there, which walls built on the
    // threads make first: what the chains hold is described below.
    TEntityRec chainless = ent;
    if (ent.kind == EntityKind::Polyline) chainless.polyline.vertices = chainless.polyline.voids = {};
    if (IsOneOf(ent.kind, EntityKind::Polygon, EntityKind::Slab, EntityKind::Void)) chainless.polygon.voids = {};
    const auto part =
        std::span(chainless.part)
            .first(chainless.part.rend() - std::ranges::find_if(chainless.part.rbegin(), chainless.part.rend(),
                                                                [](std::byte b) { return b != std::byte{}; }));
    for (const std::byte b : part) text += fmt::format("{:02x}", static_cast<unsigned>(b));
    if (ent.kind == EntityKind::Polyline) {
        for (const VertexRange& outline : Outlines(ent)) {
            text += " outline";
            for (const TPolyvertRec& vertex : outline) text += Exactly(vertex.point);
        }
    }
    if (ent.kind == EntityKind::Polygon || ent.kind == EntityKind::Polyline) {
        for (const TEntityRec& hole : Voids(ent)) text += " void " + Described(hole);
    }
    return text;
}

class WallsAhead : public CommandTest {
protected:
    WallsAhead() {
        RegisterArch();
        ScreenOf(*drawing).Resize(320, 240);
        CurrentViewVars& view = drawing->Vars().view;
        view.zoom = 0.06;
    }

    // Three rooms by three, so that the walls meet in corners, tees and crossings, with a curved wall that ends
    // against one of them, a wall of three points, and doors and windows in some of them: in their walls as the
    // commands place them, one door that opens the other way on its other hinge, and a window that is fitted into no
    // wall.
    void DrawRooms() {
        for (int i = 0; i <= 3; ++i) {
            const double at = 1000.0 * i;
            ASSERT_TRUE(AddWall(*drawing, {.points = {{0, at}, {3000, at}}}));
            ASSERT_TRUE(AddWall(*drawing, {.points = {{at, 0}, {at, 3000}}}));
        }
        ASSERT_TRUE(AddWall(*drawing, {.points = {{3000, 500}, {4000, 1500}}, .bulges = {0.4}}));
        ASSERT_TRUE(AddWall(*drawing, {.points = {{1500, 1000}, {1500, 1600}, {2000, 1600}}}));
        const OpeningSwitches opening{.placed = 1, .inWall = 1, .bySill = 1, .open2d = 90};
        for (const double at : {200.0, 1200.0, 2200.0}) {
            AddPlacedOpening<TZKDoor>(*drawing, EntityKind::Door, opening, {at, 0}, {at + 300, 20});
            AddPlacedOpening<TZKWindow>(*drawing, EntityKind::Window, opening, {0, at + 100}, {20, at + 500});
        }
        AddPlacedOpening<TZKDoor>(*drawing, EntityKind::Door,
                                  {.mirrored = 1, .placed = 1, .inWall = 1, .open2d = 45, .hingeFlipped = 1},
                                  {1600, 1000}, {1900, 980});
        AddPlacedOpening<TZKWindow>(*drawing, EntityKind::Window, {.bySill = 1}, {3500, 200}, {3900, 200});
        RebuildChangedArches(*drawing);
    }

    // Hidden or plain, the walls' numbers are no texts, which the private drawing would store: the threads then build
    // the walls that nothing measures.
    void ShowWallNumbers(bool shown) {
        drawing->Vars().walls.hideVertexNumbers = !shown;
        drawing->Vars().walls.plainVertexMarks = false;
    }

    // The walls and the openings, in the order of their addresses, each to be built again.
    struct Objects {
        std::vector<TZKWalls*> walls;
        std::vector<TZKArchOpening*> openings;
    };
    Objects AllToBuildAgain() {
        ObjectIndex(*drawing).InvalidateGeometry();
        Objects all;
        for (const Handle<TZKEntityObj>& object : ObjectIndex(*drawing).Objects()) {
            if (TZKWalls* wall = AsWall(object.get())) all.walls.push_back(wall);
            if (TZKArchOpening* opening = AsOpening(object.get())) all.openings.push_back(opening);
        }
        return all;
    }

    // What a first regenerate of the whole drawing shows and keeps: each object's generated entities in order and its
    // box, the display list's entities with their segments, and the picture. Every other object has its box asked for,
    // so that its build is measured.
    std::vector<std::string> Regenerated() {
        ObjectIndex(*drawing).InvalidateGeometry();
        bool measured = false;
        for (const Handle<TZKEntityObj>& object : ObjectIndex(*drawing).Objects()) {
            if (std::exchange(measured, !measured)) object->WantBox();
        }
        RedrawAll(*drawing);
        return Seen();
    }

    std::vector<std::string> Seen() {
        std::vector<std::string> seen;
        for (const Handle<TZKEntityObj>& object : ObjectIndex(*drawing).Objects()) {
            PrivateLayer& geometry = object->Geometry();
            seen.push_back(
                fmt::format("object {} of {}", Named(object->EntityAddr()), static_cast<int>(object->Kind())));
            if (geometry.extents) seen.push_back("kept " + Exactly(geometry.extents->box));
            if (geometry.leftOut) seen.push_back("left out " + Exactly(*geometry.leftOut));
            TEntityRec ent;
            for (std::size_t index = 0; index < geometry.Count(); ++index)
                seen.push_back(geometry.Read(index, ent) ? Described(ent) : "unread");
        }
        const ZKDispList& list = DisplayListOf(*drawing);
        for (std::uint32_t slot = 0; slot < list.SlotCount(); ++slot) {
            const std::optional<ListedEntity> listed = list.InSlot(slot);
            if (!listed) continue;
            std::string text = fmt::format("listed {} of {}:", Named(listed->addr), static_cast<int>(listed->kind));
            list.ForEachSegment(*listed, nullptr, [&](DLItem::Type type, Segment line) {
                text += fmt::format(" {} {}{}", static_cast<int>(type), Exactly(line.from), Exactly(line.to));
            });
            seen.push_back(text);
        }
        std::string pixels;
        for (const Pixel pixel : ScreenOf(*drawing).Picture().Picture().Pixels())
            pixels += fmt::format("{:08x}", std::bit_cast<std::uint32_t>(pixel));
        seen.push_back(pixels);
        return seen;
    }
};

// With the walls' numbers hidden, the threads also build the walls that nothing measures.
TEST_F(WallsAhead, GiveWhatBuildsOfOneObjectAtATimeGive) {
    DrawRooms();
    for (const bool numbersHidden : {false, true}) {
        SCOPED_TRACE(numbersHidden);
        ShowWallNumbers(!numbersHidden);
        std::vector<std::string> alone;
        {
            const WallShapesAheadFrom never(INT_MAX);
            alone = Regenerated();
        }
        ASSERT_THAT(alone, Contains(StartsWith("kept ")));
        ASSERT_THAT(alone, Contains(StartsWith("listed")));
        for (const auto threads : {WallShapesAheadFrom::Threads::Workers, WallShapesAheadFrom::Threads::CallerOnly}) {
            const WallShapesAheadFrom always(1, threads);
            EXPECT_EQ(Regenerated(), alone);
        }
    }
}

// A wall that a walk will build for the plan, that nothing measures and that shows no numbers, is built on the threads
// with its shape, once, and taken once by the walk; any other is left to the walk.
TEST_F(WallsAhead, BuildTheWallsThatNothingMeasuresBesideTheWalk) {
    DrawRooms();
    const lgl_addr layer = drawing->Vars().layers.current;
    const WallShapesAheadFrom always(1);
    for (const bool numbersHidden : {false, true}) {
        SCOPED_TRACE(numbersHidden);
        ShowWallNumbers(!numbersHidden);
        const auto [walls, openings] = AllToBuildAgain();
        ASSERT_EQ(walls.size(), 10U);
        walls[0]->WantBox();
        std::vector<int> builds;
        for (TZKWalls* wall : walls) builds.push_back(wall->BuildCount());
        WorkOutWallShapesAhead(*drawing, std::span(&layer, 1));
        for (std::size_t i = 0; i < walls.size(); ++i) {
            SCOPED_TRACE(i);
            const bool apart = numbersHidden && i > 0;
            EXPECT_EQ(TakeWallBuiltApart(*walls[i]), apart);
            EXPECT_FALSE(TakeWallBuiltApart(*walls[i]));
            EXPECT_EQ(walls[i]->HasCurrentGeometry(BuiltParts::Plan), apart);
            EXPECT_EQ(walls[i]->BuildCount(), builds[i] + (apart ? 1 : 0));
        }
        DropWallShapesAhead(*drawing);
    }
}

// A door or window that a walk will build for the plan and that nothing measures is built on the threads with its
// shape, once, and taken once by the walk; one that is measured, one whose last build found a texture's origin, and the
// window that is fitted into no wall, which is a line in its entity's style, are left to the walk. One whose entity has
// been given a texture's origin since its last build is built again by the walk, which then boxes none of what it
// leaves out, and one that the walk never took is left for the next walk to build. Each gives what builds of one object
// at a time give.
TEST_F(WallsAhead, BuildTheDoorsAndWindowsThatNothingMeasuresBesideTheWalk) {
    DrawRooms();
    ShowWallNumbers(false);
    const lgl_addr layer = drawing->Vars().layers.current;
    const auto [walls, openings] = AllToBuildAgain();
    ASSERT_EQ(openings.size(), 8U);
    constexpr std::size_t Measured = 0, Textured = 1, TexturedSince = 2, Unframed = 7;
    for (const std::size_t i : {Textured, TexturedSince}) {
        TEntityRec textured = *DbGetEntity(*drawing, openings[i]->EntityAddr());
        ASSERT_TRUE(AddAtrToChain(textured, PointAttrib(TextureOriginAttribute, {64, 64, 0})) && ent_update(textured));
    }
    std::vector<std::string> alone;
    {
        const WallShapesAheadFrom never(INT_MAX);
        alone = Regenerated();
    }
    ASSERT_THAT(alone, Contains(StartsWith("left out ")));
    for (const auto threads : {WallShapesAheadFrom::Threads::Workers, WallShapesAheadFrom::Threads::CallerOnly}) {
        const WallShapesAheadFrom always(1, threads);
        EXPECT_EQ(Regenerated(), alone);
    }

    const WallShapesAheadFrom always(1);
    const auto recordOf = [&](const TZKArchOpening& opening) { return *DbGetEntity(*drawing, opening.EntityAddr()); };
    std::ignore = AllToBuildAgain();
    openings[Measured]->WantBox();
    openings[TexturedSince]->Geometry().textureOrigin.reset();
    std::vector<int> builds;
    for (TZKArchOpening* opening : openings) builds.push_back(opening->BuildCount());
    WorkOutWallShapesAhead(*drawing, std::span(&layer, 1));
    for (std::size_t i = 0; i < openings.size(); ++i) {
        SCOPED_TRACE(i);
        const bool built = i != Measured && i != Textured && i != Unframed;
        const bool apart = built && i != TexturedSince;
        EXPECT_EQ(openings[i]->AwaitBuildApart(recordOf(*openings[i])), apart);
        EXPECT_FALSE(openings[i]->AwaitBuildApart(recordOf(*openings[i])));
        EXPECT_EQ(openings[i]->HasCurrentGeometry(BuiltParts::Plan), apart);
        EXPECT_EQ(openings[i]->BuildCount(), builds[i] + (built ? 1 : 0));
    }
    DropWallShapesAhead(*drawing);

    std::ignore = AllToBuildAgain();
    WorkOutWallShapesAhead(*drawing, std::span(&layer, 1));
    FinishShapesAhead();
    DropWallShapesAhead(*drawing);
    for (TZKArchOpening* opening : openings) EXPECT_FALSE(opening->HasCurrentGeometry(BuiltParts::Plan));
}

// Input that stops the first walk leaves the doors and windows that it never reached unbuilt, as the walk alone leaves
// them, for the next walk to build: what each walk shows and keeps is what the walk alone gives.
TEST_F(WallsAhead, LeaveWhatAWalkStoppedByInputNeverReachedToTheNextWalk) {
    DrawRooms();
    // So that the threads build no wall, which a walk that it never reaches keeps.
    ShowWallNumbers(true);
    const Override often(Prefs().maxEntities, 3);
    for (const int polls : {1, 3, 5}) {
        SCOPED_TRACE(polls);
        const auto stoppedAndWalkedAgain = [&](int fewestWalls) {
            const WallShapesAheadFrom ahead(fewestWalls);
            BreakSource::Time now;
            int polled = 0;
            std::vector<std::string> seen;
            {
                const BreakSource source([&] { return ++polled == polls ? Break::Interrupt : Break::None; },
                                         [&] { return now += BreakPollInterval; });
                seen = Regenerated();
            }
            RedrawAll(*drawing);
            std::ranges::move(Seen(), std::back_inserter(seen));
            return seen;
        };
        const std::vector<std::string> alone = stoppedAndWalkedAgain(INT_MAX);
        EXPECT_EQ(stoppedAndWalkedAgain(1), alone);
    }
}

// The walk goes on while the threads work the shapes out, in its order, and takes each as it comes, or works it out
// itself where no thread has begun it: hundreds of walls and their windows, on one, two and seven threads beside it,
// give what builds of one object at a time give, also where the threads build the walls that show no numbers. So too
// where the first wall that the walk meets stands in no network, with every shape still to work out: its build joins
// the network, and so finishes the threads first.
TEST_F(WallsAhead, GiveTheSameWhileTheWalkTakesThemAsTheyCome) {
    const OpeningSwitches switches{.placed = 1, .inWall = 1, .bySill = 1, .open2d = 90};
    constexpr int Rooms = 12;
    // The walk meets it first, and the threads its neighbours last.
    const Point last{(Rooms - 1) * 1000.0, Rooms * 1000.0};
    ASSERT_TRUE(AddWall(*drawing, {.points = {last, last + Point{1000, 0}}}));
    for (int row = 0; row <= Rooms; ++row) {
        for (int column = 0; column < Rooms; ++column) {
            const Point along{column * 1000.0, row * 1000.0}, up{row * 1000.0, column * 1000.0};
            if (along != last) {
                ASSERT_TRUE(AddWall(*drawing, {.points = {along, along + Point{1000, 0}}}));
            }
            ASSERT_TRUE(AddWall(*drawing, {.points = {up, up + Point{0, 1000}}}));
            if ((row + column) % 3 == 0)
                AddPlacedOpening<TZKWindow>(*drawing, EntityKind::Window, switches, up + Point{0, 300},
                                            up + Point{20, 600});
        }
    }
    RebuildChangedArches(*drawing);
    TZKWalls* first = nullptr;
    for (const Handle<TZKEntityObj>& object : ObjectIndex(*drawing).Objects()) {
        TZKWalls* wall = AsWall(object.get());
        if (wall && (!first || wall->EntityAddr() < first->EntityAddr())) first = wall;
    }
    ASSERT_TRUE(first);
    for (const auto& [firstInNoNetwork, numbersHidden] : {std::pair{false, false}, {true, false}, {false, true}}) {
        SCOPED_TRACE(firstInNoNetwork);
        SCOPED_TRACE(numbersHidden);
        ShowWallNumbers(!numbersHidden);
        const auto regenerated = [&] {
            if (firstInNoNetwork) first->ClearGeometry(Clearing::AllObjects);
            return Regenerated();
        };
        std::vector<std::string> alone;
        {
            const WallShapesAheadFrom never(INT_MAX);
            alone = regenerated();
        }
        for (const int workers : {1, 2, 7}) {
            SCOPED_TRACE(workers);
            const WallShapesAheadFrom always(1, workers);
            EXPECT_EQ(regenerated(), alone);
        }
    }
}

// A shape is taken once, by the object that it was worked out for, with the parts that it was worked out with, and
// only while the network is as it was; so is what a wall is built among, which is what the build would find. Until
// then, the edges that a wall's shape was worked out from are the very list that the network gives for it.
TEST_F(WallsAhead, AreTakenOnceAndOnlyWhileTheNetworkIsAsItWas) {
    DrawRooms();
    ShowWallNumbers(true);
    const auto [walls, openings] = AllToBuildAgain();
    ASSERT_EQ(walls.size(), 10U);
    ASSERT_EQ(openings.size(), 8U);
    // Left to the walk, as is one whose last build found a texture's origin, so that their shapes are taken here.
    for (TZKArchOpening* opening : openings) opening->Geometry().textureOrigin = Point{};
    const WallShapesAheadFrom always(1);
    const lgl_addr layer = drawing->Vars().layers.current;
    const auto workOut = [&] { WorkOutWallShapesAhead(*drawing, std::span(&layer, 1)); };
    const auto plan = [](const WallShape& shape) {
        std::vector<std::string> lines;
        for (const WallPlanLine& line : shape.plan)
            lines.push_back(Exactly(line.line.from) + Exactly(line.line.to) + std::to_string(line.look));
        return lines;
    };

    workOut();
    // Before the shapes are worked out here too, which writes what the threads read.
    FinishShapesAhead();
    // Against the walk's order, so that the walls of a later run are taken before those of the first.
    for (TZKWalls* wall : walls | std::views::reverse) {
        EXPECT_EQ(WallEdgesAhead(*wall), &wall->Network().EdgesInPlaceOf(*wall));
        const std::optional<WallShape> ahead = TakeWallShapeAhead(*wall, false, false);
        ASSERT_TRUE(ahead);
        EXPECT_THAT(plan(*ahead), ElementsAreArray(plan(ShapeOfWall(*wall, false))));
        EXPECT_FALSE(TakeWallShapeAhead(*wall, false, false));
        const std::optional<WallSurroundings> among = TakeWallSurroundingsAhead(*wall);
        ASSERT_TRUE(among);
        EXPECT_EQ(Described(*among), Described(SurroundingsOf(*wall)));
        EXPECT_FALSE(TakeWallSurroundingsAhead(*wall));
    }
    // Framed in their walls' faces, by their own points, and as a line along the span.
    int inWalls = 0;
    int byPoints = 0;
    int lines = 0;
    for (TZKArchOpening* opening : openings) {
        const std::optional<OpeningShape> ahead = TakeOpeningShapeAhead(*opening);
        ASSERT_TRUE(ahead);
        inWalls += ahead->corners.has_value();
        byPoints += ahead->frame && !ahead->corners;
        lines += ahead->line.has_value();
        const std::optional<OpeningShape> alone = opening->ShapeInFrame(
            opening->Network().EdgesInPlaceOf(*opening), {[] { return false; }, WallPickDistance(*drawing)});
        ASSERT_TRUE(alone);
        EXPECT_EQ(ahead->frame ? ahead->frame->size() : 0, alone->frame ? alone->frame->size() : 0);
        EXPECT_EQ(ahead->corners.has_value(), alone->corners.has_value());
        EXPECT_EQ(ahead->model, alone->model);
        EXPECT_FALSE(TakeOpeningShapeAhead(*opening));
    }
    EXPECT_GT(inWalls, 0);
    EXPECT_GT(byPoints, 0);
    EXPECT_EQ(lines, 1);

    workOut();
    openings[0]->Network().Touch();
    EXPECT_FALSE(TakeOpeningShapeAhead(*openings[0]));
    EXPECT_FALSE(TakeOpeningShapeAhead(*openings[1]));

    workOut();
    EXPECT_FALSE(TakeWallShapeAhead(*walls[0], true, false));
    EXPECT_FALSE(TakeWallShapeAhead(*walls[0], false, false));
    walls[1]->Network().Touch();
    EXPECT_FALSE(WallEdgesAhead(*walls[1]));
    EXPECT_FALSE(TakeWallShapeAhead(*walls[1], false, false));
    EXPECT_FALSE(TakeWallShapeAhead(*walls[2], false, false));
    EXPECT_FALSE(TakeWallSurroundingsAhead(*walls[2]));

    DropWallShapesAhead(*drawing);
    workOut();
    DropWallShapesAhead(*drawing);
    EXPECT_FALSE(TakeWallShapeAhead(*walls[3], false, false));

    const WallShapesAheadFrom many(11);
    workOut();
    EXPECT_FALSE(WallEdgesAhead(*walls[4]));
    EXPECT_FALSE(TakeWallShapeAhead(*walls[4], false, false));
}

// The threads sort out the objects in parts of a few hundred, and the walk's order is made of theirs: every wall and
// window of a plan of several parts finds what was worked out for it.
TEST_F(WallsAhead, AreFoundForEveryObjectOfAPlanSortedOutInParts) {
    ShowWallNumbers(true);
    const OpeningSwitches switches{.placed = 1, .inWall = 1, .bySill = 1, .open2d = 90};
    constexpr int Walls = 1200;
    for (int i = 0; i < Walls; ++i) {
        const Point start{(i % 40) * 2000.0, (i / 40) * 2000.0};
        ASSERT_TRUE(AddWall(*drawing, {.points = {start, start + Point{1000, 0}}}));
        if (i % 5 == 0)
            AddPlacedOpening<TZKWindow>(*drawing, EntityKind::Window, switches, start + Point{300, 0},
                                        start + Point{600, 20});
    }
    RebuildChangedArches(*drawing);
    const auto [walls, openings] = AllToBuildAgain();
    ASSERT_EQ(walls.size(), std::size_t{Walls});
    ASSERT_EQ(openings.size(), std::size_t{Walls / 5});
    const WallShapesAheadFrom always(1);
    const lgl_addr layer = drawing->Vars().layers.current;
    WorkOutWallShapesAhead(*drawing, std::span(&layer, 1));
    FinishShapesAhead();
    const auto found = [](auto& objects, const auto& take) {
        return std::ranges::count_if(objects, [&](auto* object) { return take(*object).has_value(); });
    };
    EXPECT_EQ(found(walls, [](TZKWalls& wall) { return TakeWallShapeAhead(wall, false, false); }), Walls);
    // Each window is built on the threads and taken by the walk, or else its shape is.
    EXPECT_EQ(std::ranges::count_if(openings,
                                    [](TZKArchOpening* opening) {
                                        return TakeOpeningBuiltApart(*opening) ||
                                               TakeOpeningShapeAhead(*opening).has_value();
                                    }),
              Walls / 5);
}

}  // namespace
}  // namespace zk::test
