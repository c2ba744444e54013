#include "view3d/viewer/model_render.h"

#include <algorithm>
#include <array>
#include <memory>
#include <new>
#include <span>
#include <type_traits>

#include "base/worker_pool.h"
#include "display/shading/backdrop.h"
#include "display/shading/lighting.h"
#include "kernel/model/colors/rgb.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// Under distant lamps alone, the light of a face depends on its colour and normal only, and a model has few of those
// that face the same way: walls, floors and roofs. The last few are kept with their light.
class LightsKept {
public:
    LightsKept(const Lighting& lighting, Point towardsEye)
        : lighting_(lighting), towardsEye_(towardsEye), byPlace_(lighting.DependsOnPlace()) {}

    Rgb Of(const ModelTriangle& triangle) {
        if (byPlace_) return Lit(triangle);
        for (const Kept& kept : kept_) {
            if (kept.normal == triangle.normal && kept.colour == triangle.colour && kept.filled) return kept.lit;
        }
        Kept& replaced = kept_[next_];
        next_ = (next_ + 1) % kept_.size();
        replaced = {triangle.normal, triangle.colour, Lit(triangle), true};
        return replaced.lit;
    }

private:
    struct Kept {
        Point normal;
        Rgb colour;
        Rgb lit;
        bool filled = false;
    };

    Rgb Lit(const ModelTriangle& triangle) const {
        return lighting_.Lit(triangle.colour, triangle.normal, triangle.litAt, towardsEye_);
    }

    const Lighting& lighting_;
    const Point towardsEye_;
    const bool byPlace_;
    std::array<Kept, 8> kept_{};
    std::size_t next_ = 0;
};

// Filling in bands saves more than the threads take to start, some 30 microseconds, where the fill on one thread would
// write about so many pixels, counting those of each triangle's box within the picture and some more for what a
// triangle costs before its first pixel.
constexpr double LeastPixelsForBands = 50'000;
constexpr double PixelsOfATriangle = 32;

bool ManyTriangles(std::size_t count) { return double(count) * PixelsOfATriangle >= LeastPixelsForBands; }

bool RepaysBands(std::span<const FlatTriangle> triangles, int width, int height) {
    if (ManyTriangles(triangles.size())) return true;
    double pixels = 0;
    for (const FlatTriangle& t : triangles) {
        const double across = std::min({t.a.x, t.b.x, t.c.x}), over = std::max({t.a.x, t.b.x, t.c.x});
        const double up = std::min({t.a.y, t.b.y, t.c.y}), top = std::max({t.a.y, t.b.y, t.c.y});
        const double wide = std::min(over, double(width)) - std::max(across, 0.0);
        const double high = std::min(top, double(height)) - std::max(up, 0.0);
        pixels += PixelsOfATriangle + (wide > 0 && high > 0 ? wide * high : 0);
        if (pixels >= LeastPixelsForBands) return true;
    }
    return false;
}

// The triangles on the screen, lit, made once for the bands, which only read them. They are made in place, in shares
// on as many threads as fill them, each share with lights kept of its own: a face's light depends on what the triangle
// holds alone, so that it is the same whichever share it falls in.
class Projected {
public:
    Projected(const FaceModel& model, const ScreenProjection& onScreen, const Lighting& lighting, Point towardsEye,
              WorkerPool& workers, int shares)
        : count_(model.triangles.size()),
          room_(static_cast<FlatTriangle*>(::operator new(std::max<std::size_t>(count_, 1) * sizeof(FlatTriangle)))) {
        shares = std::max(shares, 1);
        const auto share = [&](int n) {
            LightsKept lights(lighting, towardsEye);
            const std::size_t end = count_ * (n + 1) / shares;
            for (std::size_t i = count_ * n / shares; i < end; ++i) {
                const ModelTriangle& triangle = model.triangles[i];
                new (room_.get() + i)
                    FlatTriangle{onScreen(triangle.a), onScreen(triangle.b), onScreen(triangle.c), lights.Of(triangle)};
            }
        };
        if (shares > 1) {
            workers.Run(shares, share);
        } else {
            share(0);
        }
    }

    std::span<const FlatTriangle> Triangles() const { return {room_.get(), count_}; }

private:
    struct Freed {
        void operator()(FlatTriangle* room) const { ::operator delete(room); }
    };

    std::size_t count_;
    static_assert(std::is_trivially_destructible_v<FlatTriangle>, "left where it lies as the room is freed");
    std::unique_ptr<FlatTriangle, Freed> room_;
};

}  // namespace

ModelLook LookOf(Drawing& drawing) {
    return {.lights = GetDrawingLights(drawing),
            .options = GetShadingOptions(drawing),
            .background = SplitRGB(drawing.Vars().viewer.backgroundColour),
            .backdrop = BackdropPicture(drawing)};
}

void RenderModel(const FaceModel& model, const OrbitCamera& camera, const ModelLook& look, ZBuffer& buffer,
                 std::optional<int> bands) {
    const int width = buffer.Width(), height = buffer.Height();
    const Lighting lighting(look.lights, camera.EyeToDrawing());
    const ScreenProjection onScreen(camera, width, height);
    WorkerPool& workers = PaintingWorkers();
    const int threads = workers.Workers() + 1;
    const int shares = bands ? *bands : ManyTriangles(model.triangles.size()) ? threads : 1;
    const Projected flat(model, onScreen, lighting, camera.TowardsEye(), workers, shares);
    if (!bands) bands = RepaysBands(flat.Triangles(), width, height) ? threads : 1;
    buffer.FillTriangles(flat.Triangles(), workers, *bands);
    if (look.options.edges) {
        const Rgb colour = ContrastRGB(look.background);
        const double slack = 2 / camera.scale;
        for (const ModelEdge& edge : model.edges) buffer.DrawEdge(onScreen(edge.a), onScreen(edge.b), colour, slack);
    }
    if (look.backdrop) buffer.Underlay(*look.backdrop);
}

ZBuffer RenderModel(const FaceModel& model, const OrbitCamera& camera, const ModelLook& look, int width, int height,
                    std::optional<int> bands) {
    ZBuffer buffer(width, height, look.background);
    RenderModel(model, camera, look, buffer, bands);
    return buffer;
}

}  // namespace zk
