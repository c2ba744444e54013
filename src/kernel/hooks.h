// The few calls that the kernel makes into the layers above it. Each is empty until its layer is registered, and a
// program without windows leaves it so.
#pragma once

#include <functional>

namespace zk {

class Drawing;

struct KernelHooks {
    std::function<void(Drawing&)> reportCurrentLayer;   // on the status and error lines
    std::function<void(Drawing&)> refreshLayerManager;  // if it is showing
};

inline KernelHooks& Hooks() {
    static KernelHooks hooks;
    return hooks;
}

}  // namespace zk
