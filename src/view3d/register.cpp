/*
 * Connects the 3D view code to the rest of the program in a single call. The Register functions
 * enter its states and menus, and the hooks then give the engine, text, layer and symbol code
 * functions to call without including the headers of this module.
 */
#include "view3d/register.h"

#include "engine/hooks.h"
#include "engine/navigation/pan_zoom.h"
#include "kernel/records/symbol.h"
#include "layers/hooks.h"
#include "symbols/hooks.h"
#include "text/hooks.h"
#include "view3d/hide/hide_command.h"
#include "view3d/hide/view_image.h"
#include "view3d/hide/view_symbol.h"
#include "view3d/hide/xref_hide.h"
#include "view3d/menus3d/menus3d.h"
#include "view3d/models/model_commands.h"
#include "view3d/navigation/zoom_states.h"
#include "view3d/perspective/perspective.h"
#include "view3d/perspective/walk.h"
#include "view3d/shade/shade_states.h"
#include "view3d/ui/material_dialogs.h"
#include "view3d/ui/object_viewer.h"
#include "view3d/unbuilt/unbuilt_states.h"
#include "view3d/views/named_views.h"
#include "view3d/views/oblique.h"
#include "view3d/views/view_marker.h"
#include "view3d/views/view_states.h"

namespace zk {

void RegisterView3d() {
    RegisterZoomStates();
    RegisterViewMenus();
    RegisterSavedViewsMenu();
    RegisterQuickViewStates();
    RegisterMaterialChoice();
    RegisterViewImage();
    RegisterHide();
    RegisterXRefHide();
    RegisterShadeStates();
    RegisterPerspective();
    RegisterWalk();
    RegisterOblique();
    RegisterViewMarker();
    RegisterMenus3d();
    RegisterUnbuiltStates();
    RegisterModelImport();
    EngineHooks().saveViewAs = SaveViewAs;
    // The single-step Walk, which moves and shows the view at once, so a step needs no running
    // walk command.
    EngineHooks().walkPerspective = Walk;
    GetTextHooks().zoomToBox = ZoomToBox;
    GetTextHooks().centreOn = CentreOn;
    LayerHooks().chooseMaterial = ChooseLayerMaterial;
    SymbolHooks().viewSymbol = [](Drawing& drawing, Drawing& holder, const TSymbolRec& symbol) {
        // The drawings are compared by identity. A symbol held by the drawing itself can be named
        // by its address there; one held by another drawing must be shown together with its
        // holder.
        if (&holder == &drawing) return ShowObjectViewer(drawing, ViewedObject::Symbol(symbol.addr));
        return ShowSymbolFileInViewer(drawing, holder, symbol);
    };
    SymbolHooks().updateHiddenView = UpdateHiddenView;
}

}  // namespace zk
