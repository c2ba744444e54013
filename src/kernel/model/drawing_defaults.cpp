/*
 * Gives a new drawing its starting contents: preset lists if wanted, a first layer, start values,
 * projection views and current styles. LoadDrawingDefaults stops at the first step that fails and
 * answers which it was, without undoing the earlier ones. InitOldDrawingDefaults fills in
 * variables by version, and new drawings pass through it too.
 */
#include "kernel/model/drawing_defaults.h"

#include "kernel/model/lists/list_files.h"
#include "kernel/model/storage/layer_storage.h"
#include "kernel/model/styles/style_kinds.h"
#include "kernel/model/styles/style_lists.h"
#include "kernel/model/views/current_view.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

DefaultsResult LoadDefaultLists(ListVars& lists) {
    // Each list has its own failure result, so the caller can tell which one did not load; the
    // lists before it stay loaded.
    if (!LoadDefaultList(lists, ListKind::Scales)) return DefaultsResult::NoScales;
    if (!LoadDefaultList(lists, ListKind::Angles)) return DefaultsResult::NoAngles;
    if (!LoadDefaultList(lists, ListKind::Distances)) return DefaultsResult::NoDistances;
    return LoadDefaultList(lists, ListKind::Numbers) ? DefaultsResult::Done : DefaultsResult::NoNumbers;
}

}  // namespace

DefaultsResult LoadDrawingDefaults(Drawing& drawing, WindowPixels window, Presets presets) {
    if (presets == Presets::FromFiles) {
        const DefaultsResult lists = LoadDefaultLists(drawing.Vars().lists);
        if (lists != DefaultsResult::Done) return lists;
    }
    // The layer comes first because its address is needed below, where it becomes both the current
    // layer and the one for erased entities.
    const std::optional<TLayerRec> hidden = DbNewLayer(drawing);
    if (!hidden) return DefaultsResult::NoLayer;

    TDrawingVars& vars = drawing.Vars();
    SetStartValues(vars, window);
    vars.layers.current = vars.layers.erased = hidden->addr;
    // This has to run before the vertex numbers are hidden, since for early versions it sets that
    // same variable to false.
    InitOldDrawingDefaults(vars);
    // The numbers of the walls' points are a help for editing, and would otherwise be plotted.
    vars.walls.hideVertexNumbers = true;
    if (!CreateProjectionViews(drawing)) return DefaultsResult::NoViews;
    Styles(drawing).EnsureCurrentStyles();
    return DefaultsResult::Done;
}

void InitOldDrawingDefaults(TDrawingVars& vars, int version) {
    // Only versions before this one get these values; from then on the variables are left as they
    // are.
    if (version < FirstObjectsVarsVersion) {
        for (const StyleKind& styles : StyleKinds)
            CurrentStyleName(vars, styles.kind) = GetDefaultStyleName(styles.kind);
        vars.walls.objects = true;
        vars.walls.hideVertexNumbers = false;
        vars.symbols.mirrorWithKeys = true;
        vars.selection.alignToAngle = true;
    }
    // Done for every version: the object variables go back to their initial values.
    vars.objects = {};
}

}  // namespace zk
