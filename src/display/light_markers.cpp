/*
 * Draws a star at each lamp, finds the lamp whose star is nearest to a point, and describes a lamp
 * in words. Drawing and finding both take their arms from ForEachMarkerArm, so that a click is
 * measured against the same lines that are drawn. Lamps are named by their place in the list of
 * GetDrawingLights, so an index from NearestLampMark fits LampDescription only while that list is
 * unchanged.
 */
#include "display/light_markers.h"

#include <cmath>

#include "base/units/distance_text.h"
#include "display/messages.h"
#include "display/output/picture_sink.h"
#include "geometry/plan/distance.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/lights/drawing_lights.h"
#include "kernel/model/pipe/clipping.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

constexpr Rgb OffLampColour{128, 128, 128};

// Hands `stroke` each arm of each lamp's star, as the pipe is to draw it.
void ForEachMarkerArm(Drawing& drawing, DrawPipe& pipe, auto stroke) {
    // The pipe is changed in place, which is harmless to others because both callers pass one of
    // their own.
    pipe.view.clip.on = false;
    pipe.xformDepth = 1;  // so that a drag pipe, which has no projection, applies the matrix too
    const Matrix& matrix = pipe.view.IsPerspective() ? pipe.view.matrices.entity : pipe.view.matrices.full;
    // Worked out from pixels at the view's scale, so the star does not grow or shrink with the
    // zoom.
    const double arm = pipe.view.pixdis_to_drw(LightMarkerPixels);
    const std::vector<DrawingLight> lights = GetDrawingLights(drawing).lights;
    for (std::size_t index = 0; index < lights.size(); ++index) {
        // Each way gives one stroke right through the lamp: with arm 3, a lamp at x 10 gets a
        // stroke from x 7 to 13.
        const Point at = lights[index].position;
        for (const Point way :
             {Point{arm, 0, 0}, Point{0, arm, 0}, Point{0, 0, arm}, Point{arm, arm, 0}, Point{arm, -arm, 0}}) {
            stroke(index, lights[index], at - way, at + way, matrix);
        }
    }
}

}  // namespace

void DrawLightMarkers(Drawing& drawing, DrawPipe pipe, DrawMode mode) {
    ForEachMarkerArm(drawing, pipe, [&](std::size_t, const DrawingLight& light, Point from, Point to, const Matrix& m) {
        pipe_drawseg(pipe, from, to, m, {.colour = RGBtoZDRKRGB(light.on ? light.colour : OffLampColour)}, mode);
    });
}

std::optional<LampNear> NearestLampMark(Drawing& drawing, Point p) {
    if (!LightMarkersShown(drawing)) return std::nullopt;
    DrawPipe pipe = pipe_init(drawing);
    std::optional<LampNear> nearest;
    ForEachMarkerArm(drawing, pipe, [&](std::size_t index, const DrawingLight&, Point from, Point to, const Matrix& m) {
        // An arm that is clipped away entirely cannot be hit, and one partly in view is measured
        // by its visible part only.
        const auto seen = pipe_clipline(pipe, {from, to}, m);
        if (!seen) return;
        const double distance = std::sqrt(dis_from_seg(seen->from, seen->to, p));
        // The comparison is strict, so of lamps equally near the first in the list wins.
        if (!nearest || distance < nearest->distance) nearest = LampNear{index, distance};
    });
    return nearest;
}

std::string LampDescription(Drawing& drawing, std::size_t index) {
    const std::vector<DrawingLight> lights = GetDrawingLights(drawing).lights;
    // An index past the end, as after lamps have been removed, gives an empty text.
    if (index >= lights.size()) return {};
    const DrawingLight& light = lights[index];
    const Point at = light.position;
    const Rgb colour = light.colour;
    // Lamps are counted from 1 for the reader: index 1 reads as lamp 2.
    std::string text = GetMsg(msg::LampNumber) + std::to_string(index + 1) +
                       GetMsg(light.kind == LightKind::Distant ? msg::LampDistantFrom : msg::LampPointAt) +
                       PointToText(at.x, at.y, at.z, drawing.Vars().units.distance) + GetMsg(msg::LampInColour) +
                       std::to_string(colour.red) + ", " + std::to_string(colour.green) + ", " +
                       std::to_string(colour.blue) + ".";
    if (!light.on) text += GetMsg(msg::LampSwitchedOff);
    return text;
}

}  // namespace zk
