// What renaming and removing a layer asks of the floors above the layers: the references that list layers by name, and
// the views that list them. kernel/model/floor_hooks.cpp sets both before the first drawing is made; doing nothing, as
// they do until then, is right for a drawing with no reference and no saved view.
#pragma once

#include <string_view>

#include "kernel/records/drawing.h"

namespace zk {

struct LayerHooks {
    // The references that show the drawing in itself list the layer under its new name.
    void (*renamed)(Drawing& drawing, std::string_view oldName,
                    std::string_view newName) = [](Drawing&, std::string_view, std::string_view) {};
    // The saved views and the views of the multi-view window forget a layer that has left the chain.
    void (*leftChain)(Drawing& drawing, lgl_addr layer) = [](Drawing&, lgl_addr) {};
};

inline LayerHooks& LayerFloorHooks() {
    static LayerHooks hooks;
    return hooks;
}

}  // namespace zk
