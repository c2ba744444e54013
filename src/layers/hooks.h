// What the layer commands ask of the features above them. Each is empty until its feature is registered.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "kernel/records/material.h"

namespace zk {

class Drawing;

struct LayerCallbacks {
    // The material assignment for the layers that the layer manager has selected: their subject, and the material
    // that they share, if any. The material chosen, or nothing when none was.
    std::function<std::optional<MaterialNumber>(Drawing&, const std::string& subject,
                                                std::optional<MaterialNumber> material)>
        chooseMaterial;
};
LayerCallbacks& LayerHooks();

}  // namespace zk
