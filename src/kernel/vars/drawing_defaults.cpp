/*
 * Fills a new drawing's variables with start values around a freshly made layer, and gives
 * variables older than version 120000 their object settings.
 */
#include "kernel/vars/drawing_defaults.h"

#include "kernel/storage/layer_storage.h"
#include "kernel/styles/style_kinds.h"
#include "kernel/styles/style_lists.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {

DefaultsResult LoadDrawingDefaults(Drawing& drawing, WindowPixels window) {
    const std::optional<TLayerRec> hidden = DbNewLayer(drawing);
    // Leaves before the variables are filled, since `current` and `erased` need this layer's
    // address.
    if (!hidden) return DefaultsResult::NoLayer;

    TDrawingVars& vars = drawing.Vars();
    SetStartValues(vars, window);
    vars.layers.current = vars.layers.erased = hidden->addr;
    InitOldDrawingDefaults(vars);
    Styles(drawing).EnsureCurrentStyles();
    return DefaultsResult::Done;
}

void InitOldDrawingDefaults(TDrawingVars& vars, int version) {
    // 119999 enters this block, 120000 does not.
    if (version < FirstObjectsVarsVersion) {
        for (const StyleKind& styles : StyleKinds)
            CurrentStyleName(vars, styles.kind) = GetDefaultStyleName(styles.kind);
        vars.walls.objects = true;
        vars.walls.hideVertexNumbers = false;
        vars.symbols.mirrorWithKeys = true;
        vars.selection.alignToAngle = true;
    }
    // Outside the test, so object defaults are reset whatever the version.
    vars.objects = {};
}

}  // namespace zk
