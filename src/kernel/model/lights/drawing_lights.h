// The lamps of a drawing, which light its shadings, the 3D viewer and the previews, and the ambient light beside them.
// They are kept in the drawing's own attributes, so that they are saved, opened and undone with it.
#pragma once

#include <optional>
#include <vector>

#include "base/rgb.h"
#include "geometry/point.h"
#include "kernel/records/drawing.h"

namespace zk {

enum class LightKind {
    Distant,  // shines from `position` towards the origin, along parallel rays, as the sun does
    Point,    // shines from `position` in every direction
};

struct DrawingLight {
    LightKind kind = LightKind::Distant;
    Point position;  // drawing units
    Rgb colour{255, 255, 255};
    double intensity = 1;  // 0 to 1
    bool on = true;

    bool operator==(const DrawingLight&) const = default;
};

inline constexpr std::size_t MaxDrawingLights = 8;
inline constexpr double DefaultAmbient = 0.25;

struct DrawingLights {
    double ambient = DefaultAmbient;   // 0 to 1: how bright a face that no lamp reaches is
    std::vector<DrawingLight> lights;  // at most MaxDrawingLights

    bool operator==(const DrawingLights&) const = default;
};

// What the drawing keeps; lamps that cannot be read are passed over.
DrawingLights GetDrawingLights(Drawing& drawing);
// One change for undo. False when the store is full; what was stored may then be cut short. Lamps beyond
// MaxDrawingLights are dropped, and values out of range are brought within it.
[[nodiscard]] bool SetDrawingLights(Drawing& drawing, const DrawingLights& lights);

// How shadings and the viewer draw, beside their lamps.
struct ShadingOptions {
    bool edges = false;     // the outlines of the faces are drawn over them
    bool backdrop = false;  // the picture that the viewer settings name is drawn behind the model

    bool operator==(const ShadingOptions&) const = default;
};

ShadingOptions GetShadingOptions(Drawing& drawing);
// One change for undo. False when the store is full.
[[nodiscard]] bool SetShadingOptions(Drawing& drawing, const ShadingOptions& options);

// The name of the drawing's integer attribute that shows the lamps' markers when it is not 0.
inline constexpr std::string_view ShowLightsAttrib = "glShowLts";
bool LightMarkersShown(Drawing& drawing);
[[nodiscard]] bool ShowLightMarkers(Drawing& drawing, bool shown);

}  // namespace zk
