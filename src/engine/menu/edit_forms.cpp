/*
 * Picks the flat or solid form of an editing command from the view, the preferences and any
 * running macro.
 */
#include "engine/menu/edit_forms.h"

#include "base/settings/preferences.h"
#include "engine/input/key_buffer.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

bool InPlanView() { return CurrentDrawing().Vars().view.projection == ProjectionKind::Plan; }

// Its keys were recorded against the menus' own forms.
bool PlanMacroRunning() { return KeyMacro().running && !KeyMacro().recordedIn3d; }

}  // namespace

// During a plan macro this gives flat and Preferring3d gives solid, whatever the view.
StateId EditForms::Preferring2d() const {
    return InPlanView() || Prefs().editForceTo2D || PlanMacroRunning() ? flat : solid;
}

StateId EditForms::Preferring3d() const {
    return !InPlanView() || Prefs().editForceTo3D || PlanMacroRunning() ? solid : flat;
}

}  // namespace zk
