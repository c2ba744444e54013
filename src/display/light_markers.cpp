#include "display/light_markers.h"

#include "display/output/picture_sink.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/lights/drawing_lights.h"

namespace zk {
namespace {

constexpr Rgb OffLampColour{128, 128, 128};

}  // namespace

void DrawLightMarkers(Drawing& drawing, DrawPipe pipe, DrawMode mode) {
    pipe.view.clip.on = false;
    pipe.xformDepth = 1;  // so that a drag pipe, which has no projection, applies the matrix too
    const Matrix& matrix = pipe.view.IsPerspective() ? pipe.view.matrices.entity : pipe.view.matrices.full;
    const double arm = pipe.view.pixdis_to_drw(LightMarkerPixels);
    for (const DrawingLight& light : GetDrawingLights(drawing).lights) {
        const PenStyle pen{.colour = RGBtoZDRKRGB(light.on ? light.colour : OffLampColour)};
        const Point at = light.position;
        for (const Point way :
             {Point{arm, 0, 0}, Point{0, arm, 0}, Point{0, 0, arm}, Point{arm, arm, 0}, Point{arm, -arm, 0}}) {
            pipe_drawseg(pipe, at - way, at + way, matrix, pen, mode);
        }
    }
}

}  // namespace zk
