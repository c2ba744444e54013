/*
 * Turns a drawing's lights into lamps once, then lights each face by adding the lamps' shares to
 * the ambient light and scaling the face's colour by the sum. LitPlaces supplies the point at
 * which a flat face is lit, which matters only when a lamp stands at a point.
 */
#include "display/shading/lighting.h"

#include <algorithm>
#include <cmath>

#include "kernel/derived/faces/polygon_walk.h"
#include "kernel/model/extents/entity_extents.h"

namespace zk {
namespace {

// A zero, infinite or NaN length gives the z axis, so callers always get a usable direction. (3,
// 0, 4) becomes (0.6, 0, 0.8).
Point Unit(Point v) {
    const double length = vec_len(v);
    return length > 0 && std::isfinite(length) ? Point{v.x / length, v.y / length, v.z / length} : Point{0, 0, 1};
}

std::uint8_t Channel(std::uint8_t base, double factor) {
    // Several lamps can add up to more than 1: a base of 200 at 1.5 gives 300, held to 255.
    return static_cast<std::uint8_t>(std::clamp(std::lround(base * factor), 0L, 255L));
}

}  // namespace

Lighting::Lighting(const DrawingLights& lights, const Matrix& eyeToDrawing) : ambient_(lights.ambient) {
    const auto share = [](std::uint8_t channel, double intensity) { return channel / 255.0 * intensity; };
    for (const DrawingLight& light : lights.lights) {
        if (!light.on) continue;
        Lamp lamp{.distant = light.kind == LightKind::Distant,
                  .red = share(light.colour.red, light.intensity),
                  .green = share(light.colour.green, light.intensity),
                  .blue = share(light.colour.blue, light.intensity)};
        if (lamp.distant) {
            // For a distant light the stored position serves as the direction towards it.
            lamp.direction = Unit(light.position);
        } else {
            lamp.position = light.position;
        }
        lamps_.push_back(lamp);
    }
    // Tests the drawing's lights, not the lamps kept: where all are switched off, only the ambient
    // light remains.
    if (lights.lights.empty()) {
        lamps_.push_back({.direction = Unit(TransformVector(DefaultLampFromEye, eyeToDrawing)),
                          .red = DefaultLampIntensity,
                          .green = DefaultLampIntensity,
                          .blue = DefaultLampIntensity});
    }
}

Rgb Lighting::Lit(Rgb colour, Point normal, Point at, Point towardsEye) const {
    Point facing = Unit(normal);
    if (vec_dot(facing, towardsEye) < 0) facing = -1 * facing;
    double red = ambient_, green = ambient_, blue = ambient_;
    for (const Lamp& lamp : lamps_) {
        // A point lamp's distance has no effect, only its direction. With ambient 0.2 and one lamp
        // of 0.75 square on, a channel of 200 becomes 190.
        const double cosine = vec_dot(facing, lamp.distant ? lamp.direction : Unit(lamp.position - at));
        if (cosine <= 0) continue;
        red += lamp.red * cosine;
        green += lamp.green * cosine;
        blue += lamp.blue * cosine;
    }
    return {Channel(colour.red, red), Channel(colour.green, green), Channel(colour.blue, blue)};
}

bool Lighting::DependsOnPlace() const {
    return std::ranges::any_of(lamps_, [](const Lamp& lamp) { return !lamp.distant; });
}

Lighting LightingOf(Drawing& drawing, const Matrix& drawingToEye) {
    return Lighting(GetDrawingLights(drawing), matinvert(drawingToEye).value_or(Matrix{}));
}

Point LitPlaces::Of(const GeneratedPolygon& generated, Point middle, Point normal) {
    if (generated.sideFace) return middle;
    const TEntityRec& source = generated.source;
    // The box is looked up again only when the entity or its matrix changes; a missing box is
    // remembered too. A source without an address never matches.
    if (!source.addr || source.addr != source_ || source.drawing != drawing_ || !(generated.matrix == matrix_)) {
        drawing_ = source.drawing;
        source_ = source.addr;
        matrix_ = generated.matrix;
        const std::optional<Box> box = ent_extent(source);
        sourceMiddle_ = box ? std::optional(xform_pnt((box->min + box->max) * 0.5, generated.matrix)) : std::nullopt;
    }
    if (!sourceMiddle_) return middle;
    // Drops the entity's middle onto the face's plane: (5, 5, 3) with a piece at (2, 1, 0) and
    // normal (0, 0, 1) gives (5, 5, 0), whichever piece of that plane is asked about.
    return *sourceMiddle_ - normal * vec_dot(*sourceMiddle_ - middle, normal);
}

}  // namespace zk
