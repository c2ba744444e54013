/*
 * Checks poly3_ent, which breaks an entity into polygons and hands them to a PolygonConsumer,
 * along with TessellatePolyEntity and IsShadeableEntityType. In the first half Model collects the
 * polygons in view coordinates, and the tests compare volumes, shadows and edge counts with
 * figures worked out by hand. The fixture's pipe carries the view and drawing settings, so a
 * setting made in a test holds for the later walks of that test. In the second half ShownOn keeps
 * only the layers, for faces that come through symbols, objects and referenced drawings.
 */
#include "kernel/derived/faces/polygon_walk.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "geometry/regions/polygons.h"
#include "geometry/space/transforms.h"
#include "geometry/space/vectors.h"
#include "kernel/derived/faces/entity_tessellation.h"
#include "kernel/derived/faces/shadeable.h"
#include "kernel/model/entities/copy.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/search/search.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/symbols/symbol_layers.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/support/figures.h"
#include "kernel/support/sample_object.h"
#include "kernel/support/sample_reference.h"
#include "kernel/support/test_drawing.h"
#include "support/fresh_profile.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// The polygons of a walk, in the coordinates of the view.
struct Model : PolygonConsumer {
    // Polygons with the role Edges go to the runs and others to the faces, while visible edges are
    // gathered from both.
    void AddPolygon(DrawPipe&, const GeneratedPolygon& generated) override {
        const TEntityRec& record = generated.polygon;
        std::vector<Point> points;
        for (const Point p : record.polygon.Vertices()) points.push_back(xform_pnt(p, generated.matrix));
        // An open outline leaves off the edge from the last point back to the first, so four
        // points give three edges instead of four.
        for (std::size_t i = 0; i + record.openOutline < points.size(); ++i) {
            if (record.polygon.edgeVisible[i]) edges.push_back(EdgeOf(points, i));
        }
        for (const Point normal : generated.normals) {
            // Normals and vertices are compared before the matrix is applied, so a mirrored view
            // cannot turn this count around.
            inwardNormals += vec_dot(normal, AreaVector(record.polygon.Vertices())) < 0;
        }
        (record.faceRole == FaceRole::Edges ? runs : faces).push_back(points);
    }
    // The log gets F or E for each source set and a full stop for each flush, so "F." is one
    // source of faces, set and then flushed.
    void SetPendingSource(const TEntityRec&, SourceSlot slot) override { log += slot == SourceSlot::Faces ? "F" : "E"; }
    void FlushPendingSource(SourceSlot) override { log += "."; }

    // Right only when the faces close a body and all look outwards; the odd centre makes every face count.
    double Volume() const {
        double sum = 0;
        // Each face is the base of a pyramid with its tip at the odd centre, and a third of height
        // times area is its volume, negative when the face looks towards the centre. With the tip
        // at the origin, a missing face in a plane through the origin would go unnoticed, and many
        // bodies here have one.
        for (const auto& face : faces) sum += vec_dot(face[0] - Point{-7, 13, -29}, AreaVector(face)) / 3;
        return sum;
    }

    // As seen from above. Faces that look down count against it.
    double Shadow() const {
        double sum = 0;
        // A whole closed body comes to zero, as what looks up and what looks down cancel out, so
        // this tells something only of open or culled faces.
        for (const auto& face : faces) sum += AreaVector(face).z;
        return sum;
    }

    std::vector<std::vector<Point>> faces;
    std::vector<std::vector<Point>> runs;
    std::vector<Segment> edges;
    int inwardNormals = 0;
    std::string log;
};

double DiscArea(double radius, int sides) { return sides * radius * radius * std::sin(TwoPi / sides) / 2; }

class PolygonWalkTest : public DrawingTest {
protected:
    // The model starts empty on each call, but the pipe is shared by the walks of a test.
    Model Walk(const TEntityRec& ent, FaceOptions options = {}, const Matrix& matrix = {}) {
        Model model;
        poly3_ent(pipe, ent, matrix, model, options);
        return model;
    }

    // Part is deduced from the member pointer, which lets callers give the part as a braced list.
    template <class Part>
    static TEntityRec Body(EntityKind kind, Part TEntityRec::*member, const Part& part) {
        TEntityRec ent = InitEntity(kind);
        ent.*member = part;
        return ent;
    }
    static TEntityRec Cylinder(CylinderPart part) { return Body(EntityKind::Cylinder, &TEntityRec::cylinder, part); }
    static TEntityRec Cone(ConePart part) { return Body(EntityKind::Cone, &TEntityRec::cone, part); }
    // A ring of four sides at radius 100 around a tube of four sides at radius 10. The tube's
    // section is a square of area 200 standing on its corner.
    static TEntityRec Torus() { return Body(EntityKind::Torus, &TEntityRec::torus, {4, 4, 100, 10}); }
    // The block stands on the origin with sides b and c and is 30 high. Swapping b and c gives the
    // same kind of body with the opposite handedness.
    static TEntityRec Block(Point b, Point c) {
        return Body(EntityKind::Block, &TEntityRec::block, {{Point{}, b, c, {0, 0, 30}}});
    }
    // Four sides make the base 800 and the top 200 in area, and the body is 30 high.
    static TEntityRec Frustum() {
        return Body(EntityKind::TruncatedCone, &TEntityRec::truncatedCone, {4, {0, 0, 30}, 20, 10, 0, TwoPi, true});
    }

    // The corners run clockwise seen from above, so the area vector looks down.
    static TEntityRec Square(EntityKind kind, double low, double high) {
        TEntityRec ent = InitEntity(kind);
        ent.polygon.count = 4;
        ent.polygon.vertices = {{{low, low}, {low, high}, {high, high}, {high, low}}};
        return ent;
    }
    // The slab is 5 thick, so with its hole it holds (900 - 100) * 5 = 4000. It is added to the
    // drawing first, and the hole is then given to the stored slab.
    static TEntityRec SlabWithHole() {
        TEntityRec slab = Square(EntityKind::Slab, 0, 30);
        slab.polygon.slab = true;
        slab.polygon.reference = {0, 0, 5};
        slab = Added(slab);
        TEntityRec hole = Square(EntityKind::Void, 10, 20);
        EXPECT_TRUE(void_add(slab, hole));
        return slab;
    }
    // An L of area 300 drawn out by 10 downwards, so 3000 in volume. The matrix mirrors it as
    // well, and its faces must look outwards in spite of both.
    static TEntityRec Prism() {
        TEntityRec ent = ChainFigure({{{0, 0}}, {{20, 0}}, {{20, 10}}, {{10, 10}}, {{10, 20}}, {{0, 20}}});
        ent.polyline.closed = true;
        ent.polyline.heightZ = -10;
        ent.matrix = setscale({-1, 1, 1}) * settran({500, 0, 0});
        return ent;
    }

    DrawPipe pipe;
};

TEST_F(PolygonWalkTest, TheShadeableKindsAreThoseThatGivePolygons) {
    TEntityRec line = InitEntity(EntityKind::Line);
    line.line = {{0, 0, 0}, {10, 0, 10}};
    TEntityRec marker = InitEntity(EntityKind::Marker);
    TEntityRec text = InitEntity(EntityKind::Text);
    text.text.content.string = "Hall";
    text.text.size = 10;
    TEntityRec dimension = InitEntity(EntityKind::Dimension);
    dimension.dim.pt1 = {0, 0, 0};
    dimension.dim.pt2 = {100, 0, 0};
    // A kind counts as giving polygons when the walk yields a face or a run, so both are looked
    // at.
    for (const TEntityRec& ent : {line, Cylinder({8, 10, 30}), Torus(), Block({20, 0, 0}, {0, 20, 0}), Frustum(),
                                  Square(EntityKind::Polygon, 0, 10), marker, text, dimension}) {
        const Model model = Walk(ent);
        EXPECT_EQ(IsShadeableEntityType(ent.kind), !model.faces.empty() || !model.runs.empty()) << int(ent.kind);
    }
    // These kinds are given by number and put to the type test alone, without a walk.
    for (const int kind : {0, 15, 27, 29, 46}) EXPECT_FALSE(IsShadeableEntityType(EntityKind(kind))) << kind;
    for (const int kind : {30, 31, 34, 45}) EXPECT_TRUE(IsShadeableEntityType(EntityKind(kind))) << kind;
}

TEST_F(PolygonWalkTest, ClosedBodiesAreWatertightAndLookOutwards) {
    // A line at distance 10 from the axis, 30 long, turns into a cylinder, and the capped profile
    // closes its ends.
    TEntityRec revolved = ChainFigure({{{10, 0}}, {{10, 30}}}, EntityKind::RevSurface);
    revolved.revSurface.profile = RevProfile::Capped;
    // Divisions count for the full circle, so a half cylinder of 8 has four sides and half the
    // area: 30 * DiscArea / 2 is the 15 * DiscArea below. The cone takes a third of that, and its
    // leaning tip changes nothing. The frustum is 30 / 3 times the sum of its base, its top and
    // the root of their product, 800 + 200 + 400.
    const std::vector<std::pair<TEntityRec, double>> cases{
        {Cylinder({36, 10, 30, 0, TwoPi, true}), 30 * DiscArea(10, 36)},
        {Cylinder({200, 10, 30, 0, TwoPi, true}), 30 * DiscArea(10, 200)},
        {Cylinder({8, 10, 30, 0, Pi, true}), 15 * DiscArea(10, 8)},
        {Cone({8, 10, {3, 2, 30}, 0, Pi, true}), 5 * DiscArea(10, 8)},
        {Frustum(), 10 * (800 + 400 + 200)},
        {Body(EntityKind::Dome, &TEntityRec::dome, {4, 4, 30}), 36000},
        {Torus(), 200 * 400},
        {revolved, 30 * DiscArea(10, 36)},
        {Block({10, 0}, {0, 20}), 6000},
        {Block({0, 20}, {10, 0}), 6000},
        {SlabWithHole(), 4000},
        {Prism(), 3000},
    };
    for (auto [ent, volume] : cases) {
        SCOPED_TRACE(static_cast<int>(ent.kind));
        const Model model = Walk(ent, {.normals = true});
        // A gap or a face turned inwards moves the sum away from the true volume.
        EXPECT_NEAR(model.Volume(), volume, 1e-6);
        EXPECT_EQ(model.inwardNormals, 0);
    }
}

TEST_F(PolygonWalkTest, CullingKeepsTheFacesThatLookAtTheEye) {
    pipe.view.projection = ProjectionKind::Parallel;
    for (const TEntityRec& ent : {Cylinder({24, 50, 80, 0, TwoPi, true}), Cone({24, 50, {0, 0, 80}, 0, TwoPi, true}),
                                  Frustum(), Block({0, 20}, {10, 0})}) {
        // At -1 the upper sides of the bodies look at the eye. -2.2 is past a quarter turn, so
        // there the undersides do.
        for (const double tilt : {-1.0, -2.2}) {
            SCOPED_TRACE(fmt::format("{} at {}", static_cast<int>(ent.kind), tilt));
            const Matrix view = setrotate(0.4, Axis::Z) * setrotate(tilt, Axis::X);
            // The full walk, with the faces that look away taken out by hand, is the measure for
            // the culled one.
            Model front = Walk(ent, {}, view);
            std::erase_if(front.faces, [](const auto& face) { return AreaVector(face).z < 0; });
            // Shadows are compared instead of face counts, because a face seen edge on adds next
            // to nothing whether it is kept or not.
            EXPECT_NEAR(Walk(ent, {.cullFaces = true}, view).Shadow(), front.Shadow(), 0.5);
            // Matrices apply from left to right, so the mirroring comes after the view. The same
            // faces look at the eye, but their corners now run the other way round and the shadow
            // changes sign.
            EXPECT_NEAR(Walk(ent, {.cullFaces = true}, view * setscale({-1, 1, 1})).Shadow(), -front.Shadow(), 0.5);
        }
    }
}

TEST_F(PolygonWalkTest, CulledFacesDrawEachEdgeOnce) {
    const Matrix view = setrotate(0.4, Axis::Z) * setrotate(-1, Axis::X);
    EXPECT_THAT(Walk(Block({10, 0}, {0, 20})).edges, SizeIs(12));
    // Three faces are left, with 12 sides between them. Three edges are shared by two of these
    // faces, which makes 9.
    EXPECT_THAT(Walk(Block({10, 0}, {0, 20}), {.cullFaces = true}, view).edges, SizeIs(9));

    const Model slab = Walk(SlabWithHole(), {.cullFaces = true}, view);
    // The flat side in two pieces around the hole, two outer walls and two walls of the hole.
    EXPECT_THAT(slab.faces, SizeIs(2 + 2 + 2));
    // The hole gives 9 edges as well: four around its rim, three upright ones and two at the far
    // end of its visible walls.
    EXPECT_THAT(slab.edges, SizeIs(9 + 9));
    EXPECT_GT(AreaVector(slab.faces.back()).z, 0);

    pipe.view.projection = ProjectionKind::Isometric;
    // The isometric projection gives all six faces even when culling is asked for.
    EXPECT_THAT(Walk(Block({10, 0}, {0, 20}), {.cullFaces = true}, view).faces, SizeIs(6));
}

TEST_F(PolygonWalkTest, OutlinesShowRimsAndSilhouettes) {
    // Turns the bodies so that their height runs along y, and then moves them 1000 along x.
    const Matrix fromFront = setrotate(-HalfPi, Axis::X) * settran({1000, 0, 0});
    Model cylinder = Walk(Cylinder({48, 50, 80}), {.outlines = true}, fromFront);
    EXPECT_THAT(cylinder.faces, SizeIs(48 + 2));
    // The rims are level in this view, so dropping edges that barely change in y leaves just the
    // two silhouettes, 50 on either side of 1000.
    std::erase_if(cylinder.edges, [](const Segment& edge) { return std::abs(edge.from.y - edge.to.y) < 1; });
    EXPECT_THAT(cylinder.edges,
                ElementsAre(IsSegment({1050, 0, 0}, {1050, 80, 0}), IsSegment({950, 0, 0}, {950, 80, 0})));

    const Model cone = Walk(Cone({24, 50, {0, 0, 80}}), {.outlines = true}, fromFront);
    // The first face sits around the tip, which this view takes from (0, 0, 80) to (1000, 80, 0).
    EXPECT_THAT(Box::Around(cone.faces.front()).Centre(), IsPoint({1000, 80, 0}));

    // Two bands look up and one more covers the edge; the silhouette follows the inner ring.
    EXPECT_THAT(Walk(Torus(), {.cullFaces = true}).faces, SizeIs(12));
    const Model torus = Walk(Torus(), {.outlines = true});
    // The inner ring has the radius 100 - 10 = 90, and one of its four sides spans a quarter turn.
    EXPECT_THAT(torus.edges.back(), IsSegment({90, 0, 0}, {0, -90, 0}));
}

TEST_F(PolygonWalkTest, FlatEntitiesGiveEdgesAndUprightOnesWalls) {
    pipe.convert3D = true;
    const Model flat = Walk(LineFigure({0, 0, 5}, {10, 0, 5}));
    EXPECT_THAT(flat.edges, ElementsAre(IsSegment({0, 0, 5}, {10, 0, 5})));
    EXPECT_EQ(flat.log, "E.");
    // With a difference in height between its ends the same kind of line comes as a face, not as
    // an edge.
    EXPECT_EQ(Walk(LineFigure({0, 0, 0}, {10, 0, 5})).log, "F.");

    // A half turn takes 18 steps, and each becomes a wall once the arc has a height.
    EXPECT_THAT(Walk(ArcFigure({{}, 10}, {0, Pi})).edges, SizeIs(18));
    EXPECT_THAT(Walk(ArcFigure({{}, 10}, {0, Pi}, 5)).faces, SizeIs(18));
    EXPECT_THAT(Walk(Body(EntityKind::Arc3d, &TEntityRec::arc3d, {.divisions = 100})).edges, SizeIs(100));
    pipe.capEllipses3D = true;
    // The ellipse is a polygon of 32 sides in a circle of radius 20, squeezed to half its width,
    // which halves the area.
    EXPECT_NEAR(Walk(Body(EntityKind::Ellipse, &TEntityRec::ellipse, {{}, {20, 10}})).Shadow(), DiscArea(20, 32) / 2,
                1e-9);

    TEntityRec stroke = ChainFigure({{{0, 0}}, {{10, 0}}});
    EXPECT_THAT(Walk(stroke).edges, SizeIs(1));
    stroke.polyline.heightZ = 5;
    EXPECT_THAT(Walk(stroke).faces, ElementsAre(SizeIs(4)));
    EXPECT_THAT(Walk(Body(EntityKind::Bezier, &TEntityRec::curve, {4, 3, {{{0, 0}, {5, 9}, {10, 0}}}, 0, 5})).faces,
                SizeIs(20));
}

TEST_F(PolygonWalkTest, ContoursComeBySpanAndMeshesAsTriangles) {
    const ContourPart loop{{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}}, {}, {}, 4, ContourEnds::Closed, 50};
    // One run for each of the four spans of the closed loop.
    EXPECT_THAT(Walk(Body(EntityKind::Contour, &TEntityRec::contour, loop)).runs,
                testing::AllOf(SizeIs(4), testing::Each(SizeIs(36))));

    TEntityRec mesh = InitEntity(EntityKind::MeshSurface);
    // Whole-number division gives the row and the remainder the column, so point 7 lies at (30,
    // 10).
    for (int i = 0; i < 16; ++i) mesh.mesh.points[i] = {i % 4 * 10.0, i / 4 * 10.0};
    const Model model = Walk(mesh);
    EXPECT_THAT(model.faces, SizeIs(32));
    // Only the lines of the 4 by 4 grid are visible, 2 * 4 * 5 = 40. The diagonals that split its
    // 16 squares into 32 triangles are not.
    EXPECT_THAT(model.edges, SizeIs(40));
    EXPECT_NEAR(model.Shadow(), 900, 1e-9);
}

TEST_F(PolygonWalkTest, SymbolsPlaceTheirContentsAndHandDownReversal) {
    // Doubling every side makes the volume eight times as large.
    TEntityRec reference = ReferenceTo(SymbolWith("Post", {Frustum()}), setscale({2, 2, 2}));
    EXPECT_NEAR(Walk(reference).Volume(), 8 * 14000, 1e-6);
    reference.reversed = true;
    EXPECT_NEAR(Walk(reference).Volume(), -8 * 14000, 1e-6);
    // The walk must take back each transform that it put on the pipe.
    EXPECT_EQ(pipe.xformDepth, 0);
}

TEST_F(PolygonWalkTest, TessellationKeepsQuadsAndMakesSlabsOnRequest) {
    const auto ignore = [](const TEntityRec&) {};
    // The count returned is that of the polygons: two triangles, or one square when quads are
    // kept.
    EXPECT_EQ(TessellatePolyEntity(pipe, Square(EntityKind::Polygon, 0, 10), ignore), 2);
    pipe.keepQuads = true;
    EXPECT_EQ(TessellatePolyEntity(pipe, Square(EntityKind::Polygon, 0, 10), ignore), 1);

    TEntityRec prism = Prism();
    prism.polyline.surface = true;
    double volume = 0;
    const auto measure = [&](const TEntityRec& slab) {
        const PolygonPart& part = slab.polygon;
        // Area times the distance to the reference along the normal. The reference may lie on
        // either side of the face, so the sign is dropped.
        volume += std::abs(vec_dot(AreaVector(part.Vertices()), part.reference - part.vertices[0]));
    };
    TessellatePolyEntity(pipe, prism, measure, SolidsAs::Slabs);
    EXPECT_NEAR(volume, 3000, 1e-9);
}

// The layers that the faces of a walk are shown on.
struct ShownOn : PolygonConsumer {
    // A set, so many faces on one layer leave a single entry.
    void AddPolygon(DrawPipe&, const GeneratedPolygon& generated) override { layers.insert(generated.layer); }
    std::set<lgl_addr> layers;
};

// Faces of plain entities and of objects, in symbols and referenced drawings, on layers of the drawing's two chains.
class ShownLayerTest : public DrawingTest {
protected:
    // The pipe is new for each walk, so nothing carries over from one entity to the next.
    std::set<lgl_addr> LayersShown(const TEntityRec& ent) {
        DrawPipe pipe;
        ShownOn shown;
        poly3_ent(pipe, ent, {}, shown);
        return shown.layers;
    }

    // The block is set up for the drawing it will go into, which may be a referenced one.
    static TEntityRec Block(Drawing& in) {
        TEntityRec block = DbInitEntity(in, EntityKind::Block);
        block.block = {{{{}, {10, 0, 0}, {0, 10, 0}, {0, 0, 10}}}};
        return block;
    }

    static void AddBlock(Drawing& drawing) {
        TEntityRec block = Block(drawing);
        EXPECT_TRUE(ent_add(block));
    }

    // What goes into a symbol on one of its layers.
    using Part = std::function<void(TSymbolRec&, lgl_addr layer)>;

    // The symbol is passed by reference and updated after the entity went in, so the caller goes
    // on with the filled one.
    static void Plain(TSymbolRec& symbol, lgl_addr layer) {
        TEntityRec block = Block(*symbol.drawing);
        EXPECT_TRUE(DbAddEntity({symbol, layer}, block, {}));
        EXPECT_TRUE(sym_update(symbol));
    }

    static void Object(TSymbolRec& symbol, lgl_addr layer) {
        EXPECT_TRUE(AddSampleToSymbol(symbol, EntityKind::Wall, layer, BuildsBlock({}, {10, 10, 10}, 2)).addr);
    }

    // To a symbol of that name that holds the part on that layer.
    TEntityRec ReferenceHolding(const std::string& name, const Part& part, lgl_addr layer) {
        // Names must differ between calls in one drawing, which is why each case below has its
        // own. The symbol is filled before the reference to it is made.
        TSymbolRec symbol = AddSymbolToDrawing(*drawing, name).value();
        part(symbol, layer);
        return test::ReferenceTo(symbol);
    }

    // Held by the fixture so that it outlasts the body of the test, whose samples are all walls.
    const SampleClass walls_{EntityKind::Wall};
};

// A face is shown on the layer of its entity where that lies in the drawing walked, inside a symbol too, whether on
// the layer of the reference or a layer of its own; what an object generates, or a referenced drawing holds, lies on a
// layer of another store, and is shown on the layer of the object or the reference that holds it in the drawing.
TEST_F(ShownLayerTest, AFaceIsShownOnItsOwnLayerOrThatOfWhatHoldsItInTheDrawing) {
    const FreshProfile profile;
    const lgl_addr ground = Vars().layers.current;
    const lgl_addr own = AddSymbolLayer(*drawing).addr;
    const lgl_addr nested = AddSymbolLayer(*drawing).addr;
    const auto site = CreateLayer(*drawing);
    ASSERT_TRUE(site);

    const Part plain = Plain;
    const Part object = Object;
    // A reference to a symbol that holds the part on that layer, put into another symbol on the layer given there.
    const auto inner = [&](const std::string& name, const Part& part, lgl_addr layer) -> Part {
        // Captures by value, because the returned function is called after the parameters of inner
        // are gone.
        return [=, this](TSymbolRec& symbol, lgl_addr at) {
            TEntityRec reference = ReferenceHolding(name, part, layer);
            EXPECT_TRUE(DbAddEntity({symbol, at}, reference, {}));
            EXPECT_TRUE(sym_update(symbol));
        };
    };
    const auto onSite = [&](const std::string& file, const std::function<void(Drawing&)>& fill) {
        // The reference is added while the site layer is current and so lies on it. Ground is made
        // current again at once, as the entities added later are expected there.
        SetCurrentLayer(*drawing, site->addr);
        const TEntityRec xref = AddReferenceToDrawing(*drawing, profile / file, fill);
        SetCurrentLayer(*drawing, ground);
        return xref;
    };
    const TEntityRec wall = AddSampleOfBlock(*drawing, EntityKind::Wall, {}, {10, 10, 10}, 2);
    const TEntityRec xrefWithObject = onSite("walls.qaf", [](Drawing& other) { AddSample(other, EntityKind::Wall); });
    Drawing* referenced = GetEntityDrawing(xrefWithObject);
    ASSERT_TRUE(referenced);
    // The samples in the referenced drawing get their block after the drawing was attached, so the
    // loop goes through all its layers to reach them.
    for (const TEntityRec& part : Entities(*referenced, Scan::AllLayers))
        SampleOf(part).build = BuildsBlock({}, {10, 10, 10}, 2);

    // The block lies on the first layer of its drawing, whose address names the first layer of this one too.
    const TEntityRec xrefToBlock = onSite("block.qaf", AddBlock);
    // Puts a copy of the reference itself into the symbol, so the face then lies two steps away
    // from the drawing walked.
    const Part inSymbol = [&](TSymbolRec& symbol, lgl_addr layer) {
        EXPECT_TRUE(DbCopyEntity({symbol, layer}, xrefToBlock) && sym_update(symbol));
    };

    struct Case {
        std::string what;
        TEntityRec walked;
        lgl_addr shownOn;
    };
    // The outer references lie on ground, so a result of own or nested shows that the layer came
    // from inside the symbol. In the case of five symbols the references within lie on nested and
    // only the object on own, which must win.
    const Case cases[] = {
        {"a plain face", Added(Block(*drawing)), ground},
        {"an object's face", wall, ground},
        {"a plain face in a symbol, on the reference's layer", Added(ReferenceHolding("s1", plain, ground)), ground},
        {"a plain face in a symbol, on a layer of its own", Added(ReferenceHolding("s2", plain, own)), own},
        {"an object's face in a symbol, on the reference's layer", Added(ReferenceHolding("s3", object, ground)),
         ground},
        {"an object's face in a symbol, on a layer of its own", Added(ReferenceHolding("s4", object, own)), own},
        {"a plain face in a nested symbol, on the reference's layer",
         Added(ReferenceHolding("s5", inner("i5", plain, nested), nested)), nested},
        {"a plain face in a nested symbol, on a layer of its own",
         Added(ReferenceHolding("s6", inner("i6", plain, own), nested)), own},
        {"an object's face in a nested symbol, on the reference's layer",
         Added(ReferenceHolding("s7", inner("i7", object, nested), nested)), nested},
        {"an object's face in a nested symbol, on a layer of its own",
         Added(ReferenceHolding("s8", inner("i8", object, own), nested)), own},
        {"an object's face in symbols nested five deep",
         Added(ReferenceHolding(
             "d1", inner("d2", inner("d3", inner("d4", inner("d5", object, own), nested), nested), nested), nested)),
         own},
        {"a plain face in a referenced drawing", xrefToBlock, site->addr},
        {"a plain face in a referenced drawing in a symbol", Added(ReferenceHolding("s9", inSymbol, own)), own},
        {"an object's face in a referenced drawing", xrefWithObject, site->addr},
    };
    // Exactly one layer is expected, so a walk without faces fails as well as one whose faces are
    // spread over two layers.
    for (const Case& c : cases) EXPECT_THAT(LayersShown(c.walked), ElementsAre(c.shownOn)) << c.what;
}

}  // namespace
}  // namespace zk::test
