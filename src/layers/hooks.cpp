/*
 * Holds the one set of layer callbacks, made when first asked for.
 */
#include "layers/hooks.h"

namespace zk {

LayerCallbacks& LayerHooks() {
    static LayerCallbacks hooks;
    return hooks;
}

}  // namespace zk
