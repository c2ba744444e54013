// A picture of the viewer's model: every triangle projected by the camera, lit as shading lights it, nearer hiding
// farther, over the viewer's background.
#pragma once

#include <optional>

#include "display/shading/zbuffer.h"
#include "kernel/model/lights/drawing_lights.h"
#include "platform/canvas/image.h"
#include "view3d/viewer/face_model.h"
#include "view3d/viewer/orbit_camera.h"

namespace zk {

// What a drawing says of how its model looks, read once for many pictures.
struct ModelLook {
    DrawingLights lights;
    ShadingOptions options;
    Rgb background;
    std::optional<Image> backdrop;
};

ModelLook LookOf(Drawing& drawing);

// Into a buffer of the picture's size. The triangles are filled in bands of rows at once on the painting threads,
// as many as `bands` says or, without it, one for each thread where the fill repays their start; the picture is the
// same.
void RenderModel(const FaceModel& model, const OrbitCamera& camera, const ModelLook& look, ZBuffer& buffer,
                 std::optional<int> bands = {});
ZBuffer RenderModel(const FaceModel& model, const OrbitCamera& camera, const ModelLook& look, int width, int height,
                    std::optional<int> bands = {});

}  // namespace zk
