// The layer that new entities go to, and the elevations that a layer can keep for them.
#pragma once

#include <optional>

#include "kernel/records/drawing.h"
#include "kernel/records/layer.h"

namespace zk {

struct LayerSwitchOptions {
    bool report = false;          // name the layer on the status and error lines
    bool refreshManager = false;  // of the layers, if it is showing
};

// What is drawn next takes the colour of a layer that becomes current. While the drawing keeps elevations by layer,
// the layer's become current; one that has none takes the current ones.
void SetCurrentLayer(Drawing& drawing, lgl_addr layer, LayerSwitchOptions options = {});
inline void SetCurrentLayer(lgl_addr layer, LayerSwitchOptions options = {}) {
    SetCurrentLayer(CurrentDrawing(), layer, options);
}

struct LayerZ {
    double base = 0;
    double height = 0;

    bool operator==(const LayerZ&) const = default;
};

std::optional<LayerZ> GetLayerZ(const TLayerRec& layer);
// Writes the layer back.
void SetLayerZ(TLayerRec& layer, LayerZ z);

// After the current elevations have changed: the current layer takes them, if the drawing keeps them by layer.
void StoreCurrentLayerZ(Drawing& drawing = CurrentDrawing());

}  // namespace zk
