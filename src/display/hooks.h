// The few calls that the display makes into the layers above it. Each is empty until its layer is registered.
#pragma once

#include <functional>
#include <optional>

#include "kernel/model/pipe/draw_mode.h"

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
};

inline DisplayHooks& TheDisplayHooks() {
    static DisplayHooks hooks;
    return hooks;
}

}  // namespace zk
