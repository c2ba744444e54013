// The few calls that the display makes into the layers above it. Each is empty until its layer is registered.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "kernel/model/pipe/draw_mode.h"
#include "kernel/records/address.h"

namespace zk {

class Drawing;
struct TAttribRec;
struct TEntityRec;
struct TLayerRec;

struct DisplayHooks {
    // The status line
    std::function<void(const TLayerRec&)> showLayer;
    std::function<void(Drawing&)> showScale;

    // Other views of the drawing
    std::function<void(const TEntityRec&, DrawMode)> entityDrawn;
    std::function<void()> repaintMultiViews;
    std::function<void(Drawing&)> drawTemplatePane;

    // While a drawing is exported: takes an entity that a drawer has generated, with the fill that it is to have
    std::function<void(const TEntityRec&, const std::optional<TAttribRec>& fill)> exportEntity;

    std::function<bool()> batchPlotRunning;  // the screen is then left alone

    // Around a walk of the layers: the objects that it is about to build may be worked out ahead of it, and what it
    // leaves of that is dropped after
    std::function<void(Drawing&, std::span<const lgl_addr> layers)> buildAhead;
    std::function<void(Drawing&)> dropAhead;
};

inline DisplayHooks& TheDisplayHooks() {
    static DisplayHooks hooks;
    return hooks;
}

}  // namespace zk
