#include "kernel/model/layers/current_layer.h"

#include <string_view>
#include <utility>

#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/layers/layers.h"
#include "kernel/records/events.h"
#include "kernel/records/hooks.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

constexpr std::string_view LayerZName = "ZK-LAYERZ";

void AdoptElevations(TLayerRec& layer, ElevationVars& current) {
    if (const auto z = GetLayerZ(layer)) {
        current.base = z->base;
        current.height = z->height;
    } else {
        SetLayerZ(layer, {current.base, current.height});
    }
}

}  // namespace

void SetCurrentLayer(Drawing& drawing, lgl_addr layer, LayerSwitchOptions options) {
    TDrawingVars& vars = drawing.Vars();
    TLayerRec record = GetLayerChecked(drawing, layer);
    const lgl_addr previous = std::exchange(vars.layers.current, layer);
    // What is drawn next takes the colour of the layer that became current, which the status line shows; a drawing
    // that is opened makes its own layer current again, and keeps the colour that it was saved with.
    if (previous != layer) vars.style.colour = record.colour;
    if (vars.z.byLayer) AdoptElevations(record, vars.z);
    drawing.Journal().RecordLyrSetCurr(previous, layer);

    Events().settingsChanged(drawing);
    if (options.report && Hooks().reportCurrentLayer) Hooks().reportCurrentLayer(drawing);
    if (options.refreshManager && Hooks().refreshLayerManager) Hooks().refreshLayerManager(drawing);
}

std::optional<LayerZ> GetLayerZ(const TLayerRec& layer) {
    const auto attribute = AtrFindInChain(layer, LayerZName);
    if (!attribute) return std::nullopt;
    return LayerZ{attribute->point.x, attribute->point.y};
}

void SetLayerZ(TLayerRec& layer, LayerZ z) {
    DelAtrsNamed(layer, LayerZName);
    AddAtrToChain(layer, PointAttrib(LayerZName, {z.base, z.height}));
    DbPutLayer(layer);
}

void StoreCurrentLayerZ(Drawing& drawing) {
    const ElevationVars& z = drawing.Vars().z;
    if (z.byLayer) {
        TLayerRec layer = CurrentLayerRec(drawing);
        SetLayerZ(layer, {z.base, z.height});
    }
    Events().settingsChanged(drawing);
}

}  // namespace zk
