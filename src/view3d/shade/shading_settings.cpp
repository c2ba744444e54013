#include "view3d/shade/shading_settings.h"

#include "base/text/lines.h"
#include "display/shading/backdrop.h"
#include "kernel/journal/journal.h"
#include "kernel/model/colors/rgb.h"
#include "kernel/records/events.h"
#include "kernel/vars/drawing_vars.h"
#include "view3d/shade/messages.h"
#include "view3d/ui/messages.h"
#include "view3d/ui/object_viewer.h"

namespace zk {
namespace {

// What the lamps look like in the picture and the viewer: their markers and the faces that they light.
struct LampsShown {
    DrawingLights lights;
    ShadingOptions options;
    bool markers = false;

    bool operator==(const LampsShown&) const = default;
};

LampsShown LampsOf(Drawing& drawing) {
    return {GetDrawingLights(drawing), GetShadingOptions(drawing), LightMarkersShown(drawing)};
}

// The lamps as they were last shown, kept from the first change to them on: an undo or a redo that brings back others
// shows those, as a change does.
struct ShownLamps {
    explicit ShownLamps(Drawing& drawing) : shown(LampsOf(drawing)) {}
    LampsShown shown;
};

// Keeps the lamps as they are now, and draws the picture anew where their markers have changed since `before`.
LampsShown MarkLamps(Drawing& drawing, const LampsShown& before) {
    const LampsShown now = LampsOf(drawing);
    drawing.Get<ShownLamps>().shown = now;
    if (now.markers != before.markers || (now.markers && now.lights != before.lights)) {
        Events().pictureOutdated(drawing);
    }
    return now;
}

void ShowLampsAfterUndo(Drawing& drawing) {
    // Without it nothing has changed the lamps since the drawing was opened, and so no walk can.
    const ShownLamps* kept = drawing.Find<ShownLamps>();
    if (!kept) return;
    const LampsShown before = kept->shown;
    const LampsShown now = MarkLamps(drawing, before);
    if (now.lights != before.lights || now.options != before.options) RefreshObjectViewer(drawing);
}

}  // namespace

void FollowLampsThroughUndo() { static const Subscription undone = Events().undoWalked.Listen(ShowLampsAfterUndo); }

ShadingSettings ReadShadingSettings(Drawing& drawing) {
    return {.lights = GetDrawingLights(drawing),
            .options = GetShadingOptions(drawing),
            .background = SplitRGB(drawing.Vars().viewer.backgroundColour),
            .backdropFile = drawing.Vars().viewer.backgroundBitmap,
            .markers = LightMarkersShown(drawing)};
}

bool ApplyShadingSettings(Drawing& drawing, const ShadingSettings& settings) {
    const ShadingSettings before = ReadShadingSettings(drawing);
    const LampsShown shownBefore = drawing.Get<ShownLamps>().shown;
    bool written = true;
    {
        Transaction step(drawing);
        // The step is named for the dialog, and only a step that changes something: the name would pass to the next.
        if (settings.lights != before.lights || settings.options != before.options ||
            settings.markers != before.markers) {
            drawing.Journal().SetStopLabel(GetMsg(msg::ShadingSettingsTitle));
        }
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
    (void)MarkLamps(drawing, shownBefore);
    return written;
}

void SwitchBackdrop(Drawing& drawing, bool on) {
    if (on && !BackdropFile(drawing)) {
        const std::string& name = drawing.Vars().viewer.backgroundBitmap;
        wrterr(name.empty() ? GetMsg(msg::NoBackdropNamed) : GetMsg(msg::BackdropMissing) + name);
        return;
    }
    const LampsShown before = drawing.Get<ShownLamps>().shown;
    ShadingOptions options = GetShadingOptions(drawing);
    options.backdrop = on;
    if (!SetShadingOptions(drawing, options)) {
        wrterri(msg::ShadingSettingsNotKept);
        return;
    }
    WrtReport(GetMsg(on ? msg::BackdropShown : msg::BackdropHidden));
    RefreshObjectViewer(drawing);
    (void)MarkLamps(drawing, before);
}

DrawingLight NewLamp() { return {.kind = LightKind::Distant, .position = {-1, -2, 3}}; }

}  // namespace zk
