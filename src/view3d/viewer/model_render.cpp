#include "view3d/viewer/model_render.h"

#include <array>
#include <vector>

#include "base/worker_pool.h"
#include "display/shading/backdrop.h"
#include "display/shading/lighting.h"
#include "kernel/model/colors/rgb.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// Below so many triangles a frame is filled on one thread: the others would take longer to start than they save.
constexpr std::size_t LeastTrianglesForBands = 2'000;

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
    if (!bands) bands = flat.size() < LeastTrianglesForBands ? 1 : workers.Workers() + 1;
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
