#include "kernel/model/objects/private_layer.h"

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "geometry/space/transforms.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/objects/object_walk.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/storage/entity_layout.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/store/store.h"
#include "kernel/support/sample_object.h"
#include "kernel/support/test_drawing.h"

namespace zk::test {
namespace {

using enum EntityKind;
using testing::ElementsAre;

// Of each kind that an object may keep as a record of its own, with values that the store narrows, completes or does
// not hold at all.
TEntityRec Shape(Drawing& store, EntityKind kind) {
    TEntityRec ent = DbInitEntity(store, kind);
    ent.matrix = settran({3, 4, 5});
    ent.matrix.cell[0][3] = 2;  // the fourth column is not stored
    ent.scratch = 7;
    ent.faceRole = FaceRole::Face;
    ent.openOutline = true;
    ent.keepReadable = ent.noSnap = true;
    switch (kind) {
    case Line:
    case Line3d: ent.line = {{1, 2, 3}, {4, 5, 6}}; break;
    case Circle:
    case Arc: ent.arc = {{1, 2, 7}, -5, 7.5, 2.5, 1, 3}; break;
    case Marker: ent.marker = {{1, 2, 3}, {4, 5, 6}, MarkStyle::LargeDiamond, 3}; break;
    case Block: ent.block.corners = {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 2}}}; break;
    case Cylinder:
        ent.cylinder = {.radius = 2, .height = 5, .closed = true};
        ent.matrix = setrotate(0.3, Axis::X) * settran({1, 2, 3});
        break;
    case Polygon:
    case Slab:
        ent.polygon.count = 3;
        ent.polygon.vertices[0] = {0, 0, 1};
        ent.polygon.vertices[1] = {5, 0, 1};
        ent.polygon.vertices[2] = {5, 5, 1};
        ent.polygon.edgeVisible[1] = false;
        ent.polygon.reference = {0, 0, 4};
        break;
    default: ADD_FAILURE() << "no shape for the kind";
    }
    return ent;
}

// A byte of the store's style that it narrows, a pen factor that it completes, and a line that it tags.
constexpr TEntityStyleRec Look{
    .colour = 5, .lineType = 300, .weight = 3, .tag = 0, .spacing = 2, .overshoot = 1, .penStyle = 4, .penFactor = 0};

class KeptGeometry : public DrawingTest {
protected:
    // Builds the wall anew with the build given, and walks all that it generated.
    std::vector<TEntityRec> Walked(std::function<void(SampleObject&)> build) {
        const TEntityRec wall = AddSample(drawing, Wall);
        SampleOf(wall).build = std::move(build);
        std::vector<TEntityRec> walked;
        WalkGeometry({.owner = wall, .pipe = pipe, .in3d = false, .everyPart = true},
                     [&](TEntityRec& ent, const TWalkContext&) { walked.push_back(ent); });
        return walked;
    }

    static std::vector<std::byte> WithoutPlace(TEntityRec ent) {
        ent.addr = ent.next = ent.prev = {};
        const auto bytes = BytesOf(ent);
        return {bytes.begin(), bytes.end()};
    }

    void WalkRunsAsEachAlone(bool asRuns);

    SampleClass walls{Wall};
    DrawPipe pipe;
};

// Each kind is added stored and kept, in both orders, so that each is read over a record of its own kind and over one
// of another.
TEST_F(KeptGeometry, WalksAsTheStoredEntityWould) {
    constexpr std::array kinds{Line, Line3d, Circle, Arc, Marker, Block, Cylinder, Polygon, Slab};
    constexpr std::array orders{std::array{Completion::Extended, Completion::Finished},
                                std::array{Completion::Finished, Completion::Extended}};
    const std::vector<TEntityRec> walked = Walked([&](SampleObject& object) {
        for (const auto& order : orders) {
            for (const EntityKind kind : kinds) {
                for (const Completion completion : order) {
                    TEntityRec ent = Shape(object.Geometry().Store(), kind);
                    ASSERT_TRUE(object.AddGeometryEntity(ent, MakeStyle3DOnly(Look), completion));
                    EXPECT_EQ(!ent.addr, completion == Completion::Finished);
                }
            }
        }
    });
    ASSERT_EQ(walked.size(), 4 * kinds.size());
    for (std::size_t pair = 0; pair < walked.size() / 2; ++pair) {
        SCOPED_TRACE(pair);
        const bool keptFirst = pair >= kinds.size();
        const TEntityRec& stored = walked[2 * pair + (keptFirst ? 1 : 0)];
        const TEntityRec& kept = walked[2 * pair + (keptFirst ? 0 : 1)];
        EXPECT_TRUE(stored.addr);
        EXPECT_FALSE(kept.addr);
        EXPECT_EQ(WithoutPlace(kept), WithoutPlace(stored));
    }
}

// A damaged matrix reads repaired, stored or kept, and the read leaves the private drawing as it was, so that several
// threads may read it at once.
TEST_F(KeptGeometry, ADamagedMatrixReadsRepairedWithoutAWrite) {
    PrivateLayer geometry(drawing);
    Drawing& store = geometry.Store();
    for (const Completion completion : {Completion::Extended, Completion::Finished}) {
        TEntityRec ent = Shape(store, Cylinder);
        ent.matrix.cell[0][0] = std::nan("");
        ASSERT_TRUE(geometry.Add(ent, Look, completion));
    }
    const std::uint64_t changes = store.Store().Changes();
    for (std::size_t index = 0; index < geometry.Count(); ++index) {
        SCOPED_TRACE(index);
        TEntityRec read;
        ASSERT_TRUE(geometry.Read(index, read));
        EXPECT_FALSE(std::isnan(read.matrix.cell[0][0]));
        EXPECT_EQ(store.Store().Changes(), changes);
    }
    TEntityRec stored;
    ASSERT_TRUE(ReadEntityBlocks(store.Store(), geometry.Record()->entities.first, stored));
    EXPECT_TRUE(std::isnan(stored.matrix.cell[0][0]));
}

// Layers made together are those that each would make in turn, handed over in their order: one that has a layer keeps
// it, and each of the others gets the layer that a MakeLayer of its own would have made there, which its record then
// gives and the store holds.
TEST_F(KeptGeometry, LayersMadeTogetherAreThoseMadeInTurn) {
    const auto objects = [](Drawing& owner) {
        std::vector<std::unique_ptr<PrivateLayer>> made;
        for (int object = 0; object < 40; ++object) made.push_back(std::make_unique<PrivateLayer>(owner));
        EXPECT_TRUE(made[3]->MakeLayer().has_value());
        return made;
    };
    Drawing other;
    const std::vector<std::unique_ptr<PrivateLayer>> together = objects(drawing), inTurn = objects(other);
    std::vector<std::optional<TLayerRec>> expected;
    for (const auto& object : inTurn) expected.push_back(object->MakeLayer());
    std::vector<PrivateLayer*> asked;
    for (const auto& object : together) asked.push_back(object.get());

    std::vector<std::optional<TLayerRec>> made(asked.size());
    std::vector<std::size_t> order;
    PrivateLayer::MakeLayers(asked, [&](std::size_t object, const TLayerRec& layer) {
        order.push_back(object);
        made.at(object) = layer;
    });
    EXPECT_EQ(order.size(), asked.size());
    EXPECT_TRUE(std::ranges::is_sorted(order));
    for (std::size_t object = 0; object < made.size(); ++object) {
        SCOPED_TRACE(object);
        ASSERT_TRUE(made[object] && expected[object]);
        EXPECT_EQ(made[object]->addr, expected[object]->addr);
        EXPECT_EQ(together[object]->Record()->addr, made[object]->addr);
        const std::optional<TLayerRec> stored = DbGetLayer(together[object]->Store(), made[object]->addr);
        ASSERT_TRUE(stored);
        EXPECT_TRUE(std::ranges::equal(BytesOf(*stored), BytesOf(*made[object])));
    }
}

// Objects whose layers were made beforehand, and whose builds only keep lines and markers, are built side by side on
// threads of their own as each would be alone: such a build writes nothing into the private drawing, and each thread
// begins its runs with heads that it kept itself. The objects share some styles and not others, so that each thread
// both finds heads that it kept and keeps new ones.
TEST_F(KeptGeometry, BuildsThatOnlyKeepLinesRunSideBySideOnThreads) {
    const auto build = [](PrivateLayer& geometry, int object) {
        const PrivateLayer::Building building(geometry);
        const double across = 100.0 * object;
        for (const int colour : {1, 2, 10 + object}) {
            std::vector<Segment> lines;
            for (int i = 0; i < 20; ++i) lines.push_back({{across + i, 1.0 * colour, 0}, {across + i + 1, 2.0, 0}});
            EXPECT_TRUE(geometry.AddLines(Line, lines, {.colour = colour}));
            EXPECT_TRUE(geometry.AddMarker({{across, 1.0 * colour, 0}}, {.colour = colour}));
            EXPECT_TRUE(geometry.AddLine(Line, lines.front(), {.colour = colour}));
        }
    };
    const auto read = [](const PrivateLayer& geometry) {
        std::vector<std::vector<std::byte>> read;
        TEntityRec ent;
        for (std::size_t index = 0; index < geometry.Count(); ++index) {
            EXPECT_TRUE(geometry.Read(index, ent));
            ent.layer = {};
            read.push_back(WithoutPlace(ent));
        }
        return read;
    };
    constexpr int Objects = 8;
    std::vector<std::unique_ptr<PrivateLayer>> together, alone;
    for (int object = 0; object < Objects; ++object)
        ASSERT_TRUE(together.emplace_back(std::make_unique<PrivateLayer>(drawing))->MakeLayer().has_value());
    {
        const SharedReads shared(together.front()->Store().Store());
        ASSERT_TRUE(shared.Holds());
        std::vector<std::jthread> threads;
        for (int object = 0; object < Objects; ++object)
            threads.emplace_back([&, object] { build(*together[object], object); });
    }
    for (int object = 0; object < Objects; ++object)
        build(*alone.emplace_back(std::make_unique<PrivateLayer>(drawing)), object);
    for (int object = 0; object < Objects; ++object) {
        SCOPED_TRACE(object);
        EXPECT_EQ(read(*together[object]), read(*alone[object]));
    }
}

// A line or marker of the kind and style of the one before it is kept as a copy of that one with a part of its own,
// across entities of other kinds between them, and read after one with the same head by its part alone; each walks as
// the record with its part alone would, stored, also right after one of its kind in another style. A line that takes
// the texture's origin is stored, whatever came before it. Lines given a run at a time are kept as those given one at a
// time; the second wall, which copies the heads that the first kept, on a layer of its own, walks as its own stored
// entities do.
TEST_F(KeptGeometry, RunsOfLinesAndMarkersWalkAsEachAloneWould) {
    for (const bool asRuns : {false, true}) {
        SCOPED_TRACE(asRuns ? "a run at a time" : "one at a time");
        WalkRunsAsEachAlone(asRuns);
    }
}

void KeptGeometry::WalkRunsAsEachAlone(bool asRuns) {
    struct Run {
        EntityKind kind;
        TEntityStyleRec style;
    };
    const std::array runs{Run{Line, MakeStyle2DOnly(Look)},   Run{Line, MakeStyle2DOnly(Look)},
                          Run{Marker, MakeStyle2DOnly(Look)}, Run{Marker, MakeStyle2DOnly({.colour = 9})},
                          Run{Line3d, MakeStyle3DOnly(Look)}, Run{Line, MakeStyle2DOnly({.colour = 9})},
                          Run{Line, MakeStyle2DOnly(Look)},   Run{Line, MakeStyle3DOnly(Look)}};
    constexpr int ShapesInARun = 3;
    const auto ends = [](std::size_t run, int shape) {
        const double at = static_cast<double>(10 * run + shape);
        return Segment{{at, 1, 2}, {3, at, 4 + at}};
    };
    const auto marker = [](Segment ends) { return MarkerPart{ends.from, ends.to, MarkStyle::LargeCross}; };
    const std::vector<TEntityRec> walked = Walked([&](SampleObject& object) {
        for (std::size_t run = 0; run < runs.size(); ++run) {
            const auto [kind, style] = runs[run];
            if (asRuns && kind != Marker) {
                std::array<Segment, ShapesInARun> lines;
                for (int shape = 0; shape < ShapesInARun; ++shape) lines[shape] = ends(run, shape);
                ASSERT_TRUE(object.AddGeometryLines(kind, lines, style));
            }
            for (int shape = 0; shape < ShapesInARun && !(asRuns && kind != Marker); ++shape) {
                ASSERT_TRUE(kind == Marker ? object.AddGeometryMarker(marker(ends(run, shape)), style)
                                           : object.AddGeometryLine(kind, ends(run, shape), style));
            }
            if (run % 2 == 1) continue;
            TEntityRec between = Shape(object.Geometry().Store(), Block);
            ASSERT_TRUE(object.AddGeometryEntity(between, style, Completion::Finished));
        }
        for (std::size_t run = 0; run < runs.size(); ++run) {
            for (int shape = 0; shape < ShapesInARun; ++shape) {
                TEntityRec ent = DbInitEntity(object.Geometry().Store(), runs[run].kind);
                const Segment at = ends(run, shape);
                runs[run].kind == Marker ? void(ent.marker = marker(at)) : void(ent.line = {at.from, at.to});
                ASSERT_TRUE(object.AddGeometryEntity(ent, runs[run].style, Completion::Extended));
                ASSERT_TRUE(ent.addr);
            }
        }
        object.Geometry().textureOrigin = Point{1, 1};
        const std::array textured{ends(0, 0)};
        ASSERT_TRUE(asRuns ? object.AddGeometryLines(Line, textured, runs.back().style)
                           : object.AddGeometryLine(Line, ends(0, 0), runs.back().style));
    });
    constexpr std::size_t Added = runs.size() * ShapesInARun;
    constexpr std::size_t Between = (runs.size() + 1) / 2;
    ASSERT_EQ(walked.size(), Added + Between + Added + 1);
    for (std::size_t shape = 0; shape < Added; ++shape) {
        SCOPED_TRACE(shape);
        const TEntityRec& kept = walked[shape + (shape / ShapesInARun + 1) / 2];
        const TEntityRec& stored = walked[Added + Between + shape];
        EXPECT_FALSE(kept.addr);
        EXPECT_EQ(kept.kind, runs[shape / ShapesInARun].kind);
        const Point first = kept.kind == Marker ? kept.marker.position : kept.line.from;
        EXPECT_EQ(first, ends(shape / ShapesInARun, shape % ShapesInARun).from);
        EXPECT_EQ(WithoutPlace(kept), WithoutPlace(stored));
    }
    EXPECT_TRUE(walked.back().addr);
    EXPECT_TRUE(AtrFindInChain(walked.back(), TextureOriginAttribute));
}

// What owns a chain, or is to get one, is stored; the walk keeps the order of adding across both.
TEST_F(KeptGeometry, StoresWhatOwnsAChainAndKeepsTheOrderOfAdding) {
    std::vector<lgl_addr> added;
    const std::vector<TEntityRec> walked = Walked([&](SampleObject& object) {
        Drawing& store = object.Geometry().Store();
        const auto add = [&](TEntityRec ent, const TEntityStyleRec& style, Completion completion) {
            EXPECT_TRUE(object.AddGeometryEntity(ent, style, completion));
            added.push_back(ent.addr);
            return ent;
        };
        add(Shape(store, Line), {.colour = 1}, Completion::Finished);
        add(DbInitEntity(store, Text), {.colour = 2}, Completion::Finished);
        TEntityRec pierced = add(Shape(store, Polygon), {.colour = 3}, Completion::Extended);
        TEntityRec hole = Shape(store, Polygon);
        hole.kind = Void;
        ASSERT_TRUE(void_append(pierced, hole));
        ASSERT_TRUE(StoreEntityNoUndo(pierced));
        add(Shape(store, Marker), {.colour = 4}, Completion::Finished);
        object.Geometry().textureOrigin = Point{1, 1};
        add(Shape(store, Block), MakeStyle3DOnly({.colour = 5}), Completion::Finished);
        add(Shape(store, Block), MakeStyle2DOnly({.colour = 6}), Completion::Finished);
    });

    std::vector<int> colours;
    for (const TEntityRec& ent : walked) colours.push_back(ent.colour);
    EXPECT_THAT(colours, ElementsAre(1, 2, 3, 4, 5, 6));
    std::vector<bool> stored;
    for (const lgl_addr address : added) stored.push_back(static_cast<bool>(address));
    EXPECT_THAT(stored, ElementsAre(false, true, true, false, true, false));
    EXPECT_FALSE(walked[2].polygon.voids.empty());
    // Only a model entity takes the origin of its texture.
    EXPECT_TRUE(AtrFindInChain(walked[4], TextureOriginAttribute));
}

// The layer can be read where the store keeps it from the first entity of a build on, kept or stored, with the count
// and chain of what is stored on it so far; after the build it is read as the build left it.
TEST_F(KeptGeometry, ItsLayerReadsAsItStandsDuringABuildAndAfter) {
    const TEntityRec wall = AddSample(drawing, Wall);
    SampleObject& object = SampleOf(wall);
    PrivateLayer& geometry = object.Geometry();
    std::vector<lgl_addr> stored;
    const auto layer = [&] { return DbGetLayer(geometry.Store(), geometry.Record().value().addr); };
    object.build = [&](SampleObject&) {
        const auto add = [&](EntityKind kind, Completion completion) {
            TEntityRec ent = Shape(geometry.Store(), kind);
            ASSERT_TRUE(object.AddGeometryEntity(ent, {.colour = 1}, completion));
            if (ent.addr) stored.push_back(ent.addr);
            const std::optional<TLayerRec> now = layer();
            ASSERT_TRUE(now);
            EXPECT_EQ(now->entCount, std::ssize(stored));
            EXPECT_EQ(now->entities.last, stored.empty() ? lgl_addr{} : stored.back());
        };
        add(Line, Completion::Finished);
        add(Marker, Completion::Finished);
        add(Polygon, Completion::Extended);
        add(Line, Completion::Finished);
        add(Block, Completion::Extended);
    };
    for (const int build : {1, 2}) {
        SCOPED_TRACE(build);
        stored.clear();
        object.ClearGeometry(Clearing::ThisObject);
        std::size_t walked = 0;
        WalkGeometry({.owner = wall, .pipe = pipe, .in3d = false, .everyPart = true},
                     [&](TEntityRec&, const TWalkContext&) { ++walked; });
        EXPECT_EQ(walked, 5u);
        const std::optional<TLayerRec> after = layer();
        ASSERT_TRUE(after);
        EXPECT_EQ(after->entCount, 2);
        EXPECT_EQ(after->entities.first, stored.front());
        EXPECT_EQ(after->entities.last, stored.back());
    }
}

// What Record gives is what the store holds of the layer, whoever wrote it last: the build that made it, a build that
// stores on it, or a write of the layer itself, as a walk's of its look.
TEST_F(KeptGeometry, ItsRecordIsTheStoredOneAfterEveryWrite) {
    const TEntityRec wall = AddSample(drawing, Wall);
    SampleObject& object = SampleOf(wall);
    PrivateLayer& geometry = object.Geometry();
    const auto walk = [&] {
        WalkGeometry({.owner = wall, .pipe = pipe, .in3d = false, .everyPart = true},
                     [](TEntityRec&, const TWalkContext&) {});
    };
    const auto expectStored = [&] {
        const std::optional<TLayerRec> kept = geometry.Record();
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept, DbGetLayer(geometry.Store(), kept->addr));
    };
    const auto build = [&](EntityKind kind, Completion completion) {
        object.build = [=](SampleObject& built) {
            TEntityRec ent = Shape(built.Geometry().Store(), kind);
            EXPECT_TRUE(built.AddGeometryEntity(ent, {.colour = 1}, completion));
        };
        object.ClearGeometry(Clearing::ThisObject);
        walk();
    };

    build(Line, Completion::Finished);
    expectStored();
    TLayerRec changed = geometry.Record().value();
    changed.colour = 7;
    DbPutLayerNoUndo(changed);
    EXPECT_EQ(geometry.Record().value().colour, 7);
    expectStored();

    build(Polygon, Completion::Extended);
    EXPECT_EQ(geometry.Record().value().entCount, 1);
    expectStored();
    object.ClearGeometry(Clearing::ThisObject);
    EXPECT_FALSE(geometry.Record());
}

// A line that follows one of its kind and style keeps its part alone and reads with that one's head. Writing one of
// such a run, the first, whose head the others read with, or one that follows it, with its part or its head changed,
// leaves the others as they were; each then reads, and walks, as it was written.
TEST_F(KeptGeometry, WritingOneOfARunLeavesTheOthersAsTheyWere) {
    constexpr int Lines = 5;
    const auto original = [](int line) {
        return LinePart{{static_cast<double>(line), 0, 0}, {static_cast<double>(line), 1, 0}};
    };
    const TEntityRec wall = AddSample(drawing, Wall);
    SampleObject& object = SampleOf(wall);
    object.build = [&](SampleObject&) {
        std::array<Segment, Lines> lines;
        for (int line = 0; line < Lines; ++line) lines[line] = {original(line).from, original(line).to};
        ASSERT_TRUE(object.AddGeometryLines(Line, lines, MakeStyle2DOnly(Look)));
    };
    const auto walk = [&] {
        std::vector<TEntityRec> walked;
        WalkGeometry({.owner = wall, .pipe = pipe, .in3d = false, .everyPart = true},
                     [&](TEntityRec& ent, const TWalkContext&) { walked.push_back(ent); });
        return walked;
    };
    ASSERT_EQ(walk().size(), std::size_t{Lines});

    constexpr Point By{0, 5, 0};
    struct Change {
        int line;
        std::optional<int> colour;  // the head changes; otherwise the line moves by `By`
    };
    const std::array changes{Change{2, {}}, Change{3, 9}, Change{0, 7}, Change{0, {}}, Change{4, 5}};
    PrivateLayer& geometry = object.Geometry();
    std::array<LinePart, Lines> ends;
    std::array<int, Lines> colours;
    for (int line = 0; line < Lines; ++line) {
        ends[line] = original(line);
        colours[line] = Look.colour;
    }
    for (const auto& [line, colour] : changes) {
        TEntityRec ent;
        ASSERT_TRUE(geometry.Read(line, ent));
        if (colour) {
            ent.colour = colours[line] = *colour;
        } else {
            ent.line = ends[line] = {ends[line].from + By, ends[line].to + By};
        }
        ASSERT_TRUE(geometry.Write(line, ent));
    }

    const std::vector<TEntityRec> walked = walk();
    ASSERT_EQ(walked.size(), std::size_t{Lines});
    for (int line = 0; line < Lines; ++line) {
        SCOPED_TRACE(line);
        TEntityRec read;
        ASSERT_TRUE(geometry.Read(line, read));
        for (const TEntityRec* ent : {&std::as_const(read), &walked[line]}) {
            EXPECT_EQ(ent->line.from, ends[line].from);
            EXPECT_EQ(ent->line.to, ends[line].to);
            EXPECT_EQ(ent->colour, colours[line]);
        }
    }
}

// Lines, 3D lines and markers whose points move, written with their parts alone, as a wall that follows a move writes
// them, read byte for byte as those written whole read, each by itself and each after the one before.
TEST_F(KeptGeometry, WritingThePartAloneReadsAsWritingItWhole) {
    const auto build = [](SampleObject& object) {
        const std::array<Segment, 3> lines{Segment{{0, 0, 0}, {10, 0, 0}}, Segment{{10, 0, 0}, {10, 10, 1}},
                                           Segment{{10, 10, 1}, {0, 10, 2}}};
        ASSERT_TRUE(object.AddGeometryLines(Line, lines, MakeStyle2DOnly(Look)));
        ASSERT_TRUE(object.AddGeometryLines(Line3d, lines, MakeStyle2DOnly(Look)));
        for (const Segment& line : lines) {
            const MarkerPart marker{.position = line.from, .second = line.to, .style = MarkStyle::LargeCross};
            ASSERT_TRUE(object.AddGeometryMarker(marker, MakeStyle2DOnly(Look)));
        }
    };
    const TEntityRec whole = AddSample(drawing, Wall), alone = AddSample(drawing, Wall);
    for (const TEntityRec& wall : {whole, alone}) {
        SampleOf(wall).build = build;
        WalkGeometry({.owner = wall, .pipe = pipe, .in3d = false, .everyPart = true},
                     [](TEntityRec&, const TWalkContext&) {});
    }
    PrivateLayer& writtenWhole = SampleOf(whole).Geometry();
    PrivateLayer& writtenAlone = SampleOf(alone).Geometry();
    ASSERT_EQ(writtenWhole.Count(), std::size_t{9});
    ASSERT_EQ(writtenAlone.Count(), std::size_t{9});

    const auto move = [](TEntityRec& ent) {
        constexpr Point By{0.5, -3, 2};
        if (ent.kind == Marker) {
            ent.marker.position = ent.marker.position + By;
            ent.marker.second = ent.marker.second + By;
        } else {
            ent.line = {ent.line.from + By, ent.line.to + By};
        }
    };
    for (std::size_t index = 0; index < writtenWhole.Count(); ++index) {
        TEntityRec ent;
        ASSERT_TRUE(writtenWhole.Read(index, ent));
        move(ent);
        ASSERT_TRUE(writtenWhole.Write(index, ent));
        ASSERT_TRUE(writtenAlone.Read(index, ent));
        move(ent);
        ASSERT_TRUE(writtenAlone.WritePart(index, ent));
    }
    // Each object's entities lie on a layer of its own.
    const auto bytes = [](TEntityRec ent) {
        ent.layer = {};
        return WithoutPlace(ent);
    };
    for (std::size_t index = 0; index < writtenWhole.Count(); ++index) {
        SCOPED_TRACE(index);
        TEntityRec expected, read;
        ASSERT_TRUE(writtenWhole.Read(index, expected));
        ASSERT_TRUE(writtenAlone.Read(index, read));
        EXPECT_EQ(bytes(read), bytes(expected));
        if (index == 0) continue;
        TEntityRec after;
        ASSERT_TRUE(writtenAlone.Read(index - 1, after));
        ASSERT_TRUE(writtenAlone.ReadAfter(index - 1, index, after));
        EXPECT_EQ(bytes(after), bytes(expected));
    }
}

// Whether a kept box holds under a placement is the same as comparing the two placements cell by cell, however each
// of them holds the identity: by its very bits, with a -0, or not at all. The placement reads back bit for bit, from a
// copy too, though only one that differs from the identity's bits is kept whole.
TEST(MeasuredBox, HoldsUnderAPlacementExactlyWhereTheCellsCompareEqual) {
    Matrix negativeZero;
    negativeZero.cell[0][1] = -0.0;
    const std::array<Matrix, 4> placements{Matrix{}, negativeZero, settran({3, 4, 5}), settran({3, 4, 5.5})};
    for (const Matrix& measuredUnder : placements) {
        const PrivateLayer::Measured kept{measuredUnder, Box::Around({{0, 0}, {1, 1}})};
        std::optional<PrivateLayer::Measured> copy;
        copy = kept;
        for (const Matrix& now : placements) {
            EXPECT_EQ(kept.Under(now), measuredUnder == now);
            EXPECT_EQ(copy->Under(now), measuredUnder == now);
        }
        EXPECT_TRUE(SameBytes(BytesOf(kept.Placement()), BytesOf(measuredUnder)));
        EXPECT_TRUE(SameBytes(BytesOf(copy->Placement()), BytesOf(measuredUnder)));
        EXPECT_EQ(copy->box, kept.box);
    }
}

}  // namespace
}  // namespace zk::test
