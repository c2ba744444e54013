#include "view3d/viewer/model_render.h"

#include "display/shading/backdrop.h"
#include "display/shading/lighting.h"
#include "kernel/model/colors/rgb.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

bool SameLight(const ModelTriangle& one, const ModelTriangle& other) {
    return one.normal == other.normal && one.colour == other.colour;
}

}  // namespace

ModelLook LookOf(Drawing& drawing) {
    return {.lights = GetDrawingLights(drawing),
            .options = GetShadingOptions(drawing),
            .background = SplitRGB(drawing.Vars().viewer.backgroundColour),
            .backdrop = BackdropPicture(drawing)};
}

void RenderModel(const FaceModel& model, const OrbitCamera& camera, const ModelLook& look, ZBuffer& buffer) {
    const int width = buffer.Width(), height = buffer.Height();
    const Lighting lighting(look.lights, camera.EyeToDrawing());
    const Point towardsEye = camera.TowardsEye();
    const ScreenProjection onScreen(camera, width, height);
    // Under distant lamps alone, a triangle is lit as the one before it when it has its colour and normal, as the
    // triangles of one face have.
    const bool byPlace = lighting.DependsOnPlace();
    const ModelTriangle* litBefore = nullptr;
    Rgb lit{};
    for (const ModelTriangle& triangle : model.triangles) {
        if (byPlace || !litBefore || !SameLight(*litBefore, triangle)) {
            const Point centre = (triangle.a + triangle.b + triangle.c) * (1.0 / 3);
            lit = lighting.Lit(triangle.colour, triangle.normal, centre, towardsEye);
            litBefore = &triangle;
        }
        buffer.FillTriangle(onScreen(triangle.a), onScreen(triangle.b), onScreen(triangle.c), lit);
    }
    if (look.options.edges) {
        const Rgb colour = ContrastRGB(look.background);
        const double slack = 2 / camera.scale;
        for (const ModelEdge& edge : model.edges) buffer.DrawEdge(onScreen(edge.a), onScreen(edge.b), colour, slack);
    }
    if (look.backdrop) buffer.Underlay(*look.backdrop);
}

ZBuffer RenderModel(const FaceModel& model, const OrbitCamera& camera, const ModelLook& look, int width, int height) {
    ZBuffer buffer(width, height, look.background);
    RenderModel(model, camera, look, buffer);
    return buffer;
}

}  // namespace zk
