#include "display/output/painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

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

// A run that lies in the safe area goes to the canvas without the clipping that any run takes, and a thin solid pen
// that copies hands it over as lines: its pixels are those of the run drawn the general way, whatever its shape, and
// where the canvas's own edge cuts it.
TEST_F(Painting, DrawsARunInTheSafeAreaAsAnyRun) {
    std::vector<std::vector<Vertex<double>>> runs = {
        {{10, 10}, {30, 12}, {31, 40}, {10, 10}},                      // closed
        {{50, 50}, {50.2, 50.1}, {50.3, 50.4}, {60, 58}},              // its first vertices on one pixel
        {{70, 20}},                                                    // one vertex
        {{5, 80}, {5, 80}, {5, 80}},                                   // all on one pixel
        {{90, 90}, {120, 95}, {95, 130}, {-10, 99}},                   // beyond the canvas's edge
        {{20, 60}, {21, 61}, {22, 63}, {26, 64}, {27, 70}, {40, 71}},  // short steps
    };
    std::vector<Vertex<double>>& longer = runs.emplace_back();  // than the canvas takes at once
    for (int i = 0; i <= 150; ++i) longer.push_back({50 + 40 * std::cos(i / 10.0), 50 + 40 * std::sin(i / 10.0)});
    const DeviceMapping mapping = DeviceMapping::Between({{0, 0}, {Side, Side}}, {0, 0, Side, Side});
    for (const RasterOp op : {RasterOp::Copy, RasterOp::Xor}) {
        ImageCanvas general{Side, Side, Background};
        Painter generally{general, mapping, {.background = Background, .op = op}};
        canvas.Reset(Side, Side, Background);
        painter.Reset(mapping, {.background = Background, .op = op});
        for (int colour = 1; const std::vector<Vertex<double>>& run : runs) {
            for (Painter* each : {&painter, &generally}) each->UsePen(DrawMode::Draw, colour, 1);
            painter.DrawSafeRun<double>(run);
            // A run of one vertex is a dot, as a line without length is.
            run.size() == 1 ? generally.DrawSegment({run[0], run[0]}) : generally.DrawRun<double>(run);
            ++colour;
        }
        EXPECT_TRUE(std::ranges::equal(canvas.Pixels(), general.Pixels())) << "op " << static_cast<int>(op);
        EXPECT_GT(Ink(), 0);
    }
}

}  // namespace
}  // namespace zk
