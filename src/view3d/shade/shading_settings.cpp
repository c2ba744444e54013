#include "view3d/shade/shading_settings.h"

#include "base/text/lines.h"
#include "display/shading/backdrop.h"
#include "kernel/journal/journal.h"
#include "kernel/model/colors/rgb.h"
#include "kernel/records/events.h"
#include "kernel/vars/drawing_vars.h"
#include "view3d/shade/messages.h"
#include "view3d/ui/object_viewer.h"

namespace zk {

ShadingSettings ReadShadingSettings(Drawing& drawing) {
    return {.lights = GetDrawingLights(drawing),
            .options = GetShadingOptions(drawing),
            .background = SplitRGB(drawing.Vars().viewer.backgroundColour),
            .backdropFile = drawing.Vars().viewer.backgroundBitmap,
            .markers = LightMarkersShown(drawing)};
}

bool ApplyShadingSettings(Drawing& drawing, const ShadingSettings& settings) {
    const ShadingSettings before = ReadShadingSettings(drawing);
    bool written = true;
    {
        Transaction step(drawing);
        if (settings.lights != before.lights) written = SetDrawingLights(drawing, settings.lights) && written;
        if (settings.options != before.options) written = SetShadingOptions(drawing, settings.options) && written;
        if (settings.markers != before.markers) written = ShowLightMarkers(drawing, settings.markers) && written;
        step.Commit();
    }
    ViewerVars& viewer = drawing.Vars().viewer;
    viewer.backgroundColour = PackRGB(settings.background);
    viewer.backgroundBitmap = settings.backdropFile;
    if (!written) wrterri(msg::ShadingSettingsNotKept);
    RefreshObjectViewer(drawing);
    const bool markersChanged =
        settings.markers != before.markers || (settings.markers && settings.lights != before.lights);
    if (markersChanged) Events().pictureOutdated(drawing);
    return written;
}

void SwitchBackdrop(Drawing& drawing, bool on) {
    if (on && !BackdropFile(drawing)) {
        const std::string& name = drawing.Vars().viewer.backgroundBitmap;
        wrterr(name.empty() ? GetMsg(msg::NoBackdropNamed) : GetMsg(msg::BackdropMissing) + name);
        return;
    }
    ShadingOptions options = GetShadingOptions(drawing);
    options.backdrop = on;
    if (!SetShadingOptions(drawing, options)) {
        wrterri(msg::ShadingSettingsNotKept);
        return;
    }
    WrtReport(GetMsg(on ? msg::BackdropShown : msg::BackdropHidden));
    RefreshObjectViewer(drawing);
}

DrawingLight NewLamp() { return {.kind = LightKind::Distant, .position = {-1, -2, 3}}; }

}  // namespace zk
