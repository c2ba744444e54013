#include "display/shading/zbuffer.h"

#include <gmock/gmock.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "base/worker_pool.h"

namespace zk {
namespace {

constexpr Rgb Background{0, 0, 40};
constexpr Rgb Red{200, 0, 0};
constexpr Rgb Green{0, 200, 0};

int CountOf(const ZBuffer& buffer, Rgb colour) {
    int count = 0;
    for (int y = 0; y < buffer.Height(); ++y) {
        for (int x = 0; x < buffer.Width(); ++x) count += buffer.ColourAt(x, y) == colour;
    }
    return count;
}

// The same pixels, depths to the bit and count of covered pixels.
void ExpectSame(const ZBuffer& banded, const ZBuffer& whole, int bands) {
    EXPECT_EQ(banded.Covered(), whole.Covered()) << bands << " bands";
    EXPECT_TRUE(banded.Picture() == whole.Picture()) << bands << " bands";
    int differing = 0;
    for (int y = 0; y < whole.Height(); ++y) {
        for (int x = 0; x < whole.Width(); ++x)
            differing +=
                std::bit_cast<std::uint64_t>(banded.DepthAt(x, y)) != std::bit_cast<std::uint64_t>(whole.DepthAt(x, y));
    }
    EXPECT_EQ(differing, 0) << bands << " bands";
}

TEST(Headlit, GivesAQuarterEdgeOnAndAllSquareOnFromEitherSide) {
    const std::pair<double, Rgb> cases[] = {
        {1, {200, 100, 40}}, {-1, {200, 100, 40}}, {0, {50, 25, 10}}, {0.5, {125, 63, 25}}, {3, {200, 100, 40}}};
    for (const auto& [cosine, expected] : cases) EXPECT_EQ(Headlit({200, 100, 40}, cosine), expected) << cosine;
}

TEST(ZBuffer, CoversEachPixelOfTwoTrianglesThatShareAnEdgeOnce) {
    ZBuffer buffer(20, 10, Background);
    // A square of 10 by 4 pixels from (2, 3), cut along its diagonal, the halves turning either way.
    buffer.FillTriangle({2, 3, 0}, {12, 3, 0}, {12, 7, 0}, Red);
    buffer.FillTriangle({2, 3, 0}, {2, 7, 0}, {12, 7, 0}, Red);
    EXPECT_EQ(buffer.Covered(), 40);
    EXPECT_EQ(CountOf(buffer, Red), 40);
    EXPECT_EQ(buffer.ColourAt(2, 3), Red);
    EXPECT_EQ(buffer.ColourAt(11, 6), Red);
    EXPECT_EQ(buffer.ColourAt(12, 6), Background);
    EXPECT_EQ(buffer.ColourAt(5, 7), Background);
}

TEST(ZBuffer, ShowsTheNearerFaceWhicheverComesFirst) {
    for (const bool nearFirst : {true, false}) {
        ZBuffer buffer(10, 10, Background);
        const auto nearer = [&] { buffer.FillTriangle({0, 0, 5}, {10, 0, 5}, {0, 10, 5}, Green); };
        const auto farther = [&] { buffer.FillTriangle({0, 0, 1}, {10, 0, 9}, {0, 10, 1}, Red); };
        if (nearFirst) {
            nearer();
            farther();
        } else {
            farther();
            nearer();
        }
        // The far triangle rises towards the eye to the right, and passes the near one half way across.
        EXPECT_EQ(buffer.ColourAt(1, 1), Green) << nearFirst;
        EXPECT_EQ(buffer.ColourAt(7, 1), Red) << nearFirst;
        EXPECT_NEAR(buffer.DepthAt(7, 1), 1 + 8 * 0.75, 1e-12);
    }
}

TEST(ZBuffer, DropsWhatLiesOutsideItAndTrianglesWithoutArea) {
    ZBuffer buffer(10, 10, Background);
    buffer.FillTriangle({-50, -50, 0}, {-40, -50, 0}, {-50, -40, 0}, Red);
    buffer.FillTriangle({1, 1, 0}, {5, 5, 0}, {9, 9, 0}, Red);
    buffer.FillTriangle({-100, -100, 0}, {100, -100, 0}, {0, 100, 0}, Green);
    EXPECT_EQ(CountOf(buffer, Red), 0);
    EXPECT_EQ(CountOf(buffer, Green), 100);
}

// Beyond what a pixel's number holds: a face seen from very close, or a vertex just before the eye.
TEST(ZBuffer, ClipsTrianglesThatReachFarBeyondIt) {
    ZBuffer buffer(10, 10, Background);
    buffer.FillTriangle({3e15, 3e15, 1}, {4e15, 3e15, 1}, {3e15, 4e15, 1}, Red);
    buffer.FillTriangle({-3e15, -3e15, 1}, {-4e15, -3e15, 1}, {-3e15, -4e15, 1}, Red);
    buffer.FillTriangle({-1e15, -1e15, 0}, {3e15, -1e15, 0}, {-1e15, 3e15, 0}, Green);
    EXPECT_EQ(CountOf(buffer, Red), 0);
    EXPECT_EQ(CountOf(buffer, Green), 100);
}

// An edge of a few steps that lies where no pixel's number reaches, as a shaded walk met; and one across the picture.
TEST(ZBuffer, DrawsEdgesOnlyWhereTheyCrossIt) {
    ZBuffer buffer(10, 10, Background);
    buffer.DrawEdge({-2.5e23, 3, 1}, {-2.5e23 + 4, 3, 1}, Red, 0);
    buffer.DrawEdge({3e15, 5, 1}, {3e15, 8, 1}, Red, 0);
    EXPECT_EQ(CountOf(buffer, Red), 0);
    buffer.DrawEdge({-5, 4.5, 1}, {15, 4.5, 1}, Green, 0);
    EXPECT_EQ(CountOf(buffer, Green), 10);
}

// Triangles that cross the bands' edges, that overlap in depth in both orders, that cover the whole picture or reach
// far beyond it, and a few without area: filled in bands, each pixel shows what it shows when filled in one.
TEST(ZBuffer, FillsInBandsOfRowsThePictureOfOneThread) {
    constexpr int Width = 61, Height = 47;
    std::vector<FlatTriangle> triangles{
        {{-0.5, -0.5, -9}, {Width + 0.5, -0.5, -9}, {Width / 2.0, Height + 0.5, -9}, Red},  // across every band
        {{3e15, -2e15, 1}, {-4e15, -2e15, -1}, {10, 4e15, 0.5}, Green},                     // corners far off it
        {{-80, 23.5, 2}, {140, 23.5, 2}, {30, 23.5, 2}, Red},                               // of no area
        {{0, 0, 3}, {Width, 0, 3}, {0, Height, 3}, Green},
        {{Width, 0, 3}, {Width, Height, 3}, {0, Height, 3}, Red},  // sharing the diagonal with the one before
    };
    std::mt19937 random(54);
    std::uniform_real_distribution<double> across(-20, Width + 20), up(-20, Height + 20), depth(-5, 5);
    std::uniform_int_distribution<int> channel(0, 255);
    for (int n = 0; n < 400; ++n) {
        const Rgb colour{std::uint8_t(channel(random)), std::uint8_t(channel(random)), std::uint8_t(channel(random))};
        triangles.push_back({{across(random), up(random), depth(random)},
                             {across(random), up(random), depth(random)},
                             {std::round(across(random)), std::round(up(random)), depth(random)},
                             colour});
    }
    ZBuffer whole(Width, Height, Background);
    for (const FlatTriangle& t : triangles) whole.FillTriangle(t.a, t.b, t.c, t.colour);
    ASSERT_GT(whole.Covered(), Width * Height);
    WorkerPool pool(3);
    for (const int bands : {1, 2, 3, 4, 7, Height, Height + 5}) {
        ZBuffer banded(Width, Height, Background);
        banded.FillTriangles(triangles, pool, bands);
        ExpectSame(banded, whole, bands);
    }
}

}  // namespace
}  // namespace zk
