/*
 * Checks the canvas pixel by pixel, against small pictures written out as text or against a second
 * canvas that paints the same by another way. Device coordinates run upward from the lower left
 * corner, while the written pictures read from the top down, so y = 0 is their last row. The
 * comparisons pit clipped against unclipped lines, quick ways against the plain one, many lines
 * against single ones, and bands of rows against the whole. Their random input has fixed seeds, so
 * a failure comes back on the next run.
 */
#include "platform/canvas/image_canvas.h"

#include <gmock/gmock.h>

#include <climits>
#include <random>

namespace zk {
namespace {

using testing::ElementsAre;

constexpr Rgb Paper{255, 255, 255};
constexpr Rgb Red{200, 0, 0};
constexpr Rgb Blue{0, 0, 200};

// The picture from the top down: '.' is paper, '#' red, 'o' anything else.
std::vector<std::string> Rows(const ImageCanvas& canvas) {
    const Image& image = canvas.Picture();
    std::vector<std::string> rows(image.Height());
    // The image itself keeps its top row first, so nothing is turned over here: in a picture 4
    // high, a pixel drawn at y = 3 is found in row 0.
    for (int row = 0; row < image.Height(); ++row) {
        for (int column = 0; column < image.Width(); ++column) {
            const Pixel pixel = image.At(column, row);
            rows[row] += pixel == ToPixel(Paper) ? '.' : pixel == ToPixel(Red) ? '#' : 'o';
        }
    }
    return rows;
}

// The corners run anticlockwise and the first is not repeated, so a polyline through them leaves
// the left side open. Filled, the square leaves out its high row and column: Square(1, 3) covers
// pixels 1 and 2 each way.
DeviceContour Square(int low, int high) { return {{low, low}, {high, low}, {high, high}, {low, high}}; }

TEST(ImageCanvas, ThinLinesGoUpwardAndLeaveOutTheirLastPixel) {
    ImageCanvas canvas(8, 4, Paper);
    // The first stretch inks x from 0 to 5 and leaves out {6, 2}. The repeated point adds nothing,
    // and the last stretch inks {6, 2} and {6, 1} but not its end {6, 0}.
    canvas.DrawPolyline(DeviceContour{{0, 0}, {6, 2}, {6, 2}, {6, 0}}, {Red});
    canvas.DrawPixel({0, 3}, Blue, RasterOp::Copy);
    // One past the right edge: it must leave no ink, not even at the start of another row.
    canvas.DrawPixel({8, 0}, Blue, RasterOp::Copy);
    EXPECT_THAT(Rows(canvas), ElementsAre("o.......",  //
                                          ".....##.",  //
                                          "..###.#.",  //
                                          "##......"));
}

// A window that is laid out shrinks its picture before it grows it again, within the memory that it had.
TEST(ImageCanvas, AResetPictureIsBlankAtEverySize) {
    ImageCanvas canvas(4, 3, Paper);
    canvas.DrawPolyline(DeviceContour{{0, 0}, {3, 2}}, {Red});
    canvas.Reset(2, 2, Paper);
    canvas.DrawPixel({1, 1}, Red, RasterOp::Copy);
    EXPECT_THAT(Rows(canvas), ElementsAre(".#", ".."));
    // Nine pixels fit in the memory of the first twelve, where the old line and the red pixel
    // could still show if the reset did not blank them.
    canvas.Reset(3, 3, Paper);
    EXPECT_THAT(Rows(canvas), ElementsAre("...", "...", "..."));
    canvas.DrawPolyline(DeviceContour{{0, 2}, {3, 2}}, {Red});
    EXPECT_THAT(Rows(canvas), ElementsAre("###", "...", "..."));
    // Twenty pixels are more than the picture has had so far, and the paper takes another colour
    // as well.
    canvas.Reset(5, 4, Blue);
    EXPECT_EQ(canvas.Picture(), Image(5, 4, Blue));
}

TEST(ImageCanvas, ClippingNeverMovesAPixel) {
    // The large picture is 20 + 2 * 40 = 100 pixels a side, and the small one is its middle, from
    // 40 to 59. Moved by the margin, the ends of a line lie between -40 and 59 for the small
    // picture, so lines come in and go out over all its edges.
    constexpr int Margin = 40, Side = 20;
    std::mt19937 random(1);
    const auto anywhere = [&] { return static_cast<int>(random() % (Side + 2 * Margin)); };
    for (int line = 0; line < 500; ++line) {
        const DevicePoint from{anywhere(), anywhere()};
        DevicePoint to{anywhere(), anywhere()};
        if (line % 6 == 2)
            to.y = from.y;  // along either axis, each way, which the unclipped picture inks a way of its own
        if (line % 6 == 4) to.x = from.x;
        // The odd lines are dashed, 5 on and 3 off. Their dashes must be counted from the true
        // start of the line, for counting from where it enters the small picture would shift them.
        // The lines along an axis have even numbers and are solid.
        const Pen pen{.colour = Red, .dashes = line % 2 ? std::vector{5, 3} : std::vector<int>{}};
        ImageCanvas whole(Side + 2 * Margin, Side + 2 * Margin, Paper), part(Side, Side, Paper);
        whole.DrawLine(from, to, pen);
        part.DrawLine({from.x - Margin, from.y - Margin}, {to.x - Margin, to.y - Margin}, pen);
        for (int i = 0; i < Side * Side; ++i) {
            const int x = i % Side, y = i / Side;
            ASSERT_EQ(part.ColourAt({x, y}), whole.ColourAt({x + Margin, y + Margin})) << line;
        }
    }
}

// The quick way of a thin line inks what a line and a dot at its end ink, inside the image, across its edges, by xor
// and within a clip.
TEST(ImageCanvas, AThinLineInksTheSamePixelsAsALineAndItsEnd) {
    constexpr int Side = 24, Reach = 32;
    std::mt19937 random(2);
    // Gives -4 to 27, up to four pixels beyond the picture on each side.
    const auto anywhere = [&] { return static_cast<int>(random() % Reach) - (Reach - Side) / 2; };
    for (int line = 0; line < 600; ++line) {
        const DevicePoint from{anywhere(), anywhere()};
        // Every seventh line is a single point, every third is inverted and every fifth is
        // clipped. As 3, 5 and 7 share no factor, all the combinations turn up within 105 lines.
        const DevicePoint to = line % 7 == 0 ? from : DevicePoint{anywhere(), anywhere()};
        const RasterOp op = line % 3 == 0 ? RasterOp::Xor : RasterOp::Copy;
        ImageCanvas quick(Side, Side, Paper), plain(Side, Side, Paper);
        if (line % 5 == 0) {
            quick.SetClip({{Square(4, 18)}});
            plain.SetClip({{Square(4, 18)}});
        }
        quick.DrawThinLine(from, to, Red, op);
        // Naming the base class passes over the override, so this canvas takes the plain way, a
        // line and then its end, as the measure for the quick one.
        plain.Canvas::DrawThinLine(from, to, Red, op);
        ASSERT_EQ(quick.Picture().Pixels().size(), plain.Picture().Pixels().size());
        ASSERT_TRUE(std::ranges::equal(quick.Picture().Pixels(), plain.Picture().Pixels()))
            << line << ": " << from.x << "," << from.y << " to " << to.x << "," << to.y;
    }
}

// Many thin lines at once ink what they ink one by one, in a confined window, across its edges and by xor.
TEST(ImageCanvas, ThinLinesAtOnceInkWhatEachInksAlone) {
    constexpr int Side = 24, Reach = 40;
    std::mt19937 random(3);
    // Gives -8 to 31, so that many lines cross an edge or miss the picture.
    const auto anywhere = [&] { return static_cast<int>(random() % Reach) - (Reach - Side) / 2; };
    std::vector<ThinLine> lines(300);
    for (ThinLine& line : lines) {
        line.from = {anywhere(), anywhere()};
        line.to = random() % 9 == 0 ? line.from : DevicePoint{anywhere(), anywhere()};
    }
    // This line is longer each way than an int can count. It runs along y = -1 - x, past the lower
    // left corner, and so must add no ink at all.
    lines.push_back({{INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}});
    // Copying hides a pixel that is inked twice, while xor turns it back to paper, so the second
    // round also proves that each line inks its pixels once.
    for (const RasterOp op : {RasterOp::Copy, RasterOp::Xor}) {
        for (const DeviceRect window : {DeviceRect{0, 0, Side, Side}, DeviceRect{3, 5, 17, 20}}) {
            ImageCanvas many(Side, Side, Paper), single(Side, Side, Paper);
            // The confinements last to the end of the loop's body and go before the canvases they
            // limit.
            const Confinement confinedMany(many, window), confinedSingle(single, window);
            many.DrawThinLines(lines, Red, op);
            for (const auto& [from, to] : lines) single.DrawThinLine(from, to, Red, op);
            EXPECT_TRUE(std::ranges::equal(many.Picture().Pixels(), single.Picture().Pixels()))
                << (op == RasterOp::Xor ? "xor" : "copy") << " in " << window.left << "," << window.bottom;
        }
    }
}

// Every short line, which a canvas inks from a table, and those just longer, which it steps: each way, from a corner
// of the picture where that leaves it inside, alone and among others, as a line and its end ink it.
TEST(ImageCanvas, ShortLinesInkTheSamePixelsAsALineAndItsEnd) {
    constexpr int Side = 21, Beyond = 10;
    for (int dy = -Beyond; dy <= Beyond; ++dy) {
        for (int dx = -Beyond; dx <= Beyond; ++dx) {
            // A line that goes left or down starts at 20 and the others at 0, so with steps of up
            // to 10 both ends stay within the 21 pixels.
            const DevicePoint from{dx < 0 ? Side - 1 : 0, dy < 0 ? Side - 1 : 0}, to{from.x + dx, from.y + dy};
            ImageCanvas single(Side, Side, Paper), many(Side, Side, Paper), plain(Side, Side, Paper);
            single.DrawThinLine(from, to, Red, RasterOp::Copy);
            // The dots at either end fall on pixels that the line inks anyway. Copied, they change
            // nothing, so the picture must equal that of the line alone, though the line now
            // stands between others.
            const ThinLine lines[] = {{to, to}, {from, to}, {from, from}};
            many.DrawThinLines(lines, Red, RasterOp::Copy);
            plain.Canvas::DrawThinLine(from, to, Red, RasterOp::Copy);
            EXPECT_TRUE(std::ranges::equal(single.Picture().Pixels(), plain.Picture().Pixels())) << dx << "," << dy;
            EXPECT_TRUE(std::ranges::equal(many.Picture().Pixels(), plain.Picture().Pixels())) << dx << "," << dy;
        }
    }
}

TEST(ImageCanvas, ASolidRectangleFillsWhatTheWindowLetsItReach) {
    ImageCanvas canvas(6, 4, Paper);
    // The window's right and top edges are outside it: it lets through x from 1 to 4 and y from 0
    // to 2.
    const Confinement confined(canvas, {1, 0, 5, 3});
    // Asks for x from 0 to 3 and y from 1 to 8; the window leaves x from 1 to 3 and y 1 and 2.
    canvas.FillRect({0, 1, 4, 9}, {Red});
    canvas.FillRect({3, 0, 9, 1}, {Blue});
    EXPECT_THAT(Rows(canvas), ElementsAre("......", ".###..", ".###..", "...oo."));
}

TEST(ImageCanvas, DrawsWhatReachesToTheEndsOfTheCoordinates) {
    ImageCanvas canvas(5, 5, Paper);
    // Covers the whole picture although its sides are longer than an int can hold. What follows
    // takes away column 0 and then the three lowest rows, so blue is left only at the upper right.
    canvas.FillPolygons({{Square(INT_MIN, INT_MAX)}}, {Blue});
    canvas.FillRect({INT_MIN, INT_MIN, 1, INT_MAX}, {Paper});
    canvas.DrawLine({INT_MIN, 1}, {INT_MAX, 1}, {.colour = Paper, .width = 3});
    // Runs exactly through the pixels where x equals y; rounding over such a length would push it
    // off the diagonal.
    canvas.DrawLine({INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}, {Red});
    // Passes far above the picture and inks nothing. At four units to a pattern it has over a
    // thousand million dashes, too many to step through one by one.
    canvas.DrawLine({INT_MIN, 99}, {INT_MAX, 99}, {.colour = Red, .width = 3, .dashes = {2, 2}});
    canvas.FillDisc({INT_MAX, INT_MIN}, 9, {Red});
    EXPECT_THAT(Rows(canvas), ElementsAre(".ooo#", ".oo#o", "..#..", ".#...", "#...."));
}

TEST(ImageCanvas, DashesRunOnRoundCornersAndADashOfNoLengthIsADot) {
    ImageCanvas canvas(12, 4, Paper);
    // The pattern repeats every 7 units: ink at 0 to 2, a dot at 5, ink again at 7 to 9. The
    // corner is at 11, and the count goes on round it: the dot at 12 falls on y = 1 and the dash
    // from 14 on y = 3, the last pixel before the end.
    canvas.DrawPolyline(DeviceContour{{0, 0}, {11, 0}, {11, 4}}, {.colour = Red, .dashes = {3, 2, 0, 2}});
    EXPECT_THAT(Rows(canvas), ElementsAre("...........#",  //
                                          "............",  //
                                          "...........#",  //
                                          "###..#.###.."));

    ImageCanvas wide(12, 3, Paper);
    // The dots fall 0 and 6 units along, at x = 1 and x = 7. The square cap makes each a block 3
    // wide, x from 0 to 2 and from 6 to 8, over all three rows.
    wide.DrawLine({1, 1}, {11, 1}, {.colour = Red, .width = 3, .cap = LineCap::Square, .dashes = {0, 6}});
    EXPECT_THAT(Rows(wide), testing::Each("###...###..."));
}

TEST(ImageCanvas, XorTwiceLeavesNoTrace) {
    // Paper xor this colour gives red, and red xor it gives paper again.
    const Brush brush{.colour = Paper ^ Red, .op = RasterOp::Xor};
    const std::function<void(Canvas&)> drawings[] = {
        [&](Canvas& c) {
            // {8, 4} is the corner where two sides meet. It must be inked once, as a second time
            // would turn it back to paper and fail the check for red.
            c.DrawPolyline(Square(4, 8), {brush.colour, 1, brush.op});
        },
        [&](Canvas& c) {
            // With a wide pen the sides overlap around that corner, and the overlap too must be
            // inverted only once.
            c.DrawPolyline(Square(4, 8), {brush.colour, 3, brush.op});
        },
        [&](Canvas& c) {
            c.FillDisc({8, 4}, 3, brush);
        },
        [&](Canvas& c) {
            c.DrawPixel({8, 4}, brush.colour, brush.op);
        },
    };
    for (const auto& draw : drawings) {
        ImageCanvas canvas(12, 12, Paper);
        draw(canvas);
        EXPECT_EQ(canvas.ColourAt({8, 4}), Red);
        draw(canvas);
        EXPECT_EQ(canvas.Picture(), Image(12, 12, Paper));
    }
}

TEST(ImageCanvas, FillsAndClipsByTheEvenOddRule) {
    // Both squares run the same way round, so only counting crossings leaves the hole; a rule that
    // goes by direction would fill it.
    const DeviceContour ring[] = {Square(0, 4), Square(1, 3)};
    ImageCanvas filled(5, 5, Paper), clipped(5, 5, Paper);
    filled.FillPolygons(ring, {Red});
    EXPECT_THAT(Rows(filled), ElementsAre(".....", "####.", "#..#.", "#..#.", "####."));

    clipped.SetClip(ring);
    clipped.FillRect(clipped.Bounds(), {Red});
    // Crosses the whole picture, but the clip lets ink through only at x = 0 and x = 3, the two
    // sides of the ring.
    clipped.DrawLine({0, 2}, {5, 2}, {Blue});
    clipped.ClearClip();
    // This line and the pixel after it lie outside the ring, so they show only if the clip is
    // really gone.
    clipped.DrawLine({0, 4}, {2, 4}, {Blue});
    clipped.FillRect({4, 0, 5, 1}, {Blue});
    EXPECT_THAT(Rows(clipped), ElementsAre("oo...", "####.", "o..o.", "#..#.", "####o"));
}

TEST(ImageCanvas, HatchesRunInTheirDirectionOverAnOptionalBackground) {
    const std::pair<BrushPattern, DevicePoint> cases[] = {{BrushPattern::Horizontal, {1, 0}},
                                                          {BrushPattern::Vertical, {0, 1}},
                                                          {BrushPattern::ForwardDiagonal, {1, -1}},
                                                          {BrushPattern::BackwardDiagonal, {1, 1}}};
    for (const auto& [pattern, along] : cases) {
        ImageCanvas canvas(16, 16, Paper);
        canvas.FillRect(canvas.Bounds(), {Red, pattern});
        for (int i = 0; i < 64; ++i) {
            // Looks at the block from 1 to 8 each way, which keeps the neighbour one step along,
            // even one step down, inside the picture.
            const DevicePoint at{1 + i % 8, 1 + i / 8};
            ASSERT_EQ(canvas.ColourAt(at), canvas.ColourAt({at.x + along.x, at.y + along.y}));
        }
        // Of 16 pixels in a row's worth, 2 are hatched and 14 are left as paper. Without this
        // count a plain fill, or none, would pass the check above.
        EXPECT_EQ(std::ranges::count(canvas.Picture().Pixels(), ToPixel(Paper)), 16 * 14);
        canvas.FillRect(canvas.Bounds(), {Red, pattern, Blue});
        EXPECT_EQ(std::ranges::count(canvas.Picture().Pixels(), ToPixel(Blue)), 16 * 14);
    }
}

TEST(ImageCanvas, PlacesAnImageByItsCorners) {
    Image image(2, 2, Blue);
    // Marks the upper left pixel, so that a turned or mirrored image can be told from an upright
    // one.
    image.At(0, 0) = ToPixel(Red);
    ImageCanvas canvas(7, 4, Paper);
    // The three points are where the image's lower left, lower right and upper left corners go.
    // Here it stands upright and unscaled, with the red pixel at {0, 1}.
    canvas.DrawImage(image, {{0, 0}, {2, 0}, {0, 2}});
    // The lower edge now runs up the right side and the upper left corner goes to {3, 0}, so the
    // red pixel becomes a block of 2 by 2 at x 3 and 4, y 0 and 1.
    canvas.DrawImage(image, {{7, 0}, {7, 4}, {3, 0}});  // doubled, and turned to the left
    EXPECT_THAT(Rows(canvas), ElementsAre("...oooo", "...oooo", "#o.##oo", "oo.##oo"));
}

// Every kind of thing that a canvas paints, over rows where bands meet: copied and inverted, thin, dashed and wide,
// dots and discs, areas with and without patterns, an image, and areas clipped to a region.
void PaintEverything(Canvas& canvas) {
    // Seeded anew at each call, so that every band is given the same things to paint. The numbers
    // are drawn inside braces, which fixes their order; nothing here may depend on which canvas is
    // painted.
    std::mt19937 random(3);
    // Points reach 20 beyond a picture of 120 pixels, so some things are cut by its edges or miss
    // it.
    std::uniform_int_distribution<int> anywhere(-20, 140), near(-12, 12);
    const auto point = [&] { return DevicePoint{anywhere(random), anywhere(random)}; };
    for (int i = 0; i < 300; ++i) {
        const DevicePoint from = point(), to = DevicePoint{from.x + near(random), from.y + near(random)};
        const RasterOp op = i % 5 == 0 ? RasterOp::Xor : RasterOp::Copy;
        // The conversion wraps at 256, so at i = 7 the red part is 259 - 256 = 3.
        const Rgb colour{std::uint8_t(i * 37), std::uint8_t(i * 11), std::uint8_t(200 - i % 100)};
        canvas.DrawThinLine(from, to, colour, op);
        const DevicePoint run[] = {from, to, point(), point()};
        const std::vector<int> dashes = i % 3 == 0 ? std::vector<int>{} : std::vector<int>{4, 3, 0, 3};
        // The width goes through 1 to 7 while the caps change every time and each third line is
        // solid. The start of the dashes moves by 0.7, so they also begin at fractions of a pixel.
        canvas.DrawPolyline(run, {.colour = colour,
                                  .width = 1 + i % 7,
                                  .op = op,
                                  .cap = LineCap(i % 3),
                                  .dashes = dashes,
                                  .dashStart = i * 0.7});
        if (i % 10 == 0) canvas.FillDisc(point(), 1 + i % 9, {.colour = colour, .op = op});
        if (i % 25 == 0) canvas.DrawPixel(point(), colour, op);
    }
    // With three bands of 40 rows, y = 40 and y = 80 both lie beside a seam, and the last line
    // climbs a single row over its whole length.
    const std::vector<ThinLine> lines = {{{0, 40}, {120, 40}}, {{10, 0}, {30, 120}}, {{100, 80}, {0, 81}}};
    canvas.DrawThinLines(lines, Red, RasterOp::Copy);
    canvas.DrawThinLines(lines, Blue, RasterOp::Xor);
    // Counts through the patterns by value up to Checker; one with a higher value would not be
    // painted here.
    for (int pattern = 0; pattern <= static_cast<int>(BrushPattern::Checker); ++pattern) {
        const int low = 5 + pattern * 13;
        const DeviceContour area[] = {{{low, low}, {low + 30, low + 4}, {low + 12, low + 37}}};
        canvas.FillPolygons(area, {.colour = Red,
                                   .pattern = BrushPattern(pattern),
                                   .background = pattern % 2 ? std::optional(Blue) : std::nullopt,
                                   .op = pattern % 3 == 0 ? RasterOp::Xor : RasterOp::Copy});
    }
    canvas.FillRect({3, 30, 90, 50}, {.colour = Blue});
    canvas.FillRect({50, 10, 70, 100}, {.colour = Red, .pattern = BrushPattern::Cross});
    Image image(3, 2, Blue);
    image.At(0, 0) = ToPixel(Red);
    // The corners are neither upright nor square to each other, so the image is turned and slanted
    // as well as enlarged.
    canvas.DrawImage(image, {{20, 60}, {80, 75}, {10, 110}});
    const DeviceContour clip[] = {Square(30, 90)};
    canvas.SetClip(clip);
    canvas.DrawThinLine({0, 0}, {120, 115}, Red, RasterOp::Xor);
    canvas.DrawPolyline(std::vector<DevicePoint>{{0, 100}, {120, 10}}, {.colour = Red, .width = 6});
    canvas.DrawImage(image, {{0, 0}, {120, 0}, {0, 120}});
    // The clip must not outlast the call, or it would limit what is painted on the canvas next.
    canvas.ClearClip();
}

TEST(ImageCanvas, BandsOfRowsPaintWhatTheWholePaints) {
    ImageCanvas whole(120, 120, Paper);
    const Confinement limited(whole, {2, 1, 117, 118});
    PaintEverything(whole);
    for (const int bands : {2, 3, 8}) {
        ImageCanvas banded(120, 120, Paper);
        // Set before the band canvases are made from this one, since they have to keep to the same
        // limits as the whole.
        const Confinement alike(banded, {2, 1, 117, 118});
        for (int band = 0; band < bands; ++band) {
            // Paints into the picture of the banded canvas. Each band ends at the row where the
            // next begins, as 0, 40, 80 and 120 for three, so none is missed or painted twice,
            // which the inverted things would show.
            ImageCanvas rows(banded, 120 * band / bands, 120 * (band + 1) / bands);
            PaintEverything(rows);
        }
        EXPECT_TRUE(banded.Picture() == whole.Picture()) << bands << " bands";
    }
}

}  // namespace
}  // namespace zk
