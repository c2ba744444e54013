/*
 * Asks whether materials go by colour or by layer, and keeps the answer in the drawing's viewer
 * settings. The radio buttons work on a local number, so a cancel leaves the drawing as it was.
 */
#include "view3d/ui/material_preferences.h"

#include "kernel/records/hooks.h"
#include "kernel/vars/drawing_vars.h"
#include "view3d/ui/messages.h"
#include "widgets/dialog.h"
#include "widgets/form.h"

namespace zk {
namespace {

// Cast to int for the radio buttons: Colour is 0, Layer is 1.
enum class MaterialsBy { Colour, Layer };

}  // namespace

bool ShowMaterialPreferences(Drawing& drawing) {
    ViewerVars& viewer = drawing.Vars().viewer;
    int by = static_cast<int>(viewer.objectsByMaterial ? MaterialsBy::Colour : MaterialsBy::Layer);
    Dialog dialog("o2cPreferences", msg::RenderPreferencesTitle);
    Form(dialog.Body())
        .Radio(msg::MaterialsGivenBy, by,
               {{MaterialsBy::Colour, msg::MaterialsByColour}, {MaterialsBy::Layer, msg::MaterialsByLayer}})
        .setObjectName("MaterialsBy");
    if (!dialog.Run()) return false;
    viewer.objectsByMaterial = by == static_cast<int>(MaterialsBy::Colour);
    // Comes after the setting is stored, so that the layer manager is refreshed with the new
    // choice in place.
    if (Hooks().refreshLayerManager) Hooks().refreshLayerManager(drawing);
    return true;
}

}  // namespace zk
