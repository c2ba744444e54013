/*
 * Checks fills, image fills and hatches by the pixels they leave on a small black canvas, and the
 * outlines that they start from by their points. Draw sends an entity through the pipe to a
 * CanvasOutput over the canvas; At and Ink then read the result. The canvas keeps what was drawn,
 * so a second Draw adds to the first unless something erases or clears it. Two tests stop before
 * the canvas and look at fill polygons and outline paths directly.
 */
#include "base/text/lines.h"
#include "display/dispatch/draw_ent.h"
#include "display/fills/areas.h"
#include "display/fills/outline_paths.h"
#include "display/output/canvas_output.h"
#include "display/output/picture_sink.h"
#include "display/support/flag_picture.h"
#include "geometry/space/transforms.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/hatches/patterns.h"
#include "kernel/model/hatching/definition.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/support/figures.h"
#include "kernel/support/test_drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/canvas/image_canvas.h"
#include "support/geometry_matchers.h"
#include "support/temp_dir.h"

namespace zk::test {
namespace {

constexpr Rgb Red{255, 0, 0};
constexpr Rgb Green{0, 255, 0};
constexpr Rgb Blue{0, 0, 255};

// A hundred units each way, at one pixel to the unit.
class Fills : public DrawingTest {
protected:
    Fills() {
        pipe.output = &output;
        pipe.visibleOutput = true;
        // Entities made from here on take colour 2, which the palette now shows as pure green, so
        // a test can compare pixels exactly.
        ThePalette().SetPaletteColor(2, Green);
        Vars().style.colour = 2;
    }

    void Draw(const TEntityRec& ent, DrawMode mode = DrawMode::Draw) { draw_ent({pipe, mode, {}, StyledSink()}, ent); }
    Rgb At(int x, int y) const { return canvas.ColourAt({x, y}); }
    // Counts the pixels that are no longer black, whatever their colour.
    long Ink() const { return 100 * 100 - std::ranges::count(canvas.Picture().Pixels(), ToPixel(Black)); }

    static TEntityRec Square(double low, double high, EntityKind kind = EntityKind::Polygon) {
        TEntityRec ent = InitEntity(kind);
        ent.polygon.count = 4;
        ent.polygon.vertices = {{{low, low}, {high, low}, {high, high}, {low, high}}};
        return ent;
    }

    TEntityRec Filled(const TEntityRec& figure, const TFillRec& fill) {
        TEntityRec ent = Added(figure);
        TAttribRec attribute = FillAttributeFromSettings(drawing, fill);
        // Leaves the outline out while the fill is drawn, so that Ink counts the fill alone; the
        // outline still appears when fills are off or an image cannot be found.
        attribute.visible = false;
        EXPECT_TRUE(SetEntityFill(ent, attribute));
        return ent;
    }

    TFillRec Flag(bool keepAspect) { return test::FlagFill(folder, keepAspect); }

    TempDir folder;
    ImageCanvas canvas{100, 100, Black};
    // Has to stand after canvas: members are initialised in the order of their declaration, and
    // this one takes the canvas and its bounds.
    CanvasOutput output{canvas, DeviceMapping::Between({{}, {100, 100}}, canvas.Bounds()), {.background = Black}};
    DrawPipe pipe;
};

TEST_F(Fills, LeaveVoidsOpenAndEraseWithoutTrace) {
    TEntityRec ent = Filled(Square(10, 90), {.fillColourFromEntity = true});
    TEntityRec hole = Square(40, 60, EntityKind::Void);
    ASSERT_TRUE(void_add(ent, hole));
    Draw(ent);
    EXPECT_EQ(Ink(), 80 * 80 - 20 * 20);
    EXPECT_EQ(At(20, 20), Green);
    Draw(ent, DrawMode::Erase);
    EXPECT_EQ(Ink(), 0);

    Vars().display.fills = false;
    Draw(ent);
    // With fills off only the outlines remain, 80 pixels to a side of the square and 20 to a side
    // of the void.
    EXPECT_EQ(Ink(), 4 * 80 + 4 * 20);
}

TEST_F(Fills, FollowTheArcsAndTheMatrixOfAPolyline) {
    TEntityRec halfDisc = ChainFigure({{{-40, 0}, -1}, {{40, 0}}});
    halfDisc.polyline.closed = true;
    halfDisc.matrix = settran({50, 10});
    Draw(Filled(halfDisc, {.fillColour = RGBtoZDRKRGB(Red)}));
    // The tolerance of 80 pixels, on an area of about 2513, allows for the jagged edge along the
    // arc.
    EXPECT_NEAR(Ink(), Pi * 40 * 40 / 2, 80);
    EXPECT_EQ(At(50, 45), Red);
}

TEST_F(Fills, AreCutByTheCubeAndTheNearPlane) {
    // The height falls as x grows, z = -x, so a cut in depth can be read off as a cut in x.
    const std::vector<std::vector<Point>> ramp{{{0, 0, 0}, {100, 0, -100}, {100, 50, -100}, {0, 50, 0}}};
    pipe.view.clip = {.on = true, .box = {{-5, 10, -60}, {200, 200, -20}}};
    // Depths from -60 to -20 leave x from 20 to 60, and the box's lower y cuts at 10.
    EXPECT_THAT(BuildFillPolygon(pipe, ramp, {}).GetExtents(), IsBox({20, 10}, {60, 50}));

    // In perspective the near plane at 30 cuts away x below 30. The cube is still on but no longer
    // counts, as y starts at 0 again.
    pipe.view.projection = ProjectionKind::Perspective;
    pipe.view.perspNear = 30;
    EXPECT_THAT(BuildFillPolygon(pipe, ramp, {}).GetExtents(), IsBox({30, 0}, {100, 50}));
}

TEST_F(Fills, ImagesAreStretchedOrCutAndTurnWithTheirEntity) {
    Draw(Filled(Square(10, 90), Flag(false)));
    EXPECT_EQ(std::pair(At(45, 50), At(55, 50)), std::pair(Red, Blue));
    EXPECT_EQ(Ink(), 80 * 80);

    Draw(Filled(Square(10, 90), Flag(true)));
    // A picture stretched over the square would be blue here, in its right half; one that keeps
    // its proportions is laid out otherwise.
    EXPECT_EQ(At(85, 50), Red);

    // Far larger than the canvas, with its middle at x = 50. The turn makes x into y, so the seam
    // between red and blue lies across the canvas at y = 50.
    TEntityRec turned = Square(-1e5, 1e5 + 100);
    turned.matrix = setrotate(HalfPi, Axis::Z);
    Draw(Filled(turned, Flag(false)));
    EXPECT_EQ(std::pair(At(50, 45), At(50, 55)), std::pair(Red, Blue));
}

TEST_F(Fills, AMissingImageLeavesTheOutline) {
    Draw(Filled(Square(10, 90), {.isImage = true, .imageFile = "gone.png"}));
    EXPECT_EQ(Ink(), 4 * 80);
    EXPECT_THAT(GetErrLineText(), testing::EndsWith("gone.png"));
}

TEST_F(Fills, HatchesStayInsideAndFollowThePipeScaleUnlessTheyKeepTheirOwn) {
    THatchHeader pattern = CreateHatchPattern(drawing, "rows").value();
    ASSERT_TRUE(AppendHatchPatternLine(pattern, {.offset = {0, 1}}));
    const auto rowsDrawn = [&](std::uint8_t follows) {
        TEntityRec circle = Added(ArcFigure({{50, 50}, 35}, {0, TwoPi}));
        EXPECT_TRUE(StoreHatchDefinition(
            circle, {.boundaryVisible = 0, .scale = 10, .origin = {0, 50}, .pattern = "rows"}, follows));
        // Wipes the rows of the call before, which would otherwise be counted again.
        canvas.FillRect(canvas.Bounds(), {.colour = Black});
        Draw(circle);
        // At y = 50 the circle reaches from x = 15 to 85, so 12 is outside and 18 inside.
        EXPECT_EQ(std::pair(At(12, 50), At(18, 50)), std::pair(Black, Green));
        int rows = 0;
        for (int y = 0; y < 100; ++y) rows += At(50, y) == Green;
        return rows;
    };
    // Rows lie 10 apart from the origin at y = 50, and the circle covers 15 to 85: 20, 30 and so
    // on to 80 makes 7. A pipe scale of 2 sets them 20 apart, leaving 30, 50 and 70.
    EXPECT_EQ(rowsDrawn(0), 7);
    pipe.hatchScaleOn = true;
    pipe.hatchScale = {2, 2, 2};
    EXPECT_EQ(rowsDrawn(0), 3);
    EXPECT_EQ(rowsDrawn(HatchFollowsScale), 7);
}

// A hatch meets its boundary only while the traced segments are the very chords of the outline's path.
TEST_F(Fills, AnOutlineIsTracedAlongThePointsOfItsPath) {
    TEntityRec ellipse = InitEntity(EntityKind::Ellipse);
    ellipse.ellipse = {.centre = {50, 50}, .radii = {40, 15}, .rotation = 0.3, .baseZ = 2, .heightZ = 9};
    TEntityRec tilted = Square(10, 90);
    // One raised corner, so that the heights of the points are compared as well.
    tilted.polygon.vertices[2].z = 5;
    TEntityRec halfDisc = ChainFigure({{{-40, 0}, -1}, {{40, 0}}});
    halfDisc.polyline.closed = true;
    const std::vector<TEntityRec> outlines{ArcFigure({{50, 50}, 35}, {0, TwoPi}, 4),
                                           ArcFigure({{20, 30}, 12.5}, {0.2, 2.9}), ellipse, tilted, Added(halfDisc)};

    OutlinePaths paths(pipe, setscale({1.5, 1.5, 1}) * settran({3, -7}));
    for (const TEntityRec& outline : outlines) {
        const std::vector<Point> path = paths.Of(outline);
        std::vector<Point> traced;
        paths.Trace(outline, [&](Point from, Point to) {
            if (traced.empty()) traced.push_back(from);
            // Exact equality on purpose: each segment must begin at the very point where the last
            // one ended.
            EXPECT_EQ(from, traced.back());
            traced.push_back(to);
        });
        EXPECT_GT(path.size(), 3u);
        EXPECT_EQ(traced, path) << static_cast<int>(outline.kind);
    }
}

}  // namespace
}  // namespace zk::test
