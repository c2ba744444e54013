#include "display/shading/zbuffer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/worker_pool.h"

namespace zk {
namespace {

constexpr double Ambient = 0.25;
constexpr double Direct = 0.75;

std::uint8_t Scaled(std::uint8_t channel, double factor) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(channel * factor), 0L, 255L));
}

// Twice the signed area of a, b, p: positive when p lies to the left of a to b.
double Edge(Point a, Point b, double x, double y) { return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x); }

// Whether an edge owns the pixels that lie exactly on it, so that two triangles that share it cover each pixel once.
bool Owns(Point a, Point b) { return b.y < a.y || (b.y == a.y && b.x > a.x); }

}  // namespace

Rgb Headlit(Rgb colour, double cosine) {
    const double factor = Ambient + Direct * std::min(std::abs(cosine), 1.0);
    return {Scaled(colour.red, factor), Scaled(colour.green, factor), Scaled(colour.blue, factor)};
}

ZBuffer::ZBuffer(int width, int height, Rgb background)
    : picture_(std::max(width, 1), std::max(height, 1), background),
      depth_(std::size_t(picture_.Width()) * picture_.Height(), -std::numeric_limits<double>::infinity()) {}

void ZBuffer::FillTriangle(Point a, Point b, Point c, Rgb colour) {
    covered_ += FillRows(a, b, c, ToPixel(colour), 0, Height() - 1);
}

void ZBuffer::FillTriangles(std::span<const FlatTriangle> triangles, WorkerPool& pool, int bands) {
    bands = std::clamp(bands, 1, Height());
    if (bands == 1) {
        for (const FlatTriangle& t : triangles) FillTriangle(t.a, t.b, t.c, t.colour);
        return;
    }
    std::vector<long> covered(bands, 0);
    pool.Run(bands, [&](int band) {
        const int lowest = Height() * band / bands;
        const int highest = Height() * (band + 1) / bands - 1;
        long written = 0;
        for (const FlatTriangle& t : triangles) written += FillRows(t.a, t.b, t.c, ToPixel(t.colour), lowest, highest);
        covered[band] = written;
    });
    for (const long written : covered) covered_ += written;
}

long ZBuffer::FillRows(Point a, Point b, Point c, Pixel pixel, int lowest, int highest) {
    // A vertex may lie far beyond the picture, further than a pixel's number reaches, so the box is clamped first; one
    // that is no number, as a corner at the eye projects, puts the rows out of the picture, before its area says so.
    const auto within = [](double at, int last) {
        return std::isnan(at) ? -1 : static_cast<int>(std::clamp(at, -1.0, last + 1.0));
    };
    const int y0 = std::max({0, lowest, within(std::floor(std::min({a.y, b.y, c.y})), Height() - 1)});
    const int y1 = std::min({Height() - 1, highest, within(std::ceil(std::max({a.y, b.y, c.y})), Height() - 1)});
    if (y0 > y1) return 0;
    double area = Edge(a, b, c.x, c.y);
    if (area == 0 || !std::isfinite(area)) return 0;
    if (area < 0) {
        std::swap(b, c);
        area = -area;
    }
    const int x0 = std::max(0, within(std::floor(std::min({a.x, b.x, c.x})), Width() - 1));
    const int x1 = std::min(Width() - 1, within(std::ceil(std::max({a.x, b.x, c.x})), Width() - 1));
    if (x0 > x1) return 0;
    const bool ownsA = Owns(b, c);
    const bool ownsB = Owns(c, a);
    const bool ownsC = Owns(a, b);
    long written = 0;
    for (int y = y0; y <= y1; ++y) {
        const double py = y + 0.5;
        for (int x = x0; x <= x1; ++x) {
            const double px = x + 0.5;
            const double wa = Edge(b, c, px, py);
            const double wb = Edge(c, a, px, py);
            const double wc = Edge(a, b, px, py);
            if (wa < 0 || wb < 0 || wc < 0) continue;
            if ((wa == 0 && !ownsA) || (wb == 0 && !ownsB) || (wc == 0 && !ownsC)) continue;
            const double z = (wa * a.z + wb * b.z + wc * c.z) / area;
            const std::size_t at = Index(x, y);
            if (z <= depth_[at]) continue;
            depth_[at] = z;
            picture_.Pixels()[at] = pixel;
            ++written;
        }
    }
    return written;
}

void ZBuffer::Underlay(const Image& backdrop) {
    if (backdrop.Width() < 1 || backdrop.Height() < 1) return;
    for (int row = 0; row < Height(); ++row) {
        const int from = static_cast<int>(std::int64_t(row) * backdrop.Height() / Height());
        for (int x = 0; x < Width(); ++x) {
            const std::size_t at = std::size_t(row) * Width() + x;
            if (depth_[at] != -std::numeric_limits<double>::infinity()) continue;
            picture_.Pixels()[at] = backdrop.At(static_cast<int>(std::int64_t(x) * backdrop.Width() / Width()), from);
        }
    }
}

void ZBuffer::DrawEdge(Point a, Point b, Rgb colour, double slack) {
    const double steps = std::ceil(std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)));
    if (!std::isfinite(steps) || steps > 4.0 * (Width() + Height())) return;
    const Pixel pixel = ToPixel(colour);
    for (int i = 0; i <= int(steps); ++i) {
        const double t = steps == 0 ? 0 : i / steps;
        // An edge far beyond the picture has few steps too, at places further than a pixel's number reaches.
        const double px = std::floor(a.x + (b.x - a.x) * t);
        const double py = std::floor(a.y + (b.y - a.y) * t);
        if (!(px >= 0 && py >= 0 && px < Width() && py < Height())) continue;
        const int x = static_cast<int>(px);
        const int y = static_cast<int>(py);
        const double z = a.z + (b.z - a.z) * t;
        const std::size_t at = Index(x, y);
        if (z + slack < depth_[at]) continue;
        depth_[at] = std::max(depth_[at], z);
        picture_.Pixels()[at] = pixel;
    }
}

}  // namespace zk
