// The views and scales to which a layer is limited. The setters write the layer back.
#pragma once

#include "kernel/records/layer.h"

namespace zk {

struct TDrawingVars;

struct LayerViews {
    bool only2d = false;
    bool only3d = false;

    bool operator==(const LayerViews&) const = default;
};

LayerViews GetLayerShow2D3DOnly(const TLayerRec& layer);
// Asking for both lifts the limit.
void SetLayerShow2D3DOnly(TLayerRec& layer, LayerViews views);

// Entries of the drawing's scale list, from 1, in which later entries are smaller scales. 0 is no limit.
struct ScaleRange {
    int minimum = 0;
    int maximum = 0;

    bool operator==(const ScaleRange&) const = default;
};

ScaleRange GetLayerScaleRange(const TLayerRec& layer);
void SetLayerScaleRange(TLayerRec& layer, ScaleRange range);

// Whether the current zoom lies within the layer's range, which reaches halfway to the neighbouring scales.
bool ZoomWithinRange(const TDrawingVars& vars, ScaleRange range);
bool LayerVisibleAtScale(const TLayerRec& layer);

}  // namespace zk
