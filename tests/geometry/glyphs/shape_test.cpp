/*
 * Checks the interpreter that turns the command bytes of a shape into strokes and an advance, and
 * the setup that places such a glyph in a drawing. Library packs lists of commands into the byte
 * layout that RunShape reads, and shape 1 is the one that is run. Further lists are sub-shapes,
 * called by their number. Pen-up moves add no stroke but do count towards the advance, so the
 * tests look at both. The CharSetup tests use glyphs written out by hand and need no library.
 */
#include "geometry/glyphs/shape.h"

#include <gmock/gmock.h>

#include <numbers>

#include "geometry/glyphs/character.h"

namespace zk {
namespace {

using Commands = std::vector<int>;

// The shapes are numbered from 1. The last has no closing zero: it runs into the end of the bytes.
ShapeLibrary Library(const std::vector<Commands>& shapes) {
    ShapeLibrary library;
    for (const Commands& commands : shapes) {
        library.bytes += '\0';
        // The offset points at the name, behind the zero that closes the shape before. With three
        // commands in the first shape, the offsets are 1 and 7.
        library.offsets.emplace(library.offsets.size() + 1, library.bytes.size());
        library.bytes += {'N', '\0'};
        // Each number is narrowed to one byte, so -3 is stored as 0xFD and has to be read back as
        // signed.
        library.bytes.append(commands.begin(), commands.end());
    }
    return library;
}

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return vec_len(arg - Point(x, y)) < 1e-9;
}

TEST(RunShape, FollowsEveryCommand) {
    // Half the chord of a quarter circle of radius 10, used for the arc that runs from 45 degrees
    // down to -45.
    const double diagonal = 10 * std::sqrt(0.5), pi = std::numbers::pi;
    // A vector byte holds the length in its high half and one of 16 directions in its low half:
    // 0x21 goes by (2, 1) and 0x4B by (-2, -4), which ends at (0, -3). In the sub-shape case,
    // shape 2 draws to (0, 2), lifts the pen, multiplies the scale to 10 and moves to (0, 12).
    // Back in shape 1 the pen is down and the scale is 2 again, so 0x10 draws to (2, 12).
    const struct {
        const char* what;
        std::vector<Commands> shapes;
        std::size_t strokes;
        Point end;
    } cases[] = {
        {"no such shape", {}, 0, {}},
        {"vectors", {{0x21, 0x4B, 15}}, 2, {0, -3}},
        {"pen", {{2, 8, 5, -3, 1, 8, 1, 1}}, 1, {6, -2}},
        {"scale, where 0 changes nothing", {{3, 4, 3, 0, 4, 6, 4, 0, 0x20}}, 1, {3, 0}},
        {"pairs", {{9, 1, 0, 0, 2, 0, 0, 0x10}}, 3, {2, 2}},
        {"stack, popped once too often", {{0x10, 5, 0x24, 6, 6}}, 2, {1, 0}},
        {"a sub-shape keeps its pen and scale", {{4, 2, 7, 2, 0x10}, {0x14, 2, 4, 5, 0x14}}, 2, {2, 12}},
        {"a sub-shape starts with the pen down", {{2, 7, 2}, {0x14}}, 1, {0, 1}},
        {"full circle", {{10, 10, 0x00}}, 40, {}},
        {"quarter", {{10, 10, 0x02}}, 10, {-10, 10}},
        {"clockwise through octant 0", {{10, 10, 0x92}}, 10, {0, -2 * diagonal}},
        {"short fraction", {{11, 0, 16, 1, 0, 0x01}}, 2, {256 * (std::cos(pi / 64) - 1), 256 * std::sin(pi / 64)}},
        {"clockwise fraction", {{11, 128, 128, 0, 10, 0x85}}, 20, {-20 * std::cos(pi / 8), 20 * std::sin(pi / 8)}},
        {"bulges", {{13, 4, 0, 127, 0, 3, 0, 0, 0, 12, 0, 0, 50, 0x10}}, 22, {5, 3}},
        {"vertical only", {{14, 11, 1, 1, 1, 1, 1, 14, 13, 1, 1, 0, 0, 0, 14, 2, 14, 7, 2, 0x10}, {0x14}}, 1, {1, 0}},
        {"vertical only, at the end", {{0x10, 14}, {0x14}}, 1, {1, 0}},
    };
    for (const auto& c : cases) {
        const Glyph glyph = RunShape(Library(c.shapes), 1);
        EXPECT_EQ(glyph.strokes.size(), c.strokes) << c.what;
        EXPECT_THAT(glyph.advance, IsAt(c.end.x, c.end.y)) << c.what;
    }
}

TEST(RunShape, APositiveBulgeLiesToTheRight) {
    // A bulge of 127 is a semicircle, drawn in 20 strokes, so the stroke at index 10 starts at its
    // middle.
    EXPECT_THAT(RunShape(Library({{12, 10, 0, 127}}), 1).strokes.at(10).from, IsAt(5, -5));
    // The height of the arc is half the chord times 20 / 127, which is 63.5 * 20 / 127 = 10. With
    // a negative bulge the strokes run from the far end back, so the first starts at (127, 0).
    const Glyph flat = RunShape(Library({{12, 127, 0, -20}}), 1);  // 35.8 degrees
    ASSERT_EQ(flat.strokes.size(), 4u);
    EXPECT_THAT(flat.strokes[0].from, IsAt(127, 0));
    EXPECT_THAT(flat.strokes[2].from, IsAt(63.5, 10));
}

TEST(RunShape, WideLibrariesCallSubShapesByTwoBytes) {
    ShapeLibrary library = Library({{7, 1, 2, 0x10}, {0x34}});
    // The bytes 1 and 2 after the call command make the number 1 * 256 + 2 = 0x102, which is
    // pointed at the commands of shape 2.
    library.offsets[0x102] = library.offsets[2];
    library.wideNumbers = true;
    EXPECT_THAT(RunShape(library, 1).advance, IsAt(1, 3));
}

TEST(RunShape, HostileShapesEndSoonAndStayFinite) {
    // A shape that calls itself, scales that grow or shrink without end, pushes that are never
    // popped, bare vertical-only commands and full circles. Repeated 30,000 times, the circles
    // alone would come to 1.2 million strokes at 40 each.
    const Commands pieces[] = {{0x10, 7, 1}, {4, 255, 0x10}, {3, 255, 12, 1, 1, 1}, {5}, {14}, {10, 9, 0}};
    for (const Commands& piece : pieces) {
        Commands commands;
        for (int i = 0; i < 30'000; ++i) commands.insert(commands.end(), piece.begin(), piece.end());
        const Glyph glyph = RunShape(Library({commands}), 1);
        EXPECT_LE(glyph.strokes.size(), 5000u);
        EXPECT_TRUE(std::isfinite(vec_len(glyph.advance)));
    }
}

TEST(CharSetup, ScalesSlantsTurnsAndPlacesAGlyph) {
    constexpr double Pi = std::numbers::pi;
    const Glyph glyph{{{{0, 0}, {0, 10}}}, {8, 0}};
    Matrix entity;
    entity.cell[3][0] = 1000;
    // Heights are scaled by 20 / 10 = 2 and widths by 2 / 2 = 1, as the aspect divides. The point
    // (0, 10) slants to (10, 10), scales to (10, 20) and turns to (-20, 10); the pen at 100 and
    // the entity's move by 1000 bring it to (1080, 10).
    const CharSetup setup(
        {.height = 20, .cellHeight = 10, .angle = Pi / 2, .slant = Pi / 4, .aspect = 2, .lineFeedFactor = 3}, entity);

    std::vector<Segment> strokes;
    const Point pen = setup.DrawShapeChar('I', glyph, {100, 0}, strokes);
    ASSERT_EQ(strokes.size(), 1U);
    EXPECT_THAT(strokes.front().from, IsAt(1100, 0));
    EXPECT_THAT(strokes.front().to, IsAt(1080, 10));
    // The pen stays in the text's own coordinates, without the entity's 1000. The line feed below
    // moves it by the advance of 8 times the factor 3.
    EXPECT_THAT(pen, IsAt(100, 8));
    EXPECT_THAT(setup.Advance('\n', glyph, {100, 0}), IsAt(100, 24));

    const Matrix placement = setup.Placement('I', {100, 0});
    EXPECT_THAT(xform_pnt(glyph.strokes.front().to, placement), IsAt(1080, 10));
}

// Where the text's plane is the drawing's, the placement is exactly the steps that a point takes one by one.
TEST(CharSetup, PlacesAGlyphInOneMatrixToTheLastBit) {
    const CharSetup setup({.height = 2.5, .cellHeight = 9, .angle = 0.7, .slant = 0.21, .aspect = 1.3});
    const Glyph glyph{{{{0.5, -3}, {7, 11.25}}, {{-2.125, 6}, {3, 3}}}, {9, 0}};
    for (const Point pen : {Point{0.1, 0.2, 0}, Point{-1234.5678, 98.765, 4.5}, Point{1e7 / 3, -1e-5, -0.3}}) {
        std::vector<Segment> strokes;
        setup.DrawShapeChar('A', glyph, pen, strokes);
        const Matrix placement = setup.Placement('A', pen);
        for (std::size_t i = 0; i < strokes.size(); ++i) {
            // Compared exactly, so the matrix has to round as the single steps do. A change to the
            // arithmetic of one path needs the same change in the other.
            EXPECT_EQ(xform_pnt(glyph.strokes[i].from, placement), strokes[i].from);
            EXPECT_EQ(xform_pnt(glyph.strokes[i].to, placement), strokes[i].to);
        }
    }
}

}  // namespace
}  // namespace zk
