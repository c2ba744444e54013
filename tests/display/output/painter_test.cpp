#include "display/output/painter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "display/output/mark_shapes.h"
#include "platform/canvas/image_canvas.h"

namespace zk {
namespace {

constexpr int Side = 100;
constexpr Rgb Background{0, 0, 40};

// A hundred units each way, at one pixel to the unit, and a pen of dashes of six pixels with gaps of four.
class Painting : public testing::Test {
protected:
    long Ink() { return Side * Side - std::ranges::count(canvas.Pixels(), ToPixel(Background)); }

    ImageCanvas canvas{Side, Side, Background};
    Painter painter{
        canvas, DeviceMapping::Between({{0, 0}, {Side, Side}}, {0, 0, Side, Side}), {.background = Background}};
    LinePattern dashes{.cap = LineCap::Flat, .dashes = {6, 4}};
};

// The chords of a curve are short lines end to end, and a wall draws those of its faces in turn. Each chain is dashed
// as one line of its length is, thin or wide, not each chord begun afresh with a dash, which would look solid.
TEST_F(Painting, DashesAChainOfShortLinesAsOneLine) {
    constexpr double Length = 96, Chord = 3;
    for (const int width : {1, 3}) {
        canvas.Reset(Side, Side, Background);
        painter.UsePen(DrawMode::Draw, 1, width, &dashes);
        for (const double y : {10, 20}) painter.DrawSegment({{0, y}, {Length, y}});
        const long wholeLines = Ink();
        ASSERT_LT(wholeLines, 2 * (Length + 1) * width * 0.7) << "dashed";
        for (double x = 0; x < Length; x += Chord) {
            for (const double y : {50, 60}) painter.DrawSegment({{x, y}, {x + Chord, y}});
        }
        EXPECT_NEAR(Ink() - wholeLines, wholeLines, wholeLines / 20) << width;
    }
}

// Each entity is dashed alike, whatever was drawn before it: after a restart, a line that goes on from the last one
// begins with a dash, as one that starts anywhere else does.
TEST_F(Painting, DashesBeginAfreshAfterARestart) {
    painter.UsePen(DrawMode::Draw, 1, 1, &dashes);
    painter.DrawSegment({{0, 10}, {8, 10}});
    painter.DrawSegment({{8, 10}, {12, 10}});
    EXPECT_EQ(canvas.ColourAt({9, 10}), Background) << "in the gap that follows the first dash";
    painter.RestartDashes();
    painter.DrawSegment({{8, 10}, {12, 10}});
    EXPECT_NE(canvas.ColourAt({9, 10}), Background);
}

// A mark that nothing clips goes to the pen side by side, past the clipping that a line takes: its pixels are those of
// its sides drawn as lines, thin, wide or dashed, copied or in XOR, where the corners that two sides share cancel.
TEST_F(Painting, DrawsAMarkAsItsSidesDrawnAsLines) {
    const MarkStyle styles[] = {MarkStyle::Square,       MarkStyle::Cross,       MarkStyle::Diamond,
                                MarkStyle::Dot,          MarkStyle::LargeSquare, MarkStyle::Star,
                                MarkStyle::LargeDiamond, MarkStyle::LargeCross};
    // A thin solid pen takes a mark's sides in one go, held in a row of this many.
    for (const MarkStyle style : styles) {
        std::size_t sides = 0;
        BuildMarkShape(style, {}, 1, [&](Segment) { ++sides; });
        EXPECT_LE(sides, MostMarkSides) << static_cast<int>(style);
    }
    for (const RasterOp op : {RasterOp::Copy, RasterOp::Xor}) {
        for (const int width : {1, 3}) {
            for (const LinePattern* pattern :
                 {static_cast<const LinePattern*>(nullptr), static_cast<const LinePattern*>(&dashes)}) {
                ImageCanvas sides{Side, Side, Background};
                const DeviceMapping mapping = DeviceMapping::Between({{0, 0}, {Side, Side}}, {0, 0, Side, Side});
                Painter bySides{sides, mapping, {.background = Background, .op = op}};
                canvas.Reset(Side, Side, Background);
                painter.Reset(mapping, {.background = Background, .op = op});
                for (Painter* each : {&painter, &bySides}) each->UsePen(DrawMode::Draw, 3, width, pattern);
                for (int i = 0; const MarkStyle style : styles) {
                    // One in the open, and one over the canvas's edge, which cuts its sides.
                    for (const Point at : {Point{15.0 + 11 * i, 40.3}, Point{15.0 + 11 * i, Side - 1.6}}) {
                        painter.DrawMark(style, at);
                        BuildMarkShape(style, at, 1, [&](Segment side) { bySides.DrawSegment(side); });
                    }
                    ++i;
                }
                EXPECT_TRUE(std::ranges::equal(canvas.Pixels(), sides.Pixels()))
                    << "op " << static_cast<int>(op) << ", width " << width << (pattern ? ", dashed" : "");
                EXPECT_GT(Ink(), 0);
            }
        }
    }
}

}  // namespace
}  // namespace zk
