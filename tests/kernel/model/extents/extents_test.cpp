/*
 * Measures entities, symbols, layers and whole drawings, and checks the boxes that come back. The
 * entity tests set ent_extent against the points that a walk of the same record offers, and
 * against boxes worked out by hand, so that a box may be neither too small nor too large. The
 * layer tests follow the box stored in a layer record through additions, changes, copies, undo and
 * redo. To tell a stored box from a fresh measurement, some of them write one that is too wide
 * into the layer and look which comes back.
 */
#include <array>
#include <bit>
#include <cstdint>
#include <limits>

#include "base/scoped.h"
#include "base/settings/preferences.h"
#include "geometry/space/transforms.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/dimensions/dimension_parts.h"
#include "kernel/model/dimensions/dimension_points.h"
#include "kernel/model/dimensions/new_dimension.h"
#include "kernel/model/entities/copy.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/extents/drawing_extents.h"
#include "kernel/model/extents/entity_extents.h"
#include "kernel/model/extents/window_tests.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/lists/preset_lists.h"
#include "kernel/model/outlines/edges.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/model/search/mode.h"
#include "kernel/model/storage/layer_storage.h"
#include "kernel/model/switches.h"
#include "kernel/model/walks/point_walk.h"
#include "kernel/model/xrefs/address_spaces.h"
#include "kernel/model/xrefs/clip_boundary.h"
#include "kernel/model/xrefs/xref_layers.h"
#include "kernel/support/figures.h"
#include "kernel/support/sample_object.h"
#include "kernel/support/sketch.h"
#include "kernel/support/test_drawing.h"
#include "support/fresh_profile.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using testing::IsEmpty;
using testing::Optional;

// The record comes from InitEntity, so fill need only set the fields a case is about. It is
// returned by value and never added to the drawing, so a test that needs it stored must pass it to
// Added.
TEntityRec Made(EntityKind kind, auto fill) {
    TEntityRec ent = InitEntity(kind);
    fill(ent);
    return ent;
}

// Each test gets its own drawing and profile through this fixture. EveryKind builds the records
// that several tests run through, and SetCube changes view variables that stay changed for the
// rest of the test.
class ExtentsTest : public DrawingTest {
protected:
    // One of each kind that has geometry, turned so that no division falls on an extreme.
    std::vector<TEntityRec> EveryKind() {
        using enum EntityKind;
        // Two turns about different axes and a shift: a box taken in the entity's own axes and
        // only moved would not fit the result.
        const Matrix askew = setrotate(0.4, Axis::X) * setrotate(0.3, Axis::Z) * settran({7, -3, 2});
        // Takes its record by value, sets the matrix on that copy and hands it back through the
        // comma operator, so the whole wrapping fits in one expression inside the list.
        const auto placed = [&](TEntityRec ent) { return ent.matrix = askew, ent; };
        const CurvePart curve{3, 4, {{{0, 0, 1}, {2, 9, 1}, {7, -4, 1}, {9, 1, 1}}}, 1, 5};
        const PolygonPart polygon{.count = 3, .reference = {1, 1, 6}, .vertices = {{{0, 0, 1}, {9, 0, 2}, {3, 7, 1}}}};
        return {
            LineFigure({5, 1, 4}, {2, 3, 1}),
            Made(Line3d,
                 [](auto& e) {
                     e.line = {{5, 1, 4}, {2, 3, 1}};
                 }),
            ArcFigure({{1, 2, 3}, 5}, {0, TwoPi}, -1),
            ArcFigure({{1, 2, 3}, 5}, {5, 7}, 8),
            Made(Bezier, [&](auto& e) { e.curve = curve; }),
            Made(BSpline, [&](auto& e) { e.curve = curve; }),
            Made(Marker,
                 [](auto& e) {
                     e.marker.position = {5, 5, 2};
                 }),
            Made(Ellipse,
                 [](auto& e) {
                     e.ellipse = {{1, 2}, {9, 4}, 0.1, 5, 0.7, 1, 3};
                 }),
            AddText("Kitchen"),
            Made(AttribText, [](auto& e) { e.text.size = 4; }),
            calcdim({0, 0}, {100, 30}, {0, 80}),
            ReferenceTo(SymbolWith("Basin", {ArcFigure({{4, 0}, 3}, {0, 4})}), askew),
            placed(InitEntity(Arc3d)),
            Made(Polygon, [&](auto& e) { e.polygon = polygon; }),
            Made(Slab, [&](auto& e) { e.polygon = polygon; }),
            placed(Made(Cylinder, [](auto& e) { e.cylinder.height = 4; })),
            placed(Made(Cone,
                        [](auto& e) {
                            e.cone.apex = {3, 0, 4};
                        })),
            placed(Made(TruncatedCone,
                        [](auto& e) {
                            e.truncatedCone.topCentre = {3, 0, 4};
                        })),
            Made(Contour,
                 [](auto& e) {
                     e.contour = {.points = {{{0, 0}, {9, 0}, {9, 9, 2}, {0, 9}}}, .count = 4};
                 }),
            placed(InitEntity(Torus)),
            placed(InitEntity(Dome)),
            Made(MeshSurface,
                 [](auto& e) {
                     e.mesh.points[5] = {1, 2, 3};
                 }),
            Made(Block,
                 [](auto& e) {
                     e.block = {{{{1, 1, 1}, {5, 2, 1}, {0, 4, 1}, {2, 2, 6}}}};
                 }),
            placed(ChainFigure({{{0, 0}, 0.8}, {{9, 2}, -2}, {{4, 7}}})),
            placed(ChainFigure({{{2, 0}, 0.8}, {{3, 5}}}, RevSurface)),
            AddSample(drawing, Object),
        };
    }

    // Turns the clip cube on as well as setting its corners, and nothing here turns it off again.
    // A second call replaces the first cube, and without a second argument z counts again.
    void SetCube(Box box, bool ignoresZ = false) {
        Vars().view.clipOn = true;
        Vars().view.clipIgnoresZ = ignoresZ;
        Vars().view.clipMin = box.min;
        Vars().view.clipMax = box.max;
    }

    FreshProfile profile;
};

TEST_F(ExtentsTest, HoldThePointsAndEdgesOfEveryKind) {
    DrawPipe pipe;
    // The finer the division, the nearer the walked points come to the true extremes of an arc, so
    // a box that falls a little short is more likely to be caught.
    pipe.arcDivisions = 360;
    pipe.planShortcuts = false;
    for (const TEntityRec& ent : EveryKind()) {
        SCOPED_TRACE(static_cast<int>(ent.kind));
        Box outline = Box::Around(WalkedPoints(pipe, ent));
        // A walk that offered no points would leave nothing to hold the box against, and the kind
        // would seem tested when it was not.
        ASSERT_FALSE(outline.IsEmpty());
        // Extension lines run on past the points that a dimension is measured by.
        if (ent.kind != EntityKind::Dimension) {
            // Edges are taken in by both their ends, since an edge may reach a place that the walk
            // of points does not offer.
            ForEachEdge(pipe, ent, [&](const Segment& edge) { outline.Grow(Box::Around({edge.from, edge.to})); });
        }
        // Every kind in the list must have extents: value() throws if the optional is empty, which
        // ends the test at the kind named by the trace.
        const Box box = ent_extent(ent).value();
        // This looks one way only. A box that is far too large passes here, and is left to the
        // test of hand-worked boxes below.
        EXPECT_TRUE(box.Inflated(RoundingError).Contains(outline))
            << testing::PrintToString(box) << " against " << testing::PrintToString(outline);
    }
}

// Zoom to extents, the kept boxes and a search by window all take this box: the text of the dimension must lie in it,
// at whatever angle the text is drawn, on whichever kind of dimension line.
TEST_F(ExtentsTest, OfADimensionHoldItsTextTurnedByHandOrAlongASlopingLine) {
    using enum DimensionDirection;
    DrawPipe pipe;
    pipe.planShortcuts = false;
    // Four directions, two placings of the text and six turns make 48 dimensions, each built
    // afresh so that no setting carries over from the one before.
    for (const DimensionDirection kind : {Horizontal, Vertical, Aligned, Rotated}) {
        for (const bool moved : {false, true}) {
            for (const double turn : {0.0, radians(30), radians(75), radians(150), radians(240), radians(-20)}) {
                SCOPED_TRACE(testing::Message() << static_cast<int>(kind) << (moved ? " moved " : " ") << turn);
                TEntityRec dimension = calcdim({0, 0}, {400, 230}, {-60, 300});
                dimension.dim.dmangmode = kind;
                dimension.dim.dmang = turn;
                dimension.dim.dmtxtsz = 25;
                // Only a moved text has a place and an angle of its own. The others keep the place
                // they get from the dimension, while turn still sets dmang.
                if (moved) {
                    dimension.dim.dmtxtfix = true;
                    dimension.dim.txtpt = {150, 420};
                    dimension.dim.dmtang = turn;
                }
                // Comes after the last field is set, so that the layout belongs to the dimension
                // as it is measured below and not to the one calcdim returned.
                RememberDimensionLayout(dimension);
                Box text;
                for (const GeneratedPart& part : GenerateDimensionParts(drawing, dimension)) {
                    // Only the text parts count here. With lines and arrows in the box, a failure
                    // would no longer show that it was the text that stuck out.
                    if (part.role == DimensionRole::Text) text.Grow(Box::Around(WalkedPoints(pipe, part.ent)));
                }
                ASSERT_FALSE(text.IsEmpty());
                EXPECT_TRUE(ent_extent(dimension).value().Inflated(RoundingError).Contains(text))
                    << testing::PrintToString(ent_extent(dimension)) << " against " << testing::PrintToString(text);
                // A window that holds all the rest but leaves out the top of the text does not hold the dimension.
                Box window = DimensionPointsBox(dimension, dimlin_points(dimension.dim));
                window.Grow(text);
                // The margin must come before the top is lowered. With a text that ends at y 420
                // the window first reaches at least 421 and is then cut to 419; the other way
                // round the margin would raise the top again.
                window = window.Inflated(1);
                window.max.y = text.max.y - 1;
                EXPECT_FALSE(ent_inbox(dimension, window, AreaTest::Inside));
            }
        }
    }
}

TEST_F(ExtentsTest, AreNoLargerThanTheyMustBe) {
    using enum EntityKind;
    // An ellipse with half axes 4 and 3, turned by 45 degrees, reaches equally far along x and y:
    // the root of (16 + 9) / 2, about 3.54.
    const double reach = std::sqrt(12.5);
    // The arc of radius 10 runs from 60 to 150 degrees. Its ends give x 5 and minus the root of
    // 75, and the lowest y, 5; the top, 10, lies between them at 90 degrees, so the ends alone
    // would not do. The chain from (0, 0) to (6, 8) is a half circle about (3, 4) with radius 5.
    // It bulges to the lower right, reaching y -1 and x 8, while its ends still set the left side
    // and the top.
    const std::pair<TEntityRec, Box> cases[] = {
        {Made(Marker,
              [](auto& e) {
                  // A marker has a size in plan but none in height: one unit to each side of (5,
                  // 5), and z 2 for both corners.
                  e.marker.position = {5, 5, 2};
              }),
         {{4, 4, 2}, {6, 6, 2}}},
        {ArcFigure({{0, 0, 3}, 10}, {radians(60), radians(150)}, 1), {{-std::sqrt(75), 5, 1}, {5, 10, 3}}},
        {Made(Ellipse,
              [](auto& e) {
                  e.ellipse = {{}, {4, 3}, 0, TwoPi, Pi / 4};
              }),
         {{-reach, -reach}, {reach, reach}}},
        {ChainFigure({{{0, 0}, 1}, {{6, 8}}}), {{0, -1}, {8, 8}}},
        {Made(Block,
              [](auto& e) {
                  // The sides to (4, 1) and (-1, 3) span a fourth corner at (3, 4), which is not
                  // among the given points. It alone gives the top y of 4.
                  e.block = {{{{}, {4, 1}, {-1, 3}, {0, 0, 2}}}};
              }),
         {{-1, 0}, {4, 4, 2}}},
        {Made(Torus, [](auto& e) { e.torus.radius = 5; }), {{-6, -6, -1}, {6, 6, 1}}},
        {ChainFigure({{{2, 1}}, {{3, 5}}}, RevSurface), {{-3, -3, 1}, {3, 3, 5}}},
    };
    // The last case turns its chain about the z axis: the greatest x, 3, becomes a reach of 3 to
    // every side, and the chain's y from 1 to 5 becomes the height.
    for (const auto& [ent, box] : cases) EXPECT_THAT(ent_extent(ent), Optional(IsBox(box.min, box.max)));
    // Records without any geometry give no box at all, which callers must tell apart from a box of
    // no size at the origin.
    for (const EntityKind kind : {Bezier, Polyline, SymbolRef, Void}) EXPECT_FALSE(ent_extent(InitEntity(kind)));
}

TEST_F(ExtentsTest, OfATextAreThoseOfTheWalkOfItsFrameToTheBit) {
    using enum HorizontalAlign;
    const auto text = [](auto shape) {
        TEntityRec ent = AddText("Kitchen");
        shape(ent);
        return ent;
    };
    const TEntityRec cases[] = {
        text([](auto&) {}),
        text([](auto& e) {
            // Negative zeros equal positive ones in an ordinary comparison, so only the comparison
            // of bits can show that the two ways treat the sign alike.
            e.text.position = {-0.0, -0.0, -0.0};
        }),
        text([](auto& e) { e.text.flags = {.horizontal = Centre, .vertical = VerticalAlign::Top}; }),
        text([](auto& e) { e.text.flags = {.horizontal = Middle, .vertical = VerticalAlign::Middle}; }),
        text([](auto& e) {
            e.text.flags = {.backwards = true, .upsideDown = true, .horizontal = Right};
            e.text.slant = 0.3;
            e.text.angle = 2.1;
            e.text.aspect = 0.7;
        }),
        text([](auto& e) {
            e.text.flags.horizontal = Aligned;
            // Aligned and Fit lay the text out between two points, so these cases need the second
            // one as well as the position.
            e.text.second = {40, 17, 3};
        }),
        text([](auto& e) {
            e.text.flags = {.backwards = true, .horizontal = Fit};
            e.text.second = {-12, 30};
        }),
        text([](auto& e) {
            e.text.baseZ = 4;
            e.matrix = setrotate(0.4, Axis::X) * setrotate(0.3, Axis::Z) * settran({7, -3, 2});
        }),
        text([](auto& e) { e.plotSized = true; }),
        text([](auto& e) { e.text.content.string = ""; }),
        Made(EntityKind::AttribText, [](auto& e) { e.text.size = 4; }),
    };
    // To the bit, the signs of zeros too.
    const auto bits = [](const Box& box) { return std::bit_cast<std::array<std::uint64_t, 6>>(box); };
    // The scale must be chosen before anything is measured: one case is plotSized, and both the
    // walk and ent_extent must find the same scale.
    ASSERT_TRUE(AddScale(drawing, "", 0.25));
    Vars().plot.scaleIndex = 1;
    for (const TEntityRec& ent : cases) {
        SCOPED_TRACE(testing::PrintToString(ent.text.flags.horizontal));
        // The walk uses the pipe of the drawing's view, where the earlier tests set up a plain
        // DrawPipe.
        const std::vector<Point> walked = WalkedPoints(pipe_initview(drawing), ent);
        Box expected;
        // Grown point by point from an empty box, so the expected corners are coordinates of
        // walked points, with no margin or later arithmetic that could change a bit.
        for (const Point p : walked) expected.Grow(p);
        const Box box = ent_extent(ent).value();
        EXPECT_EQ(bits(box), bits(expected))
            << testing::PrintToString(box) << " against " << testing::PrintToString(expected);
    }
}

TEST_F(ExtentsTest, OfSymbolsThatMultiplyOrContainThemselvesAreFoundAtOnce) {
    TSymbolRec symbol = SymbolWith("Core", {LineFigure({0, 0}, {1, 0})});
    // The symbol has to exist before a reference to it can be put inside it. Followed even once,
    // this reference would bring in a line at y 9; the expected box stays at y 0.
    AddToSymbol(symbol, ReferenceTo(symbol, settran({0, 9})));
    // Each level refers twice to the one below, the second time moved by 1 in x. Forty levels make
    // 2 to the 40th, over a million million, copies of the line, so a walk of them all would not
    // end in useful time. The right end moves by 1 a level, from 1 to 41.
    for (int level = 0; level < 40; ++level) {
        symbol = SymbolWith(std::to_string(level), {ReferenceTo(symbol), ReferenceTo(symbol, settran({1, 0}))});
    }
    EXPECT_THAT(ent_extent(ReferenceTo(symbol)), Optional(IsBox({0, 0}, {41, 0})));
}

TEST_F(ExtentsTest, AreLimitedOrReplacedByTheClipCube) {
    using enum ExtentsMode;
    TEntityRec line = LineFigure({0, 0, 1}, {10, 10, 2});
    SetCube({{6, -5, 0}, {20, 3, 9}});
    EXPECT_THAT(ent_extent(line, Plain), Optional(IsBox({0, 0, 1}, {10, 10, 2})));
    // It is the boxes that are cut with each other, not the line: the line itself passes x 6 at y
    // 6, above the cube's top of 3, and still x 6 to 10 and y 0 to 3 come back.
    EXPECT_THAT(ent_extent(line, Display), Optional(IsBox({6, 0, 1}, {10, 3, 2})));
    // A box that does not meet the cube gives nothing, not an inverted or an empty box.
    EXPECT_FALSE(ent_extent(LineFigure({0, 0}, {1, 1}), Display));
    // For a plot the cube takes the place of the line's box entirely, even where it is larger, as
    // at x 20 and z 9.
    EXPECT_THAT(ent_extent(line, Plot), Optional(IsBox({6, -5, 0}, {20, 3, 9})));

    SetCube({{6, -5, 7}, {20, 3, 9}}, true);
    // With z ignored the plan comes from the cube and the height from the line. The cube's own z,
    // 7 to 9, must not appear.
    EXPECT_THAT(ent_extent(line, Plot), Optional(IsBox({6, -5, 1}, {20, 3, 2})));
    // The same cube is still on, so the line's own box can come back only because this record is
    // exempt.
    line.clipExempt = true;
    EXPECT_THAT(ent_extent(line, Plot), Optional(IsBox({0, 0, 1}, {10, 10, 2})));
}

TEST_F(ExtentsTest, OfAReferenceKeepToItsOwnClipBox) {
    TEntityRec reference =
        Added(ReferenceTo(SymbolWith("Beam", {LineFigure({0, 0, 1}, {10, 10, 2})}), settran({1, 0})));
    // Moved by 1, the line covers x 1 to 11 and y 0 to 10. Cut with this box it leaves x 5 to 11
    // and y 5 to 10, while a plot takes the box's whole plan to 30. The z of 7 to 8 drops out
    // through the second attribute below.
    ASSERT_TRUE(SetXClipBox(reference, {{5, 5, 7}, {30, 30, 8}}));
    PutAttrib(reference, IntegerAttrib(XClipOnAttrib, 1));
    PutAttrib(reference, IntegerAttrib(XClipNoZAttrib, 1));
    // The drawing's cube does not touch the expected boxes, so if it were applied as well as, or
    // instead of, the reference's own box, both checks would fail.
    SetCube({{}, {1, 1, 1}});
    EXPECT_THAT(ent_extent(reference), Optional(IsBox({5, 5, 1}, {11, 10, 2})));
    EXPECT_THAT(ent_extent(reference, ExtentsMode::Plot), Optional(IsBox({5, 5, 1}, {30, 30, 2})));
}

TEST_F(ExtentsTest, OfAnXRefToItsOwnDrawingHoldWhatItShows) {
    Added(LineFigure({0, 0}, {10, 5}));
    // With no space chosen the xref shows nothing, and its box shrinks to the point where it is
    // placed.
    TEntityRec xref = Added(Made(EntityKind::XRef, [](auto& e) { e.matrix = settran({100, 0}); }));
    EXPECT_THAT(ent_extent(xref), Optional(IsBox({100, 0}, {100, 0})));

    SetXRefSpace(xref, XRefPart::HostDrawing);
    EXPECT_THAT(WalkedPoints({}, xref), IsEmpty());
    // Choosing the space is not enough for the walk to offer anything: it stays empty until the
    // xref has its layer attributes.
    AddAllXRefLayerAttrs(xref);
    const std::vector<Point> points = WalkedPoints({}, xref);
    // The line's two ends moved by 100, and no more. The xref is itself in the drawing that it
    // shows, and must not be shown again inside itself.
    EXPECT_THAT(points, testing::ElementsAre(Point{100, 0}, Point{110, 5}));
    EXPECT_TRUE(ent_extent(xref, ExtentsMode::Display).value().Contains(Box::Around(points)));
    EXPECT_FALSE(ent_extent(xref, ExtentsMode::WithoutXRefs));
}

// The corners that a layer keeps are widened by an entity as by its measured box, to the bit: also by a line with no
// number for a coordinate, whose box is none.
TEST_F(ExtentsTest, OfLayersWidenByEachEntityAsByItsMeasuredBoxToTheBit) {
    // Any ordering comparison with this value is false, so a minimum or maximum can depend on
    // which operand comes first. Two ways of widening that agree on numbers may part here.
    const double none = std::numeric_limits<double>::quiet_NaN();
    std::vector<TEntityRec> entities = EveryKind();
    entities.push_back(LineFigure({none, 1000}, {none, 1003}));
    // Here each end lacks a different coordinate, so x and y each get a number from one end only.
    entities.push_back(LineFigure({none, 1, 2}, {4, none, 5}));
    // An ordinary entity after the two lines shows whether they left something in the corners that
    // spoils the next widening.
    entities.push_back(Made(EntityKind::Marker, [](auto& e) { e.marker.position = {-3, 8, 1}; }));
    // Compared with ==, a coordinate that is no number would differ even from itself, and the two
    // zeros would pass as the same.
    const auto bits = [](Point p) {
        return std::array{std::bit_cast<std::uint64_t>(p.x), std::bit_cast<std::uint64_t>(p.y),
                          std::bit_cast<std::uint64_t>(p.z)};
    };
    TLayerRec widened = GetLayerChecked(drawing, CurrentLayerRec(drawing).addr);
    // Both records start as the same copy and are never written back, so any difference comes from
    // the two ways of widening.
    TLayerRec measured = widened;
    // In the first round each entity replaces the box before it. The second widens from the box of
    // the last one, and the third repeats entities that are already held.
    for (const Extents how : {Extents::Start, Extents::Widen, Extents::Widen}) {
        for (const TEntityRec& ent : entities) {
            SCOPED_TRACE(static_cast<int>(ent.kind));
            AddEntityToExtents(ent, widened, how);
            Box box = ent_extent(ent).value_or(Box{});
            if (how == Extents::Widen) box.Grow(StoredExtents(measured));
            SetStoredExtents(measured, box);
            EXPECT_EQ(bits(widened.minPnt), bits(measured.minPnt));
            EXPECT_EQ(bits(widened.maxPnt), bits(measured.maxPnt));
        }
    }
}

TEST_F(ExtentsTest, OfLayersGrowWithAnAdditionAndFitAgainAfterAChangeOrAnUndo) {
    // An empty drawing answers with a box of no size at the origin.
    EXPECT_THAT(extents_dwg(drawing), IsBox({}, {}));
    TEntityRec line = Added(LineFigure({10, 10}, {20, 20}));
    EXPECT_THAT(extents_dwg(drawing), IsBox({10, 10}, {20, 20}));
    Added(LineFigure({0, 0}, {1, 1}));
    // Read from the layer before extents_dwg is asked again, since that call might measure the
    // layer itself.
    EXPECT_THAT(StoredExtents(GetLayerChecked(CurrentDrawing(), line.layer)), IsBox({0, 0}, {20, 20}))
        << "widened as it was added";

    // Closes the additions off, so that the undo below takes back the change of the line and
    // nothing else.
    drawing->Journal().PlaceStopPoint();
    line.line = {{12, 12}, {30, 15}};
    ASSERT_TRUE(ent_update(line));
    // The top falls from 20 to 15. A box that was only widened by the changed line would still
    // reach 20.
    EXPECT_THAT(extents_dwg(drawing), IsBox({0, 0}, {30, 15}));
    drawing->Journal().PlaceStopPoint();
    drawing->Journal().Undo();
    EXPECT_THAT(extents_dwg(drawing), IsBox({0, 0}, {20, 20}));
}

TEST_F(ExtentsTest, OfLayersFollowCopiesAndMovesButNotLayersThatAreOff) {
    TLayerRec copies = GetLayerChecked(CurrentDrawing(), AddLayer());
    TEntityRec polyline = Added(ChainFigure({{{5, 5}}, {{8, 9}}}));
    // The copy widens the layer record that is passed in, which is why the next line can look at
    // it before lyr_put stores it.
    ASSERT_TRUE(DbCopyEntity(copies, polyline));
    EXPECT_THAT(StoredExtents(copies), IsBox({5, 5}, {8, 9}));
    lyr_put(copies);

    TEntityRec line = Added(LineFigure({50, 50}, {60, 60}));
    line.layer = AddLayer();
    ASSERT_TRUE(ent_update(line));
    // Fetched after the update, since it is the update that widens the layer the line moved to.
    TLayerRec moved = GetLayerChecked(CurrentDrawing(), line.layer);
    EXPECT_THAT(StoredExtents(moved), IsBox({50, 50}, {60, 60}));

    moved.on = false;
    lyr_put(moved);
    Vars().view.projection = ProjectionKind::Perspective;
    // In perspective the request to recompute is not carried out: the box still takes in the line
    // at 50 to 60, though its layer is off. Only the explicit call below drops it.
    EXPECT_THAT(extents_dwg(drawing, Recompute::Yes), IsBox({5, 5}, {60, 60})) << "refused";
    RecomputeLayerExtents(drawing);
    EXPECT_THAT(extents_dwg(drawing), IsBox({5, 5}, {8, 9}));
}

TEST_F(ExtentsTest, OfASymbolCountMarkersOnlyInTheOlderManner) {
    TSymbolRec symbol = SymbolWith("Post", {LineFigure({2, 2}, {4, 4}), InitEntity(EntityKind::Marker)});
    SetStoredExtents(symbol, {{3, 3}, {9, 3}});
    SymExtentsFix(symbol);
    // The stored box counts as well as the line: 2 comes from the line, 9 from what was stored.
    // The marker would have brought in -1.
    EXPECT_THAT(StoredExtents(symbol), IsBox({2, 2}, {9, 4}));
    Prefs().newSymbolExtents = false;
    SymExtentsFix(symbol);
    // In the older manner the stored box is dropped, so 9 is gone, and the marker's reach of 1
    // around the origin counts.
    EXPECT_THAT(StoredExtents(symbol), IsBox({-1, -1}, {4, 4}));
}

// A plot fitted to the extents asks for those of every layer that is on. The layers' boxes answer while every edit
// since they were measured has only widened them; whatever else may make the walk find another box walks. The box of
// the first layer is made too wide by hand, which only the kept answer shows.
TEST_F(ExtentsTest, OfAllLayersOnAreTheKeptBoxesOnlyWhileTheWalkWouldFindTheSame) {
    Added(LineFigure({0, 0}, {10, 10}));
    TEntityRec far = Added(LineFigure({20, 0}, {30, 5}));
    far.layer = AddLayer();
    ASSERT_TRUE(ent_update(far));
    // Starts from layers that fit exactly, so that the next call of widened is the only thing that
    // makes a kept box differ from a walk.
    minmax_fixall(drawing);
    const auto widened = [&] {
        TLayerRec first = GetLayerChecked(CurrentDrawing(), Vars().layers.current);
        SetStoredExtents(first, {{-50, -50}, {10, 10}});
        // Stored without an undo step, so the planted box does not count as an edit that would
        // make the search walk.
        DbPutLayerNoUndo(first);
    };
    // Builds a new search for each question, so none can answer from what an earlier one found.
    const auto layersOn = [&](ExtentsMode mode = ExtentsMode::Plot) {
        TModeRec search = mode_init(drawing);
        mode_lyr(search, Scan::LayersOn);
        return ModeExtents(search, mode);
    };
    // Both join the far line's box, which ends at x 30. They differ only in the lower corner,
    // which alone tells kept boxes from a walk.
    const Box kept{{-50, -50}, {30, 10}}, walked{{0, 0}, {30, 10}};

    widened();
    EXPECT_THAT(layersOn(), IsBox(kept.min, kept.max));
    EXPECT_THAT(layersOn(ExtentsMode::Plain), IsBox(kept.min, kept.max));
    Added(LineFigure({0, 0}, {1, 1}));
    EXPECT_THAT(layersOn(), IsBox(kept.min, kept.max)) << "an addition only widens";
    TModeRec lines = mode_init(drawing);
    mode_lyr(lines, Scan::LayersOn);
    // The layers' boxes cover entities of every kind, so they cannot answer for a search that
    // wants only some, though here all of them are lines.
    lines.kinds = KindSet{EntityKind::Line};
    EXPECT_THAT(ModeExtents(lines, ExtentsMode::Plot), IsBox(walked.min, walked.max)) << "narrowed";

    Vars().view.clipOn = true;
    EXPECT_THAT(layersOn(ExtentsMode::Plain), IsBox(walked.min, walked.max)) << "measured with the clip cube";
    Vars().view.clipOn = false;

    {
        // The switch is off only within these braces. The line added meanwhile lies inside the box
        // already kept, and still the boxes may no longer answer.
        const Override narrow(Switches().widenExtents, false);
        Added(LineFigure({0, 0}, {1, 1}));
    }
    EXPECT_THAT(layersOn(), IsBox(walked.min, walked.max)) << "added without widening";
    minmax_fixall(drawing);
    widened();
    // An update may shrink as well as grow. This one moves the end from 30 to 31, and the lower
    // corner of 0 shows that all was walked.
    far.line.to = {31, 5};
    ASSERT_TRUE(ent_update(far));
    EXPECT_THAT(layersOn(), IsBox({0, 0}, {31, 10})) << "changed";

    minmax_fixall(drawing);
    widened();
    TEntityRec xref = Added(Made(EntityKind::XRef, [](auto& e) { e.matrix = settran({100, 0}); }));
    EXPECT_THAT(layersOn(), IsBox(kept.min, {100, 10})) << "an xref that shows nothing keeps its point";
    SetXRefSpace(xref, XRefPart::HostDrawing);
    EXPECT_THAT(layersOn(), IsBox(walked.min, {100, 10})) << "an xref that shows its own drawing";
}

// A walk of the journal that comes back to where the layers were measured puts their boxes back as they were found,
// so that nothing need measure them again; a change that the journal did not take makes them be measured again.
TEST_F(ExtentsTest, OfLayersAreThoseMeasuredWhenTheJournalComesBackToTheirMeasuring) {
    TZKUndoBuf& journal = drawing->Journal();
    TEntityRec line = Added(LineFigure({0, 0}, {10, 10}));
    journal.PlaceStopPoint();
    EXPECT_THAT(extents_dwg(drawing), IsBox({0, 0}, {10, 10}));
    // Reads the stored box and measures nothing, so it shows what the journal itself put back.
    const auto kept = [&] { return StoredExtents(GetLayerChecked(CurrentDrawing(), Vars().layers.current)); };

    Added(LineFigure({50, 50}, {60, 60}));
    journal.PlaceStopPoint();
    EXPECT_THAT(kept(), IsBox({0, 0}, {60, 60}));
    journal.Undo();
    EXPECT_THAT(kept(), IsBox({0, 0}, {10, 10})) << "put back";
    Added(LineFigure({50, 50}, {60, 60}));
    journal.PlaceStopPoint();
    journal.Undo();
    journal.Redo();
    // The redo brings back the line that the undo took away, and the box must reach 60 again
    // though no measuring took place in this state.
    EXPECT_THAT(extents_dwg(drawing), IsBox({0, 0}, {60, 60})) << "measured nowhere else";
    ASSERT_TRUE(ent_del(*Entities(CurrentDrawing()).begin()));  // the first, at the origin
    journal.PlaceStopPoint();
    EXPECT_THAT(extents_dwg(drawing), IsBox({50, 50}, {60, 60}));
    journal.Undo();
    EXPECT_THAT(extents_dwg(drawing), IsBox({0, 0}, {60, 60})) << "brought back where nothing measured it";
    journal.Undo();

    ASSERT_TRUE(ent_del(line));
    journal.PlaceStopPoint();
    journal.Undo();
    EXPECT_THAT(extents_dwg(drawing), IsBox({0, 0}, {10, 10}));

    // The undo may have restored the line elsewhere, so the old record can't be trusted. Only one
    // entity is left at this point, and the loop ends with it in hand.
    for (TEntityRec& ent : Entities(CurrentDrawing())) line = ent;  // perhaps at another address
    {
        // While this lives the journal takes no changes, so the shortened line has no step that an
        // undo could pass through.
        const Unrecorded unrecorded(*drawing);
        line.line.to = {5, 5};
        ASSERT_TRUE(ent_update(line));
    }
    Added(LineFigure({50, 50}, {60, 60}));
    journal.PlaceStopPoint();
    journal.Undo();
    // The undo returns to the place in the journal where 10 was measured. That box is out of date
    // by the unrecorded change, and 5 proves that it was not put back.
    EXPECT_THAT(extents_dwg(drawing), IsBox({0, 0}, {5, 5})) << "measured again";
}

// A plot that fits a drawing whose layers may be too wide measures them once and keeps the boxes for the next, outside
// the journal: the undo that follows takes back the user's edit, and the boxes fit again after it.
TEST_F(ExtentsTest, OfAWalkOfLayersOnAreMeasuredOnceAndKeptOutsideTheJournal) {
    TEntityRec line = Added(LineFigure({0, 0}, {10, 10}));
    drawing->Journal().PlaceStopPoint();
    // Shortening the line leaves the layer's box possibly too wide, which is the state that the
    // measuring below has to settle.
    line.line.to = {5, 5};
    ASSERT_TRUE(ent_update(line));
    drawing->Journal().PlaceStopPoint();
    TModeRec layersOn = mode_init(drawing);
    mode_lyr(layersOn, Scan::LayersOn);
    const auto stored = [&] { return StoredExtents(GetLayerChecked(CurrentDrawing(), line.layer)); };

    EXPECT_THAT(ModeExtentsMeasuringLayers(layersOn, ExtentsMode::Plot), IsBox({0, 0}, {5, 5}));
    EXPECT_THAT(stored(), IsBox({0, 0}, {5, 5}));
    TLayerRec widened = GetLayerChecked(CurrentDrawing(), line.layer);
    // A box that no measuring could give: if -9 comes back, the second call answered from the
    // layer without walking.
    SetStoredExtents(widened, {{-9, -9}, {5, 5}});
    DbPutLayerNoUndo(widened);
    EXPECT_THAT(ModeExtentsMeasuringLayers(layersOn, ExtentsMode::Plot), IsBox({-9, -9}, {5, 5})) << "kept";

    drawing->Journal().Undo();
    // A measuring that entered the journal would be what this undo took back, and the line would
    // still end at 5.
    EXPECT_THAT(DbGetEntity(drawing, line.addr)->line.to, IsPoint({10, 10}));
    EXPECT_THAT(ModeExtentsMeasuringLayers(layersOn, ExtentsMode::Plot), IsBox({0, 0}, {10, 10}));

    layersOn.kinds = KindSet{EntityKind::Line};
    widened = GetLayerChecked(CurrentDrawing(), line.layer);
    SetStoredExtents(widened, {{-9, -9}, {10, 10}});
    DbPutLayerNoUndo(widened);
    // The undo changed the stored line, so the record in hand still ends at 5 and must be read
    // again before it is edited.
    line = *DbGetEntity(drawing, line.addr);
    line.line.to = {8, 8};
    ASSERT_TRUE(ent_update(line));
    EXPECT_THAT(ModeExtentsMeasuringLayers(layersOn, ExtentsMode::Plot), IsBox({0, 0}, {8, 8})) << "narrowed";
    EXPECT_THAT(stored(), IsBox({-9, -9}, {10, 10})) << "a narrowed search measures no layer";
}

}  // namespace
}  // namespace zk::test
