#include "view3d/viewer/model_render.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "base/worker_pool.h"
#include "display/shading/backdrop.h"
#include "display/shading/lighting.h"
#include "kernel/model/colors/rgb.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// Whether filling the triangles in bands saves more than the threads take to start, some 30 microseconds: whether the
// fill on one thread would write about 50,000 pixels, counting those of each triangle's box within the picture and some
// more for what a triangle costs before its first pixel.
bool RepaysBands(std::span<const FlatTriangle> triangles, int width, int height) {
    constexpr double Least = 50'000;
    constexpr double OfATriangle = 32;
    if (double(triangles.size()) * OfATriangle >= Least) return true;
    double pixels = 0;
    for (const FlatTriangle& t : triangles) {
        const double across = std::min({t.a.x, t.b.x, t.c.x}), over = std::max({t.a.x, t.b.x, t.c.x});
        const double up = std::min({t.a.y, t.b.y, t.c.y}), top = std::max({t.a.y, t.b.y, t.c.y});
        const double wide = std::min(over, double(width)) - std::max(across, 0.0);
        const double high = std::min(top, double(height)) - std::max(up, 0.0);
        pixels += OfATriangle + (wide > 0 && high > 0 ? wide * high : 0);
        if (pixels >= Least) return true;
    }
    return false;
}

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
        const Point centre = (triangle.a + triangle.b + triangle.c) * (1.0 / 3);
        return lighting_.Lit(triangle.colour, triangle.normal, centre, towardsEye_);
    }

    const Lighting& lighting_;
    const Point towardsEye_;
    const bool byPlace_;
    std::array<Kept, 8> kept_{};
    std::size_t next_ = 0;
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
    LightsKept lights(lighting, camera.TowardsEye());
    // Projected and lit once, before the bands, which only read them.
    std::vector<FlatTriangle> flat;
    flat.reserve(model.triangles.size());
    for (const ModelTriangle& triangle : model.triangles)
        flat.push_back({onScreen(triangle.a), onScreen(triangle.b), onScreen(triangle.c), lights.Of(triangle)});
    WorkerPool& workers = PaintingWorkers();
    if (!bands) bands = RepaysBands(flat, width, height) ? workers.Workers() + 1 : 1;
    buffer.FillTriangles(flat, workers, *bands);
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
