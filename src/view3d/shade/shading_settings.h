// What the shading settings dialog edits: the drawing's lamps and ambient light, the viewer's background colour and
// picture, the faces' edges, and whether the lamps show as markers. It applies to the next shading and to the open
// viewer at once.
#pragma once

#include <string>

#include "base/rgb.h"
#include "kernel/model/lights/drawing_lights.h"

namespace zk {

struct ShadingSettings {
    DrawingLights lights;
    ShadingOptions options;
    Rgb background;
    std::string backdropFile;  // in the bitmaps folder unless it names a folder
    bool markers = false;

    bool operator==(const ShadingSettings&) const = default;
};

ShadingSettings ReadShadingSettings(Drawing& drawing);
// One step of undo for the lamps, the options and the markers. False when the store is full: the error line says so,
// and what could not be written stays as it was.
bool ApplyShadingSettings(Drawing& drawing, const ShadingSettings& settings);

// The background picture off, or on when the file that the viewer settings name exists; the error line says why
// not otherwise.
void SwitchBackdrop(Drawing& drawing, bool on);

// An undo or a redo that changes the lamps, their markers or how faces are shaded shows the change in the picture and
// in the open viewer, as applying the settings does.
void FollowLampsThroughUndo();

// A lamp to start from: distant, from above and to the front left of the drawing's origin.
DrawingLight NewLamp();

}  // namespace zk
