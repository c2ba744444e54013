#include "kernel/model/objects/object_walk.h"

#include <fmt/format.h>

#include "geometry/space/transforms.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/extents/deferred_extents.h"
#include "kernel/model/extents/entity_extents.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/linetypes/line_type_source.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/objects/object_index.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/support/figures.h"
#include "kernel/support/sample_object.h"
#include "kernel/support/store_checker.h"
#include "kernel/support/test_drawing.h"

namespace zk::test {
namespace {

using enum EntityKind;
using enum Representation;
using testing::ElementsAre;
using testing::IsEmpty;

void Generate(SampleObject& object, EntityKind kind, const TEntityStyleRec& style) {
    TEntityRec ent = DbInitEntity(object.Geometry().Store(), kind);
    if (kind == SymbolRef) {
        ent.symbolRef.name = "Knob";
        ent.matrix = settran({1, 0});
    }
    // A build for the plan leaves out what only the 3D shows.
    ASSERT_TRUE(object.AddGeometryEntity(ent, style) || style.objectPart == Only3d);
}

class ObjectWalk : public DrawingTest {
protected:
    // Its entities are told apart by their colours.
    TEntityRec AddWithParts(EntityKind kind) {
        const TEntityRec ent = AddSample(drawing, kind);
        SampleOf(ent).build = [this](SampleObject& object) {
            ++builds;
            Generate(object, Line, {.colour = 1});
            Generate(object, Line, MakeStyle2DOnly({.colour = 2}));
            Generate(object, Line, MakeStyle3DOnly({.colour = 3, .material = material}));
            Generate(object, Text, {.colour = 4});
        };
        return ent;
    }

    std::vector<TEntityRec> Walked(const TWalkContext& context) {
        std::vector<TEntityRec> walked;
        WalkGeometry(context, [&](TEntityRec& ent, const TWalkContext& during) {
            walked.push_back(ent);
            origin = mat_origin(during.matrix);
        });
        return walked;
    }

    std::vector<int> Colours(const TWalkContext& context) {
        std::vector<int> colours;
        for (const TEntityRec& ent : Walked(context)) colours.push_back(ent.colour);
        return colours;
    }

    SampleClass walls{Wall};
    SampleClass cutOuts{CutOut};
    DrawPipe pipe;
    MaterialNumber material = NoMaterial;
    int builds = 0;
    Point origin;
};

// The plan is built alone until a walk reads the 3D: one of the 3D, one under a tilted matrix, or one of every part.
// From then on every build makes the 3D too.
TEST_F(ObjectWalk, TakesTheRepresentationAskedForAndBuildsThe3dOnceAWalkReadsIt) {
    TEntityRec wall = AddWithParts(Wall);
    EXPECT_THAT(Colours({.owner = wall, .pipe = pipe, .in3d = false}), ElementsAre(1, 2, 4));
    EXPECT_TRUE(ObjectOf(wall)->Geometry().Lacks3d());
    EXPECT_EQ(ObjectOf(wall)->Geometry().Count(), 3U);
    EXPECT_EQ(builds, 1);
    EXPECT_THAT(Colours({wall, pipe, setrotate(1, Axis::X), WalkMode::Drawing, false}), ElementsAre(1, 3, 4));
    EXPECT_FALSE(ObjectOf(wall)->Geometry().Lacks3d());
    EXPECT_EQ(builds, 2);
    EXPECT_THAT(Colours({.owner = wall, .pipe = pipe, .in3d = true}), ElementsAre(1, 3, 4));
    EXPECT_THAT(Colours({.owner = wall, .pipe = pipe, .mode = WalkMode::Conversion, .in3d = true}), ElementsAre(1, 3));
    EXPECT_THAT(Colours({.owner = wall, .pipe = pipe, .in3d = false}), ElementsAre(1, 2, 4));
    EXPECT_EQ(builds, 2);

    ObjectOf(wall)->ClearGeometry(Clearing::Stale);
    EXPECT_THAT(Colours({.owner = wall, .pipe = pipe, .in3d = false}), ElementsAre(1, 2, 4));
    EXPECT_FALSE(ObjectOf(wall)->Geometry().Lacks3d());
    EXPECT_THAT(Colours({.owner = wall, .pipe = pipe, .in3d = false, .everyPart = true}), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(builds, 3);

    const int blocks = ObjectOf(wall)->Geometry().Store().Store().BlocksUsed();
    ASSERT_TRUE(ent_update(wall));
    EXPECT_THAT(Colours({.owner = wall, .pipe = pipe, .in3d = true}), ElementsAre(1, 3, 4));
    EXPECT_EQ(builds, 4);
    EXPECT_EQ(ObjectOf(wall)->Geometry().Store().Store().BlocksUsed(), blocks);
}

TEST_F(ObjectWalk, MeetsCutOutsOnlyWhileDrawing) {
    const TEntityRec cutOut = AddWithParts(CutOut);
    EXPECT_THAT(Colours({.owner = cutOut, .pipe = pipe, .in3d = true}), IsEmpty());

    int drawn = 0;
    pipe.visibleOutput = true;
    DrawObject(cutOut, pipe, DrawMode::Draw, {}, [&](const TEntityRec&, const TWalkContext&) {
        drawn += pipe.inObject && pipe.nestDepth == 1 && pipe.xformDepth == 1;
    });
    EXPECT_EQ(drawn, 3);
    EXPECT_EQ(pipe.nestDepth, 0);
    EXPECT_EQ(ObjectOf(cutOut)->GetRebuildState(), RebuildState::Drawn);
}

// A walk that only looks is lent each record as it was read, and the next is read over it: it is handed what a walk
// that is handed copies gets, to the bit, each with what it takes from the owner. A line that follows one of its run
// keeps the head that the last was lent with.
TEST_F(ObjectWalk, LendsAWalkThatOnlyLooksWhatAnyWalkIsHanded) {
    TEntityRec wall = AddSample(drawing, Wall);
    SampleOf(wall).build = [](SampleObject& object) {
        PrivateLayer& geometry = object.Geometry();
        for (int row = 0; row < 3; ++row)
            ASSERT_TRUE(geometry.AddLine(Line, {{0, 1.0 * row}, {10, 1.0 * row}}, {.colour = 5, .weight = 0}));
        Generate(object, Text, {.colour = 4, .weight = 2});
        ASSERT_TRUE(geometry.AddLine(Line, {{0, 9}, {10, 9}}, {.colour = 5, .weight = 3}));
        for (int row = 0; row < 2; ++row)
            ASSERT_TRUE(geometry.AddLine(Line, {{0, 8}, {10, 8.0 + row}}, MakeStyle3DOnly({.colour = 6})));
        for (int row = 0; row < 2; ++row) {
            const Segment line{{0, 7}, {10, 7.0 + row}};
            ASSERT_TRUE(geometry.AddLine(Line, line, MakeStyle2DOnly({.colour = 7, .weight = 0})));
        }
    };
    wall.weight = 7;
    wall.keepReadable = wall.fixedText = wall.clipExempt = true;

    const auto fields = [](const TEntityRec& ent) {
        return fmt::format("{} {} {},{}-{},{} w{} {}{}{} {}", static_cast<int>(ent.kind), ent.colour, ent.line.from.x,
                           ent.line.from.y, ent.line.to.x, ent.line.to.y, ent.weight, ent.keepReadable, ent.fixedText,
                           ent.clipExempt, static_cast<int>(ent.objectPart));
    };
    const auto bytes = [](const TEntityRec& ent) {
        const auto* const first = reinterpret_cast<const char*>(&ent);
        return std::string(first, first + sizeof ent);
    };
    std::vector<std::string> copied, lent, copiedBytes, lentBytes;
    for (const TEntityRec& ent : Walked({wall, pipe, {}, WalkMode::Drawing, false})) {
        copied.push_back(fields(ent));
        copiedBytes.push_back(bytes(ent));
    }
    for (int round = 0; round < 2; ++round) {
        lent.clear();
        lentBytes.clear();
        DrawObject(wall, pipe, DrawMode::Draw, {}, [&](const TEntityRec& ent, const TWalkContext&) {
            lent.push_back(fields(ent));
            lentBytes.push_back(bytes(ent));
        });
        EXPECT_EQ(lent, copied);
        EXPECT_TRUE(lentBytes == copiedBytes);
    }
    ASSERT_THAT(copied, testing::SizeIs(7));
    EXPECT_EQ(copied[0], "1 5 0,0-10,0 w7 truetruetrue 0");
    EXPECT_EQ(copied[2], "1 5 0,2-10,2 w7 truetruetrue 0");
    EXPECT_EQ(copied[4], "1 5 0,9-10,9 w3 truetruetrue 0");
    EXPECT_EQ(copied[6], "1 7 0,7-10,8 w7 truetruetrue 0");
}

// Only a draw into the screen's picture says what the screen shows of an object.
TEST_F(ObjectWalk, KnowsItOnTheScreenOnlyWhenTheScreenDrewIt) {
    const TEntityRec cutOut = AddWithParts(CutOut);
    const auto drawIn = [&](DrawPipe elsewhere) {
        DrawObject(cutOut, elsewhere, DrawMode::Draw, {}, [](auto&, auto&) {});
    };
    DrawPipe plot = pipe, clipboard = pipe, drag = pipe;
    plot.visibleOutput = plot.plotOutput = true;
    clipboard.visibleOutput = clipboard.clipboardOutput = true;
    drag.visibleOutput = true;
    drag.dragMode = 1;
    for (const DrawPipe& elsewhere : {pipe, plot, clipboard, drag}) drawIn(elsewhere);
    EXPECT_EQ(ObjectOf(cutOut)->GetRebuildState(), RebuildState::NeverDrawn);

    DrawPipe screen = pipe;
    screen.visibleOutput = true;
    drawIn(screen);
    EXPECT_EQ(ObjectOf(cutOut)->GetRebuildState(), RebuildState::Drawn);
    ObjectOf(cutOut)->ClearGeometry(Clearing::Stale);
    drawIn(plot);
    EXPECT_EQ(ObjectOf(cutOut)->GetRebuildState(), RebuildState::Pending);
}

TEST_F(ObjectWalk, ShowsAKindWithoutAClassAsABoxAtItsPlace) {
    TEntityRec unknown = InitEntity(EntityKind{38});
    ASSERT_TRUE(ent_add(unknown));
    ObjectOf(unknown)->Transform(settran({50, 0}));

    const auto walked = Walked({.owner = unknown, .pipe = pipe, .in3d = true});
    ASSERT_EQ(walked.size(), 1U);
    EXPECT_EQ(&LineTypeSourceOf(*walked[0].drawing), &*drawing);
    EXPECT_EQ(walked[0].polygon.vertices[2] + origin, (Point{434, -192}));
}

TEST_F(ObjectWalk, RendersWithTheMaterialsAndTextureOriginOfTheDrawing) {
    TLayerRec layer = CurrentLayerRec();
    AddMaterial(drawing, {.name = "Unused"});
    layer.material = AddMaterial(drawing, {.name = "Plaster"});
    DbPutLayer(layer);
    material = AddMaterial(drawing, {.name = "Oak"});
    TEntityRec wall = AddWithParts(Wall);
    ASSERT_TRUE(AddAtrToChain(wall, PointAttrib("ZK_TEXORIGIN", {1, 2, 3})));

    const auto byLayer = Walked({.owner = wall, .pipe = pipe, .in3d = true, .materials = MaterialPass{}});
    ASSERT_EQ(byLayer.size(), 3U);
    EXPECT_EQ(byLayer[0].material, 2);
    EXPECT_EQ(byLayer[1].material, 3);
    EXPECT_FALSE(AtrFindInChain(byLayer[0], "ZK_TEXORIGIN"));
    EXPECT_EQ(AtrFindInChain(byLayer[1], "ZK_TEXORIGIN").value().point, (Point{1, 2, 3}));

    const MaterialsByColour table{0, 1};
    EXPECT_EQ(Walked({.owner = wall, .pipe = pipe, .in3d = true, .materials = MaterialPass{&table}})[0].material, 1);
}

// A walk reads the owner's layer as it stands: after the layer was written, and where a hold keeps it changed.
TEST_F(ObjectWalk, TakesTheLayerAsItStandsAtEachWalk) {
    const TEntityRec wall = AddWithParts(Wall);
    const auto layerColours = [&] {
        std::vector<int> colours;
        for (const TEntityRec& ent : Walked({.owner = wall, .pipe = pipe, .in3d = true, .materials = MaterialPass{}}))
            colours.push_back(ent.colour);
        return colours;
    };
    TLayerRec layer = CurrentLayerRec();
    layer.colour = 7;
    DbPutLayer(layer);
    EXPECT_THAT(layerColours(), ElementsAre(7, 7, 7));
    layer.colour = 8;
    DbPutLayer(layer);
    EXPECT_THAT(layerColours(), ElementsAre(8, 8, 8));
    {
        const LayerHold hold(drawing);
        HeldLayer(drawing, layer.addr)->colour = 9;
        EXPECT_THAT(layerColours(), ElementsAre(9, 9, 9));
    }
    EXPECT_THAT(layerColours(), ElementsAre(9, 9, 9));
}

// A build that a drawing walk sets off while the object's box is awaited measures each entity once it is whole, the
// vertices that a polyline is given after it was added among them, under the placement: the extents then take that
// box and build nothing again. A build that nothing awaits measures nothing.
TEST_F(ObjectWalk, KeepsTheBoxThatItsBuildMeasuredWhileTheBoxWasAwaited) {
    TEntityRec wall = AddSample(drawing, Wall);
    SampleOf(wall).build = [this](SampleObject& object) {
        ++builds;
        Generate(object, Line, {});
        Drawing& store = object.Geometry().Store();
        TEntityRec outline = DbInitEntity(store, Polyline);
        // Left out of a build for the plan that nothing measures.
        if (!object.AddGeometryEntity(outline, MakeStyle3DOnly({}))) return;
        for (const Point corner : {Point{4, -3}, Point{2, 6}}) {
            TPolyvertRec vertex = polyvert_init(store);
            vertex.point = corner;
            ASSERT_TRUE(DbPolyvertAdd(store, vertex, outline.polyline.vertices));
        }
        ASSERT_TRUE(StoreEntityNoUndo(outline));
    };
    const auto drawn = [&] { Walked({wall, pipe, {}, WalkMode::Drawing, false}); };
    drawn();
    EXPECT_FALSE(KeptObjectExtents(wall));

    ObjectOf(wall)->Transform(setscale({2, 2, 2}));
    {
        const ObjectExtentsDeferral deferral(drawing);
        ASSERT_TRUE(ent_update(wall));
        drawn();
        const std::optional<Box> kept = KeptObjectExtents(wall);
        ASSERT_TRUE(kept);
        EXPECT_EQ(*kept, (Box{{0, -6, 0}, {8, 12, 0}}));
    }
    EXPECT_EQ(ent_extent(wall), (Box{{0, -6, 0}, {8, 12, 0}}));
    EXPECT_EQ(StoredExtents(GetLayerChecked(drawing, wall.layer)).max, (Point{8, 12, 0}));
    EXPECT_EQ(builds, 2);
}

// An object that is built as it stands, with its box measured, is measured by its address alone, as ent_extent
// measures its record; one that a measure would build again is left to that.
TEST_F(ObjectWalk, GivesTheBoxThatItKeepsByItsAddressOnlyWhileAMeasureWouldNotBuildIt) {
    TEntityRec wall = AddSample(drawing, Wall);
    SampleOf(wall).build = [this](SampleObject& object) {
        ++builds;
        ASSERT_TRUE(object.AddGeometryLine(Line, {{-3, 4}, {5, -2}}, {.weight = 0}));
    };
    EXPECT_FALSE(BuiltObjectExtents(drawing, wall.addr)) << "never built";
    EXPECT_FALSE(BuiltObjectExtents(drawing, Added(LineFigure({0, 0}, {1, 1})).addr)) << "no object";

    ObjectOf(wall)->Transform(setscale({2, 2, 2}));
    {
        const ObjectExtentsDeferral deferral(drawing);
        ASSERT_TRUE(ent_update(wall));
        Walked({wall, pipe, {}, WalkMode::Drawing, false});
    }
    const int built = builds;
    EXPECT_EQ(BuiltObjectExtents(drawing, wall.addr), (Box{{-6, -4, 0}, {10, 8, 0}}));
    EXPECT_EQ(BuiltObjectExtents(drawing, wall.addr), ent_extent(wall));
    EXPECT_EQ(builds, built);

    ObjectOf(wall)->ClearGeometry(Clearing::ThisObject);
    EXPECT_FALSE(BuiltObjectExtents(drawing, wall.addr));
    EXPECT_EQ(ent_extent(wall), (Box{{-6, -4, 0}, {10, 8, 0}}));
    EXPECT_EQ(builds, built + 1);
}

// Lines of one style after the first are read by their parts alone, over the head that the measure was lent: each
// widens the box by its own points.
TEST_F(ObjectWalk, MeasuresEachLineOfARunAsBuilt) {
    TEntityRec wall = AddSample(drawing, Wall);
    SampleOf(wall).build = [](SampleObject& object) {
        const std::array<Segment, 3> run{{{{1, 1}, {2, 1}}, {{-3, 4}, {0, 0}}, {{5, -2}, {1, 1}}}};
        ASSERT_TRUE(object.AddGeometryLine(Line, {{0, 0}, {1, 0}}, {.weight = 0}));
        ASSERT_TRUE(object.AddGeometryLines(Line, run, {.weight = 0}));
        ASSERT_TRUE(object.AddGeometryLine(Line, {{2, 7}, {2, 3}}, {.weight = 0}));
    };
    ObjectOf(wall)->Transform(setscale({2, 2, 2}));
    const ObjectExtentsDeferral deferral(drawing);
    ASSERT_TRUE(ent_update(wall));
    Walked({wall, pipe, {}, WalkMode::Drawing, false});
    EXPECT_EQ(KeptObjectExtents(wall), (Box{{-6, -4, 0}, {10, 14, 0}}));
}

// The extents need no 3D representation: a build for the plan measures what it leaves out as it would be kept, under
// the placement, and a walk of the 3D builds it afterwards.
TEST_F(ObjectWalk, MeasuresThe3dThatABuildForThePlanLeavesOut) {
    TEntityRec wall = AddSample(drawing, Wall);
    SampleOf(wall).build = [this](SampleObject& object) {
        ++builds;
        TEntityRec line = DbInitEntity(object.Geometry().Store(), Line);
        line.line = {{0, 0}, {1, 1}};
        ASSERT_TRUE(object.AddGeometryEntity(line, MakeStyle2DOnly({}), Completion::Finished));
        TEntityRec face = DbInitEntity(object.Geometry().Store(), Polygon);
        face.polygon.count = 3;
        face.polygon.vertices = {{{0, 0, 0}, {4, 0, 8}, {0, -3, 8}}};
        object.AddGeometryEntity(face, MakeStyle3DOnly({}), Completion::Finished);
    };
    ObjectOf(wall)->Transform(setscale({2, 2, 2}));
    ASSERT_TRUE(ent_update(wall));

    const Box whole{{0, -6, 0}, {8, 2, 16}};
    EXPECT_EQ(ent_extent(wall), whole);
    EXPECT_TRUE(ObjectOf(wall)->Geometry().Lacks3d());
    EXPECT_EQ(ObjectOf(wall)->Geometry().Count(), 1U);
    EXPECT_EQ(KeptObjectExtents(wall), whole);

    EXPECT_THAT(Walked({.owner = wall, .pipe = pipe, .in3d = true}), testing::SizeIs(1));
    EXPECT_FALSE(ObjectOf(wall)->Geometry().Lacks3d());
    EXPECT_EQ(ent_extent(wall), whole);
    EXPECT_EQ(builds, 2);
}

TEST_F(ObjectWalk, ExpandsSymbolsExceptInAConversion) {
    TSymbolRec knob = AddSymbolToDrawing(drawing, "Knob").value();
    TEntityRec line = InitEntity(Line);
    ASSERT_TRUE(DbAddEntity({knob, Vars().layers.current}, line, {.colour = 9}) && sym_update(knob));
    const TEntityRec wall = AddSample(drawing, Wall);
    SampleOf(wall).build = [](SampleObject& object) { Generate(object, SymbolRef, {}); };
    ObjectOf(wall)->Transform(setscale({3, 3, 3}));

    EXPECT_THAT(Colours({.owner = wall, .pipe = pipe, .matrix = settran({0, 7}), .in3d = true}), ElementsAre(9));
    EXPECT_EQ(origin, (Point{3, 7}));

    lgl_addr referenced;
    ForEachWithTransform(wall, pipe, OnlyPlan, {},
                         [&](TEntityRec& ent, const TWalkContext&) { referenced = SymbolOf(ent).value().addr; });
    EXPECT_EQ(referenced, knob.addr);
    EXPECT_TRUE(IsSound(drawing));
}

}  // namespace
}  // namespace zk::test
